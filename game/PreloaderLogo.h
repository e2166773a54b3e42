#pragma once
// The configuration object: state-file paths, the server's addresses, the default
// location list and the app's store identifiers. The server's base address is a setting
// (scheme, host, port and a closing "/"); the shipped object uses DEFAULT_SERVER, tests pass
// a loopback server.
#include <nlohmann/json.hpp>
#include <string>

namespace game {

class PreloaderLogo {
 public:
  static constexpr const char* DEFAULT_SERVER = "http://127.0.0.1:8080/";

  static constexpr const char* SERVER_VARIABLE = "PELLOWIN_VOICE_URL";

  explicit PreloaderLogo(std::string serverBaseAddress = DEFAULT_SERVER);

  // The base address a start-up setting gives (the value of SERVER_VARIABLE, or null when it
  // is not set): an http:// or https:// address with a host, given its closing "/"; anything
  // else is traced and DEFAULT_SERVER is used.
  static std::string serverAddressFrom(const char* setting);

  const std::string& serverBaseAddress() const { return m_server; }

  std::string gamesDataPath() const { return "save/gamesData.xml"; }
  std::string settingsDataPath() const { return "save/settingsData.xml"; }
  std::string localizationSoundsPath() const { return "localizationSounds"; }
  std::string versionPath() const { return "versions/version.json"; }
  std::string ratingDataPath() const { return "save/ratingData.xml"; }
  std::string versionControl() const { return m_server + "plw/versions.json"; }
  std::string connectionControl() const { return m_server + "plw/tulvaskeControl.html"; }
  // The voice archive of an archive code such as "En" or "ZhCn".
  std::string zipSoundsPath(const std::string& archiveCode) const;
  nlohmann::json defaultLocationsData() const;
  // The app in the stores: its package identifier, its numeric identifier (the same for both
  // Apple platforms), and the store page the rate dialog opens.
  std::string androidStoreIdentifier() const { return "com.pellowin.kids"; }
  std::string appleStoreIdentifier() const { return "1460000001"; }
  std::string storeAddress() const { return "https://store.example.com/apps/" + androidStoreIdentifier(); }

 private:
  std::string m_server;
};

}  // namespace game
