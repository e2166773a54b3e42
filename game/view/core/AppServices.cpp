/*
 * Passes the given sound store on to SoundProcessor::init, moving the caller's reference along
 * instead of adding one.
 */
#include "game/view/core/AppServices.h"

#include "engine/assets/AssetStore.h"
#include "game/core/processors/SoundProcessor.h"

namespace game {

void AppServices::startRating() {}

void AppServices::startSound(std::shared_ptr<engine::AssetStore> soundStore) {
  SoundProcessor::init(std::move(soundStore));
}

void AppServices::registerFonts() {}

}  // namespace game
