#include "game/PreloaderLogo.h"

#include "game/Config.h"

namespace game {

PreloaderLogo::PreloaderLogo(std::string serverBaseAddress) : m_server(std::move(serverBaseAddress)) {
  if (m_server.empty() || m_server.back() != '/') m_server += '/';
}

std::string PreloaderLogo::zipSoundsPath(const std::string& archiveCode) const {
  return m_server + "plw/sounds/sounds" + archiveCode + ".zip";
}

nlohmann::json PreloaderLogo::defaultLocationsData() const { return Config::defaultLocationsData(); }

}  // namespace game
