#pragma once
// What the puppets do: one function per kind of step, each turning the time within the clip
// into a pose of an actor at its place in the scene. Cyclic clips (sleep, idle, waiting
// loops) meet their first frame again after the last; one-shot clips end where the next
// step begins, at rest, or off the canvas for a walk.
#include <cmath>
#include <numbers>

#include "Puppet.h"

namespace bundlegen {

// One animated thing of a scene at its resting place.
struct Actor {
  const Puppet* puppet = nullptr;
  double x = 0, y = 0;  // the origin at rest, design pixels
  bool flip = false;    // faces left
  bool hovers = false;  // flies or swims
  double scale = 1;     // pose scale at rest

  double height() const { return puppet->box().height() * scale; }
  double width() const { return puppet->box().width() * scale; }
  // The centre of its rest box, and its head, for a pose.
  double centerX(const Pose& p) const { return p.x + (flip ? -1 : 1) * puppet->box().centerX() * p.scale; }
  double centerY(const Pose& p) const { return p.y + puppet->box().centerY() * p.scale; }
  double headX(const Pose& p) const { return p.x + (flip ? -1 : 1) * puppet->anchor("head").first * p.scale; }
  double headY(const Pose& p) const { return p.y + puppet->anchor("head").second * p.scale; }
  // How far it must go along (dx, dy) from its rest place until nothing of it is on the canvas.
  double exitDistance(double dx, double dy) const;
};

// The moment within a clip: t runs 0 … 1 (cyclic clips stop one frame short of 1).
struct Beat {
  double t = 0;
  int frame = 0;
  int frames = 1;
};

namespace motion {

constexpr double kTau = 2 * std::numbers::pi;

inline double ease(double t) { return t <= 0 ? 0 : t >= 1 ? 1 : t * t * (3 - 2 * t); }
// 0 … 1 … 0 over [from, to], smooth.
inline double bump(double t, double from, double to) {
  if (t <= from || t >= to) return 0;
  return std::sin((t - from) / (to - from) * std::numbers::pi);
}
inline double phase(double t, double from, double to) { return ease((t - from) / (to - from)); }
inline double lerp(double a, double b, double k) { return a + (b - a) * k; }

Pose rest(const Actor& a, bool asleep);
// Wings beat and swimmers sway; ground animals are left alone.
void hover(const Actor& a, Pose& p, const Beat& b, bool asleep);

Pose sleeping(const Actor& a, const Beat& b, int variant);
Pose twitching(const Actor& a, const Beat& b, int variant);
Pose sniffing(const Actor& a, const Beat& b, double targetX);
Pose wakingUp(const Actor& a, const Beat& b);
Pose idling(const Actor& a, const Beat& b, int variant);
Pose cheering(const Actor& a, const Beat& b, int variant);
Pose dancing(const Actor& a, const Beat& b);
Pose pampered(const Actor& a, const Beat& b);  // being brushed: eyes shut with pleasure
// Goes to (fx, fy) where its head meets the food, eats, and comes back.
Pose eating(const Actor& a, const Beat& b, double fx, double fy);
// From its rest place by (dx, dy) × distance, walking (or flying, swimming).
Pose walking(const Actor& a, const Beat& b, double dx, double dy, double distance);
// From (x0, y0) to (x1, y1) on the way, facing where it goes, easing in and out.
Pose travelling(const Actor& a, const Beat& b, double x0, double y0, double x1, double y1);

}  // namespace motion
}  // namespace bundlegen
