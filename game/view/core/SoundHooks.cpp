/*
 * Empty bodies: a call to these hooks changes nothing.
 */
#include "game/view/core/SoundHooks.h"

namespace game {

void SoundHooks::setFreezable(bool) {}
void SoundHooks::freeze() {}
void SoundHooks::unFreeze() {}
void SoundHooks::advance() {}

}  // namespace game
