// The base animal scene on the real cat data and bundle: taps to requests, step starts and what
// counts, and when the walk may start. The cat's data: "sleep" = sleep, sleep2; every reaction
// returns to "sleep" or "idle"; idle has six clips; "abilityToWalk" returns to idle; "walk" loops.
// And the base scene as the pecker and the sheep play it, on their rows' larger zones.
#include <gtest/gtest.h>

#include "game/tools/MathMethods.h"
#include "tests/game/view/locations/LocationTestSupport.h"

using namespace game;
using namespace game::loctest;

namespace {

using Script = TapScript;
// Goes last in each cat row to name the scene to play. The pecker and sheep rows leave that field
// out and take TapScript's default. Their "random" entries fix the draw before an extended-zone
// tap: for the pecker 0.0, 0.34 and 0.67 lead to eating, secondEating and thirdEating, one value
// from each third, and for the sheep 0.2 and 0.7 lead to eating and secondEating.
constexpr auto BASE = TapScript::Scene::Base;

}  // namespace

// Each row is a script read in order, so an expectation holds for that moment only. A tap changes
// "state" at once, while "queued" keeps the request until its step starts and "completed" grows
// only then: after waking, "tap food" still shows "completed wakeUp", and "until eating" makes it
// "wakeUp eating". A second meal adds nothing. In the walk row, care after both meals gives "able
// 1", yet a walk tap is refused until abilityToWalk has started; "won 1" follows when the walk
// step starts. Row names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    BaseScene, ScriptedScene,
    ::testing::Values(
        Script{
            "LoadsAsleep", "cat", {"starts sleep funDefault", "state sleep", "asleep 1", "completed -", "won 0"}, BASE},
        Script{"ALaterRequestReplacesSleepTap",
               "cat",
               {"tap animal", "state sleepTap", "queued sleepTap", "tap wake", "state wakeUp", "queued wakeUp",
                "asleep 0", "until wakeUp", "starts sleep funDefault wakeUp", "completed wakeUp"},
               BASE},
        Script{"SleepTapKeepsTapsAcceptedWhileItPlays",
               "cat",
               {"tap animal", "until sleepTap", "state sleepTap", "tap food", "queued foodTap", "until foodTap",
                "starts sleep funDefault sleepTap foodTap"},
               BASE},
        Script{"TapsAreRefusedAfterTheWakeTapUntilAnIdleStep",
               "cat",
               {"tap wake", "tap food", "tap care", "tap animal", "queued wakeUp", "until wakeUp", "tap food",
                "queued -", "until idle", "tap food", "state eating", "queued eating"},
               BASE},
        Script{"ARefusedTapWhileAReactionWaits", "cat",
               concat({WAKE_TO_IDLE(),
                       {"tap food", "tap secondFood", "tap care", "queued eating", "until eating", "tap secondFood",
                        "queued -", "state eating"}}),
               BASE},
        Script{
            "ANecessaryActionCountsAtItsStepStartOnce", "cat",
            concat({WAKE_TO_IDLE(),
                    {"tap food", "completed wakeUp", "until eating", "completed wakeUp eating", "accepting", "tap food",
                     "until eating", "accepting", "tap care", "until care", "completed wakeUp eating care", "able 0"}}),
            BASE},
        Script{"AnAsleepFoodTapIsNoMeal",
               "cat",
               {"tap food", "until foodTap", "tap secondFood", "queued -", "accepting", "state sleep", "tap care",
                "until careTap", "completed -", "asleep 1"},
               BASE},
        Script{"TheWalkWaitsForTheAbilityStep", "cat",
               concat({WAKE_TO_IDLE(),
                       {"tap walk",
                        "queued -",
                        "tap food",
                        "until eating",
                        "accepting",
                        "tap secondFood",
                        "until secondEating",
                        "accepting",
                        "tap care",
                        "until care",
                        "able 1",
                        "played 0",
                        "accepting",
                        "tap walk",
                        "state idle",
                        "queued -",
                        "until abilityToWalk",
                        "played 1",
                        "accepting",
                        "tap walk",
                        "state walk",
                        "queued walk",
                        "tap walk",
                        "tap food",
                        "queued walk",
                        "won 0",
                        "until walk",
                        "won 1"}}),
               BASE}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// The pecker and the sheep have no scene class of their own: the base scene plays their rows.
INSTANTIATE_TEST_SUITE_P(
    PeckerAndSheep, ScriptedScene,
    ::testing::Values(
        TapScript{"PeckerExtendedFoodAtRandom", "pecker",
                  concat({{"tap foodExtended", "queued -", "state sleep"},
                          WAKE_TO_IDLE(),
                          {"random 0.0", "tap foodExtended", "state eating", "until eating", "accepting", "random 0.34",
                           "tap foodExtended", "state secondEating", "until secondEating", "accepting", "random 0.67",
                           "tap foodExtended", "state thirdEating", "until thirdEating", "able 1"}})},
        TapScript{"SheepExtendedZones", "sheep",
                  concat({{"tap careExtended", "tap secondFoodExtended", "queued -", "state sleep"},
                          WAKE_TO_IDLE(),
                          {"random 0.2", "tap secondFoodExtended", "state eating", "until eating", "accepting",
                           "random 0.7", "tap secondFoodExtended", "state secondEating", "until secondEating",
                           "accepting", "tap careExtended", "state care", "until care", "accepting", "tap foodExtended",
                           "state eating"}})}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });
