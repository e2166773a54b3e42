#pragma once
// The two bundles around the locations: the choice screen's awake animals, each looping over
// its zone of the choice data, and the intro movie on its 960 × 540 canvas.
#include <nlohmann/json.hpp>

#include "BundleFolder.h"

namespace bundlegen {

// One looping timeline per entry of the choice data's animationNames, over the zone whose
// "name" is that entry's key. Each frame first lays the choice background without that
// animal's sleeper over the sleeper's place, so the awake animal is the only one seen.
void buildChoiceBundle(const nlohmann::ordered_json& choiceData, BundleFolder& out);

// The intro's timeline(s): the animals asleep on the hills at night, the sun rising, and
// everyone waking up and jumping for joy.
void buildIntroBundle(const nlohmann::ordered_json& introData, BundleFolder& out);

}  // namespace bundlegen
