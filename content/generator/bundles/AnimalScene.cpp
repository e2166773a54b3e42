/*
 * Turns the scene data of one animal into film clips, one for each distinct timeline named under
 * "animationNames". build() is the way in: it casts the scene, which fits the animals, their
 * visitors and their props into the layout's zones, and then goes through the keys in order. Each
 * key is offered first to special(), which handles the clips led by something other than the host
 * animals, and otherwise to hostClip(), which reads an act out of the key's words. Both hand
 * film() a shot, a function that poses and draws the puppets for one frame. The actors, the walk
 * direction and the baked effect pictures are shared member state that cast() fills, so it has to
 * run before any clip is made.
 */
#include "AnimalScene.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <cmath>

#include "Creatures.h"

namespace bundlegen {
namespace {

using namespace motion;

// rfind with start 0 can match only at the very front, so a long string is not searched to its
// end.
bool startsWith(const std::string& s, const std::string& p) { return s.rfind(p, 0) == 0; }
bool endsWith(const std::string& s, const std::string& p) {
  return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}
bool contains(const std::string& s, const std::string& p) { return s.find(p) != std::string::npos; }

// "idleWithCat4" → ("idleWithCat", 4); "sleep" → ("sleep", 1).
std::pair<std::string, int> splitNumber(const std::string& key) {
  // Walks back over the trailing digits; end stops just behind the last character that is not a
  // digit.
  std::size_t end = key.size();
  while (end > 0 && std::isdigit(static_cast<unsigned char>(key[end - 1]))) --end;
  // A key without a number, or one made of digits alone, stays whole and counts as number 1, so
  // "sleep" and "sleep1" give the same base and number.
  if (end == key.size() || end == 0) return {key, 1};
  return {key.substr(0, end), std::stoi(key.substr(end))};
}

// "second", "third", "fourth" in front of a key: which of several things it is about.
int ordinalOf(const std::string& key) {
  // The result counts from 0 and is used as an index into kOrdinalFood, m_clouds and m_suns:
  // "secondFoodTap" gives 1, plain "foodTap" gives 0.
  if (startsWith(key, "second")) return 1;
  if (startsWith(key, "third")) return 2;
  if (startsWith(key, "fourth")) return 3;
  return 0;
}

// Takes the ordinal off and lowers the next letter, so "secondFoodTap" becomes "foodTap" and can
// be compared with the plain key. A key that is nothing but the ordinal is returned unchanged,
// which also guarantees that rest[0] exists.
std::string withoutOrdinal(const std::string& key) {
  for (const char* p : {"second", "third", "fourth"})
    if (startsWith(key, p) && key.size() > std::string(p).size()) {
      std::string rest = key.substr(std::string(p).size());
      rest[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(rest[0])));
      return rest;
    }
  return key;
}

// Zone names in the order of ordinalOf(); the two must keep the same order.
const char* kOrdinalFood[] = {"food", "secondFood", "thirdFood", "fourthFood"};

// Looks up which prop an animal has in a zone. Prop::Star is a mere filler for a miss, so the
// result means something only when found comes back true.
Prop thingProp(const std::string& animal, const std::string& zone, bool& found) {
  static const std::map<std::string, std::map<std::string, Prop>> things = {
      {"cat", {{"food", Prop::BowlFish}, {"secondFood", Prop::BowlMilk}, {"care", Prop::Brush}}},
      {"dog", {{"food", Prop::BowlBone}, {"secondFood", Prop::BowlKibble}}},
      {"fish", {{"food", Prop::Flake}}},
      {"hamster", {{"food", Prop::Seeds}, {"secondFood", Prop::Apple}, {"thirdFood", Prop::Lettuce},
                   {"care", Prop::Brush}, {"play", Prop::Ball}}},
      {"mouse", {{"food", Prop::Cheese}, {"secondFood", Prop::Bread}}},
      {"pecker", {{"food", Prop::Worm}, {"secondFood", Prop::Berries}, {"thirdFood", Prop::Acorn}}},
      {"pigCow", {{"food", Prop::Trough}, {"secondFood", Prop::Hay}}},
      {"rabbit", {{"food", Prop::Carrot}}},
      {"sheep", {{"food", Prop::Grass}, {"secondFood", Prop::Clover}, {"care", Prop::Brush}}},
      {"butterfly", {{"food", Prop::Flower}, {"secondFood", Prop::FlowerBlue}}}};
  found = false;
  const auto a = things.find(animal);
  if (a == things.end()) return Prop::Star;
  const auto t = a->second.find(zone);
  if (t == a->second.end()) return Prop::Star;
  found = true;
  return t->second;
}

// Expects the key without its number. The prefix test takes in the whole family, such as
// "abilityToWalkStop" and "abilityToWalkLoop".
bool isVisitorKey(const std::string& base) {
  return startsWith(base, "abilityToWalk") || base == "catDefault" || base == "storkDefault";
}

}  // namespace

// Without an object under "animationNames" the list stays empty and build() adds no timelines;
// values that are not strings are skipped. The ordered JSON keeps the order of the file, which
// matters because the first key to name a timeline decides its clip.
AnimalScene::AnimalScene(std::string animal, const nlohmann::ordered_json& data)
    : m_animal(std::move(animal)), m_layout(data) {
  const auto names = data.find("animationNames");
  if (names == data.end() || !names->is_object()) return;
  for (const auto& [key, value] : names->items())
    if (value.is_string()) m_timelines.emplace_back(key, value.get<std::string>());
}

// Fits a puppet into a square box centred on (x, y), for things that have no zone of their own. It
// bakes into m_out, so cast() must have set that first.
Actor AnimalScene::placeAt(const PuppetSpec& spec, double x, double y, double size, bool hovers, bool flip,
                           const std::string& prefix) {
  return Layout::fit(*m_out, spec, {x - size / 2, y - size / 2, size, size}, 1, flip, hovers, prefix);
}

