/*
 * Computes the pose of an actor for a moment within a clip, without keeping any state between
 * frames. Nearly every clip starts from rest, or from sleeping, which itself starts from rest, and
 * then overwrites or adds to single fields. Slow movement follows the clip time t, while wing
 * beats and strides follow the frame number, so their pace does not depend on the clip's length.
 * Longer actions are put together from shorter clips by rescaling t. The order matters: hover
 * replaces wings, tail and the first leg, so it comes near the end.
 */
#include "Motion.h"

#include <algorithm>

namespace bundlegen {

double Actor::exitDistance(double dx, double dy) const {
  const double len = std::hypot(dx, dy);
  if (len == 0) return 0;
  dx /= len, dy /= len;
  // The margin covers the puppet's reach with 15 % and 20 pixels to spare, so that tilts and
  // stretches are off the canvas too.
  const double r = puppet->reach() * scale * 1.15 + 20;
  double best = 1e9;
  // The direction has length 1 here, so each quotient is a distance in pixels; the nearest edge
  // wins. With x = 960, r = 200 and a walk to the right it is 1920 + 200 - 960 = 1160. The small
  // thresholds avoid dividing by almost zero.
  if (dx > 1e-6) best = std::min(best, (1920 + r - x) / dx);
  if (dx < -1e-6) best = std::min(best, (-r - x) / dx);
  if (dy > 1e-6) best = std::min(best, (1080 + r - y) / dy);
  if (dy < -1e-6) best = std::min(best, (-r - y) / dy);
  return std::max(best, 0.0);
}

namespace motion {

Pose rest(const Actor& a, bool asleep) {
  Pose p;
  p.x = a.x;
  p.y = a.y;
  p.flip = a.flip;
  p.scale = a.scale;
  p.eyesClosed = asleep;
  if (asleep) {
    p.head = 6;
    p.headY = 8;
    p.ears = -6;
    p.tail = 10;
    // A sleeping flyer or swimmer sinks a little; ground animals must keep their feet in place.
    if (a.hovers) p.y += a.height() * 0.08;
  }
  return p;
}

void hover(const Actor& a, Pose& p, const Beat& b, bool asleep) {
  if (!a.hovers) return;
  if (asleep) {
    p.wings = -8 + 4 * std::sin(kTau * b.t);
    return;
  }
  // On whole frames this gives 0, 26, 0, -26: one beat in four frames.
  p.wings = 26 * std::sin(kTau * b.frame / 4.0);
  p.tail = 14 * std::sin(kTau * b.frame / 8.0);
  p.legA = 10 * std::sin(kTau * b.frame / 8.0);
  p.y += a.height() * 0.04 * std::sin(kTau * b.t * 2);
}

namespace {

// The width moves against the height at 0.4 of the amount: 3.5 % taller means 1.4 % narrower.
void breathe(Pose& p, double t, double amount) {
  p.stretchY = 1 + amount * std::sin(kTau * t);
  p.stretchX = 1 - amount * 0.4 * std::sin(kTau * t);
}

// Closes the eyes for 0.07 of the clip, five frames of 60 when centred on 0.5. It never opens
// them, so several blinks can be combined.
void blink(Pose& p, double t, double at) {
  if (std::abs(t - at) < 0.035) p.eyesClosed = true;
}

// The two legs swing in opposition, one stride in ten frames.
void gait(Pose& p, const Beat& b, double swing) {
  p.legA = swing * std::sin(kTau * b.frame / 10.0);
  p.legB = -p.legA;
  p.tail = 12 * std::sin(kTau * b.frame / 10.0);
}

}  // namespace

Pose sleeping(const Actor& a, const Beat& b, int variant) {
  Pose p = rest(a, true);
  breathe(p, b.t, 0.035);
  p.headY += 3 * std::sin(kTau * b.t);
  if (variant % 2) {  // the second sleep clip: a dreamy ear flick and a tail sway
    p.ears = -6 + 18 * bump(b.t, 0.3, 0.45);
    p.tail = 10 + 12 * std::sin(kTau * b.t);
    p.head = 6 + 4 * std::sin(kTau * b.t);
  }
  hover(a, p, b, true);
  return p;
}

Pose twitching(const Actor& a, const Beat& b, int variant) {
  Pose p = sleeping(a, b, 0);
  // The shake is zero outside 0.1 to 0.55, so the clip begins and ends in the plain sleeping pose.
  const double shake = bump(b.t, 0.1, 0.55);
  p.rotation = (variant % 2 ? -1 : 1) * 5 * shake * std::sin(kTau * b.t * 6);
  p.ears = -6 + 24 * shake;
  p.stretchY = 1 - 0.06 * bump(b.t, 0.1, 0.3) + 0.05 * bump(b.t, 0.3, 0.5);
  p.eyesClosed = !(b.t > 0.32 && b.t < 0.5);  // one sleepy peek
  p.mouthOpen = b.t > 0.55 && b.t < 0.7;     // a smack of the lips
  p.look = variant % 2 ? -0.6 : 0.6;
  return p;
}

Pose sniffing(const Actor& a, const Beat& b, double targetX) {
  Pose p = sleeping(a, b, 0);
  // A target on the left gives -1 to a puppet facing right, but 1 to a flipped one, for which left
  // is forwards.
  const double towards = (targetX < a.x) != a.flip ? -1 : 1;  // in the puppet's own x
  const double k = bump(b.t, 0.1, 0.9);
  p.headX = towards * 14 * k;
  p.head = 6 + towards * 8 * k;
  // The second sign undoes the mirroring, so the tilt depends only on which side of the canvas the
  // target is.
  p.rotation = (a.flip ? -1 : 1) * towards * 3 * k;
  p.mouthOpen = (b.t > 0.35 && b.t < 0.42) || (b.t > 0.5 && b.t < 0.57);
  return p;
}

Pose wakingUp(const Actor& a, const Beat& b) {
  const double t = b.t;
  Pose p = t < 0.3 ? sleeping(a, b, 0) : rest(a, false);
  if (t >= 0.3) {
    p.eyesClosed = t < 0.36 || (t > 0.42 && t < 0.46);
    const double stretch = bump(t, 0.45, 0.85);
    p.stretchY = 1 + 0.14 * stretch;
    p.stretchX = 1 - 0.07 * stretch;
    p.head = -10 * stretch;
    p.ears = 14 * stretch;
    p.mouthOpen = t > 0.5 && t < 0.75;  // a big yawn
    p.legA = -18 * stretch;
    p.legB = 18 * stretch;
    p.y -= a.height() * 0.1 * bump(t, 0.85, 1.0);
    hover(a, p, b, false);
    // Must follow hover, which sets the full wing beat; the wings then start up gradually.
    if (a.hovers) p.wings *= phase(t, 0.3, 0.6);
  }
  return p;
}

// Swings make whole turns per clip and bumps are zero at both ends, so each variant's own movement
// closes its loop.
Pose idling(const Actor& a, const Beat& b, int variant) {
  const double t = b.t;
  Pose p = rest(a, false);
  breathe(p, t, 0.015);
  switch (variant % 6) {
    case 0:  // a blink and a tail sway
      blink(p, t, 0.5);
      p.tail = 14 * std::sin(kTau * t);
      p.head = 3 * std::sin(kTau * t);
      break;
    case 1:  // glances left and right
      p.look = std::sin(kTau * t) * 1.2;
      p.head = 7 * std::sin(kTau * t);
      blink(p, t, 0.75);
      break;
    case 2:  // ears wiggle, two blinks
      p.ears = 16 * std::sin(kTau * t * 3);
      blink(p, t, 0.3);
      blink(p, t, 0.42);
      p.headY = -4 * std::sin(kTau * t * 2);
      break;
    case 3:  // tail wag, happy open mouth
      p.tail = 24 * std::sin(kTau * t * 4);
      p.mouthOpen = t > 0.25 && t < 0.75;
      p.head = 5 * std::sin(kTau * t * 2);
      break;
    case 4:  // a little hop
      p.y -= a.height() * 0.12 * bump(t, 0.3, 0.6);
      // Crouches to 0.92 before the hop, stretches to 1.06 in the air and squashes to 0.94 on
      // landing.
      p.stretchY = 1 - 0.08 * bump(t, 0.2, 0.3) + 0.06 * bump(t, 0.3, 0.6) - 0.06 * bump(t, 0.6, 0.7);
      p.legA = -20 * bump(t, 0.3, 0.6);
      p.legB = 20 * bump(t, 0.3, 0.6);
      blink(p, t, 0.85);
      break;
    case 5:  // looks up and around
      p.head = -12 * bump(t, 0.1, 0.9);
      p.look = 0.8 * std::sin(kTau * t);
      blink(p, t, 0.6);
      break;
  }
  hover(a, p, b, false);
  return p;
}

Pose cheering(const Actor& a, const Beat& b, int variant) {
  const double t = b.t;
  Pose p = rest(a, false);
  const double hops = variant % 2 ? 1 : 2;
  // With a whole number of hops the jump is zero at t = 0 and t = 1, so the feet start and end on
  // the ground.
  const double jump = std::abs(std::sin(std::numbers::pi * hops * t));
  p.y -= a.height() * 0.28 * jump;
  p.stretchY = 1 + 0.08 * jump;
  p.stretchX = 1 - 0.04 * jump;
  if (variant % 2) p.rotation = 12 * std::sin(kTau * t * 2);  // the second reaction wiggles
  p.mouthOpen = t > 0.1 && t < 0.85;
  p.eyesClosed = t > 0.35 && t < 0.6;  // happy squint at the top
  p.ears = 18 * jump;
  p.legA = -25 * jump;
  p.legB = 25 * jump;
  p.tail = 24 * std::sin(kTau * t * 4);
  hover(a, p, b, false);
  return p;
}

Pose dancing(const Actor& a, const Beat& b) {
  const double t = b.t;
  Pose p = rest(a, false);
  const double side = std::sin(kTau * t * 2);
  p.x += a.width() * 0.12 * side;
  p.y -= a.height() * 0.15 * std::abs(std::sin(kTau * t * 2));
  p.rotation = 10 * side;
  p.head = -8 * side;
  p.legA = 22 * std::sin(kTau * t * 4);
  p.legB = -p.legA;
  p.ears = 14 * std::sin(kTau * t * 4);
  p.tail = 26 * std::sin(kTau * t * 4);
  p.mouthOpen = true;
  p.look = side;
  // The last tenth leads back to rest: at t = 0.95 the tilt is halved and x is halfway home.
  if (t > 0.9) p.rotation *= (1 - t) * 10, p.x = lerp(p.x, a.x, (t - 0.9) * 10);
  hover(a, p, b, false);
  return p;
}

Pose pampered(const Actor& a, const Beat& b) {
  Pose p = rest(a, false);
  breathe(p, b.t, 0.02);
  p.eyesClosed = b.t > 0.2 && b.t < 0.85;
  p.head = -6 * bump(b.t, 0.15, 0.9);
  p.tail = 18 * std::sin(kTau * b.t * 3);
  p.ears = -10 * bump(b.t, 0.15, 0.9);
  p.mouthOpen = b.t > 0.4 && b.t < 0.6;
  hover(a, p, b, false);
  return p;
}

Pose travelling(const Actor& a, const Beat& b, double x0, double y0, double x1, double y1) {
  Pose p = rest(a, false);
  const double k = ease(b.t);
  p.x = lerp(x0, x1, k);
  p.y = lerp(y0, y1, k);
  // A nearly vertical trip keeps the facing from rest, since its direction says nothing about left
  // or right.
  if (std::abs(x1 - x0) > 1) p.flip = x1 < x0;
  gait(p, b, 26);
  if (!a.hovers) p.y -= a.height() * 0.04 * std::abs(std::sin(kTau * b.frame / 10.0));
  hover(a, p, b, false);
  return p;
}

Pose eating(const Actor& a, const Beat& b, double fx, double fy) {
  const double t = b.t;
  Pose home = rest(a, false);
  // Stand so that the head meets the food: the head sits ahead of the origin.
  const bool left = fx < a.x;
  const double headAhead = std::abs(a.puppet->anchor("head").first) * a.scale;
  const double headUp = a.puppet->anchor("head").second * a.scale;
  // The actor stops short on its own side: for food at 500 and a head 100 ahead, it stands at 585
  // coming from the right, or 415 from the left.
  double tx = fx + (left ? headAhead : -headAhead) * 0.85;
  // The head comes down to the food (or up to a bowl on a shelf), never below the canvas.
  double ty = a.hovers ? fy - headUp - a.height() * 0.1 : std::min(fy - headUp * 0.9, 1010.0);
  // Within 30 pixels of the goal it eats where it stands instead of shuffling.
  if (std::hypot(tx - a.x, ty - a.y) < 30) tx = a.x, ty = a.y;
  Pose p;
  if (t < 0.25) {
    Beat go = b;
    // Each quarter-long trip gets a full time of its own: t = 0.1 becomes 0.4 of the way out.
    go.t = t / 0.25;
    p = travelling(a, go, a.x, a.y, tx, ty);
    if (std::abs(tx - a.x) < 2) p.flip = left;
  } else if (t < 0.75) {
    p = rest(a, false);
    p.x = tx, p.y = ty;
    p.flip = std::abs(tx - a.x) > 2 ? tx < a.x : left;
    const double chew = std::sin(kTau * (t - 0.25) * 8);
    p.head = 14 + 8 * chew;
    p.headY = 10 + 6 * chew;
    p.mouthOpen = chew > 0;
    p.eyesClosed = t > 0.45 && t < 0.55;
    p.tail = 20 * std::sin(kTau * t * 3);
    hover(a, p, b, false);
  } else {
    Beat back = b;
    back.t = (t - 0.75) / 0.25;
    p = travelling(a, back, tx, ty, a.x, a.y);
    p.mouthOpen = back.t < 0.3;  // a lick
    // The trip home may face the other way, so the last moments restore the facing of the rest
    // pose.
    if (back.t > 0.95) p.flip = home.flip;
  }
  return p;
}

Pose walking(const Actor& a, const Beat& b, double dx, double dy, double distance) {
  const double len = std::hypot(dx, dy);
  Pose p = rest(a, false);
  // The weights add up to 1, so the full distance is reached at t = 1; halfway through the time it
  // has covered 0.41.
  const double k = b.t * b.t * 0.35 + b.t * 0.65;  // sets off, then keeps its pace
  p.x = a.x + dx / len * distance * k;
  p.y = a.y + dy / len * distance * k;
  if (std::abs(dx) > 1) p.flip = dx < 0;
  gait(p, b, 30);
  // The bob is dropped at t = 1, so the walk ends exactly at its distance.
  if (!a.hovers && b.t < 1) p.y -= a.height() * 0.06 * std::abs(std::sin(kTau * b.frame / 10.0));
  p.mouthOpen = true;
  hover(a, p, b, false);
  return p;
}

}  // namespace motion
}  // namespace bundlegen
