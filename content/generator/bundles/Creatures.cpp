/*
 * Builds the cut-out puppets of the animals as lists of parts, each with a box, a pivot in it, a
 * parent, a place on that parent, a joint and a painter. The order of the add calls is the
 * painting order, bottom to top, so a part may name a parent that is added after it. creature
 * picks a body plan by species: the four-legged ones share mammal, driven by a MammalLook, and the
 * others have a function each. All plans end with addFace, which needs a part to hang the face on.
 */
#include "Creatures.h"

#include <cmath>
#include <numbers>

#include "Paint.h"

namespace bundlegen {
namespace {

using namespace paint;
constexpr double kPi = std::numbers::pi;

// Scales the three channels alike, so the hue stays; used for far limbs, stripes and markings.
Rgb darker(Rgb c, double f = 0.78) { return {c.r * f, c.g * f, c.b * f}; }

// The face every animal shares: eye whites, pupils that glance, closed eyes, both mouths.
// d: distance between the eyes, er: eye radius, mw: mouth width; positions on the head.
void addFace(PuppetSpec& s, const std::string& head, double ex, double ey, double d, double er, double mx, double my,
             double mw, bool open = true) {
  // Half the box is d / 2 + 1.4 er and an eye reaches d / 2 + er, which leaves 0.4 er for the
  // outline. A distance of 0 puts both eyes in one place, giving the single eye of a side view.
  const double w = d + 2.8 * er, h = 2.9 * er;
  // The three eye parts share one box, pivot and place, so switching between open and shut eyes
  // shifts nothing.
  s.add({"eyes", w, h, w / 2, h / 2, head, ex, ey, Joint::Fixed, 1, Show::EyesOpen,
         [=](cairo_t* cr) { eyeWhites(cr, w / 2, h / 2, d, er); }});
  // A pupil's radius is 0.55 er and the joint's factor 0.38 er; together they make 0.93 er, so a
  // pupil displaced by that much still lies inside the white.
  s.add({"pupils", w, h, w / 2, h / 2, head, ex, ey, Joint::Look, er * 0.38, Show::EyesOpen,
         [=](cairo_t* cr) { pupils(cr, w / 2, h / 2, d, er * 0.55); }});
  s.add({"eyesShut", w, h, w / 2, h / 2, head, ex, ey, Joint::Fixed, 1, Show::EyesClosed,
         [=](cairo_t* cr) { closedEyes(cr, w / 2, h / 2, d, er); }});
  const double bw = mw * 1.3, bh = mw * 0.9;
  // Both mouths use the same box and pivot too, a little above the middle of the box, so an open
  // mouth grows downwards from where the smile sits.
  s.add({"mouth", bw, bh, bw / 2, bh * 0.3, head, mx, my, Joint::Fixed, 1, Show::MouthShut,
         [=](cairo_t* cr) { smile(cr, bw / 2, bh * 0.3 + mw * 0.2, mw * 0.8); }});
  // Beaked birds and the mosquito pass false and get no part for the open state.
  if (open)
    s.add({"mouthOpen", bw, bh, bw / 2, bh * 0.3, head, mx, my, Joint::Fixed, 1, Show::MouthOpen,
           [=](cairo_t* cr) { openMouth(cr, bw / 2, bh * 0.3, mw); }});
}

// An ear kind is handled twice in addEar, once for its box and pivot and once for its painting, so
// a new kind needs both.
enum class Ears { Pointy, Floppy, Round, Long, Flap, Side };
enum class Tail { Long, Stub, Wag, Thin, Curly, Tuft, None };
enum class Snout { Cat, Dog, Pig, Cow, Mouse, Rabbit, Sheep, Hamster };

// creature fills the name and the seven colours by position. Reordering the colour fields would
// still compile but give the animals wrong colours.
struct MammalLook {
  std::string name;
  Rgb body, belly, head, ear, earInner, legs, tail;
  double bodyW = 220, bodyH = 130, legLen = 55, legW = 34, headR = 70;
  Ears ears = Ears::Pointy;
  Tail tail_ = Tail::Long;
  Snout snout = Snout::Cat;
  // patches and wool also put hooves on the legs. wool replaces the normal body painting, so
  // belly, patches and stripes don't show on the body with it, and curls matters only together
  // with horns.
  bool patches = false, wool = false, stripes = false, horns = false, curls = false;
};

// Everything is measured in head radii r from the head's centre, so one drawing fits all head
// sizes. The mouth is not painted here: it is a part of its own, placed at 0.55 r, which lies on
// the muzzles of dog, pig and cow.
void paintSnout(cairo_t* cr, Snout snout, double cx, double cy, double r) {
  auto whiskers = [&](double y) {
    // Two whiskers a side start at the same point; the outer end of one is 0.12 r higher and of
    // the other 0.05 r lower. With r = 70 that is 8.4 up and 3.5 down.
    for (double side : {-1.0, 1.0})
      for (double k : {-0.12, 0.05}) {
        cairo_move_to(cr, cx + side * r * 0.25, y);
        cairo_line_to(cr, cx + side * r * 0.85, y + k * r);
        stroke(cr, kInk, r * 0.035);
      }
  };
  switch (snout) {
    case Snout::Cat:
    case Snout::Mouse:
    case Snout::Rabbit:
    case Snout::Hamster:
      whiskers(cy + r * 0.32);
      polygon(cr, {{cx - r * 0.12, cy + r * 0.2}, {cx + r * 0.12, cy + r * 0.2}, {cx, cy + r * 0.34}});
      fillOutlined(cr, kPink, r * 0.04);
      break;
    case Snout::Dog:
      ellipse(cr, cx, cy + r * 0.42, r * 0.42, r * 0.3);
      fillOutlined(cr, rgb(0xF3DDB8), r * 0.05);
      // The black nose comes after the muzzle, whose upper edge it overlaps.
      ellipse(cr, cx, cy + r * 0.3, r * 0.17, r * 0.12);
      fillPlain(cr, kBlack);
      break;
    case Snout::Pig:
      ellipse(cr, cx, cy + r * 0.38, r * 0.34, r * 0.24);
      fillOutlined(cr, rgb(0xF27C9B), r * 0.05);
      for (double side : {-1.0, 1.0}) {
        ellipse(cr, cx + side * r * 0.12, cy + r * 0.38, r * 0.06, r * 0.1);
        fillPlain(cr, rgb(0x9E3552));
      }
      break;
    case Snout::Cow:
      ellipse(cr, cx, cy + r * 0.48, r * 0.55, r * 0.32);
      fillOutlined(cr, rgb(0xFFB3C1), r * 0.05);
      for (double side : {-1.0, 1.0}) {
        ellipse(cr, cx + side * r * 0.22, cy + r * 0.45, r * 0.07, r * 0.1);
        fillPlain(cr, rgb(0x9E3552));
      }
      break;
    case Snout::Sheep:
      ellipse(cr, cx, cy + r * 0.3, r * 0.14, r * 0.09);
      fillPlain(cr, kPink);
      break;
  }
}

// Sizes follow from the look, with the animal facing right: the tail is at negative x and the head
// at positive x. The painters outlive this call inside the returned spec, so they capture by
// value; that copies the look itself, although m is a reference here.
PuppetSpec mammal(const MammalLook& m) {
  PuppetSpec s{m.name, {}};
  const double bw = m.bodyW, bh = m.bodyH, ll = m.legLen, lw = m.legW, r = m.headR;
  // Puts the feet at the puppet's origin line. For the cat, with legs of 55 and a body height of
  // 130, this is -55 - 65 + 14 = -106. The near legs hang 45 below that, at -61, and a leg reaches
  // 65 under its pivot, so the feet end at 4, just past 0.
  const double bodyY = -ll - bh * 0.5 + 14;
  // The leg pivots sit 20 above the lowest edge of the body, so a swinging leg does not come apart
  // from it.
  const double legTop = bh * 0.5 - 20;
  // Returns a painter for one leg colour, so near and far legs share the shape. The inner lambda
  // copies the colour and sizes because it runs after this function has returned.
  auto legPaint = [=](Rgb c) {
    return [=](cairo_t* cr) {
      roundRect(cr, 2, 2, lw - 4, ll + 16, lw * 0.4);
      fillOutlined(cr, c, 4);
      if (m.patches || m.wool) {  // hooves
        // Starts at ll + 4 and is 14 high, so it ends at ll + 18, exactly where the leg ends.
        roundRect(cr, 2, ll + 4, lw - 4, 14, 6);
        fillOutlined(cr, rgb(0x4A3A36), 4);
      }
    };
  };
  // Tail, far legs, body, near legs, far ear, head, near ear, face: bottom to top.
  if (m.tail_ != Tail::None) {
    // The tails grow to the left and mostly upwards, so the pivot lies near the lower right corner
    // of the box, at (118, 118). Each drawing starts near that point, which keeps the root on the
    // body while the tail swings.
    const double tw = 130, th = 130;
    s.add({"tail", tw, th, tw - 12, th - 12, "body", -bw * 0.46, -bh * 0.1, Joint::Tail, 1, Show::Always,
           [=](cairo_t* cr) {
             const double x0 = tw - 12, y0 = th - 12;
             cairo_move_to(cr, x0, y0);
             switch (m.tail_) {
               case Tail::Long:
                 cairo_curve_to(cr, x0 - 70, y0 + 5, x0 - 110, y0 - 60, x0 - 80, y0 - 105);
                 // Each line tail is stroked twice along the same curve, wide in ink and then
                 // narrower in colour. Here 26 against 18 leaves an outline of 4 on both sides.
                 // Stroking uses up the path, so the curve is given again.
                 stroke(cr, kInk, 26);
                 cairo_move_to(cr, x0, y0);
                 cairo_curve_to(cr, x0 - 70, y0 + 5, x0 - 110, y0 - 60, x0 - 80, y0 - 105);
                 stroke(cr, m.tail, 18);
                 break;
               case Tail::Thin:
                 cairo_curve_to(cr, x0 - 60, y0 + 20, x0 - 100, y0 - 20, x0 - 110, y0 - 70);
                 stroke(cr, kInk, 12);
                 cairo_move_to(cr, x0, y0);
                 cairo_curve_to(cr, x0 - 60, y0 + 20, x0 - 100, y0 - 20, x0 - 110, y0 - 70);
                 stroke(cr, m.tail, 7);
                 break;
               case Tail::Wag:
                 cairo_curve_to(cr, x0 - 30, y0 - 10, x0 - 50, y0 - 40, x0 - 45, y0 - 75);
                 stroke(cr, kInk, 24);
                 cairo_move_to(cr, x0, y0);
                 cairo_curve_to(cr, x0 - 30, y0 - 10, x0 - 50, y0 - 40, x0 - 45, y0 - 75);
                 stroke(cr, m.tail, 16);
                 break;
               case Tail::Curly:
                 // Drops the point set before the switch; otherwise the arc would be joined to it
                 // by a straight line.
                 cairo_new_path(cr);
                 cairo_arc(cr, x0 - 22, y0 - 12, 16, 0, 1.7 * kPi);
                 stroke(cr, kInk, 12);
                 cairo_arc(cr, x0 - 22, y0 - 12, 16, 0, 1.7 * kPi);
                 stroke(cr, m.tail, 6);
                 break;
               case Tail::Tuft:
                 // The end height adds up to y0 - 8, so the hair ends at (83, 110), under the tuft
                 // centred on (84, 112).
                 cairo_curve_to(cr, x0 - 20, y0 + 10, x0 - 30, y0 + 40, x0 - 35, y0 + 60 - th + 12 + 50);
                 stroke(cr, kInk, 8);
                 cairo_new_path(cr);
                 ellipse(cr, x0 - 34, y0 - 6, 12, 16);
                 fillOutlined(cr, kBlack, 3);
                 break;
               case Tail::Stub:
               case Tail::None:
                 cairo_new_path(cr);
                 circle(cr, x0 - 14, y0 - 14, 22);
                 fillOutlined(cr, m.tail, 4);
                 break;
             }
           }});
  }
  // The far legs are darker, shifted to the right and 6 higher, which gives depth. The joints pair
  // the legs diagonally: far back with near front on LegA, far front with near back on LegB, as in
  // a trot. Changing one joint alone breaks that pairing.
  s.add({"legFarBack", lw, ll + 20, lw / 2, 8, "body", -bw * 0.3 + 16, legTop - 6, Joint::LegA, 1, Show::Always,
         legPaint(darker(m.legs))});
  s.add({"legFarFront", lw, ll + 20, lw / 2, 8, "body", bw * 0.3 + 10, legTop - 6, Joint::LegB, 1, Show::Always,
         legPaint(darker(m.legs))});
  // The extra 12 on each side is needed by the wool. For the sheep the side curls reach 88 + 26 =
  // 114 from the centre, beyond the body's half width of 110 but inside the box's 122.
  const double boxW = bw + 24, boxH = bh + 24;
  s.add({"body", boxW, boxH, boxW / 2, boxH / 2, "", 0, bodyY, Joint::Fixed, 1, Show::Always, [=](cairo_t* cr) {
           const double cx = boxW / 2, cy = boxH / 2;
           if (m.wool) {
             // The fleece is a ring of twelve circles around an ellipse. The first pass outlines
             // them all, which also draws lines inside the cloud.
             for (int i = 0; i < 12; ++i) {
               const double a = i * 2 * kPi / 12;
               circle(cr, cx + std::cos(a) * bw * 0.4, cy + std::sin(a) * bh * 0.34, bh * 0.2);
             }
             ellipse(cr, cx, cy, bw * 0.42, bh * 0.36);
             fillOutlined(cr, m.body, 4);
             // The second pass paints the same shapes without outline and with circles smaller by
             // 2, half the line width. It covers the inner lines and leaves the outer edge
             // standing.
             for (int i = 0; i < 12; ++i) {
               const double a = i * 2 * kPi / 12;
               circle(cr, cx + std::cos(a) * bw * 0.4, cy + std::sin(a) * bh * 0.34, bh * 0.2 - 2);
             }
             ellipse(cr, cx, cy, bw * 0.42, bh * 0.36);
             fillPlain(cr, m.body);
             return;
           }
           ellipse(cr, cx, cy, bw / 2, bh / 2);
           fillOutlined(cr, m.body, 4);
           cairo_save(cr);
           // Belly, patches and stripes are cut 2 inside the body's edge so they never cover its
           // outline. The belly needs this: it reaches 0.66 of the height below the centre, where
           // the body ends at 0.5.
           ellipse(cr, cx, cy, bw / 2 - 2, bh / 2 - 2);
           cairo_clip(cr);
           ellipse(cr, cx + bw * 0.05, cy + bh * 0.38, bw * 0.36, bh * 0.28);
           fillPlain(cr, m.belly);
           if (m.patches) {
             ellipse(cr, cx - bw * 0.2, cy - bh * 0.2, bw * 0.16, bh * 0.2);
             ellipse(cr, cx + bw * 0.18, cy - bh * 0.05, bw * 0.1, bh * 0.16);
             ellipse(cr, cx - bw * 0.42, cy + bh * 0.15, bw * 0.1, bh * 0.2);
             fillPlain(cr, kBlack);
           }
           if (m.stripes)
             for (int i = -2; i <= 1; ++i) {
               cairo_move_to(cr, cx + i * bw * 0.16, cy - bh * 0.5);
               cairo_line_to(cr, cx + i * bw * 0.16 + 10, cy - bh * 0.18);
               stroke(cr, darker(m.body, 0.8), 12);
             }
           cairo_restore(cr);
         }});
  // Added after the body, so the near legs lie on it while the far pair is behind it.
  s.add({"legBack", lw, ll + 20, lw / 2, 8, "body", -bw * 0.3, legTop, Joint::LegB, 1, Show::Always, legPaint(m.legs)});
  s.add({"legFront", lw, ll + 20, lw / 2, 8, "body", bw * 0.3, legTop, Joint::LegA, 1, Show::Always,
         legPaint(m.legs)});

  // Ears: box and shape by kind; front ears (floppy ones) hang over the head.
  auto addEar = [&](const std::string& name, double side, bool front) {
    // These are the values for pointy ears; the switch replaces them for the other kinds. The
    // pivot is at the root of the ear: near the bottom for upright ones, near the top for floppy
    // ones and at the inner edge for those that stick out sideways.
    double w = r * 0.7, h = r * 0.8, px = w / 2, py = h - 6, ax = side * r * 0.55, ay = -r * 0.62;
    switch (m.ears) {
      case Ears::Long: w = r * 0.55, h = r * 1.6, px = w / 2, py = h - 8, ax = side * r * 0.35, ay = -r * 0.7; break;
      case Ears::Round: w = r * 0.9, h = r * 0.9, px = w / 2, py = h * 0.75, ax = side * r * 0.7, ay = -r * 0.6; break;
      case Ears::Floppy: w = r * 0.55, h = r * 1.1, px = w / 2, py = 10, ax = side * r * 0.85, ay = -r * 0.5; break;
      case Ears::Flap: w = r * 0.6, h = r * 0.55, px = w / 2, py = h - 6, ax = side * r * 0.55, ay = -r * 0.7; break;
      case Ears::Side: w = r * 0.8, h = r * 0.45, px = side > 0 ? 8 : w - 8, py = h / 2, ax = side * r * 0.85, ay = -r * 0.35; break;
      case Ears::Pointy: break;
    }
    // Floppy ears pass only when front is true, the others only when it is false. The dog thus
    // gets earFrontL and earFrontR, and the cat earL and earR.
    if (front != (m.ears == Ears::Floppy)) return;
    // addEar captures by reference, but this painter is kept in the spec, so it must copy the box,
    // the side and the look.
    s.add({name, w, h, px, py, "head", ax, ay, Joint::Ears, side, Show::Always, [=, ears = m.ears](cairo_t* cr) {
             switch (ears) {
               case Ears::Pointy:
               case Ears::Flap:
                 // The tip leans outwards by 0.12 of the width, to the left for side -1 and to the
                 // right for side 1.
                 polygon(cr, {{4, h - 4}, {w / 2 + side * w * 0.12, 4}, {w - 4, h - 4}});
                 fillOutlined(cr, m.ear, 4);
                 polygon(cr, {{w * 0.28, h - 8}, {w / 2 + side * w * 0.1, h * 0.3}, {w * 0.72, h - 8}});
                 fillPlain(cr, m.earInner);
                 break;
               case Ears::Long:
                 ellipse(cr, w / 2, h / 2, w / 2 - 3, h / 2 - 3);
                 fillOutlined(cr, m.ear, 4);
                 ellipse(cr, w / 2, h / 2 + 4, w / 4, h / 2 - 16);
                 fillPlain(cr, m.earInner);
                 break;
               case Ears::Round:
                 circle(cr, w / 2, h / 2, w / 2 - 3);
                 fillOutlined(cr, m.ear, 4);
                 circle(cr, w / 2, h / 2, w / 2 - 12);
                 fillPlain(cr, m.earInner);
                 break;
               case Ears::Floppy:
                 ellipse(cr, w / 2, h / 2, w / 2 - 3, h / 2 - 3);
                 fillOutlined(cr, m.ear, 4);
                 break;
               case Ears::Side:
                 ellipse(cr, w / 2, h / 2, w / 2 - 3, h / 2 - 3);
                 fillOutlined(cr, m.ear, 4);
                 ellipse(cr, w / 2, h / 2, w / 4, h / 4);
                 fillPlain(cr, m.earInner);
                 break;
             }
           }});
  };
  // Horns come before ears and head, so the head hides their roots. They share the ears' joint
  // with half its factor, so they follow the ears' movement more weakly.
  if (m.horns) {
    const double hw = r * 0.5, hh = r * 0.55;
    for (double side : {-1.0, 1.0})
      s.add({side < 0 ? "hornL" : "hornR", hw, hh, hw / 2, hh - 4, "head", side * r * 0.38, -r * 0.72, Joint::Ears,
             side * 0.5, Show::Always, [=](cairo_t* cr) {
               // Curls give a round horn with a spiral line; without them the horn is a triangle
               // leaning outwards.
               if (m.curls) {
                 circle(cr, hw / 2, hh / 2, hw / 2 - 3);
                 fillOutlined(cr, rgb(0xD9B77A), 4);
                 cairo_new_sub_path(cr);
                 cairo_arc(cr, hw / 2, hh / 2, hw / 4, 0, 1.6 * kPi);
                 stroke(cr, kInk, 3);
               } else {
                 polygon(cr, {{hw * 0.25, hh - 2}, {hw / 2 + side * hw * 0.3, 3}, {hw * 0.75, hh - 2}});
                 fillOutlined(cr, rgb(0xFFF1C9), 4);
               }
             }});
  }
  addEar("earL", -1, false);
  addEar("earR", 1, false);
  // Leaves 1.1 r on each side of the centre. The hamster's head is the widest, 1.05 r, which with
  // r = 78 is 81.9 plus half an outline against 85.8.
  const double hw = r * 2.2, hh = r * 2.1;
  s.add({"head", hw, hh, hw / 2, hh / 2, "body", bw * 0.36, -bh * 0.42, Joint::Head, 1, Show::Always,
         [=](cairo_t* cr) {
           const double cx = hw / 2, cy = hh / 2;
           // Seven circles from 180 to 360 degrees, which is the upper half because y grows
           // downwards. The face ellipse painted next covers their lower parts, so only a woolly
           // fringe shows.
           if (m.wool) {
             for (int i = 0; i < 7; ++i) {
               const double a = kPi + i * kPi / 6;
               circle(cr, cx + std::cos(a) * r * 0.75, cy - r * 0.35 + std::sin(a) * r * 0.45, r * 0.28);
             }
             fillOutlined(cr, m.body, 4);
           }
           ellipse(cr, cx, cy, r * (m.snout == Snout::Hamster ? 1.05 : 0.98), r * 0.9);
           fillOutlined(cr, m.head, 4);
           if (m.snout == Snout::Hamster || m.snout == Snout::Mouse || m.snout == Snout::Rabbit) {
             for (double side : {-1.0, 1.0}) {
               ellipse(cr, cx + side * r * 0.55, cy + r * 0.35, r * 0.22, r * 0.15);
               fillPlain(cr, kPink, 0.6);
             }
           }
           // The pale muzzle has to come before the snout, since the nose lies partly on it.
           if (m.snout == Snout::Hamster || m.snout == Snout::Rabbit) {
             ellipse(cr, cx, cy + r * 0.45, r * 0.45, r * 0.32);
             fillPlain(cr, m.belly);
           }
           if (m.patches) {
             ellipse(cr, cx - r * 0.45, cy - r * 0.4, r * 0.3, r * 0.25);
             fillPlain(cr, kBlack);
           }
           // A darker patch around the front eye: its centre is at 0.35 r, and that eye sits at
           // half of 0.78 r, or 0.39 r.
           if (m.snout == Snout::Dog) {
             ellipse(cr, cx + r * 0.35, cy - r * 0.2, r * 0.32, r * 0.3);
             fillPlain(cr, darker(m.head, 0.85));
           }
           paintSnout(cr, m.snout, cx, cy, r);
           // The teeth begin at 0.52 r, about where the mouth part is placed, and belong to the
           // head, so they are there whichever mouth is shown.
           if (m.snout == Snout::Rabbit) {
             roundRect(cr, cx - r * 0.12, cy + r * 0.52, r * 0.24, r * 0.2, 3);
             fillOutlined(cr, kWhite, 3);
           }
         }});
  // Between head and face: floppy ears cover the sides of the head, while eyes and mouth still
  // come out on top.
  addEar("earFrontL", -1, true);
  addEar("earFrontR", 1, true);
  addFace(s, "head", 0, -r * 0.12, r * 0.78, r * 0.2, 0, r * 0.55, r * 0.42);
  return s;
}

// The three mammal-free body plans share these: an insect's or a bird's wing, antennae.
void addAntennae(PuppetSpec& s, const std::string& head, double r, double ax, double ay) {
  // r only sets the size; for the bee's 60 the box is 108 x 72 and the knobs sit 41 to each side
  // of the middle. Callers add this before the head, so the head hides the roots. Both feelers are
  // one picture and swing together.
  const double w = r * 1.8, h = r * 1.2;
  s.add({"antennae", w, h, w / 2, h - 4, head, ax, ay, Joint::Ears, 1, Show::Always, [=](cairo_t* cr) {
           for (double side : {-1.0, 1.0}) {
             cairo_move_to(cr, w / 2 + side * 6, h - 4);
             cairo_curve_to(cr, w / 2 + side * w * 0.15, h * 0.5, w / 2 + side * w * 0.3, h * 0.3, w / 2 + side * w * 0.38,
                            h * 0.18);
             stroke(cr, kInk, 5);
             circle(cr, w / 2 + side * w * 0.38, h * 0.18, r * 0.13);
             fillPlain(cr, kInk);
           }
         }});
}

// The origin is the middle of the body, not the ground, as for the other hovering species. One
// wing lies behind the body and one in front, with opposite factors, so the two move against each
// other.
PuppetSpec bee() {
  PuppetSpec s{"bee", {}};
  const Rgb yellow = rgb(0xFFD23F);
  auto wing = [](double w, double h) {
    return [=](cairo_t* cr) {
      ellipse(cr, w / 2, h / 2, w / 2 - 3, h / 2 - 3);
      setColor(cr, rgb(0xDDF3FF), 0.85);
      // Filling with preserve keeps the path for the outline, which is drawn opaque around the
      // see-through wing.
      cairo_fill_preserve(cr);
      setColor(cr, kInk);
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
    };
  };
  s.add({"wingBack", 90, 130, 45, 125, "body", -20, -40, Joint::Wings, -1, Show::Always, wing(90, 130)});
  for (double x : {-30.0, 30.0})
    s.add({x < 0 ? "legB" : "legA", 16, 50, 8, 4, "body", x, 50, x < 0 ? Joint::LegB : Joint::LegA, 1, Show::Always,
           [](cairo_t* cr) {
             cairo_move_to(cr, 8, 4);
             cairo_line_to(cr, 8, 44);
             stroke(cr, kInk, 8);
           }});
  s.add({"body", 210, 150, 105, 75, "", 0, 0, Joint::Fixed, 1, Show::Always, [=](cairo_t* cr) {
           // The sting goes first, so the body covers its base.
           polygon(cr, {{16, 75}, {-2, 64}, {-2, 86}});
           fillOutlined(cr, kInk, 3);
           ellipse(cr, 105, 75, 92, 65);
           fillOutlined(cr, yellow, 5);
           cairo_save(cr);
           ellipse(cr, 105, 75, 90, 63);
           // The stripes are plain bars over the full height; this clip, 2 smaller than the body,
           // gives them its round ends and spares the outline.
           cairo_clip(cr);
           for (double x : {55.0, 95.0, 135.0}) {
             cairo_rectangle(cr, x, 0, 20, 150);
             fillPlain(cr, kBlack);
           }
           cairo_restore(cr);
         }});
  s.add({"wingFront", 90, 130, 45, 125, "body", 10, -45, Joint::Wings, 1, Show::Always, wing(90, 130)});
  addAntennae(s, "head", 60, 0, -48);
  s.add({"head", 130, 120, 65, 60, "body", 95, -10, Joint::Head, 1, Show::Always, [=](cairo_t* cr) {
           circle(cr, 65, 60, 55);
           fillOutlined(cr, yellow, 5);
           for (double side : {-1.0, 1.0}) {
             ellipse(cr, 65 + side * 34, 78, 12, 8);
             fillPlain(cr, kPink, 0.7);
           }
         }});
  addFace(s, "head", 0, -8, 44, 12, 0, 24, 26);
  return s;
}

// Both wings lie behind the body and are hinged at its middle line, a little above the centre.
PuppetSpec butterfly() {
  PuppetSpec s{"butterfly", {}};
  auto wing = [](double side) {
    return [=](cairo_t* cr) {
      // x0 is the wing's root, 6 for the right wing and 164 for the left, the same as the pivots
      // below. All x values are x0 plus side times a distance, so one drawing serves both wings.
      // Changing the width here means changing the boxes and pivots too.
      const double w = 170, x0 = side > 0 ? 6 : w - 6;
      cairo_new_sub_path(cr);
      cairo_move_to(cr, x0, 110);
      cairo_curve_to(cr, x0 + side * 60, -20, x0 + side * 190, 0, x0 + side * 150, 95);
      cairo_curve_to(cr, x0 + side * 170, 140, x0 + side * 110, 210, x0, 130);
      cairo_close_path(cr);
      fillOutlined(cr, rgb(0xFF7BC5), 5);
      ellipse(cr, x0 + side * 95, 70, 32, 28);
      fillOutlined(cr, rgb(0xFFE15C), 4);
      ellipse(cr, x0 + side * 75, 150, 20, 16);
      fillOutlined(cr, rgb(0x62D2FF), 4);
      circle(cr, x0 + side * 95, 70, 11);
      fillPlain(cr, rgb(0x8A3FD1));
    };
  };
  s.add({"wingL", 170, 200, 164, 110, "body", -6, -10, Joint::Wings, -1, Show::Always, wing(-1)});
  s.add({"wingR", 170, 200, 6, 110, "body", 6, -10, Joint::Wings, 1, Show::Always, wing(1)});
  s.add({"body", 44, 150, 22, 75, "", 0, 0, Joint::Fixed, 1, Show::Always, [](cairo_t* cr) {
           ellipse(cr, 22, 75, 18, 70);
           fillOutlined(cr, rgb(0x7A4AC9), 4);
         }});
  addAntennae(s, "head", 50, 0, -40);
  s.add({"head", 100, 90, 50, 45, "body", 0, -90, Joint::Head, 1, Show::Always, [](cairo_t* cr) {
           circle(cr, 50, 45, 42);
           fillOutlined(cr, rgb(0x9B6BE0), 5);
           for (double side : {-1.0, 1.0}) {
             ellipse(cr, 50 + side * 26, 60, 9, 6);
             fillPlain(cr, kPink, 0.8);
           }
         }});
  addFace(s, "head", 0, -6, 34, 10, 0, 18, 22);
  return s;
}

// Here the shell is the root part that legs and head hang on; there is no part called body. Shell
// and spot colours and the name come in from outside because the two ladybugs and the beetle share
// this plan.
PuppetSpec ladybug(Rgb shell, Rgb spots, const std::string& name) {
  PuppetSpec s{name, {}};
  for (int i = 0; i < 3; ++i) {
    const double x = -50 + i * 50;
    // The legs take LegA, LegB, LegA from back to front, so the middle one steps against its
    // neighbours.
    s.add({"leg" + std::to_string(i), 18, 46, 9, 4, "shell", x, 30, i % 2 ? Joint::LegB : Joint::LegA, 1,
           Show::Always, [](cairo_t* cr) {
             cairo_move_to(cr, 9, 4);
             cairo_line_to(cr, 9, 40);
             stroke(cr, kInk, 9);
           }});
  }
  addAntennae(s, "head", 50, 10, -38);
  s.add({"head", 110, 100, 55, 50, "shell", 90, 0, Joint::Head, 1, Show::Always, [](cairo_t* cr) {
           circle(cr, 55, 50, 46);
           fillOutlined(cr, kBlack, 4);
         }});
  // Added after legs and head, so it hides the tops of the legs and the back of the head. The face
  // is added later still and stays fully visible, even where it reaches over the shell.
  s.add({"shell", 220, 150, 110, 110, "", 0, -50, Joint::Fixed, 1, Show::Always, [=](cairo_t* cr) {
           cairo_new_sub_path(cr);
           // From pi to 2 pi is the upper half circle, since y points down; closing the path draws
           // the flat underside.
           cairo_arc(cr, 110, 112, 100, kPi, 2 * kPi);
           cairo_close_path(cr);
           fillOutlined(cr, shell, 5);
           cairo_move_to(cr, 110, 14);
           cairo_line_to(cr, 110, 112);
           stroke(cr, kInk, 4);
           // The spots come in pairs mirrored about the middle line at 110: 70 and 150, 50 and
           // 170, 95 and 125.
           for (auto [x, y, rr] : {std::tuple{70.0, 60.0, 16.0}, {150.0, 60.0, 16.0}, {50.0, 95.0, 11.0},
                                   {170.0, 95.0, 11.0}, {95.0, 90.0, 10.0}, {125.0, 90.0, 10.0}}) {
             circle(cr, x, y, rr);
             fillPlain(cr, spots);
           }
         }});
  addFace(s, "head", 6, -6, 36, 12, 8, 22, 22);
  return s;
}

// The body is also the face's background, so the puppet has no head picture. The eight legs are
// added first and come out from behind the body.
PuppetSpec spider() {
  PuppetSpec s{"spider", {}};
  const Rgb body = rgb(0x8E5BD6);
  for (int i = 0; i < 4; ++i)
    for (double side : {-1.0, 1.0}) {
      // The four pairs start at -60, -32, -4 and 24 from the body's centre. The lowest leg ends 60
      // under its pivot, so its foot is at -85 + 24 + 60 = -1, almost on the ground line.
      const double ay = -60 + i * 28;
      // Index plus side decides the joint: the first left leg gets LegA and the first right one
      // LegB, then they alternate. Neighbours and opposite legs therefore move in turn.
      s.add({std::string(side < 0 ? "legL" : "legR") + std::to_string(i), 120, 80, side < 0 ? 114.0 : 6.0, 12, "body",
             side * 60, ay, (i + (side > 0)) % 2 ? Joint::LegB : Joint::LegA, side, Show::Always, [=](cairo_t* cr) {
               const double x0 = side < 0 ? 114 : 6;
               cairo_move_to(cr, x0, 12);
               cairo_curve_to(cr, x0 + side * 50, -10 + i * 6, x0 + side * 90, 10, x0 + side * 106, 60 + i * 4);
               stroke(cr, kInk, 15);
               cairo_move_to(cr, x0, 12);
               cairo_curve_to(cr, x0 + side * 50, -10 + i * 6, x0 + side * 90, 10, x0 + side * 106, 60 + i * 4);
               stroke(cr, darker(body, 0.7), 8);
             }});
    }
  s.add({"body", 170, 170, 85, 85, "", 0, -85, Joint::Fixed, 1, Show::Always, [=](cairo_t* cr) {
           circle(cr, 85, 85, 78);
           fillOutlined(cr, body, 5);
           ellipse(cr, 85, 115, 40, 28);
           fillPlain(cr, rgb(0xC7A6F2));
           for (double side : {-1.0, 1.0}) {
             ellipse(cr, 85 + side * 46, 100, 12, 8);
             fillPlain(cr, kPink, 0.8);
           }
         }});
  // A joint without a picture. The face hangs on it and so follows the head's movement, while the
  // round body stays still.
  s.add({"head", 10, 10, 5, 5, "body", 0, 0, Joint::Head, 1, Show::Always, {}});
  addFace(s, "head", 0, -20, 58, 19, 0, 22, 34);
  return s;
}

PuppetSpec frog() {
  PuppetSpec s{"frog", {}};
  const Rgb green = rgb(0x5BC94F), belly = rgb(0xC9F29B);
  // The back legs use LegB and the arms LegA, each with its side as factor, so left and right
  // mirror each other instead of taking turns. In the box of 110 the pivots 90 and 20 are mirror
  // images too.
  for (double side : {-1.0, 1.0})
    s.add({side < 0 ? "backLegL" : "backLegR", 110, 70, side < 0 ? 90.0 : 20.0, 20, "body", side * 70, 40, Joint::LegB,
           side, Show::Always, [=](cairo_t* cr) {
             ellipse(cr, 55, 30, 50, 26);
             fillOutlined(cr, darker(green, 0.9), 4);
             ellipse(cr, side < 0 ? 22 : 88, 56, 28, 10);
             fillOutlined(cr, darker(green, 0.9), 4);
           }});
  s.add({"body", 200, 170, 100, 85, "", 0, -80, Joint::Fixed, 1, Show::Always, [=](cairo_t* cr) {
           ellipse(cr, 100, 90, 92, 76);
           fillOutlined(cr, green, 5);
           ellipse(cr, 100, 110, 58, 50);
           fillPlain(cr, belly);
         }});
  for (double side : {-1.0, 1.0})
    s.add({side < 0 ? "armL" : "armR", 36, 80, 18, 8, "body", side * 45, 30, Joint::LegA, side, Show::Always,
           [=](cairo_t* cr) {
             roundRect(cr, 4, 2, 28, 66, 12);
             fillOutlined(cr, green, 4);
             ellipse(cr, 18, 70, 16, 8);
             fillOutlined(cr, green, 4);
           }});
  // The eye bumps stand 60 to each side and 40 above the pivot, which fits the face below with its
  // eye distance of 120 and height of -42. Moving one means moving the other.
  s.add({"head", 230, 140, 115, 80, "body", 0, -85, Joint::Head, 1, Show::Always, [=](cairo_t* cr) {
           for (double side : {-1.0, 1.0}) {
             circle(cr, 115 + side * 60, 40, 36);
             fillOutlined(cr, green, 5);
           }
           ellipse(cr, 115, 85, 108, 50);
           fillOutlined(cr, green, 5);
           // The head's ellipse has just drawn its outline across the bumps. These plain circles,
           // 4 smaller than the bumps, cover that line so that bumps and head become one shape.
           for (double side : {-1.0, 1.0}) {
             circle(cr, 115 + side * 60, 42, 32);
             fillPlain(cr, green);
             ellipse(cr, 115 + side * 75, 100, 14, 9);
             fillPlain(cr, kPink, 0.8);
           }
         }});
  addFace(s, "head", 0, -42, 120, 24, 0, 28, 80);
  return s;
}

// The variant picks the colours modulo 3 but goes into the name unchanged, so 3 would be coloured
// like 0 and still be called fish3.
PuppetSpec fish(int variant) {
  static const Rgb colors[] = {rgb(0xFF8A3D), rgb(0x4FB6FF), rgb(0xFFD23F)};
  static const Rgb fins[] = {rgb(0xFFC15C), rgb(0x9EDBFF), rgb(0xFF9F5C)};
  const Rgb c = colors[variant % 3], f = fins[variant % 3];
  PuppetSpec s{"fish" + std::to_string(variant), {}};
  // The pivot is the narrow end at (84, 60), set at -110, just inside the body's rear edge at
  // -114; the tail is painted first, so the body hides the joint.
  s.add({"tail", 90, 120, 84, 60, "body", -110, 0, Joint::Tail, 1, Show::Always, [=](cairo_t* cr) {
           polygon(cr, {{84, 60}, {6, 6}, {26, 60}, {6, 114}});
           fillOutlined(cr, f, 5);
         }});
  s.add({"finTop", 100, 60, 50, 56, "body", -10, -70, Joint::Fixed, 1, Show::Always, [=](cairo_t* cr) {
           polygon(cr, {{6, 56}, {40, 6}, {94, 56}});
           fillOutlined(cr, f, 5);
         }});
  s.add({"body", 240, 160, 120, 80, "", 0, 0, Joint::Fixed, 1, Show::Always, [=](cairo_t* cr) {
           ellipse(cr, 120, 80, 114, 74);
           fillOutlined(cr, c, 5);
           for (double x : {90.0, 130.0}) {
             // Starts a separate piece of path, so the scale line is not joined to an earlier
             // point.
             cairo_new_sub_path(cr);
             cairo_arc(cr, x, 80, 50, -0.35 * kPi, 0.35 * kPi);
             stroke(cr, darker(c, 0.85), 6);
           }
           ellipse(cr, 190, 100, 12, 8);
           fillPlain(cr, kPink, 0.8);
         }});
  // The side fin lies on the body and borrows a leg joint, so it paddles when the walking animals
  // step.
  s.add({"fin", 70, 50, 10, 10, "body", 10, 20, Joint::LegA, 1, Show::Always, [=](cairo_t* cr) {
           polygon(cr, {{6, 6}, {64, 20}, {30, 44}});
           fillOutlined(cr, f, 4);
         }});
  // An empty joint near the front of the body that carries the face. The eye distance of 0 below
  // gives one large eye, as the fish is seen from the side.
  s.add({"head", 10, 10, 5, 5, "body", 60, -10, Joint::Head, 1, Show::Always, {}});
  addFace(s, "head", 6, -10, 0, 22, 40, 36, 30);
  return s;
}

// Stork and woodpecker share the parts and differ in leg length, colours, neck, beak and cap. As
// with the mammals, the body height follows from the legs: the stork's body is at -225, its legs
// start 50 lower and reach 178 under their pivot, so the feet are at 3; the shorter legs also end
// at 3.
PuppetSpec bird(bool stork) {
  PuppetSpec s{stork ? "stork" : "pecker", {}};
  const Rgb body = stork ? rgb(0xFBFBFB) : rgb(0x3C3C48), wingC = stork ? rgb(0x2E2E36) : rgb(0x2A2A30);
  const Rgb legC = stork ? rgb(0xF0503C) : rgb(0xE0A040);
  const double legLen = stork ? 170 : 50;
  for (double x : {-18.0, 18.0})
    s.add({x < 0 ? "legB" : "legA", 30, legLen + 20, 15, 6, "body", x, 50, x < 0 ? Joint::LegB : Joint::LegA, 1,
           Show::Always, [=](cairo_t* cr) {
             cairo_move_to(cr, 15, 6);
             cairo_line_to(cr, 15, legLen + 10);
             cairo_line_to(cr, 28, legLen + 14);
             stroke(cr, kInk, 12);
             cairo_move_to(cr, 15, 6);
             cairo_line_to(cr, 15, legLen + 10);
             cairo_line_to(cr, 28, legLen + 14);
             stroke(cr, legC, 6);
           }});
  s.add({"tail", 90, 60, 84, 14, "body", -75, -10, Joint::Tail, 1, Show::Always, [=](cairo_t* cr) {
           polygon(cr, {{84, 8}, {6, 20}, {10, 52}, {84, 28}});
           fillOutlined(cr, wingC, 4);
         }});
  s.add({"body", 180, 130, 90, 65, "", 0, -legLen - 55, Joint::Fixed, 1, Show::Always, [=](cairo_t* cr) {
           ellipse(cr, 90, 65, 84, 58);
           fillOutlined(cr, body, 5);
           ellipse(cr, 110, 85, 50, 32);
           fillPlain(cr, stork ? rgb(0xFFFFFF) : rgb(0xF5F0E6));
         }});
  // Only the near wing exists. It is hinged at its upper front corner and points back over the
  // body.
  s.add({"wing", 130, 80, 110, 14, "body", 30, -20, Joint::Wings, 1, Show::Always, [=](cairo_t* cr) {
           cairo_new_sub_path(cr);
           cairo_move_to(cr, 116, 10);
           cairo_curve_to(cr, 70, 4, 10, 20, 6, 70);
           cairo_curve_to(cr, 50, 70, 110, 50, 116, 10);
           fillOutlined(cr, stork ? rgb(0xFFFFFF) : wingC, 4);
           if (stork) {
             polygon(cr, {{6, 70}, {20, 40}, {40, 62}});
             fillPlain(cr, wingC);
           } else {
             for (double x : {40.0, 70.0}) {
               circle(cr, x, 40, 6);
               fillPlain(cr, kWhite);
             }
           }
         }});
  // Lengthens the head's box downwards, because the neck is part of the head picture and turns
  // with it.
  const double neck = stork ? 60 : 0;
  s.add({"head", 200, 140 + neck, 70, 70, "body", 70, -60, Joint::Head, 1, Show::Always, [=](cairo_t* cr) {
           if (stork) {
             // The neck is painted before the head's circle, which covers its upper end. It gets
             // the same double stroke as the tails, ink of 34 under colour of 26.
             cairo_move_to(cr, 70, 70);
             cairo_line_to(cr, 55, 70 + neck + 20);
             stroke(cr, kInk, 34);
             cairo_move_to(cr, 70, 70);
             cairo_line_to(cr, 55, 70 + neck + 20);
             stroke(cr, body, 26);
           }
           // The beak starts at 100, inside the head's circle that reaches to 122, so the circle
           // painted next hides its base.
           polygon(cr, {{100, 55}, {stork ? 196.0 : 160.0, 75}, {100, 90}});
           fillOutlined(cr, stork ? rgb(0xF0503C) : rgb(0xF2C94C), 4);
           circle(cr, 70, 70, 52);
           fillOutlined(cr, stork ? body : rgb(0xFBFBFB), 5);
           if (!stork) {
             cairo_new_sub_path(cr);
             // An arc a little shorter than the upper half, closed by a straight edge, makes the
             // red cap on the crown.
             cairo_arc(cr, 70, 70, 52, 1.05 * kPi, 1.95 * kPi);
             cairo_close_path(cr);
             fillOutlined(cr, rgb(0xE8323C), 4);
           }
         }});
  addFace(s, "head", 18, 4, 0, 15, 40, 30, 20, false);
  return s;
}

// Wings behind, then one picture that holds legs, abdomen, proboscis and head together. Since the
// legs are painted into the body, they do not move with the leg joints.
PuppetSpec mosquito() {
  PuppetSpec s{"mosquito", {}};
  for (double side : {-1.0, 1.0})
    s.add({side < 0 ? "wingL" : "wingR", 50, 70, 25, 66, "body", side * 6, -10, Joint::Wings, side, Show::Always,
           [](cairo_t* cr) {
             ellipse(cr, 25, 35, 20, 32);
             setColor(cr, rgb(0xE6F6FF), 0.9);
             cairo_fill_preserve(cr);
             setColor(cr, kInk);
             cairo_set_line_width(cr, 3);
             cairo_stroke(cr);
           }});
  s.add({"body", 110, 90, 55, 40, "", 0, 0, Joint::Fixed, 1, Show::Always, [](cairo_t* cr) {
           for (double x : {30.0, 55.0, 80.0}) {
             cairo_move_to(cr, x, 45);
             cairo_line_to(cr, x - 10, 85);
             stroke(cr, kInk, 3);
           }
           ellipse(cr, 40, 42, 34, 16);
           fillOutlined(cr, rgb(0x9A9AB0), 4);
           cairo_move_to(cr, 92, 40);
           cairo_line_to(cr, 108, 52);
           stroke(cr, kInk, 3);
           circle(cr, 82, 38, 14);
           fillOutlined(cr, rgb(0x9A9AB0), 4);
         }});
  // The empty joint is at (27, -4) from the pivot (55, 40), which is (82, 36) in the picture,
  // close to the centre of the painted head at (82, 38). The small single eye lands there.
  s.add({"head", 10, 10, 5, 5, "body", 27, -4, Joint::Head, 1, Show::Always, {}});
  addFace(s, "head", 0, 0, 0, 6, 0, 8, 8, false);
  return s;
}

}  // namespace

// Gives the species and variant of each puppet for a location's name. Fish are three variants of
// one species, pigCow is two species, and the other known names stand for one animal in variant 0.
// An unknown name gives an empty list, which the caller has to expect.
std::vector<std::pair<Species, int>> castOf(const std::string& animal) {
  if (animal == "fish") return {{Species::Fish, 0}, {Species::Fish, 1}, {Species::Fish, 2}};
  if (animal == "pigCow") return {{Species::Cow, 0}, {Species::Pig, 0}};
  static const std::vector<std::pair<std::string, Species>> one = {
      {"bee", Species::Bee},         {"butterfly", Species::Butterfly}, {"cat", Species::Cat},
      {"dog", Species::Dog},         {"frog", Species::Frog},           {"hamster", Species::Hamster},
      {"ladybug", Species::Ladybug}, {"mouse", Species::Mouse},         {"pecker", Species::Pecker},
      {"rabbit", Species::Rabbit},   {"sheep", Species::Sheep},         {"spider", Species::Spider}};
  for (const auto& [name, species] : one)
    if (name == animal) return {{species, 0}};
  return {};
}

// True for exactly the plans that put their body at (0, 0). The others place it above the origin
// so that the origin is at their feet; a new species needs the answer that fits its plan.
bool hovers(Species species) {
  return species == Species::Bee || species == Species::Butterfly || species == Species::Fish ||
         species == Species::Mosquito;
}

// Only the ladybug and the fish look at the variant; the other species ignore it. A mammal first
// gets its name and colours, then the fields that differ from the defaults.
PuppetSpec creature(Species species, int variant) {
  MammalLook m;
  switch (species) {
    case Species::Bee: return bee();
    case Species::Butterfly: return butterfly();
    case Species::Ladybug:
      return variant ? ladybug(rgb(0xFFB02E), kBlack, "ladybug2") : ladybug(rgb(0xF23C3C), kBlack, "ladybug");
    case Species::Beetle: return ladybug(rgb(0x3CC9A0), rgb(0x1E6E58), "beetle");
    case Species::Spider: return spider();
    case Species::Frog: return frog();
    case Species::Fish: return fish(variant);
    case Species::Pecker: return bird(false);
    case Species::Stork: return bird(true);
    case Species::Mosquito: return mosquito();
    case Species::Cat:
      // Assigning the braces resets all fields after the colours to their defaults, so the
      // settings that follow must stay below it. The cat keeps the default sizes, pointy ears and
      // long tail.
      m = {"cat", rgb(0xF5A040), rgb(0xFFE3B8), rgb(0xF5A040), rgb(0xF5A040), kPink, rgb(0xF5A040), rgb(0xF5A040)};
      m.stripes = true;
      return mammal(m);
    case Species::Dog:
      m = {"dog", rgb(0xC68642), rgb(0xF3DDB8), rgb(0xD8995A), rgb(0x7A4A22), rgb(0x7A4A22), rgb(0xC68642),
           rgb(0xC68642)};
      // Floppy ears also move the ears in front of the head.
      m.ears = Ears::Floppy, m.tail_ = Tail::Wag, m.snout = Snout::Dog, m.bodyW = 240, m.headR = 76;
      return mammal(m);
    case Species::Mouse:
      m = {"mouse", rgb(0xA8A8BC), rgb(0xE2E2EC), rgb(0xB4B4C8), rgb(0xB4B4C8), kPink, rgb(0xA8A8BC), kPink};
      m.ears = Ears::Round, m.tail_ = Tail::Thin, m.snout = Snout::Mouse, m.bodyW = 190, m.bodyH = 110,
      m.legLen = 30, m.legW = 28, m.headR = 64;
      return mammal(m);
    case Species::Hamster:
      m = {"hamster", rgb(0xF0A850), rgb(0xFFF3E0), rgb(0xF0A850), rgb(0xF0A850), kPink, rgb(0xF0A850),
           rgb(0xFFF3E0)};
      // Without a tail no tail part is added at all. The legs of 24 under a body of 160 give a
      // body height of -24 - 80 + 14 = -90.
      m.ears = Ears::Round, m.tail_ = Tail::None, m.snout = Snout::Hamster, m.bodyW = 210, m.bodyH = 160,
      m.legLen = 24, m.legW = 32, m.headR = 78;
      return mammal(m);
    case Species::Rabbit:
      m = {"rabbit", rgb(0xE9E4DE), rgb(0xFFFFFF), rgb(0xF2EEE9), rgb(0xF2EEE9), kPink, rgb(0xE9E4DE), kWhite};
      m.ears = Ears::Long, m.tail_ = Tail::Stub, m.snout = Snout::Rabbit, m.bodyW = 200, m.bodyH = 130,
      m.legLen = 36, m.headR = 68;
      return mammal(m);
    case Species::Sheep:
      m = {"sheep", rgb(0xFAFAF2), rgb(0xFAFAF2), rgb(0x4A4040), rgb(0x4A4040), rgb(0x7A6A6A), rgb(0x4A4040),
           rgb(0xFAFAF2)};
      // Horns together with curls become round horns, and the wool adds fleece, a fringe on the
      // head and hooves. The fleece takes the body colour, while head and legs stay dark.
      m.ears = Ears::Side, m.tail_ = Tail::Stub, m.snout = Snout::Sheep, m.wool = true, m.horns = true,
      m.curls = true, m.headR = 62, m.legW = 26;
      return mammal(m);
    case Species::Cow:
      m = {"cow", rgb(0xFFFFFF), rgb(0xFFFFFF), rgb(0xFFFFFF), rgb(0xFFFFFF), kPink, rgb(0xFFFFFF), rgb(0xFFFFFF)};
      // The patches put black spots on body and head and hooves on the legs; horns without curls
      // are the pointed ones.
      m.ears = Ears::Side, m.tail_ = Tail::Tuft, m.snout = Snout::Cow, m.patches = true, m.horns = true,
      m.bodyW = 260, m.bodyH = 150, m.legLen = 70, m.headR = 76;
      return mammal(m);
    case Species::Pig:
      m = {"pig", rgb(0xFFB0C4), rgb(0xFFC8D6), rgb(0xFFB8CA), rgb(0xFF9DB6), rgb(0xF27C9B), rgb(0xFFB0C4),
           rgb(0xFF9DB6)};
      m.ears = Ears::Flap, m.tail_ = Tail::Curly, m.snout = Snout::Pig, m.bodyW = 230, m.bodyH = 140,
      m.legLen = 40, m.headR = 72;
      return mammal(m);
  }
  // A value that no case handles still yields a complete puppet.
  return bee();
}

}  // namespace bundlegen
