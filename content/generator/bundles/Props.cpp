/*
 * Builds the puppet spec for each prop: its parts, their pivots and the painters that draw them in
 * the part's own pixels, with y running down. Most props are one fixed part, made by single or by
 * ground, which puts the origin near the lower edge. Those that swing, turn or open have two
 * parts, and the moving one hangs on the head joint, so a pose's head value drives it. Painters
 * layer from back to front, letting later shapes hide the ends of earlier ones. They may run after
 * prop has returned, so they capture by value only.
 */
#include "Props.h"

#include <cmath>
#include <numbers>

#include "Paint.h"

namespace bundlegen {
namespace {

using namespace paint;
constexpr double kPi = std::numbers::pi;

// The point (px, py) inside the w × h part is what lands on the prop's origin, and so what it is
// placed and turned by.
PuppetSpec single(const std::string& name, double w, double h, double px, double py, AtlasBuilder::Painter paint) {
  PuppetSpec s{name, {}};
  s.add({"p", w, h, px, py, "", 0, 0, Joint::Fixed, 1, Show::Always, std::move(paint)});
  return s;
}

// A ground prop: origin at its bottom centre.
PuppetSpec ground(const std::string& name, double w, double h, AtlasBuilder::Painter paint) {
  // The origin lies 4 above the part's lower edge, which leaves room for the outline: a bowl 120
  // high has it at 116.
  return single(name, w, h, w / 2, h - 4, std::move(paint));
}

// A bowl with something heaped in it.
PuppetSpec bowl(const std::string& name, Rgb bowlColor, std::function<void(cairo_t*)> heap) {
  // Copies the colour and the heap painter into the closure, as both parameters are gone once bowl
  // returns.
  return ground(name, 200, 120, [=](cairo_t* cr) {
    // The heap comes first, so the bowl's front hides everything below the rim at y = 50 and the
    // contents seem to lie inside.
    heap(cr);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 8, 50);
    cairo_line_to(cr, 192, 50);
    cairo_curve_to(cr, 185, 110, 15, 110, 8, 50);
    cairo_close_path(cr);
    fillOutlined(cr, bowlColor, 5);
    ellipse(cr, 100, 76, 40, 12);
    fillPlain(cr, kWhite, 0.5);
  });
}

void star(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  // Ten corners at steps of 36 degrees alternate between the full radius and 0.45 of it, starting
  // straight up: r = 31 gives inner corners at about 14.
  for (int i = 0; i < 10; ++i) {
    const double a = -kPi / 2 + i * kPi / 5, rr = i % 2 ? r * 0.45 : r;
    cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
  }
  cairo_close_path(cr);
}

void heart(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  // Runs from the lower tip up the left side to the notch and back down the right side. With cy =
  // 30 and r = 28 the tip is at 58 and the notch at 17.4.
  cairo_move_to(cr, cx, cy + r);
  cairo_curve_to(cr, cx - r * 1.6, cy - r * 0.2, cx - r * 0.7, cy - r * 1.3, cx, cy - r * 0.45);
  cairo_curve_to(cr, cx + r * 0.7, cy - r * 1.3, cx + r * 1.6, cy - r * 0.2, cx, cy + r);
  cairo_close_path(cr);
}

void flower(cairo_t* cr, double cx, double cy, double r, Rgb petals, Rgb middle) {
  // Each petal is painted on its own, so it overlaps the one before; the middle comes last and
  // covers the place where they meet. Petals reach 0.62 + 0.42 = 1.04 of r from the centre.
  for (int i = 0; i < 6; ++i) {
    const double a = i * kPi / 3;
    circle(cr, cx + std::cos(a) * r * 0.62, cy + std::sin(a) * r * 0.62, r * 0.42);
    fillOutlined(cr, petals, 4);
  }
  circle(cr, cx, cy, r * 0.42);
  fillOutlined(cr, middle, 4);
}

void cloud(cairo_t* cr, double w, double h, Rgb c) {
  for (auto [x, y, r] : {std::tuple{0.28, 0.62, 0.24}, {0.5, 0.45, 0.32}, {0.72, 0.6, 0.25}, {0.5, 0.7, 0.22}})
    circle(cr, w * x, h * y, h * r * 1.2);
  fillOutlined(cr, c, 5);
  // The outlines also cross the inside of the cloud. They reach 2.5 inwards, so filling circles 3
  // smaller covers those arcs and leaves the outer rim standing.
  for (auto [x, y, r] : {std::tuple{0.28, 0.62, 0.24}, {0.5, 0.45, 0.32}, {0.72, 0.6, 0.25}, {0.5, 0.7, 0.22}})
    circle(cr, w * x, h * y, h * r * 1.2 - 3);
  fillPlain(cr, c);
}

// Adds the parts in the order given and treats them alike; each part's joint decides what moves.
// The sun passes its turning rays first.
void twoParts(PuppetSpec& s, PartSpec still, PartSpec moving) {
  s.add(std::move(still));
  s.add(std::move(moving));
}

}  // namespace

