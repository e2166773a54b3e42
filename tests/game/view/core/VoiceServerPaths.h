#pragma once
// Where the voice server answers: the probe, the versions list and two languages' archives.
namespace game::support {

constexpr const char* PROBE = "/plw/tulvaskeControl.html";
constexpr const char* VERSIONS = "/plw/versions.json";
constexpr const char* ARCHIVE_EN = "/plw/sounds/soundsEn.zip";
constexpr const char* ARCHIVE_DE = "/plw/sounds/soundsDe.zip";

}  // namespace game::support
