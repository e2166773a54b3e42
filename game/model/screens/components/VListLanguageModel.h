#pragma once
// The language list's own model, of the screen models' shape: the language screen writes
// {action: "hide"} into its data and calls update() to have the list tear itself down.
#include "game/model/screens/ScreenModel.h"

namespace game {

class VListLanguageModel : public ScreenModel {};

}  // namespace game
