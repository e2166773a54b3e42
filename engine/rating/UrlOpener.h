#pragma once
// Opens an address in the system's handler for it (the browser, the store app). Backends:
// SdlUrlOpener, and the fakes of the tests.
#include <string>

namespace engine {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // False (the backend traces why) when the system could not open it.
  virtual bool open(const std::string& url) = 0;
};

}  // namespace engine