// Places everything the clips will draw. The order counts: the hosts come first, because the walk
// direction, the effect sizes and several companions are worked out from the first host. castOf()
// therefore has to give at least one member.
void AnimalScene::cast(BundleFolder& out) {
  m_out = &out;
  const std::optional<Zone> walk = m_layout.zone("walk");
  static const char* zones[] = {"animal", "secondAnimal", "thirdAnimal"};
  const auto members = castOf(m_animal);
  for (std::size_t i = 0; i < members.size(); ++i) {
    const auto [species, variant] = members[i];
    // The index is capped at 2, so any member after the third would share "thirdAnimal". The pig
    // goes by its species and has a zone of its own.
    const char* zoneType = species == Species::Pig ? "animalPig" : zones[std::min<std::size_t>(i, 2)];
    const Zone zone = m_layout.zone(zoneType).value_or(Zone{760, 400, 400, 320});
    // An animal is mirrored when its walk zone lies to its left. The spider leaves upwards, so the
    // side of the zone says nothing about it.
    const bool flip = walk && walk->centerX() < zone.centerX() && m_animal != "spider";
    // The fish differ by variant and the pig and cow share one scene, so each of them is baked
    // under its own prefix.
    const std::string prefix = m_animal == "fish" ? "fish" + std::to_string(variant)
                               : species == Species::Pig ? "pig"
                               : species == Species::Cow ? "cow"
                                                        : m_animal;
    m_hosts.push_back(
        Layout::fit(out, creature(species, variant), zone, species == Species::Pecker ? 1.4 : 0.95, flip,
                    hovers(species), prefix, !hovers(species)));
  }
  const Actor& first = m_hosts.front();
  // Where the walk leads: the walk zone (the butterfly's lies on its second food); the spider climbs away.
  std::optional<Zone> target = m_animal == "butterfly" ? m_layout.zone("secondFood") : walk;
  if (m_animal == "spider" || !target) {
    // Y grows downwards, so (0, -1) is straight up. Scenes without a target zone leave this way
    // too.
    m_walkX = 0, m_walkY = -1;
  } else {
    // The vector runs from the centre of the first host at rest to the centre of the target. The
    // vertical part is halved below, so a target 400 to the right and 200 lower gives (400, 100),
    // a flatter path.
    m_walkX = target->centerX() - first.centerX(rest(first, false));
    m_walkY = (target->centerY() - first.centerY(rest(first, false))) * 0.5;
    // A target practically on top of the animal gives no usable direction, so the animal is sent
    // to the left instead.
    if (std::hypot(m_walkX, m_walkY) < 1) m_walkX = -1;
  }
  // Effects grow with the animal within limits: a height of 320 gives 1, 160 would give 0.5 but is
  // held at 0.6, and 640 would give 2 but is held at 1.3.
  const double k = std::clamp(first.height() / 320, 0.6, 1.3);
  m_zee = &out.bake(prop(Prop::Zee), k, "zee");
  m_heart = &out.bake(prop(Prop::Heart), k, "heart");
  m_star = &out.bake(prop(Prop::Star), k, "star");
  m_drop = &out.bake(prop(Prop::Drop), k, "drop");

  // Companions and visitors, each at its place.
  const double h = first.height();
  // True when the walk zone, where the visitor stands, is to the left of the host. The visitor is
  // then left unmirrored, and mirrored otherwise, the reverse of the host's own rule.
  const bool hostRight = walk && walk->centerX() < first.x;
  if (walk && (m_animal == "mouse" || m_animal == "fish" || m_animal == "hamster" || m_animal == "dog"))
    m_companions["cat"] = Layout::fit(out, creature(Species::Cat), *walk, m_animal == "dog" ? 0.8 : 0.95,
                                      !hostRight, false, "cat", true);
  if (walk && m_animal == "frog")
    m_companions["stork"] = Layout::fit(out, creature(Species::Stork), *walk, 1.0, !hostRight, false, "stork", true);
  if (m_animal == "frog") {
    // hostClip() fetches the mosquito with at(), so it is placed even when the layout has no food
    // zone.
    const Zone food = m_layout.zone("food").value_or(Zone{700, 260, 260, 200});
    m_companions["mosquito"] = placeAt(creature(Species::Mosquito), food.centerX(), food.centerY(), food.height * 0.6,
                                       true, true, "mosquito");
  }
  if (m_animal == "ladybug") {
    Zone z = m_layout.zone("animal").value_or(Zone{800, 440, 320, 260});
    // Moves the friend's box almost one zone width to the right: with the fallback zone that is
    // 304 of 320, so the two boxes overlap by a narrow strip.
    z.x += z.width * 0.95;
    m_companions["friend"] = Layout::fit(out, creature(Species::Ladybug, 1), z, 0.8, first.flip, false, "ladybug2", true);
  }
  if (m_animal == "cat") m_companions["mouse"] = Layout::fit(out, creature(Species::Mouse), {353, 888, 140, 140}, 1, false, false, "mouse", true);
  if (m_animal == "spider") {
    m_companions["cocoon"] = placeAt(prop(Prop::Cocoon), 1180, 380, 180, true, false, "cocoon");
    m_companions["butterfly"] = placeAt(creature(Species::Butterfly), 1180, 400, h * 0.55, true, false, "butterfly");
    // Clouds and suns are pushed in pairs, so the same index gives a cloud and the sun it turns
    // into; special() relies on that. The sun's box is a square with 1.2 times the height of the
    // cloud's zone and the same centre: a zone 180 high gives 216, reaching 18 beyond it above and
    // below.
    for (int i = 0; i < 4; ++i) {
      const Zone z = m_layout.zone(kOrdinalFood[i]).value_or(Zone{300.0 + i * 360, 120, 260, 180});
      m_clouds.push_back(Layout::fit(out, prop(Prop::Cloud), z, 1.0, false, true, "cloud"));
      m_suns.push_back(Layout::fit(out, prop(Prop::Sun), {z.centerX() - z.height * 0.6, z.y - z.height * 0.1, z.height * 1.2, z.height * 1.2}, 1.0, false, true, "sun"));
    }
  }
  // Fun objects by the key family that plays them.
  auto fun = [&](const std::string& family, Prop kind, const std::string& zoneType, double fill, bool standing,
                 double dy = 0) {
    // A scene without this zone simply gets no fun object, and special() later finds the family
    // missing. The zone is a local copy, so moving it by dy does not touch the layout.
    std::optional<Zone> z = m_layout.zone(zoneType);
    if (!z) return;
    z->y += dy;
    const PuppetSpec spec = prop(kind);
    // The family name is the key special() searches by, so it must match one of the names that are
    // picked there.
    m_fun[family] = {Layout::fit(out, spec, *z, fill, false, !standing, spec.name, standing), z};
  };
  if (m_animal == "cat") fun("fun", Prop::Yarn, "fun", 0.95, false);
  if (m_animal == "butterfly") fun("funShovel", Prop::Shovel, "funShovel", 0.9, true), fun("fun", Prop::Flower, "fun", 0.9, true);
  if (m_animal == "fish") {
    fun("fun", Prop::Chest, "fun", 0.8, true);
    // The clock has no zone in the layout. The one stored here is its own box, 170 square around
    // (1560, 540): 1560 - 85 is 1475 and 540 - 85 is 455.
    m_fun["clock"] = {placeAt(prop(Prop::Clock), 1560, 540, 170, true, false, "clock"), Zone{1475, 455, 170, 170}};
  }
  if (m_animal == "hamster") fun("funCarrot", Prop::Carrot, "funCarrot", 0.9, true), fun("fun", Prop::Pinwheel, "fun", 0.95, true);
  if (m_animal == "mouse") fun("fun", Prop::Top, "fun", 0.8, true);
  if (m_animal == "pigCow") fun("fun", Prop::Pinwheel, "fun", 0.95, true);
  if (m_animal == "sheep") fun("fun", Prop::Balloon, "fun", 0.95, true);
  if (m_animal == "spider") fun("fun", Prop::Umbrella, "fun", 0.9, true);
  if (m_animal == "frog") fun("fun", Prop::Bubble, "fun", 0.8, false);
  if (m_animal == "rabbit") {  // the scene lifts its fun object by 300: the beetle is drawn that much lower
    fun("bush", Prop::Bush, "fun", 0.9, true, 300);
    std::optional<Zone> z = m_layout.zone("fun");
    if (z) {
      Zone b = *z;
      // The shifts are taken from the full height and width, so the box must be shrunk after them.
      // The 300 is the same drop the bush gets above.
      b.y += 300 + b.height * 0.35, b.x += b.width * 0.55, b.height *= 0.6, b.width *= 0.6;
      m_fun["beetle"] = {Layout::fit(out, creature(Species::Beetle), b, 1, false, false, "beetle", true), b};
    }
  }
}

