// The mouse's scene on its real data and bundle: the halves of its larger food zone.
#include <gtest/gtest.h>

#include "tests/game/view/locations/LocationTestSupport.h"

using namespace game;
using namespace game::loctest;

INSTANTIATE_TEST_SUITE_P(
    Mouse, ScriptedScene,
    ::testing::Values(
        TapScript{"HalvesOfTheLargerFoodZone", "mouse",
                  concat({extendedFoodAsleep("sleep funDefault"), WAKE_TO_IDLE(),
                          extendedFoodDraws({{"0", "eating"},
                                             {"0.4999", "eating"},
                                             {"0.5", "secondEating"},
                                             {"0.9999", "secondEating"}}),
                          {"accepting", "tap animal", "state idleTap", "until idleTap", "accepting"}})}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });
