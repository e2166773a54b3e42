#pragma once
// The URL opener of the desktop and phone builds, through SDL_OpenURL.
#include "engine/rating/UrlOpener.h"

namespace engine {

class SdlUrlOpener : public UrlOpener {
 public:
  bool open(const std::string& url) override;
};

}  // namespace engine
