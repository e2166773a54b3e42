#include "game/tools/CustomFontsLoader.h"

#include "engine/text/BitmapFont.h"
#include "engine/text/FontRegistry.h"
#include "game/view/EmbedAssets.h"

namespace game {

void CustomFontsLoader::init() {
  // In order: default, Arabic, Armenian, Japanese, Korean, Chinese, Vietnamese.
  for (const EmbeddedFont& font : EmbedAssets::fonts())
    engine::FontRegistry::registerFont(
        engine::BitmapFont::fromEmbedded(font.xml, font.pages, font.rightToLeft, std::string(font.name)));
}

}  // namespace game
