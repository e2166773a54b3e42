/*
 * Bakes puppets and props into the bundle, then films timelines frame by frame by posing them.
 * Both builders take their timeline names from the data's animationNames: the choice builder pairs
 * each key with a cast and the zone of that name, while the intro builder films the same story
 * under each name. An actor only points to its baked puppet, so the actors of a film are fitted
 * before its first frame. Within a shot the order of drawing is the depth, from the background
 * forwards.
 */
#include "MenuBundles.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "ChoicePatch.h"
#include "Creatures.h"
#include "Layout.h"
#include "Props.h"

namespace bundlegen {
namespace {

using namespace motion;

// A cyclic film divides by the frame count and stops one step short of 1, so 60 frames end at t =
// 59/60 and frame 0 follows without a repeat. A one-shot film divides by frames - 1 to end exactly
// at 1, and so needs at least two frames.
TimelineWriter film(int frames, bool cyclic, const std::function<void(TimelineWriter&, const Beat&)>& shot) {
  TimelineWriter w(24);
  for (int f = 0; f < frames; ++f) {
    w.beginFrame();
    shot(w, {cyclic ? double(f) / frames : double(f) / (frames - 1), f, frames});
  }
  return w;
}

// Keeps only entries with a non-empty text as timeline name; a missing or malformed table gives an
// empty list, and then no timeline is built.
std::vector<std::pair<std::string, std::string>> namesOf(const nlohmann::ordered_json& data) {
  std::vector<std::pair<std::string, std::string>> names;
  const auto it = data.find("animationNames");
  if (it == data.end() || !it->is_object()) return names;
  for (const auto& [key, value] : it->items())
    if (value.is_string() && !value.get<std::string>().empty()) names.emplace_back(key, value.get<std::string>());
  return names;
}

// The first entry with the name wins. Coordinates may be texts or numbers, and any other kind of
// value counts as 0.
std::optional<Zone> namedZone(const nlohmann::ordered_json& data, const std::string& name) {
  const auto it = data.find("touchObjects");
  if (it == data.end() || !it->is_array()) return std::nullopt;
  for (const auto& entry : *it) {
    if (!entry.is_object() || entry.value("name", "") != name) continue;
    auto num = [&](const char* k) {
      const auto& v = entry[k];
      return v.is_string() ? std::atof(v.get<std::string>().c_str()) : v.is_number() ? v.get<double>() : 0.0;
    };
    return Zone{num("x"), num("y"), num("width"), num("height")};
  }
  return std::nullopt;
}

}  // namespace

void buildChoiceBundle(const nlohmann::ordered_json& choiceData, BundleFolder& out) {
  int index = 0;
  for (const auto& [animal, timeline] : namesOf(choiceData)) {
    const std::optional<Zone> zone = namedZone(choiceData, animal);
    const auto members = castOf(animal);
    // A skipped animal does not advance index, so the moods run on without gaps over the animals
    // that are built.
    if (!zone || members.empty()) continue;
    // Several animals share the zone side by side (the fish also one above the other).
    std::vector<Actor> actors;
    for (std::size_t i = 0; i < members.size(); ++i) {
      Zone part = *zone;
      const double n = static_cast<double>(members.size());
      // Three members each get 1.15 / 3 = 0.383 of the width and start at 0, 0.308 and 0.617 of
      // it, so neighbours overlap slightly while the last still ends at the zone's edge. The n > 1
      // test keeps a lone animal at full width and avoids dividing by zero.
      part.width = zone->width / n * (n > 1 ? 1.15 : 1);
      part.x = zone->x + (zone->width - part.width) * (n > 1 ? i / (n - 1) : 0);
      // Of three, the middle one takes the upper 60 % of the height and the outer two the lower 60
      // %.
      if (n == 3) part.height = zone->height * 0.6, part.y = zone->y + (i % 2 ? 0 : zone->height * 0.4);
      const auto [species, variant] = members[i];
      const std::string prefix = animal + (n > 1 ? std::to_string(i) : "");
      actors.push_back(Layout::fit(out, creature(species, variant), part, 0.95, i % 2 == 1 && n == 3, hovers(species),
                                   prefix, !hovers(species)));
    }
    // Bottom of every frame: the background without this sleeper, so only the awake one shows.
    const auto patch = std::make_shared<const ChoicePatch>(choicePatch(animal));
    // The painter copies the shared pointer, so the patch lives as long as the painter does, even
    // after this pass of the loop has ended.
    const std::string patchRegion = animal + "_mapPatch";
    if (!patch->empty())
      out.atlas().add(patchRegion, patch->width, patch->height, [patch](cairo_t* cr) { patch->paint(cr); });
    const int mood = index++;
    // Capturing by reference works because film runs the shot before it returns and does not keep
    // it.
    out.addTimeline(timeline, film(60, true, [&, mood](TimelineWriter& w, const Beat& b) {
      if (!patch->empty()) w.add({w.part(patchRegion, 0, 0), double(patch->x), double(patch->y)});
      for (std::size_t i = 0; i < actors.size(); ++i) {
        Beat mine = b;
        // Members run 0.3 of a loop apart, wrapped so that the loop still closes: t = 0.8 becomes
        // 0.1 for the second. Only t is shifted; the frame number stays common to all.
        mine.t = std::fmod(b.t + 0.3 * i, 1.0);
        actors[i].puppet->draw(w, idling(actors[i], mine, mood + static_cast<int>(i)));
      }
    }));
  }
}

void buildIntroBundle(const nlohmann::ordered_json& introData, BundleFolder& out) {
  constexpr double kW = 960, kH = 540;
  const Actor night = Layout::fit(out, prop(Prop::NightSky), {0, 0, 240, 135}, 1, false, true, "nightSky");
  const Actor day = Layout::fit(out, prop(Prop::Sky), {0, 0, 240, 135}, 1, false, true, "sky");
  const Actor sun = Layout::fit(out, prop(Prop::Sun), {700, 100, 130, 130}, 1, false, true, "sun");
  const Actor moon = Layout::fit(out, prop(Prop::Moon), {150, 60, 90, 90}, 1, false, true, "moon");
  const Actor star = Layout::fit(out, prop(Prop::Star), {0, 0, 22, 22}, 1, false, true, "star");
  const Actor zee = Layout::fit(out, prop(Prop::Zee), {0, 0, 22, 22}, 1, false, true, "zee");
  std::vector<Actor> hills = {Layout::fit(out, prop(Prop::Hill), {-60, 360, 560, 200}, 1, false, false, "hill", true)};
  // The second hill shares the first one's baked puppet; only its origin differs.
  hills.push_back(hills[0]);
  hills[1].x = 700, hills[1].y = 560;

  const char* sleepers[] = {"cat", "dog", "sheep", "pigCow", "rabbit", "hamster", "mouse", "frog", "ladybug", "fish"};
  std::vector<Actor> ground;
  for (int i = 0; i < 10; ++i) {
    const auto members = castOf(sleepers[i]);
    const auto [species, variant] = members[i == 3 ? 1 : 0];  // the pig stands for the pig and cow here
    // Steps of 92 with zones 100 wide put the tenth animal at 848 to 948, still inside the 960
    // canvas.
    const Zone z{20.0 + i * 92, 400, 100, 100};
    ground.push_back(Layout::fit(out, creature(species, variant), z, 0.9, false, species == Species::Fish,
                                 std::string(sleepers[i]), species != Species::Fish));
  }
  ground.push_back(Layout::fit(out, creature(Species::Cow), {620, 300, 110, 110}, 0.9, true, false, "cow", true));
  std::vector<Actor> flyers;
  for (auto [species, name] : {std::pair{Species::Bee, "bee"}, {Species::Butterfly, "butterfly"}, {Species::Pecker, "pecker"}})
    flyers.push_back(Layout::fit(out, creature(species), {0, 0, 90, 90}, 1, false, true, name));
  const Actor spider = Layout::fit(out, creature(Species::Spider), {850, 150, 90, 90}, 1, false, true, "spider");

  for (const auto& [key, timeline] : namesOf(introData)) {
    out.addTimeline(timeline, film(240, false, [&](TimelineWriter& w, const Beat& b) {
      const double t = b.t, dawn = phase(t, 0.12, 0.45);
      Pose sky = rest(night, false);
      // The sky tiles were fitted to 240 × 135, so 4 × 1.02 = 4.08 makes them about 979 wide.
      // Starting at -6, they overlap the canvas on both sides. The stretch corrects for a
      // differing height ratio and is 1 here.
      sky.scale = kW / 240 * 1.02;
      sky.stretchY = kH / 135 / (kW / 240);
      sky.x = -6, sky.y = -6;
      night.puppet->draw(w, sky);
      // Day fades in over a night that stays opaque, so nothing shows through halfway.
      sky.alpha = dawn;
      if (dawn > 0) day.puppet->draw(w, sky);
      for (int s = 0; s < 9 && dawn < 1; ++s) {  // stars twinkle until the day comes
        Pose p = rest(star, false);
        p.x = 60 + s * 105, p.y = 40 + (s * 37) % 150;
        p.scale = star.scale * (0.7 + 0.3 * std::sin(kTau * (t * 6 + s * 0.3)));
        p.alpha = 1 - dawn;
        star.puppet->draw(w, p);
      }
      Pose m = rest(moon, false);
      // The moon sinks while it fades and is gone at t = 0.4.
      m.y += 420 * phase(t, 0.1, 0.4);
      m.alpha = 1 - phase(t, 0.25, 0.4);
      if (m.alpha > 0) moon.puppet->draw(w, m);
      Pose s = rest(sun, false);
      // The sun starts 380 lower and is drawn before the hills, so it rises from behind them.
      s.y += 380 * (1 - phase(t, 0.15, 0.5));
      // The sun's rays hang on the head joint, so this turns them while the face stays upright.
      s.head = 120 * t;
      sun.puppet->draw(w, s);
      for (const Actor& h : hills) h.puppet->draw(w, rest(h, false));
      for (std::size_t i = 0; i < ground.size(); ++i) {
        const Actor& a = ground[i];
        // Each animal wakes 0.02 after the one before: the first at 0.45, the eleventh at 0.65.
        const double wake = 0.45 + 0.02 * static_cast<double>(i);
        Pose p;
        if (t < wake) {
          p = sleeping(a, Beat{std::fmod(t * 8 + i * 0.3, 1.0), b.frame, b.frames}, static_cast<int>(i));
          if (t < 0.4) {
            Pose z = rest(zee, false);
            const double k = std::fmod(t * 6 + i * 0.37, 1.0);
            z.x = a.x + 20 + 15 * k, z.y = a.y - a.height() - 30 * k;
            // The letter is invisible at both ends of its rise, which hides the jump when k wraps
            // to 0.
            z.alpha = std::sin(std::numbers::pi * k);
            zee.puppet->draw(w, z);
          }
        } else if (t < wake + 0.12) {
          // The first 0.3 of wakingUp is still sleep, so the clip is entered at 0.3 and runs to 1
          // within 0.12 of the film.
          p = wakingUp(a, Beat{(t - wake) / 0.12 * 0.7 + 0.3, b.frame, b.frames});
        } else {
          p = cheering(a, Beat{std::fmod((t - wake - 0.12) * 3, 1.0), b.frame, b.frames}, static_cast<int>(i));
          // The film ends with every animal at its rest place, whatever point of a hop it had
          // reached.
          if (t > 0.97) p = rest(a, false), p.mouthOpen = true;
        }
        a.puppet->draw(w, p);
      }
      for (std::size_t i = 0; i < flyers.size(); ++i) {  // the flyers cross the morning sky
        const Actor& f = flyers[i];
        // Starts and ends are staggered: the third flyer crosses from 0.71 to 0.99.
        const double k = phase(t, 0.55 + 0.08 * i, 0.95 + 0.02 * i);
        if (k <= 0) continue;
        Pose p = rest(f, false);
        hover(f, p, b, false);
        p.x = lerp(-80, 420 + 180 * static_cast<double>(i), k);
        p.y = 90 + 60 * static_cast<double>(i) + 25 * std::sin(kTau * t * 4 + i);
        p.wings = 26 * std::sin(kTau * b.frame / 4.0);
        f.puppet->draw(w, p);
      }
      Pose sp = rest(spider, false);  // the spider lets itself down and waves
      sp.y = lerp(-60, spider.y, phase(t, 0.6, 0.8));
      sp.legA = 15 * std::sin(kTau * t * 6);
      sp.mouthOpen = t > 0.8;
      spider.puppet->draw(w, sp);
    }));
  }
}

}  // namespace bundlegen