// Fits a food, care or play thing on first use and returns the stored one afterwards, so it is
// baked once however many clips show it. Gives nullptr when the animal has no such thing or the
// layout has no such zone. hostClip() keeps these pointers while it asks for more things, so
// m_things must be a container whose inserts leave its elements where they are.
const AnimalScene::Extra* AnimalScene::thing(const std::string& zoneType) {
  auto it = m_things.find(zoneType);
  if (it != m_things.end()) return &it->second;
  bool found = false;
  const Prop kind = thingProp(m_animal, zoneType, found);
  const std::optional<Zone> z = m_layout.zone(zoneType);
  if (!found || !z) return nullptr;
  // The brush, the ball and the flake float at their places; everything else stands on the ground
  // of its zone.
  const bool standing = kind != Prop::Brush && kind != Prop::Ball && kind != Prop::Flake;
  const double fill = kind == Prop::Flake ? 0.2 : standing ? 0.8 : 0.7;
  const PuppetSpec spec = prop(kind);
  // Fish food only shows as it sinks: the scene's tin holds it.
  return &(m_things[zoneType] = {Layout::fit(*m_out, spec, *z, fill, false, !standing, spec.name, standing), z,
                                 kind != Prop::Flake});
}

// Runs the shot once per frame and returns the finished clip. The shot is not kept, so it may
// capture the caller's locals by reference.
TimelineWriter AnimalScene::film(int frames, bool cyclic, const Shot& shot) const {
  TimelineWriter w(24);
  for (int f = 0; f < frames; ++f) {
    w.beginFrame();
    // A cyclic clip stops one step short of 1, because its next frame is the first one again: 48
    // frames end at 47/48. A clip played once runs from 0 to exactly 1, so its last frame shows
    // the final pose; it needs at least two frames.
    Beat b{cyclic ? double(f) / frames : double(f) / (frames - 1), f, frames};
    shot(w, b);
  }
  return w;
}

// Three letters rise a third of the clip apart. Each one fades to nothing at both ends of its way,
// so the jump from top to bottom is not seen and the clip can loop. At t = 0.5 the third letter
// has wrapped round to k = 0.17.
void AnimalScene::zees(TimelineWriter& w, const Beat& b, double x, double y) const {
  for (int i = 0; i < 3; ++i) {
    const double k = std::fmod(b.t + i / 3.0, 1.0);
    Pose p;
    p.x = x + 50 * k + 10 * std::sin(kTau * k);
    p.y = y - 40 - 130 * k;
    p.scale = 0.5 + 0.7 * k;
    p.rotation = -10 + 20 * k;
    p.alpha = std::sin(std::numbers::pi * k);
    m_zee->draw(w, p);
  }
}

// Sends up three pictures one after the other within the time window from..to, where to must be
// greater than from. Each starts 0.15 later than the one before and runs at 1.3 times the speed,
// so the third one ends just as the window closes: 1.3 - 0.3 = 1.
void AnimalScene::floaters(TimelineWriter& w, const Beat& b, const Puppet* what, double x, double y, double from,
                           double to) const {
  if (b.t < from || b.t > to) return;
  for (int i = 0; i < 3; ++i) {
    const double k = std::clamp((b.t - from) / (to - from) * 1.3 - i * 0.15, 0.0, 1.0);
    // Exactly 0 means not started and exactly 1 means finished; neither is drawn.
    if (k <= 0 || k >= 1) continue;
    Pose p;
    p.x = x + (i - 1) * 70 + 12 * std::sin(kTau * k * 2);
    p.y = y - 30 - 160 * k;
    p.scale = 0.6 + 0.5 * bump(k, 0, 1);
    // Fully visible while the bump is above one half and fading at twice its value below, so 0.3
    // gives an alpha of 0.6.
    p.alpha = bump(k, 0, 1) > 0.5 ? 1 : bump(k, 0, 1) * 2;
    what->draw(w, p);
  }
}

// Five stars, 72 degrees apart, make one turn per clip on an ellipse 0.6 times as high as it is
// wide. The bump keeps them away at the very start and end of the clip.
void AnimalScene::stars(TimelineWriter& w, const Beat& b, double x, double y, double radius) const {
  const double show = bump(b.t, 0.05, 0.95);
  if (show <= 0) return;
  for (int i = 0; i < 5; ++i) {
    const double a = kTau * (b.t + i / 5.0);
    Pose p;
    p.x = x + std::cos(a) * radius;
    p.y = y + std::sin(a) * radius * 0.6;
    p.rotation = 180 * b.t + i * 30;
    p.scale = 0.5 + 0.4 * std::abs(std::sin(kTau * b.t * 2 + i));
    p.alpha = std::min(1.0, show * 2);
    m_star->draw(w, p);
  }
}

// How far everyone has to go until the last of them is out of sight. All walkers share it so the
// group keeps together: if one needs 900 and another 1200, both go 1200.
double AnimalScene::walkDistance() const {
  double distance = 0;
  for (const Actor& host : m_hosts) distance = std::max(distance, host.exitDistance(m_walkX, m_walkY));
  // The dog's cat and the ladybug's friend leave with them, at the same pace.
  for (const char* name : {"friend", "cat"}) {
    // Other scenes have a "cat" too, but there it is a visitor with an exit of its own, so the
    // animal is checked as well as the name.
    const auto it = m_companions.find(name);
    if (it != m_companions.end() && (m_animal == "dog" || m_animal == "ladybug"))
      distance = std::max(distance, it->second.exitDistance(m_walkX, m_walkY));
  }
  return distance;
}

