/*
 * Takes a dying object out of the touch registry by its address.
 */
#include "game/view/touchElements/ITouchableObject.h"

#include "game/view/touchElements/TouchController.h"

namespace game {

ITouchableObject::~ITouchableObject() { TouchController::deleteTouchedObject(this); }

}  // namespace game