// Makes a fresh spec on each call. A painter captures at most the kind, so painting it again gives
// the same picture.
PuppetSpec prop(Prop kind) {
  switch (kind) {
    case Prop::Zee:
      return single("zee", 60, 60, 30, 30, [](cairo_t* cr) {
        cairo_move_to(cr, 12, 12);
        cairo_line_to(cr, 48, 12);
        cairo_line_to(cr, 12, 48);
        cairo_line_to(cr, 48, 48);
        stroke(cr, kInk, 14);
        // Stroking clears the path, so the letter is traced again. The 8 wide colour over the 14
        // wide ink leaves an outline of 3 on each side.
        cairo_move_to(cr, 12, 12);
        cairo_line_to(cr, 48, 12);
        cairo_line_to(cr, 12, 48);
        cairo_line_to(cr, 48, 48);
        stroke(cr, rgb(0x6FA8FF), 8);
      });
    case Prop::Heart:
      return single("heart", 70, 64, 35, 32, [](cairo_t* cr) {
        heart(cr, 35, 30, 28);
        fillOutlined(cr, rgb(0xFF4F7B), 4);
      });
    case Prop::Star:
      return single("star", 70, 70, 35, 35, [](cairo_t* cr) {
        // The star's tip is 31 above its centre but its lowest corners only 25 below. A centre at
        // 37 evens out the margins in the 70 high part: 6 above and 8 below.
        star(cr, 35, 37, 31);
        fillOutlined(cr, rgb(0xFFE04A), 4);
      });
    case Prop::Drop:
      return single("drop", 30, 44, 15, 22, [](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 15, 3);
        cairo_curve_to(cr, 30, 25, 26, 40, 15, 40);
        cairo_curve_to(cr, 4, 40, 0, 25, 15, 3);
        fillOutlined(cr, rgb(0x55B8FF), 3);
      });
    case Prop::Flake:
      return single("flake", 24, 24, 12, 12, [](cairo_t* cr) {
        roundRect(cr, 3, 5, 18, 14, 4);
        fillOutlined(cr, rgb(0xE8A33C), 3);
      });
    case Prop::Tongue:  // a strip from its root (left) to its tip (right), stretched by the caller
      // The pivot is on the left edge at half height, so a stretch moves the tip and leaves the
      // root where it is.
      return single("tongue", 100, 24, 0, 12, [](cairo_t* cr) {
        roundRect(cr, 0, 4, 96, 16, 8);
        fillOutlined(cr, rgb(0xFF6F8E), 3);
      });
    case Prop::BowlFish:
      return bowl("bowlFish", rgb(0x4F9BFF), [](cairo_t* cr) {
        for (int i = 0; i < 3; ++i) {
          // The middle fish is raised by 10. The outer two reach down to 56, below the rim, where
          // the bowl covers them.
          ellipse(cr, 60 + i * 40, 44 - (i % 2) * 10, 26, 12);
          fillOutlined(cr, rgb(0xFF9F5C), 4);
        }
      });
    case Prop::BowlMilk:
      return bowl("bowlMilk", rgb(0xFF6F8E), [](cairo_t* cr) {
        // Spans 36 to 68, so only the part above the rim remains visible, as the surface of the
        // milk.
        ellipse(cr, 100, 52, 88, 16);
        fillOutlined(cr, rgb(0xFFFFFF), 4);
      });
    case Prop::BowlBone:
      return bowl("bowlBone", rgb(0xE84A4A), [](cairo_t* cr) {
        // Knobs and bar are gathered in one path and filled together, so no piece's fill hides the
        // outline of another.
        for (double x : {70.0, 130.0}) {
          circle(cr, x - 20, 30, 12);
          circle(cr, x - 20, 46, 12);
          circle(cr, x + 20, 30, 12);
          circle(cr, x + 20, 46, 12);
          roundRect(cr, x - 22, 30, 44, 16, 6);
          fillOutlined(cr, rgb(0xFFF6E0), 4);
        }
      });
    case Prop::BowlKibble:
      return bowl("bowlKibble", rgb(0x3DBE6B), [](cairo_t* cr) {
        for (int i = 0; i < 7; ++i) {
          // Heights repeat in threes, 44, 38 and 32, to make an uneven heap from x = 40 to 160.
          circle(cr, 40 + i * 20, 44 - (i % 3) * 6, 12);
          fillOutlined(cr, rgb(0xB8743A), 3);
        }
      });
    case Prop::Cheese:
      return ground("cheese", 170, 110, [](cairo_t* cr) {
        polygon(cr, {{8, 104}, {8, 50}, {162, 10}, {162, 104}});
        fillOutlined(cr, rgb(0xFFD84A), 5);
        for (auto [x, y, r] : {std::tuple{50.0, 78.0, 12.0}, {110.0, 60.0, 10.0}, {130.0, 88.0, 8.0}}) {
          circle(cr, x, y, r);
          fillPlain(cr, rgb(0xE0A92A));
        }
      });
    case Prop::Bread:
      return ground("bread", 170, 100, [](cairo_t* cr) {
        roundRect(cr, 10, 20, 150, 76, 34);
        fillOutlined(cr, rgb(0xE8B060), 5);
        for (double x : {50.0, 85.0, 120.0}) {
          cairo_move_to(cr, x, 34);
          cairo_line_to(cr, x + 14, 60);
          stroke(cr, rgb(0xB87A30), 6);
        }
      });
    case Prop::Seeds:
      return ground("seeds", 170, 80, [](cairo_t* cr) {
        for (int i = 0; i < 9; ++i) {
          // Integer division makes two rows: five seeds at y = 60 from x = 30 to 142, then four at
          // y = 38, shifted by 14 to sit between them, from 44 to 128.
          const double x = 30 + (i % 5) * 28 + (i / 5) * 14, y = 60 - (i / 5) * 22;
          ellipse(cr, x, y, 10, 15);
          fillOutlined(cr, rgb(0x4A4A52), 3);
        }
      });
    case Prop::Apple:
      return ground("apple", 120, 130, [](cairo_t* cr) {
        // The stem is painted before the fruit, whose top at 36 covers the stem's foot at 40.
        cairo_move_to(cr, 60, 40);
        cairo_line_to(cr, 66, 12);
        stroke(cr, rgb(0x7A4A22), 7);
        ellipse(cr, 82, 22, 16, 8);
        fillOutlined(cr, rgb(0x4FC94F), 3);
        ellipse(cr, 60, 82, 52, 46);
        fillOutlined(cr, rgb(0xF2433C), 5);
        ellipse(cr, 42, 66, 12, 8);
        fillPlain(cr, kWhite, 0.6);
      });
    case Prop::Carrot:
      return ground("carrot", 90, 190, [](cairo_t* cr) {
        for (double a : {-0.4, 0.0, 0.4}) {
          // Leaves stand at x = 29, 45 and 61 and end at 58, just under the root's upper edge at
          // 56, which is painted over them.
          ellipse(cr, 45 + a * 40, 30, 10, 28);
          fillOutlined(cr, rgb(0x4FC94F), 3);
        }
        polygon(cr, {{14, 56}, {76, 56}, {48, 186}, {42, 186}});
        fillOutlined(cr, rgb(0xFF8A2A), 5);
        for (double y : {90.0, 125.0}) {
          cairo_move_to(cr, 30, y);
          cairo_line_to(cr, 48, y + 4);
          stroke(cr, rgb(0xC8601A), 4);
        }
      });
    case Prop::Grass:
    case Prop::Clover:
      return ground(kind == Prop::Grass ? "grass" : "clover", 180, 120, [kind](cairo_t* cr) {
        for (int i = 0; i < 7; ++i) {
          const double x = 20 + i * 23;
          // Tips lean 8 to the left and right in turn and start at heights 14, 28 and 42, so
          // neighbouring blades differ.
          polygon(cr, {{x - 12, 116}, {x + (i % 2 ? 8 : -8), 14 + (i % 3) * 14}, {x + 12, 116}});
          fillOutlined(cr, rgb(0x4FBF3F), 3);
        }
        if (kind == Prop::Clover)
          for (double x : {50.0, 125.0}) {
            // Steps of 2.1 radians are close to 120 degrees, which spreads three circles evenly;
            // together they are painted as one blossom.
            for (int k = 0; k < 3; ++k) circle(cr, x + std::cos(k * 2.1) * 12, 40 + std::sin(k * 2.1) * 12, 12);
            fillOutlined(cr, rgb(0xF48FD0), 3);
          }
      });
    case Prop::Worm:
      return ground("worm", 170, 70, [](cairo_t* cr) {
        cairo_move_to(cr, 20, 50);
        cairo_curve_to(cr, 50, 10, 80, 70, 110, 40);
        cairo_curve_to(cr, 125, 25, 140, 30, 150, 40);
        stroke(cr, kInk, 26);
        // Same curve again, narrower: 18 over 26 leaves an ink outline of 4 on each side.
        cairo_move_to(cr, 20, 50);
        cairo_curve_to(cr, 50, 10, 80, 70, 110, 40);
        cairo_curve_to(cr, 125, 25, 140, 30, 150, 40);
        stroke(cr, rgb(0xFF9FB0), 18);
        circle(cr, 150, 36, 4);
        fillPlain(cr, kInk);
      });
    case Prop::Berries:
      return ground("berries", 150, 110, [](cairo_t* cr) {
        ellipse(cr, 75, 20, 26, 10);
        fillOutlined(cr, rgb(0x4FC94F), 3);
        for (auto [x, y] : {std::pair{50.0, 60.0}, {90.0, 55.0}, {70.0, 85.0}, {110.0, 85.0}, {35.0, 90.0}}) {
          circle(cr, x, y, 20);
          fillOutlined(cr, rgb(0x6A4FD8), 4);
          // The highlight follows its own berry, so a berry painted later can cover it along with
          // the edge beneath.
          circle(cr, x - 6, y - 6, 5);
          fillPlain(cr, kWhite, 0.6);
        }
      });
    case Prop::Acorn:
      return ground("acorn", 110, 140, [](cairo_t* cr) {
        ellipse(cr, 55, 88, 40, 46);
        fillOutlined(cr, rgb(0xD08A3C), 5);
        cairo_new_sub_path(cr);
        // With y running down, pi to 2 pi is the upper half of the circle; closing it gives the
        // cap its straight rim at 56, over the top of the nut at 42.
        cairo_arc(cr, 55, 56, 46, kPi, 2 * kPi);
        cairo_close_path(cr);
        fillOutlined(cr, rgb(0x8A5A2A), 5);
        cairo_move_to(cr, 55, 12);
        cairo_line_to(cr, 58, 0);
        stroke(cr, rgb(0x5A3A1A), 8);
      });
    case Prop::Flower:
    case Prop::FlowerBlue:
      return ground(kind == Prop::Flower ? "flower" : "flowerBlue", 150, 230, [kind](cairo_t* cr) {
        // The stem starts at the origin's height, 226, and ends at 80, behind the middle of the
        // bloom that is painted last.
        cairo_move_to(cr, 75, 226);
        cairo_line_to(cr, 75, 80);
        stroke(cr, rgb(0x3C9A3C), 12);
        ellipse(cr, 100, 170, 28, 12);
        fillOutlined(cr, rgb(0x4FC94F), 3);
        flower(cr, 75, 72, 62, kind == Prop::Flower ? rgb(0xFF7BC5) : rgb(0x62A8FF), rgb(0xFFD23F));
      });
    case Prop::Trough:
      return ground("trough", 260, 130, [](cairo_t* cr) {
        for (int i = 0; i < 4; ++i) {
          // Red and green fruit alternate, the green ones 12 higher. All reach below 56, where the
          // trough's front hides them.
          circle(cr, 55 + i * 50, 48 - (i % 2) * 12, 26);
          fillOutlined(cr, i % 2 ? rgb(0x7AD14F) : rgb(0xF2433C), 4);
        }
        polygon(cr, {{6, 56}, {254, 56}, {230, 124}, {30, 124}});
        fillOutlined(cr, rgb(0xB87A40), 5);
        cairo_move_to(cr, 20, 84);
        cairo_line_to(cr, 240, 84);
        stroke(cr, rgb(0x8A5A2A), 5);
      });
    case Prop::Hay:
      return ground("hay", 200, 130, [](cairo_t* cr) {
        roundRect(cr, 10, 20, 180, 106, 30);
        fillOutlined(cr, rgb(0xF2CF5C), 5);
        for (int i = 0; i < 6; ++i) {
          // Each straw leans 6 to the left on its way down; the six run from x = 30 to 170 along
          // the top.
          cairo_move_to(cr, 30 + i * 28, 30);
          cairo_line_to(cr, 24 + i * 28, 116);
          stroke(cr, rgb(0xD0A83A), 4);
        }
      });
    case Prop::Lettuce:
      return ground("lettuce", 170, 120, [](cairo_t* cr) {
        for (int i = 0; i < 5; ++i) {
          // The leaves' centres are at 54, 62, 70, 62 and 54, so the middle one hangs lowest. They
          // are 22 apart and 68 wide, so each overlaps the one before.
          ellipse(cr, 40 + i * 22, 70 - std::abs(i - 2) * 8, 34, 44);
          fillOutlined(cr, i % 2 ? rgb(0x8AE05C) : rgb(0x5CC94A), 4);
        }
      });
    case Prop::Brush:
      // The pivot is in the middle of the bristle head, not on the handle, so placing the brush on
      // an animal puts the head there.
      return single("brush", 200, 80, 60, 40, [](cairo_t* cr) {
        roundRect(cr, 100, 28, 96, 24, 12);
        fillOutlined(cr, rgb(0xFF6FA8), 4);
        roundRect(cr, 6, 14, 110, 40, 12);
        fillOutlined(cr, rgb(0x62A8FF), 4);
        for (int i = 0; i < 9; ++i) {
          cairo_move_to(cr, 14 + i * 12, 54);
          cairo_line_to(cr, 14 + i * 12, 74);
          stroke(cr, rgb(0xFFF1C9), 5);
        }
      });
    case Prop::Ball:
      return single("ball", 110, 110, 55, 55, [](cairo_t* cr) {
        circle(cr, 55, 55, 50);
        fillOutlined(cr, rgb(0xFFFFFF), 5);
        cairo_save(cr);
        circle(cr, 55, 55, 48);
        // The clip keeps the coloured stripes inside the circle. It lasts until the restore,
        // without which the final outline would be cut as well.
        cairo_clip(cr);
        cairo_rectangle(cr, 0, 0, 40, 110);
        fillPlain(cr, rgb(0xF2433C));
        cairo_rectangle(cr, 70, 0, 40, 110);
        fillPlain(cr, rgb(0x3C8AF2));
        cairo_restore(cr);
        // The stripes reach to 48 and so cover the inner edge of the first outline at 47.5; the
        // ring is drawn again on top.
        circle(cr, 55, 55, 50);
        stroke(cr, kInk, 5);
      });
    case Prop::Yarn: {
      PuppetSpec s{"yarn", {}};
      s.add({"string", 12, 200, 6, 0, "", 0, 0, Joint::Head, 1, Show::Always, [](cairo_t* cr) {
               cairo_move_to(cr, 6, 0);
               cairo_line_to(cr, 6, 150);
               stroke(cr, kInk, 4);
             }});
      // The ball is a child of the string, so swinging the string at its upper end carries the
      // ball along like a pendulum. Its top is at 190 - 50 = 140, and the string is drawn to 150,
      // so they overlap.
      s.add({"ball", 110, 110, 55, 55, "string", 0, 190, Joint::Fixed, 1, Show::Always, [](cairo_t* cr) {
               circle(cr, 55, 55, 50);
               fillOutlined(cr, rgb(0xB06FE8), 5);
               for (int i = 0; i < 4; ++i) {
                 cairo_new_sub_path(cr);
                 // Each strand has a wider radius, from 20 to 44, and starts one radian further
                 // on, so they look wound across each other.
                 cairo_arc(cr, 55, 55, 20 + i * 8, -0.3 + i, 2.2 + i);
                 stroke(cr, rgb(0x7A3FC0), 4);
               }
             }});
      return s;
    }
    case Prop::Shovel:
      return single("shovel", 90, 240, 45, 230, [](cairo_t* cr) {
        roundRect(cr, 38, 10, 14, 150, 6);
        fillOutlined(cr, rgb(0xC68642), 4);
        roundRect(cr, 22, 4, 46, 22, 10);
        fillOutlined(cr, rgb(0xF2433C), 4);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 12, 150);
        cairo_line_to(cr, 78, 150);
        cairo_line_to(cr, 78, 200);
        // The control points at 236 pull the edge down to 227 only, just above the pivot at 230,
        // so the blade stands on the origin. It also covers the lower end of the handle.
        cairo_curve_to(cr, 70, 236, 20, 236, 12, 200);
        cairo_close_path(cr);
        fillOutlined(cr, rgb(0x62A8FF), 5);
      });
    case Prop::Chest: {
      PuppetSpec s{"chest", {}};
      // The lid's pivot (6, 64) is its lower left corner. The offset puts it at (100 - 94, 106 -
      // 100) = (6, 6), the box's upper left corner, so turning the head joint opens the lid as on
      // a hinge.
      twoParts(s,
               {"box", 200, 110, 100, 106, "", 0, 0, Joint::Fixed, 1, Show::Always,
                [](cairo_t* cr) {
                  roundRect(cr, 6, 6, 188, 100, 10);
                  fillOutlined(cr, rgb(0xB8743A), 5);
                  cairo_rectangle(cr, 88, 6, 24, 100);
                  fillOutlined(cr, rgb(0xFFD23F), 4);
                }},
               {"lid", 200, 70, 6, 64, "", -94, -100, Joint::Head, 1, Show::Always, [](cairo_t* cr) {
                  cairo_new_sub_path(cr);
                  cairo_move_to(cr, 6, 64);
                  cairo_curve_to(cr, 6, 0, 194, 0, 194, 64);
                  cairo_close_path(cr);
                  fillOutlined(cr, rgb(0xD08A4A), 5);
                  cairo_rectangle(cr, 88, 14, 24, 50);
                  fillOutlined(cr, rgb(0xFFD23F), 4);
                }});
      return s;
    }
    case Prop::Clock: {
      PuppetSpec s{"clock", {}};
      twoParts(s,
               {"face", 180, 180, 90, 90, "", 0, 0, Joint::Fixed, 1, Show::Always,
                [](cairo_t* cr) {
                  circle(cr, 90, 90, 82);
                  fillOutlined(cr, rgb(0xFF8FA8), 6);
                  circle(cr, 90, 90, 64);
                  fillOutlined(cr, rgb(0xFFFFFF), 4);
                  for (int i = 0; i < 12; ++i) {
                    const double a = i * kPi / 6;
                    // Every third dot is twice as large, which marks the quarters of the dial.
                    circle(cr, 90 + std::cos(a) * 52, 90 + std::sin(a) * 52, i % 3 ? 3 : 6);
                    fillPlain(cr, kInk);
                  }
                }},
               {"hands", 120, 120, 60, 60, "", 0, 0, Joint::Head, 1, Show::Always, [](cairo_t* cr) {
                  // Both hands belong to one part, so they turn together and keep their right
                  // angle.
                  cairo_move_to(cr, 60, 60);
                  cairo_line_to(cr, 60, 14);
                  stroke(cr, kInk, 7);
                  cairo_move_to(cr, 60, 60);
                  cairo_line_to(cr, 92, 60);
                  stroke(cr, rgb(0xF2433C), 9);
                  circle(cr, 60, 60, 8);
                  fillPlain(cr, kInk);
                }});
      return s;
    }
    case Prop::Pinwheel: {
      PuppetSpec s{"pinwheel", {}};
      // The blades' hub sits 190 above the stick's foot, at y = 196 - 190 = 6 of the stick, right
      // at its upper end.
      twoParts(s,
               {"stick", 30, 200, 15, 196, "", 0, 0, Joint::Fixed, 1, Show::Always,
                [](cairo_t* cr) {
                  roundRect(cr, 8, 4, 14, 192, 6);
                  fillOutlined(cr, rgb(0xC68642), 4);
                }},
               {"blades", 170, 170, 85, 85, "", 0, -190, Joint::Head, 1, Show::Always, [](cairo_t* cr) {
                  const Rgb colors[] = {rgb(0xF2433C), rgb(0xFFD23F), rgb(0x3C8AF2), rgb(0x4FC94F)};
                  for (int i = 0; i < 4; ++i) {
                    cairo_save(cr);
                    cairo_translate(cr, 85, 85);
                    // Every blade is the same shape turned by a further quarter about the hub.
                    // Save and restore keep the turns from adding up.
                    cairo_rotate(cr, i * kPi / 2);
                    polygon(cr, {{0, 0}, {0, -78}, {52, -30}});
                    fillOutlined(cr, colors[i], 4);
                    cairo_restore(cr);
                  }
                  // Comes last to cover the point where the four blades meet.
                  circle(cr, 85, 85, 10);
                  fillOutlined(cr, kWhite, 3);
                }});
      return s;
    }
    case Prop::Top:
      return single("top", 150, 150, 75, 144, [](cairo_t* cr) {
        // The lower tip is the pivot itself, so the toy leans and turns about the point it stands
        // on.
        polygon(cr, {{10, 60}, {140, 60}, {75, 144}});
        fillOutlined(cr, rgb(0x3C8AF2), 5);
        ellipse(cr, 75, 60, 66, 26);
        fillOutlined(cr, rgb(0xFFD23F), 5);
        roundRect(cr, 66, 8, 18, 44, 6);
        fillOutlined(cr, rgb(0xF2433C), 4);
      });
    case Prop::Balloon:
      return single("balloon", 120, 260, 60, 256, [](cairo_t* cr) {
        // The string's lower end is the pivot, so the balloon sways about the place where it is
        // held. The knot, from 140 to 150, hides the join between string and balloon.
        cairo_move_to(cr, 60, 150);
        cairo_curve_to(cr, 40, 190, 80, 220, 60, 256);
        stroke(cr, kInk, 4);
        ellipse(cr, 60, 76, 54, 68);
        fillOutlined(cr, rgb(0xFF4F7B), 5);
        polygon(cr, {{52, 150}, {68, 150}, {60, 140}});
        fillOutlined(cr, rgb(0xFF4F7B), 3);
        ellipse(cr, 40, 50, 12, 18);
        fillPlain(cr, kWhite, 0.6);
      });
    case Prop::Umbrella: {
      PuppetSpec s{"umbrella", {}};
      // The canopy is fixed 200 above the handle's pivot, at y = 16 of the handle, close to the
      // top of the shaft, and turns there.
      twoParts(s,
               {"handle", 60, 220, 30, 216, "", 0, 0, Joint::Fixed, 1, Show::Always,
                [](cairo_t* cr) {
                  cairo_move_to(cr, 30, 10);
                  cairo_line_to(cr, 30, 190);
                  cairo_arc_negative(cr, 16, 190, 14, 0, kPi);
                  stroke(cr, kInk, 10);
                }},
               {"canopy", 240, 120, 120, 110, "", 0, -200, Joint::Head, 1, Show::Always, [](cairo_t* cr) {
                  cairo_new_sub_path(cr);
                  cairo_arc(cr, 120, 110, 112, kPi, 2 * kPi);
                  // The dome ends at x = 120 + 112 = 232, so the scallops run back from the right,
                  // centred on 204, 148, 92 and 36. The last one ends at 8, where the dome began.
                  for (int i = 3; i >= 0; --i) cairo_arc_negative(cr, 36 + i * 56, 110, 28, 0, kPi);
                  cairo_close_path(cr);
                  fillOutlined(cr, rgb(0xFFD23F), 5);
                  for (double x : {64.0, 176.0}) {
                    cairo_move_to(cr, 120, 2);
                    cairo_curve_to(cr, x, 30, x, 80, x, 110);
                    stroke(cr, rgb(0xF2433C), 6);
                  }
                }});
      return s;
    }
    case Prop::Bubble:
      return single("bubble", 170, 170, 85, 85, [](cairo_t* cr) {
        circle(cr, 85, 85, 78);
        // Painted by hand because fillOutlined has only an opaque fill and the ink colour, while a
        // bubble needs a see-through body and a blue rim.
        setColor(cr, rgb(0xBFE8FF), 0.55);
        cairo_fill_preserve(cr);
        setColor(cr, rgb(0x4FA8E8));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        ellipse(cr, 55, 52, 18, 12);
        fillPlain(cr, kWhite, 0.9);
      });
    case Prop::Cloud:
      return single("cloud", 260, 170, 130, 85, [](cairo_t* cr) { cloud(cr, 260, 170, rgb(0xFFFFFF)); });
    case Prop::Sun: {
      PuppetSpec s{"sun", {}};
      twoParts(s,
               {"rays", 240, 240, 120, 120, "", 0, 0, Joint::Head, 1, Show::Always,
                [](cairo_t* cr) {
                  for (int i = 0; i < 12; ++i) {
                    cairo_save(cr);
                    cairo_translate(cr, 120, 120);
                    cairo_rotate(cr, i * kPi / 6);
                    // The rays begin at 70 from the centre, inside the face's radius of 74, so no
                    // gap opens while they turn.
                    polygon(cr, {{-14, -70}, {0, -114}, {14, -70}});
                    fillOutlined(cr, rgb(0xFFB52E), 4);
                    cairo_restore(cr);
                  }
                }},
               {"face", 160, 160, 80, 80, "", 0, 0, Joint::Fixed, 1, Show::Always, [](cairo_t* cr) {
                  circle(cr, 80, 80, 74);
                  fillOutlined(cr, rgb(0xFFE04A), 5);
                  pupils(cr, 80, 66, 50, 9);
                  smile(cr, 80, 104, 44);
                  for (double side : {-1.0, 1.0}) {
                    ellipse(cr, 80 + side * 44, 96, 12, 8);
                    fillPlain(cr, kPink, 0.8);
                  }
                }});
      return s;
    }
    case Prop::Bush:
      // The lowest circle ends at 0.964 of the height, about 145, which brings the bush down to
      // the origin at 146.
      return ground("bush", 240, 150, [](cairo_t* cr) { cloud(cr, 240, 150, rgb(0x4FBF3F)); });
    case Prop::Cocoon:
      // The pivot is near the top of the thread, so the cocoon hangs from its origin and swings
      // below it.
      return single("cocoon", 90, 160, 45, 6, [](cairo_t* cr) {
        cairo_move_to(cr, 45, 0);
        cairo_line_to(cr, 45, 30);
        stroke(cr, kInk, 4);
        ellipse(cr, 45, 95, 38, 62);
        fillOutlined(cr, rgb(0xC9E08A), 5);
        for (double y : {70.0, 95.0, 120.0}) {
          cairo_move_to(cr, 14, y);
          cairo_curve_to(cr, 35, y + 10, 55, y + 10, 76, y);
          stroke(cr, rgb(0x8AA84A), 4);
        }
      });
    case Prop::Sky:
    case Prop::NightSky:  // a quarter-size flat tile the intro stretches over its canvas
      return single(kind == Prop::Sky ? "sky" : "nightSky", 240, 135, 0, 0, [kind](cairo_t* cr) {
        // Overshoots the tile by 4 on each side, so its edges are fully covered and show no soft
        // fringe when enlarged.
        cairo_rectangle(cr, -4, -4, 248, 143);
        fillPlain(cr, kind == Prop::Sky ? rgb(0x8FD3FF) : rgb(0x27305E));
      });
    case Prop::Hill:
      return single("hill", 600, 200, 300, 200, [](cairo_t* cr) {
        // The centre is on the part's lower edge, so only the upper half of the ellipse, from y =
        // 10, lies within it and gives a rounded hill with a flat foot.
        ellipse(cr, 300, 200, 296, 190);
        fillOutlined(cr, rgb(0x6ACB4A), 5);
      });
    case Prop::Moon:
      return single("moon", 120, 120, 60, 60, [](cairo_t* cr) {
        circle(cr, 60, 60, 52);
        fillOutlined(cr, rgb(0xFFF3B0), 4);
        closedEyes(cr, 60, 56, 40, 9);
        smile(cr, 60, 86, 26);
      });
  }
  // A kind without a case of its own becomes a star.
  return prop(Prop::Star);
}

}  // namespace bundlegen