// Maps an act to the pose of one host at this beat. The target (tx, ty) matters for sniffing and
// eating only. Nothing is drawn or stored here, so a pose can be asked for at any beat and in any
// order.
Pose AnimalScene::hostPose(std::size_t host, const Beat& b, Act act, int variant, double tx, double ty) const {
  const Actor& a = m_hosts[host];
  switch (act) {
    case Act::Sleep: return sleeping(a, b, variant);
    case Act::Twitch: return twitching(a, b, variant);
    case Act::Sniff: return sniffing(a, b, tx);
    case Act::Wake: return wakingUp(a, b);
    case Act::Idle: return idling(a, b, variant);
    case Act::Cheer: return cheering(a, b, variant);
    case Act::Dance: return dancing(a, b);
    case Act::Pamper: return pampered(a, b);
    case Act::Eat: {
      if (m_animal != "frog") return eating(a, b, tx, ty);
      Pose p = idling(a, b, 0);  // the frog stays: its tongue fetches the mosquito
      // The mouth must be open for as long as hostClip() has the tongue out, from 0.3 to 0.6, and
      // the gulp below starts when it shuts.
      p.mouthOpen = b.t > 0.28 && b.t < 0.6;
      p.look = b.t < 0.6 ? -0.6 : 0;
      p.stretchX = 1 + 0.08 * bump(b.t, 0.6, 0.8);  // gulp
      p.y -= a.height() * 0.1 * bump(b.t, 0.8, 1.0);
      return p;
    }
    // Every host gets the same vector and distance, so a group keeps its formation on the way out.
    case Act::Walk: return walking(a, b, m_walkX, m_walkY, walkDistance());
    case Act::WalkStart: {
      Pose p = rest(a, false);
      p.stretchY = 1 - 0.1 * bump(b.t, 0, 0.6);
      p.wings = -40 * std::abs(std::sin(kTau * b.t * 2));
      p.head = -10 * bump(b.t, 0.2, 1);
      p.mouthOpen = b.t > 0.5;
      return p;
    }
    case Act::StandUp: {
      Pose p = rest(a, false);
      const double k = ease(b.t * 1.5);
      p.stretchY = 1 + 0.12 * k;
      p.ears = 16 * k;
      p.head = -8 * k;
      p.look = -k;
      p.mouthOpen = b.t > 0.6;
      return p;
    }
    // Waits for a tap with four small hops per clip. All the sines run through whole periods, so
    // the clip loops without a jolt.
    case Act::Wait: {
      Pose p = rest(a, false);
      p.y -= a.height() * 0.08 * std::abs(std::sin(kTau * b.t * 2));
      p.look = -1;
      p.ears = 10 * std::sin(kTau * b.t * 2);
      p.mouthOpen = std::sin(kTau * b.t * 2) > 0.3;
      return p;
    }
  }
  return rest(a, false);
}

// Draws all the hosts. With a negative subject they all perform the act; otherwise only the host
// with that index does, and the rest go on sleeping or idling, whichever fits the act.
void AnimalScene::drawHosts(TimelineWriter& w, const Beat& b, Act act, int subject, int variant, double tx,
                            double ty) const {
  const bool asleep = act == Act::Sleep || act == Act::Twitch || act == Act::Sniff;
  for (std::size_t i = 0; i < m_hosts.size(); ++i) {
    const bool mine = subject < 0 || subject == static_cast<int>(i);
    Pose p;
    if (mine) {
      double x = tx, y = ty;
      // Several animals at one target would put their heads in the same spot, so each gets its
      // own. The pig and the cow use the food zone of their own index; the others are spread out:
      // the first 90 to the left, the second in the middle and 60 higher, the third 90 to the
      // right.
      if (act == Act::Eat && m_hosts.size() > 1 && subject < 0) {  // several animals share the meal
        if (m_animal == "pigCow" && tx > 0) {
          const std::optional<Zone> z = m_layout.zone("food", static_cast<int>(i));
          if (z && ty < 900) x = z->centerX() , y = z->y + z->height * 0.3;
        } else {
          x = tx + (static_cast<double>(i) - 1) * 90;
          y = ty - (i == 1 ? 60 : 0);
        }
      }
      p = hostPose(i, b, act, variant, x, y);
    } else {
      Beat other = b;
      // Shifts each bystander in time so they do not move in step. The wrap keeps the beat between
      // 0 and 1, so a loop stays a loop.
      other.t = std::fmod(b.t + 0.37 * i, 1.0);
      p = asleep ? sleeping(m_hosts[i], other, static_cast<int>(i)) : idling(m_hosts[i], other, static_cast<int>(i) * 2);
    }
    m_hosts[i].puppet->draw(w, p);
    // In a plain sleep clip every host gets its letters; when one sleeper is disturbed, only the
    // one concerned does.
    if (asleep && (mine || act == Act::Sleep)) {
      Beat z = b;
      z.t = std::fmod(b.t + 0.21 * i, 1.0);
      zees(w, z, m_hosts[i].headX(p) + (p.flip ? -20 : 20), m_hosts[i].y - m_hosts[i].height() * 0.75);
    }
  }
}

