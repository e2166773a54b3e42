#include "game/view/core/AppServices.h"

#include "engine/assets/AssetStore.h"

namespace game {

void AppServices::startRating() {}

void AppServices::startSound(std::shared_ptr<engine::AssetStore> soundStore) {}

void AppServices::registerFonts() {}

}  // namespace game
