#pragma once
// The animation bundle of one animal's location: the animal (or animals: three fish, the cow
// and the pig) where its zones are, its foods, care and play things, its fun objects, its
// visitors (a cat, a stork, the dog's cat, the ladybug's friend, the frog's mosquito, the
// spider's clouds and butterfly), and one timeline for every timeline name of the data file.
// The step key that first names a timeline decides what it shows.
#include <nlohmann/json.hpp>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "BundleFolder.h"
#include "Layout.h"
#include "Props.h"

namespace bundlegen {

class AnimalScene {
 public:
  AnimalScene(std::string animal, const nlohmann::ordered_json& data);

  // Makes every timeline; keys it has no picture for are listed in `undrawn` (drawn as idle).
  void build(BundleFolder& out, std::vector<std::string>& undrawn);

 private:
  enum class Act { Sleep, Twitch, Sniff, Wake, Idle, Cheer, Dance, Pamper, Eat, Walk, WalkStart, StandUp, Wait };
  using Shot = std::function<void(TimelineWriter&, const Beat&)>;

  struct Extra {  // a thing drawn with the animal: a food, a toy, a companion
    Actor actor;
    std::optional<Zone> zone;
    bool waits = true;  // drawn at rest in the clips about other things
  };

  void cast(BundleFolder& out);
  TimelineWriter film(int frames, bool cyclic, const Shot& shot) const;
  std::optional<TimelineWriter> special(const std::string& key, const std::string& base, int n);
  TimelineWriter hostClip(const std::string& key, const std::string& base, int n, bool& known);

  Pose hostPose(std::size_t host, const Beat& b, Act act, int variant, double tx, double ty) const;
  void drawHosts(TimelineWriter& w, const Beat& b, Act act, int subject, int variant, double tx = 0,
                 double ty = 0) const;
  void zees(TimelineWriter& w, const Beat& b, double x, double y) const;
  void floaters(TimelineWriter& w, const Beat& b, const Puppet* what, double x, double y, double from,
                double to) const;
  void stars(TimelineWriter& w, const Beat& b, double x, double y, double radius) const;
  // A food, care or play thing of a zone type, baked on first use; nullptr when the scene has none.
  const Extra* thing(const std::string& zoneType);
  double walkDistance() const;  // how far the walk goes until everyone who leaves is off the canvas
  Actor placeAt(const PuppetSpec& spec, double x, double y, double size, bool hovers, bool flip,
                const std::string& prefix);

  std::string m_animal;
  Layout m_layout;
  std::vector<std::pair<std::string, std::string>> m_timelines;  // step key → timeline, in file order
  BundleFolder* m_out = nullptr;
  std::vector<Actor> m_hosts;
  double m_walkX = -1, m_walkY = 0;  // the walk's direction
  const Puppet* m_zee = nullptr;
  const Puppet* m_heart = nullptr;
  const Puppet* m_star = nullptr;
  const Puppet* m_drop = nullptr;
  const Puppet* m_tongue = nullptr;
  std::map<std::string, Extra> m_things;          // by zone type
  std::map<std::string, Actor> m_companions;      // "cat", "stork", "friend", "mosquito", "mouse", ...
  std::map<std::string, Extra> m_fun;             // fun objects by key family
  std::vector<Actor> m_clouds, m_suns;
};

}  // namespace bundlegen