// Tries the clips that the host animals do not lead and returns nullopt for any key it does not
// handle, which build() then passes to hostClip().
std::optional<TimelineWriter> AnimalScene::special(const std::string& key, const std::string& base, int n) {
  // The spider's clouds, each turning into a sun once.
  if (m_animal == "spider" && ordinalOf(key) <= 3) {
    // This local hides motion::rest, which is why the shots below spell out the namespace.
    const std::string rest = withoutOrdinal(key);
    const int i = ordinalOf(key);
    const Actor& cloud = m_clouds[i];
    const Actor& sun = m_suns[i];
    // The shared drifting of the cloud, used by the idle, tap and eating clips, so all three start
    // from the same pose. Its sines make whole periods and close the loop.
    auto cloudPose = [&](const Beat& b) {
      Pose p = motion::rest(cloud, false);
      p.x += 14 * std::sin(kTau * b.t);
      p.y += 5 * std::sin(kTau * b.t * 2);
      p.stretchX = 1 + 0.03 * std::sin(kTau * b.t * 2);
      return p;
    };
    auto sunPose = [&](const Beat& b) {
      Pose p = motion::rest(sun, false);
      p.head = 30 * b.t;
      p.stretchY = 1 + 0.03 * std::sin(kTau * b.t);
      return p;
    };
    if (rest == "foodIdle") return film(72, true, [&](TimelineWriter& w, const Beat& b) { cloud.puppet->draw(w, cloudPose(b)); });
    if (rest == "foodSun") return film(48, true, [&](TimelineWriter& w, const Beat& b) { sun.puppet->draw(w, sunPose(b)); });
    if (rest == "foodTap")
      return film(36, false, [&](TimelineWriter& w, const Beat& b) {
        Pose p = cloudPose(b);
        p.rotation = 6 * bump(b.t, 0, 0.6) * std::sin(kTau * b.t * 5);
        p.stretchY = 1 - 0.08 * bump(b.t, 0, 0.3);
        cloud.puppet->draw(w, p);
        for (int d = 0; d < 5; ++d) {
          // Five drops start 0.08 apart and fall 220 while fading. The last one starts at t = 0.32
          // / 1.4 = 0.23 and is gone at 0.94, before the clip ends.
          const double k = std::clamp(b.t * 1.4 - d * 0.08, 0.0, 1.0);
          if (k <= 0 || k >= 1) continue;
          Pose drop;
          drop.x = cloud.x + (d - 2) * cloud.width() * 0.16;
          drop.y = cloud.y + cloud.height() * 0.3 + 220 * k;
          drop.alpha = 1 - k;
          m_drop->draw(w, drop);
        }
      });
    if (rest == "eating")
      return film(48, false, [&](TimelineWriter& w, const Beat& b) {
        Beat sb = b;
        Pose s = sunPose(sb);
        // The sun grows from 0.3 of its size to full size while the cloud in front of it shrinks,
        // drifts to the left and is gone at t = 0.6.
        s.scale = sun.scale * (0.3 + 0.7 * phase(b.t, 0.1, 0.7));
        s.head = 200 * ease(b.t);
        s.alpha = std::min(1.0, b.t * 4);
        sun.puppet->draw(w, s);
        Pose c = cloudPose(b);
        c.scale = cloud.scale * (1 - 0.6 * phase(b.t, 0, 0.6));
        c.x -= 120 * phase(b.t, 0.1, 0.7);
        c.alpha = 1 - phase(b.t, 0.1, 0.6);
        if (c.alpha > 0) cloud.puppet->draw(w, c);
        stars(w, b, sun.x, sun.y, sun.width() * 0.6);
      });
  }
  if (m_animal == "spider" && (base == "butterflyFlight" || base == "butterflyFlying")) {
    const Actor& fly = m_companions.at("butterfly");
    const bool flight = base == "butterflyFlight";
    // The flight plays once and the flutter loops. Both have 48 frames.
    return film(flight ? 48 : 48, !flight, [&, flight](TimelineWriter& w, const Beat& b) {
      Pose p = motion::rest(fly, false);
      hover(fly, p, b, false);
      const double a = kTau * b.t;
      if (flight) {  // a loop-the-loop from the cocoon back to its place
        // Both offsets are 0 at the start and at the end, so the loop begins and finishes at the
        // butterfly's place; halfway it is 180 above it.
        p.x += 180 * std::sin(a);
        p.y += -90 * (1 - std::cos(a));
        p.rotation = 15 * std::sin(a);
      } else {  // flutters in a figure of eight
        // The vertical sine runs twice as fast as the horizontal one, which draws the eight.
        p.x += 110 * std::sin(a);
        p.y += 45 * std::sin(2 * a);
        p.rotation = 8 * std::cos(a);
      }
      fly.puppet->draw(w, p);
    });
  }
  // The visiting cat or stork: arrives, waits, leaves.
  if (isVisitorKey(base) && (m_companions.count("cat") || m_companions.count("stork")) && m_animal != "dog") {
    const bool stork = m_companions.count("stork") != 0;
    const Actor& v = m_companions.at(stork ? "stork" : "cat");
    const Actor& host = m_hosts.front();
    // The way out leads from the host through the visitor and onwards, with the height difference
    // cut to 0.3. The stork also climbs by 0.6 of the sideways distance: standing 400 to the left
    // at the same height, it heads for (-400, -240).
    double dx = v.x - host.x, dy = (v.y - host.y) * 0.3 - (stork ? std::abs(v.x - host.x) * 0.6 : 0);
    const double away = v.exitDistance(dx, dy);
    const double len = std::hypot(dx, dy);
    // The point out of sight from which the visitor arrives: the same direction brought to length
    // 1 and stretched to the exit distance.
    const double ox = v.x + dx / len * away, oy = v.y + dy / len * away;
    auto flying = [&](Pose& p, const Beat& b) {
      if (!stork) return;
      // The wings go by the frame number and not by t, one beat in six frames, so a 48-frame clip
      // holds eight whole beats.
      p.wings = -30 + 40 * std::sin(kTau * b.frame / 6.0);
      p.legA = p.legB = 35;
    };
    if (base == "abilityToWalk")
      return film(48, false, [&](TimelineWriter& w, const Beat& b) {
        Pose p = travelling(v, b, ox, oy, v.x, v.y);
        // The stork folds its wings for the last frames, so it has landed when the waiting clip
        // takes over.
        if (b.t < 0.95) flying(p, b);
        // Puts the visitor's resting side back after travelling(), so it does not turn round
        // between this clip and the next.
        p.flip = v.flip;
        v.puppet->draw(w, p);
      });
    if (base == "abilityToWalkStop")
      return film(48, false, [&](TimelineWriter& w, const Beat& b) {
        Pose p = walking(v, b, dx, dy, away);
        flying(p, b);
        v.puppet->draw(w, p);
      });
    if (base == "abilityToWalkStartLoop")
      return film(24, false, [&](TimelineWriter& w, const Beat& b) {
        Pose p = motion::rest(v, false);
        p.stretchY = 1 - 0.06 * phase(b.t, 0, 0.5);
        p.mouthOpen = b.t > 0.3 && b.t < 0.7;
        p.tail = 20 * std::sin(kTau * b.t);
        p.head = 8 * bump(b.t, 0.2, 1);
        p.look = 1;
        v.puppet->draw(w, p);
      });
    // "abilityToWalkIdle2" gives variant 1, the loop gives 3 and the default keys give 0. For the
    // stork, 3 counts as 0 again in the remainders below, so it keeps both feet down and its wings
    // still.
    const int variant = base == "abilityToWalkIdle" ? n - 1 : base == "abilityToWalkLoop" ? 3 : 0;
    return film(48, true, [&, variant](TimelineWriter& w, const Beat& b) {
      Pose p = idling(v, b, variant);
      if (stork && variant % 3 == 1) p.legB = -40 * bump(b.t, 0.1, 0.9);  // stands on one leg
      if (stork && variant % 3 == 2) p.wings = -25 * bump(b.t, 0.2, 0.8);
      v.puppet->draw(w, p);
    });
  }
  // The fish's clock and the scenes' fun objects.
  const bool funKey = startsWith(base, "fun") || base == "clockFun";
  if (funKey) {
    // The longer names are tested first, since plain "fun" is a prefix of them and takes whatever
    // is left.
    std::string family = base == "clockFun" ? "clock" : startsWith(base, "funShovel") ? "funShovel"
                         : startsWith(base, "funCarrot") ? "funCarrot" : "fun";
    if (m_animal == "rabbit") family = "beetle";
    const auto found = m_fun.find(family);
    // A scene without this object leaves the key to hostClip().
    if (found == m_fun.end()) return std::nullopt;
    const Actor& a = found->second.actor;
    // Keys named here play once; all other fun keys are resting states and loop.
    const bool action = base == "fun" || base == "funShovel" || base == "funCarrot" || base == "funTap" ||
                        base == "funPlay" || base == "funStart";
    if (m_animal == "rabbit") {
      // Bush and beetle are both made from the zone "fun", so when the beetle has been found the
      // bush is there too.
      const Actor& bush = m_fun.at("bush").actor;
      const double hideX = bush.x;
      return film(action ? 48 : 48, !action, [&, base, hideX](TimelineWriter& w, const Beat& b) {
        Pose beetle;
        bool show = base != "funDefaultStop";
        // "fun" brings the beetle out of the bush to its place, "funPlay" takes it back, and in
        // "funDefaultStop" only the bush stirs.
        if (base == "fun") beetle = travelling(a, b, hideX, a.y, a.x, a.y);
        else if (base == "funPlay") {
          beetle = travelling(a, b, a.x, a.y, hideX, a.y);
          show = b.t < 0.98;
        } else {
          beetle = idling(a, b, 1);
        }
        // The beetle is drawn before the bush, so the leaves cover it while it hides.
        if (show) a.puppet->draw(w, beetle);
        Pose bp = motion::rest(bush, false);
        bp.rotation = 3 * std::sin(kTau * b.t * (base == "funDefaultStop" ? 1 : 3));
        bp.stretchY = 1 + 0.03 * std::sin(kTau * b.t * 2);
        bush.puppet->draw(w, bp);
      });
    }
    const bool bubble = m_animal == "frog";
    const bool clock = family == "clock";
    return film(clock ? 72 : 48, !action, [&, base, action, bubble, clock](TimelineWriter& w, const Beat& b) {
      Pose p = motion::rest(a, false);
      const double t = b.t;
      if (clock) {
        p.head = 360 * t;
        p.rotation = 4 * std::sin(kTau * t * 6);
      } else if (bubble) {
        if (base == "funStart") {
          // A new bubble swells from a quarter of its size and rises to its place as it grows.
          p.scale = a.scale * (0.25 + 0.75 * ease(t));
          p.y += a.height() * 0.4 * (1 - ease(t));
        } else if (base == "funTap") {
          // The bubble bursts: it swells and is invisible after a third of the clip, while six
          // drops fly apart from t = 0.25 to 0.9. The k * k term pulls them down faster and
          // faster.
          p.scale = a.scale * (1 + 0.5 * ease(t * 3));
          p.alpha = std::max(0.0, 1 - t * 3);
          for (int d = 0; d < 6 && t > 0.25 && t < 0.9; ++d) {
            Pose drop;
            const double k = (t - 0.25) / 0.65, ang = kTau * d / 6;
            drop.x = a.x + std::cos(ang) * (60 + 120 * k);
            drop.y = a.y + std::sin(ang) * (60 + 120 * k) + 80 * k * k;
            drop.alpha = 1 - k;
            m_drop->draw(w, drop);
          }
        } else {
          p.stretchX = 1 + 0.06 * std::sin(kTau * t * 2);
          p.stretchY = 1 - 0.06 * std::sin(kTau * t * 2);
          p.y += 10 * std::sin(kTau * t);
        }
      } else if (!action) {  // at rest, breathing a little
        p.rotation = 4 * std::sin(kTau * t);
        p.head = 20 * t + 3 * std::sin(kTau * t);
        p.stretchY = 1 + 0.02 * std::sin(kTau * t * 2);
        if (m_animal == "cat") p.head = 6 * std::sin(kTau * t);
        if (m_animal == "sheep") p.y += 8 * std::sin(kTau * t);
      } else {  // played with
        // The swing is zero at both ends, so the object starts and finishes in its resting tilt
        // and place.
        const double swing = bump(t, 0, 1);
        // Two full turns end at the angle they began with.
        p.head = 720 * ease(t);                    // blades, lid and hands turn
        p.rotation = 18 * swing * std::sin(kTau * t * 3);
        p.y -= a.height() * 0.25 * std::abs(std::sin(kTau * t * 1.5)) * swing;
        // These lines replace parts of the common movement for single animals, so they have to
        // come after it.
        if (m_animal == "cat") p.head = 40 * swing * std::sin(kTau * t * 2), p.y = a.y, p.rotation = 0;
        if (m_animal == "fish") p.head = -75 * swing, p.y = a.y, p.rotation = 0;
        // The cosine passes through negative values, which mirrors the picture, so the top seems
        // to spin round its upright axis.
        if (m_animal == "mouse") p.stretchX = std::cos(kTau * t * 6), p.x += 60 * std::sin(kTau * t);
        if (m_animal == "spider") p.stretchX = std::cos(kTau * t * 3), p.head = 0;
        if (m_animal == "butterfly") p.head = 0, p.stretchY = 1 + 0.25 * swing;
      }
      a.puppet->draw(w, p);
      if (action && !bubble) stars(w, b, a.centerX(p), a.centerY(p), a.width() * 0.6);
    });
  }
  return std::nullopt;
}

