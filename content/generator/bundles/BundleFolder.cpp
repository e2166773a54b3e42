/*
 * Gathers puppets and finished timeline texts in memory, then writes the whole folder in one go.
 * bake must come before write, since the puppets are handed the atlas that write packs and paints.
 */
#include "BundleFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace bundlegen {

const Puppet& BundleFolder::bake(const PuppetSpec& spec, double scale, const std::string& prefix) {
  // A deque keeps earlier elements in place when it grows, so references already returned stay
  // valid.
  return m_puppets.emplace_back(spec, scale, m_atlas, prefix);
}

void BundleFolder::addTimeline(const std::string& name, const TimelineWriter& timeline) {
  if (hasTimeline(name)) return;
  m_names.push_back(name);
  // The text is made here, so later changes to the writer have no effect.
  m_texts.push_back(timeline.json());
}

bool BundleFolder::hasTimeline(const std::string& name) const {
  return std::find(m_names.begin(), m_names.end(), name) != m_names.end();
}

bool BundleFolder::write(const std::string& folder, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder, ec);
  if (ec) {
    error = "cannot create " + folder + ": " + ec.message();
    return false;
  }
  if (!m_atlas.write(folder, "parts", error)) return false;
  for (std::size_t i = 0; i < m_names.size(); ++i) {
    std::ofstream out(folder + "/" + m_names[i] + ".timeline.json", std::ios::binary);
    out << m_texts[i];
    if (!out) {
      error = "cannot write timeline " + m_names[i] + " in " + folder;
      return false;
    }
  }
  // Written last: any earlier failure returns before a new manifest exists.
  std::ofstream manifest(folder + "/bundle.json", std::ios::binary);
  manifest << nlohmann::json{{"format", 1}, {"atlases", {"parts"}}, {"timelines", m_names}}.dump();
  if (!manifest) {
    error = "cannot write " + folder + "/bundle.json";
    return false;
  }
  return true;
}

}  // namespace bundlegen
