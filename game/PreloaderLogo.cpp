/*
 * Turns a start-up setting into a base address and builds voice archive addresses on it. Both the
 * constructor and serverAddressFrom() leave the base ending in "/", so later paths are appended
 * without a check.
 */
#include "game/PreloaderLogo.h"

#include <cctype>

#include "engine/core/Trace.h"
#include "game/Config.h"

namespace game {

PreloaderLogo::PreloaderLogo(std::string serverBaseAddress) : m_server(std::move(serverBaseAddress)) {
  if (m_server.empty() || m_server.back() != '/') m_server += '/';
}

std::string PreloaderLogo::serverAddressFrom(const char* setting) {
  if (!setting) return DEFAULT_SERVER;
  std::string address(setting);
  // Stays 0 when neither scheme matches, which the test below takes as a refusal; otherwise it is
  // 7 or 8, the length of the scheme.
  std::size_t hostStart = 0;
  for (const char* scheme : {"http://", "https://"}) {
    if (address.rfind(scheme, 0) == 0) hostStart = std::char_traits<char>::length(scheme);
  }
  const std::size_t hostEnd = address.find('/', hostStart);
  const std::string host = address.substr(hostStart, hostEnd == std::string::npos ? std::string::npos : hostEnd - hostStart);
  bool clean = true;
  // The unsigned char matters: isgraph is undefined for negative values, which a plain char may
  // hold. Spaces and control characters fail here.
  for (unsigned char c : address) clean = clean && std::isgraph(c);
  const bool hostOk = !host.empty() && host.front() != ':' && host.find_first_of("?#@") == std::string::npos;
  if (hostStart == 0 || !hostOk || !clean || address.find_first_of("?#") != std::string::npos) {
    engine::trace(std::string("[ PreloaderLogo ] : ") + SERVER_VARIABLE + " \"" + address +
                  "\" is no http:// or https:// address with a host; using " + DEFAULT_SERVER);
    return DEFAULT_SERVER;
  }
  if (address.back() != '/') address += '/';
  return address;
}

std::string PreloaderLogo::zipSoundsPath(const std::string& archiveCode) const {
  return m_server + "plw/sounds/sounds" + archiveCode + ".zip";
}

nlohmann::json PreloaderLogo::defaultLocationsData() const { return Config::defaultLocationsData(); }

}  // namespace game