// Reads the key's words into an act, a length, a zone and the host concerned, and then films the
// scene from back to front: waiting things, the thing in play, companions, hosts, effects. An
// unknown key comes back as an idle clip with known set to false.
TimelineWriter AnimalScene::hostClip(const std::string& key, const std::string& base, int n, bool& known) {
  known = true;
  const Actor& first = m_hosts.front();
  // Whom a reaction is about: the second and third fish, the pig.
  int subject = -1;
  // plain loses the ordinal and later the suffixes, while base keeps them for the tests that still
  // need them.
  std::string plain = withoutOrdinal(base);
  // "secondSleepTap" is about fish 1, and plain "sleepTap" about fish 0.
  if (m_animal == "fish" && (plain == "sleepTap" || plain == "idleTap")) subject = ordinalOf(base);
  if (m_animal == "pigCow" && (plain == "sleepTap" || plain == "idleTap")) subject = 0;
  // "sleepTapPig" is about host 1 and goes on as "sleepTap". This has to stay behind the line
  // above, which would otherwise take the shortened word for the first host.
  if (m_animal == "pigCow" && endsWith(plain, "Pig")) subject = 1, plain = plain.substr(0, plain.size() - 3);
  // Has to be read before the loop below cuts the suffix off.
  const bool withCat = contains(plain, "WithCat") || (m_animal == "dog" && plain == "walk");
  for (const char* suffix : {"WithCat", "WithLadybug", "WithMosquito"})
    if (endsWith(plain, suffix)) plain = plain.substr(0, plain.size() - std::string(suffix).size());
  // Keys count from 1, variants from 0.
  const int variant = n - 1;

  Act act = Act::Idle;
  int frames = 60;
  bool cyclic = false;
  std::string zone;  // the thing a reaction is about
  // Each branch sets only what differs from the defaults of 60 frames played once.
  // "secondFoodTap", for example, has become "foodTap" here: it sniffs for 36 frames, and the
  // ordinal in base makes the zone "secondFood".
  if (plain == "sleep") act = Act::Sleep, cyclic = true;
  else if (plain == "sleepTap") act = Act::Twitch, frames = 36;
  else if (endsWith(plain, "FoodTap") || plain == "foodTap" || plain == "careTap" || plain == "playTap")
    act = Act::Sniff, frames = 36, zone = plain == "careTap" ? "care" : plain == "playTap" ? "play" : kOrdinalFood[ordinalOf(base)];
  else if (plain == "wakeUp") act = Act::Wake, frames = 48;
  else if (plain == "idle") act = Act::Idle, cyclic = true;
  else if (plain == "idleTap" || plain == "idleSecondTap") act = Act::Cheer, frames = 36;
  else if (plain == "mosquitoStart") act = Act::Idle, frames = 48;
  else if (plain == "eating" || endsWith(plain, "Eating")) act = Act::Eat, frames = 72, zone = kOrdinalFood[ordinalOf(plain)];
  else if (plain == "care") act = Act::Pamper, zone = "care";
  else if (plain == "play") act = Act::Cheer, zone = "play";
  else if (plain == "abilityToWalk") act = Act::Dance;
  else if (plain == "startAbilityToWalk") act = Act::StandUp, frames = 36;
  else if (plain == "abilityToWalkLoop") act = Act::Wait, frames = 48, cyclic = true;
  else if (plain == "walkStart") act = Act::WalkStart, frames = 24;
  else if (plain == "walk") act = Act::Walk;
  else known = false;
  const int cheerVariant = plain == "idleSecondTap" ? 1 : variant;

  // Stays null for acts without a thing and for things this scene does not have; the shot then
  // draws none.
  const Extra* stuff = zone.empty() ? nullptr : thing(zone);
  // The other things of the scene wait at their places, so a child sees what there is to tap;
  // a thing that shares its zone with the one in play steps aside for it.
  std::vector<const Extra*> waiting;
  for (const char* type : {"food", "secondFood", "thirdFood", "care", "play"}) {
    const Extra* other = thing(type);
    if (!other || other == stuff || !other->waits) continue;
    // Zones count as the same when their corners agree; the size is not compared.
    if (stuff && other->zone && stuff->zone && other->zone->x == stuff->zone->x && other->zone->y == stuff->zone->y) continue;
    // Of several waiting things in one zone, the first in the list above is shown, so food goes
    // before secondFood.
    const bool sharesDrawn = std::any_of(waiting.begin(), waiting.end(), [&](const Extra* e) {
      return e->zone && other->zone && e->zone->x == other->zone->x && e->zone->y == other->zone->y;
    });
    if (!sharesDrawn) waiting.push_back(other);
  }
  const std::optional<Zone> spot = zone.empty() ? std::nullopt : m_layout.zone(zone);
  // The point the animal reaches for: the middle of the zone, 35 percent of the way down. Without
  // a zone it is the animal's own position.
  const double tx = spot ? spot->centerX() : first.x;
  const double ty = spot ? spot->y + spot->height * 0.35 : first.y;
  const bool frogMeal = m_animal == "frog" && act == Act::Eat;
  // The suffix is already gone from plain, so it is looked for in base.
  const bool mosquitoNear = m_animal == "frog" && (contains(base, "WithMosquito") || plain == "mosquitoStart");
  const bool friendNear = m_animal == "ladybug" && (contains(base, "WithLadybug") || plain == "walk" || plain == "abilityToWalk");
  const bool catNear = m_animal == "dog" && (withCat || plain == "abilityToWalk");

  // The order of drawing is the order of depth: what is drawn later covers what came before.
  return film(frames, cyclic, [&, act, plain, cheerVariant, tx, ty, stuff, frogMeal, waiting](TimelineWriter& w, const Beat& b) {
    for (const Extra* e : waiting) e->actor.puppet->draw(w, motion::rest(e->actor, false));
    // Below the animal: its food, care or play thing.
    if (stuff && !frogMeal) {
      const Actor& s = stuff->actor;
      Pose p = motion::rest(s, false);
      if (act == Act::Sniff) p.rotation = 6 * bump(b.t, 0.1, 0.6) * std::sin(kTau * b.t * 4);
      if (act == Act::Eat) {
        // Between 0.3 and 0.75 of the clip the food shrinks to 45 percent of its height and 80
        // percent of its width.
        const double eaten = phase(b.t, 0.3, 0.75);
        p.stretchY = 1 - 0.55 * eaten;
        p.stretchX = 1 - 0.2 * eaten;
        if (s.hovers) {  // fish food sinks in flakes from the top of the water
          for (int f = 0; f < 7; ++f) {
            // Seven flakes start 0.07 apart and sink by 200. The last one starts at t = 0.42 / 1.6
            // = 0.26 and arrives at 0.89, already fading, since all of them fade out from 0.75 to
            // the end.
            const double k = std::clamp(b.t * 1.6 - f * 0.07, 0.0, 1.0);
            Pose flake = p;
            flake.x = s.x + (f - 3) * 26;
            flake.y = s.y - 160 + 200 * k + 8 * std::sin(kTau * k * 2 + f);
            flake.rotation = 90 * k + f * 20;
            flake.alpha = b.t < 0.75 ? 1 : std::max(0.0, 1 - (b.t - 0.75) * 4);
            if (k > 0) s.puppet->draw(w, flake);
          }
          // Keeps the thing itself from being drawn below; only its flakes are shown.
          p.alpha = 0;
        }
      }
      const bool moving = act == Act::Pamper || (act == Act::Cheer && plain == "play");
      if (moving) {  // the brush strokes the animal, the ball bounces to it and back
        // 0 means at its place and 1 means at the animal. It goes there in the first fifth of the
        // clip and comes back in the last.
        const double out = bump(b.t, 0, 1) > 0.99 ? 1 : phase(b.t, 0, 0.2) * (1 - phase(b.t, 0.8, 1));
        const double cx = first.centerX(motion::rest(first, false)), cy = first.centerY(motion::rest(first, false));
        p.x = lerp(s.x, cx + (act == Act::Pamper ? 40 * std::sin(kTau * b.t * 4) : 0), out);
        p.y = lerp(s.y, cy - (act == Act::Pamper ? first.height() * 0.15 : first.height() * 0.3 * std::abs(std::sin(kTau * b.t * 3))), out);
        p.rotation = act == Act::Pamper ? -20 + 15 * std::sin(kTau * b.t * 4) : 360 * b.t;
      }
      if (p.alpha > 0) s.puppet->draw(w, p);
    }
    // Companions behind or beside the animal.
    if (catNear) {
      const Actor& cat = m_companions.at("cat");
      Pose c;
      if (plain == "abilityToWalk") {
        // Squeezes the whole walk into the first 60 percent of the clip, so t = 0.3 is halfway.
        // The cat comes in from beyond the left edge, hence the unmirrored look until it arrives.
        Beat in = b;
        in.t = std::min(1.0, b.t / 0.6);
        c = b.t < 0.6 ? travelling(cat, in, -cat.puppet->reach() * 1.2, cat.y, cat.x, cat.y) : idling(cat, b, 2);
        c.flip = b.t < 0.6 ? false : cat.flip;
      } else if (act == Act::Walk) {
        // The same vector and distance as the hosts, so the cat stays beside the dog.
        c = walking(cat, b, m_walkX, m_walkY, walkDistance());
      } else {
        c = act == Act::Cheer ? cheering(cat, b, 1) : idling(cat, b, 3 + variant);
      }
      cat.puppet->draw(w, c);
    }
    if (m_animal == "cat" && plain == "abilityToWalk") {  // a mouse peeks out and waves
      const Actor& mouse = m_companions.at("mouse");
      // The mouse rises by its own height while fading in, and from 0.6 on it cheers; the rest of
      // the clip is stretched to a full beat of 0 to 1 for that.
      Pose m = b.t < 0.6 ? motion::rest(mouse, false) : cheering(mouse, Beat{(b.t - 0.6) / 0.4, b.frame, b.frames}, 1);
      m.y += mouse.height() * (1 - phase(b.t, 0.1, 0.45));
      m.alpha = phase(b.t, 0.1, 0.3);
      mouse.puppet->draw(w, m);
    }
    // The first tap lowers the cocoon from above the picture, the second one opens it.
    if (m_animal == "spider" && (key == "idleTap" || (base == "idleTap" && n == 2))) {
      const Actor& cocoon = m_companions.at("cocoon");
      Pose c = motion::rest(cocoon, false);
      if (n == 1) {
        c.y = lerp(-cocoon.height() - 40, cocoon.y, phase(b.t, 0.1, 0.7));
        c.rotation = 8 * std::sin(kTau * b.t * 2) * (1 - phase(b.t, 0.7, 1));
        cocoon.puppet->draw(w, c);
      } else {
        // The cocoon fades from 0.35 to 0.55 while the butterfly appears in the same stretch and
        // goes on growing until 0.8, so one seems to turn into the other.
        c.rotation = 12 * std::sin(kTau * b.t * 5) * (1 - phase(b.t, 0.3, 0.5));
        c.alpha = 1 - phase(b.t, 0.35, 0.55);
        if (c.alpha > 0) cocoon.puppet->draw(w, c);
        const Actor& fly = m_companions.at("butterfly");
        Pose f = motion::rest(fly, false);
        hover(fly, f, b, false);
        f.scale = fly.scale * (0.2 + 0.8 * phase(b.t, 0.35, 0.8));
        f.alpha = phase(b.t, 0.35, 0.45);
        if (f.alpha > 0) fly.puppet->draw(w, f);
        stars(w, b, fly.x, fly.y, fly.width() * 0.7);
      }
    }
    if (friendNear) {
      const Actor& fr = m_companions.at("friend");
      Pose f;
      if (plain == "abilityToWalk") {
        Beat in = b;
        // The flight in takes the first 70 percent, rescaled to a full beat; the remaining 30
        // percent are a full cheer.
        in.t = std::min(1.0, b.t / 0.7);
        f = b.t < 0.7 ? travelling(fr, in, 2100, -200, fr.x, fr.y) : cheering(fr, Beat{(b.t - 0.7) / 0.3, b.frame, b.frames}, 0);
        if (b.t >= 0.7) f.flip = fr.flip;
      } else if (act == Act::Walk) {
        f = walking(fr, b, m_walkX, m_walkY, walkDistance());
      } else {
        f = idling(fr, b, 2 + variant);
      }
      fr.puppet->draw(w, f);
    }

    // Drawn after the companions, so the hosts stand in front of them. Cheering has its own
    // variant because "idleSecondTap" asks for the second cheer without a number.
    drawHosts(w, b, act, subject, act == Act::Cheer ? cheerVariant : variant, tx, ty);

    // Above the animal.
    const Pose home = motion::rest(first, false);
    const double cx = first.centerX(home), top = first.y - first.height() * 0.8;
    if (act == Act::Wake) stars(w, b, cx, top, first.width() * 0.5);
    if (act == Act::Cheer || act == Act::Pamper) floaters(w, b, m_heart, cx, top, 0.15, 1.0);
    if (act == Act::Dance) stars(w, b, cx, first.centerY(home), first.width() * 0.65);
    // The hearts rise from the food once it is nearly eaten.
    if (act == Act::Eat) floaters(w, b, m_heart, tx, ty - 40, 0.7, 1.0);
    if (mosquitoNear || frogMeal) {
      const Actor& mq = m_companions.at("mosquito");
      Pose q = motion::rest(mq, false);
      hover(mq, q, b, false);
      if (plain == "mosquitoStart") {
        const double k = ease(b.t);
        // Flies in from beyond the upper right corner; the added sine is 0 at the end, so it
        // arrives exactly at its place.
        q.x = lerp(2000, mq.x, k);
        q.y = lerp(-100, mq.y, k) + 30 * std::sin(kTau * b.t * 3);
      } else if (!frogMeal) {
        q.x += 60 * std::sin(kTau * b.t);
        q.y += 30 * std::sin(kTau * b.t * 2);
      }
      if (frogMeal) {  // the tongue shoots out, catches the mosquito and takes it home
        const Pose frog = motion::rest(first, false);
        const auto mouth = first.puppet->anchor("mouth");
        // The anchor belongs to the unmirrored puppet, so its sideways part changes sign when the
        // frog is flipped.
        const double mx = frog.x + (frog.flip ? -1 : 1) * mouth.first, my = frog.y + mouth.second;
        // The tongue's extension: out from 0.3 to 0.42, held until 0.45, back in by 0.6.
        const double reach = phase(b.t, 0.3, 0.42) * (1 - phase(b.t, 0.45, 0.6));
        // Until 0.45 the mosquito hovers on its own; from then on it sits at the tip of the
        // tongue. At a reach of 0.5 it is halfway back to the mouth.
        const double caughtX = b.t < 0.45 ? q.x : lerp(mx, q.x, reach), caughtY = b.t < 0.45 ? q.y : lerp(my, q.y, reach);
        if (reach > 0.01) {
          Pose tongue;
          tongue.x = mx, tongue.y = my;
          tongue.rotation = std::atan2(q.y - my, q.x - mx) * 180 / std::numbers::pi;
          // The stretch counts in hundreds of units: a mosquito 300 away at a reach of 0.5 gives
          // 1.5.
          tongue.stretchX = std::hypot(q.x - mx, q.y - my) / 100 * reach;
          m_tongue->draw(w, tongue);
        }
        q.x = caughtX, q.y = caughtY;
        // The mosquito vanishes just before the mouth shuts at 0.6.
        if (b.t < 0.58) mq.puppet->draw(w, q);
      } else {
        mq.puppet->draw(w, q);
      }
    }
  });
}

// Casts the scene, then adds one clip for each timeline that the folder does not have yet. Keys
// that no rule recognises are listed in undrawn, but they still get an idle clip, so their
// timeline exists.
void AnimalScene::build(BundleFolder& out, std::vector<std::string>& undrawn) {
  cast(out);
  if (m_animal == "frog") m_tongue = &out.bake(prop(Prop::Tongue), 1, "tongue");
  for (const auto& [key, timeline] : m_timelines) {
    // The first key that names a timeline makes its clip; later keys with the same name are passed
    // over.
    if (timeline.empty() || out.hasTimeline(timeline)) continue;  // several keys may share a timeline
    const auto [base, n] = splitNumber(key);
    std::optional<TimelineWriter> clip = special(key, base, n);
    if (!clip) {
      bool known = true;
      clip = hostClip(key, base, n, known);
      if (!known) undrawn.push_back(m_animal + ": " + key + " (drawn as an idle clip)");
    }
    out.addTimeline(timeline, *clip);
  }
}

}  // namespace bundlegen
