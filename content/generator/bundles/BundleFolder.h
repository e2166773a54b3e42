#pragma once
// One bundle being made: its single atlas "parts", its puppets and its timelines, written as
// a folder (docs/bundle-format.md). The folder is emptied first, so no stale timeline stays.
#include <deque>
#include <string>
#include <vector>

#include "AtlasBuilder.h"
#include "Puppet.h"
#include "TimelineWriter.h"

namespace bundlegen {

class BundleFolder {
 public:
  AtlasBuilder& atlas() { return m_atlas; }
  // A puppet baked into this bundle's atlas; it lives as long as the folder.
  const Puppet& bake(const PuppetSpec& spec, double scale, const std::string& prefix);

  void addTimeline(const std::string& name, const TimelineWriter& timeline);
  bool hasTimeline(const std::string& name) const;
  const std::vector<std::string>& timelineNames() const { return m_names; }

  bool write(const std::string& folder, std::string& error);

 private:
  AtlasBuilder m_atlas;
  std::deque<Puppet> m_puppets;
  std::vector<std::string> m_names;
  std::vector<std::string> m_texts;
};

}  // namespace bundlegen
