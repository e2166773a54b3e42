/*
 * Paints the scenes in layers from back to front, so the order of calls decides what hides what.
 * Skies and hills stretch over the given area, while props stand at fixed canvas coordinates: a
 * larger area widens the background without moving them. Scattered details take their numbers from
 * one seeded Random per scene, so an added or removed random call shifts the ones after it. One
 * table of sleepers feeds both the choice map and the single sleeper pictures, which keeps the two
 * aligned.
 */
#include "Backdrops.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "Characters.h"
#include "Markers.h"
#include "Paint.h"
#include "Scenery.h"

namespace art {
namespace {

const Color SKY_TOP = rgb(0x6CC8FF), SKY_LOW = rgb(0xD8F2FF);
const Color GRASS = rgb(0x8ED65B), GRASS_FAR = rgb(0xB5E57C), GRASS_NEAR = rgb(0x6BC04A);

// The gradient ends at the horizon; below it the sky's low colour fills whatever the hills leave.
void sky(cairo_t* cr, Area b, double horizon) {
  // The gradient runs 200 units past the given horizon and the flat fill starts one unit before
  // its end, so no gap can open between them. With horizon 760 they meet at 959 to 960.
  skyGradient(cr, b.x0, b.y0, b.x1, horizon + 200, SKY_TOP, SKY_LOW);
  fillRect(cr, b.x0, horizon + 199, b.x1, b.y1, SKY_LOW);
}

// Sky, two bands of hills and a meadow reaching the bottom of the picture.
void countryside(cairo_t* cr, Area b, double horizon, Random& rnd, bool sunOn = true, double sunX = 1700) {
  sky(cr, b, horizon);
  if (sunOn) sun(cr, sunX, 150, 80);
  // clouds spread over the width, clear of the sun
  for (int i = 0; i < 4; ++i) {
    // The clouds start from 240, 720, 1200 and 1680, each shifted by up to 80 either way.
    double x = 240 + i * 480 + rnd.range(-80, 80);
    // A cloud closer than 260 to the sun moves a further 260 away on its own side. With the sun at
    // 1700, a cloud at 1680 goes to 1420 and one at 1710 goes to 1970.
    if (sunOn && std::fabs(x - sunX) < 260) x += x < sunX ? -260 : 260;
    // The upper limit ignores any part of the picture above the canvas, so clouds stay in view.
    // The range needs a horizon well below 310; at 520 it runs from 90 to 300.
    cloud(cr, x, rnd.range(std::max(b.y0, 0.0) + 90, horizon - 220), rnd.range(200, 300));
  }
  // The paler far band comes first, and the nearer one, 110 lower, covers its foot.
  hills(cr, b.x0, b.x1, horizon, b.y1, 60, 0.7, GRASS_FAR);
  hills(cr, b.x0, b.x1, horizon + 110, b.y1, 45, 2.1, GRASS);
  grassTufts(cr, rnd, b.x0, b.x1, horizon + 200, b.y1, 70, GRASS_NEAR);
}

// y is the top of the arch and w its full width, so floorY must lie below y + w / 2. For x 290, y
// 120 and w 260 the arc has its centre at (420, 250) and radius 130. Since y grows downwards, the
// sweep from π to 2π passes over the top.
void doorway(cairo_t* cr, double x, double y, double w, double floorY) {
  cairo_new_path(cr);
  cairo_move_to(cr, x, floorY);
  cairo_line_to(cr, x, y + w / 2);
  cairo_arc(cr, x + w / 2, y + w / 2, w / 2, M_PI, 2 * M_PI);
  cairo_line_to(cr, x + w, floorY);
  cairo_close_path(cr);
  fillOutline(cr, rgb(0xB9784A), 6);
  // The inner panel keeps 24 from each side, 40 from the top and 30 from the floor: a door from
  // 120 to 760 has its panel from 160 to 730.
  roundRectPath(cr, x + 24, y + 40, w - 48, floorY - y - 70, 20);
  stroke(cr, darker(rgb(0xB9784A), 0.25), 5);
  circle(cr, x + w - 40, (y + floorY) / 2 + 40, 10, rgb(0xFFD23F), 3);
}

// Two gate posts and the gate swung open towards the viewer: the way out of a fenced yard.
void gateway(cairo_t* cr, double x0, double x1, double groundY) {
  for (double x : {x0, x1}) {
    roundRectPath(cr, x - 14, groundY - 170, 28, 170, 8);
    fillOutline(cr, rgb(0xC98A52), 5);
    circle(cr, x, groundY - 176, 16, rgb(0xC98A52), 5);
  }
  // Corners are x, y pairs and the 4 below counts corners, not numbers. The leaf reaches 120 past
  // the right post, over the fence that goes on there, so callers draw the fence before the
  // gateway.
  const double p[] = {x1 - 10, groundY - 130, x1 + 120, groundY - 110, x1 + 120, groundY - 10, x1 - 10, groundY - 20};
  polygonPath(cr, p, 4);
  fillOutline(cr, rgb(0xF4E1C1), 5, rgb(0xA86B3C));
  line(cr, x1 - 10, groundY - 20, x1 + 120, groundY - 110, rgb(0xA86B3C), 6);
}

// Straight sides of 0.45 w carry a half circle of radius 0.5 w, so the hole is 0.95 w high: 228
// for a width of 240.
void mouseHole(cairo_t* cr, double cx, double floorY, double w) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w / 2, floorY);
  cairo_line_to(cr, cx - w / 2, floorY - w * 0.45);
  cairo_arc(cr, cx, floorY - w * 0.45, w / 2, M_PI, 2 * M_PI);
  cairo_line_to(cr, cx + w / 2, floorY);
  cairo_close_path(cr);
  fillOutline(cr, rgb(0x3A2A30), 6, rgb(0x8A6A50));
}

// After Placed, coordinates count from (cx, topY). The cord starts 40 above that point, so a
// branch meant to carry the hive has to cross there.
void hive(cairo_t* cr, double cx, double topY, double scale = 1) {
  Placed at(cr, cx, topY, scale);
  line(cr, 0, -40, 0, 10, INK, 6);
  const double widths[] = {70, 100, 120, 110, 80};
  double y = 0;
  // The ring centres fall at 22, 56, 90, 124 and 158, each ring covering the lower edge of the one
  // above. The dark opening at 110 has to follow the loop or the rings would hide it.
  for (double w : widths) {
    ellipse(cr, 0, y + 22, w, 28, rgb(0xF5B642), 5);
    y += 34;
  }
  ellipse(cr, 0, 110, 22, 26, rgb(0x5A3A20), 4);
}

void haybale(cairo_t* cr, double cx, double groundY, double w) {
  roundRectPath(cr, cx - w / 2, groundY - w * 0.6, w, w * 0.6, 24);
  fillOutline(cr, rgb(0xF2CF5B), 6);
  // Three lines cut the bale, 0.6 w high, into four equal bands: for w 200 they lie 30, 60 and 90
  // below the top.
  for (int i = 1; i < 4; ++i) {
    line(cr, cx - w / 2 + 20, groundY - w * 0.6 + i * w * 0.15, cx + w / 2 - 20, groundY - w * 0.6 + i * w * 0.15,
         rgb(0xD9A93A), 4);
  }
}

// x0 and x1 bound the carrot centres, and the soil reaches 20 beyond them. With a step of 70, a
// row from 160 to 560 has six carrots, the last at 510.
void carrotRow(cairo_t* cr, double x0, double x1, double y) {
  roundRectPath(cr, x0 - 20, y - 10, x1 - x0 + 40, 60, 28);
  fillOutline(cr, rgb(0x9B6A43), 5);
  for (double x = x0; x <= x1; x += 70) {
    // The three leaves fan out at -0.4, 0 and 0.4 radians; the root comes after them and covers
    // their lower ends.
    for (int k = -1; k <= 1; ++k) {
      rotatedEllipse(cr, x + k * 10, y - 18, 8, 24, k * 0.4, rgb(0x5DBB46), 3);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, x - 14, y + 2);
    cairo_line_to(cr, x + 14, y + 2);
    cairo_line_to(cr, x, y + 26);
    cairo_close_path(cr);
    fillOutline(cr, rgb(0xFF8A2A), 3);
  }
}

// Each animal asleep at its place on the choice map, under the name the choice data gives it;
// the pig and the cow share "pigCow", and the butterfly sleeps as a caterpillar.
struct Sleeper {
  // Not a unique key: lookups walk the whole table and take each entry that carries the name.
  const char* name;
  Animal animal;
  double x, y, size;
  bool mirror;
};
// Table order is drawing order, so the pig, listed after the cow, lies in front of her. The
// positions belong to the props in choiceSceneWithout: the spider at (1354, 192) sits on the web
// centred at (1354, 190), so move both together.
const Sleeper CHOICE_SLEEPERS[] = {
    {"sheep", Animal::Sheep, 765, 752, 170, false},       {"cat", Animal::Cat, 877, 425, 170, false},
    {"dog", Animal::Dog, 1262, 808, 200, true},           {"hamster", Animal::Hamster, 1260, 604, 160, false},
    {"pecker", Animal::Pecker, 420, 460, 150, false},     {"mouse", Animal::Mouse, 1018, 262, 140, false},
    {"pigCow", Animal::Cow, 540, 680, 170, false},        {"pigCow", Animal::Pig, 570, 770, 120, false},
    {"rabbit", Animal::Rabbit, 360, 810, 170, false},     {"ladybug", Animal::Ladybug, 1532, 405, 170, false},
    {"spider", Animal::Spider, 1354, 192, 150, false},    {"butterfly", Animal::Caterpillar, 607, 945, 200, true},
    {"frog", Animal::Frog, 912, 985, 200, false},         {"fish", Animal::Fish, 1163, 428, 130, false},
    {"bee", Animal::Bee, 1510, 880, 170, false},
};

// The snore scales with the animal and stays at its upper right even when the figure is mirrored.
// The sheep at (765, 752) with size 170 gets it at (816, 692.5) with size 20.4.
void drawSleeper(cairo_t* cr, const Sleeper& s) {
  drawAnimal(cr, s.animal, s.x, s.y, s.size, {true, s.mirror});
  drawSnore(cr, s.x + s.size * 0.3, s.y - s.size * 0.35, s.size * 0.12);
}

}  // namespace

void preloaderScene(cairo_t* cr, Area b) {
  Random rnd(11);
  // With the sun at 180, the first cloud, which starts between 160 and 320, is always close enough
  // to be pushed aside.
  countryside(cr, b, 760, rnd, true, 180);
  tree(cr, 170, 930, 220, 170);
  tree(cr, 1760, 900, 200, 160, rgb(0x4FB044));
  flowerMeadow(cr, rnd, b.x0, b.x1, 900, b.y1 - 10, 40, 20);
  drawAnimal(cr, Animal::Cat, 520, 930, 180, {true, true});
  drawSnore(cr, 590, 820, 26);
  drawAnimal(cr, Animal::Rabbit, 1400, 930, 170, {true, false});
  drawSnore(cr, 1460, 820, 24);
}

void mainMenuScene(cairo_t* cr, Area b) {
  Random rnd(21);
  countryside(cr, b, 700, rnd, true, 170);
  barn(cr, 1760, 780, 300, 260);
  fence(cr, b.x0, 600, 860, 110);
  tree(cr, 120, 900, 260, 190);
  flowerMeadow(cr, rnd, b.x0, b.x1, 880, b.y1 - 10, 45, 22);
  drawAnimal(cr, Animal::Dog, 1660, 930, 250, {false, false});
  drawAnimal(cr, Animal::Cat, 300, 960, 210, {false, true});
  drawAnimal(cr, Animal::Sheep, 1180, 760, 150, {false, true});
  drawAnimal(cr, Animal::Butterfly, 1000, 700, 90, {false, false});
}

// The empty name matches no table entry, so nobody is left out.
void choiceScene(cairo_t* cr, Area b) { choiceSceneWithout(cr, b, {}); }

// The name matters only in the last loop, after the final use of rnd. The background therefore
// stays the same whichever animal is left out, and the pictures can replace one another without
// the scenery jumping.
void choiceSceneWithout(cairo_t* cr, Area b, const std::string& awake) {
  Random rnd(31);
  sky(cr, b, 300);
  cloud(cr, 300, 120, 260);
  cloud(cr, 1650, 70, 220);
  sun(cr, 120, 100, 60, true);
  hills(cr, b.x0, b.x1, 280, b.y1, 40, 1.2, GRASS_FAR);
  hills(cr, b.x0, b.x1, 360, b.y1, 30, 2.6, GRASS);
  grassTufts(cr, rnd, b.x0, b.x1, 420, b.y1, 90, GRASS_NEAR);
  // the farmhouse whose chimney smokes at (884, 71)
  house(cr, 690, 330, 250, 170, rgb(0xFFE3B0), rgb(0xE8594A), 884);
  // the spider's tree, top right, its web among the branches
  tree(cr, 1740, 560, 330, 210, rgb(0x4FB044));
  // The branch follows the tree so that it lies over the crown, and the web follows the branch it
  // hangs from.
  line(cr, 1640, 210, 1300, 100, rgb(0xA86B3C), 22);
  spiderWeb(cr, 1354, 190, 95);
  // the woodpecker's tree, left
  tree(cr, 400, 620, 300, 150);
  // the fish's pond and the frog's pond
  pond(cr, 1163, 440, 120, 60);
  pond(cr, 912, 1010, 230, 80);
  lilyPad(cr, 912, 1020, 130, false);
  // the ladybug's big flower and leaf
  stemFlower(cr, 1620, 560, 200, 46, rgb(0xFF6F91));
  rotatedEllipse(cr, 1530, 450, 120, 55, -0.2, rgb(0x5DBB46));
  // the bee's hive, the dog's kennel, the caterpillar's leaf, the hamster's hay
  hive(cr, 1610, 800, 0.6);
  rug(cr, 1262, 880, 150, 36, rgb(0xFF8FA8));
  rotatedEllipse(cr, 600, 960, 140, 60, 0.1, rgb(0x6BC04A));
  haybale(cr, 1262, 690, 180);
  fence(cr, 440, 860, 640, 80);
  // Flowers keep to the strips left of 300 and right of 1660; the sleepers stand between 360 and
  // 1532, so no bloom is scattered among them.
  flowerMeadow(cr, rnd, b.x0, 300, 900, b.y1 - 20, 8, 18);
  flowerMeadow(cr, rnd, 1660, b.x1, 700, b.y1 - 20, 10, 18);
  // Sleepers come last, on top of the ponds, rug, leaves and hay they rest on.
  for (const Sleeper& s : CHOICE_SLEEPERS)
    if (awake != s.name) drawSleeper(cr, s);
}

// Draws at the same canvas coordinates as the map, so the result can be laid over it without an
// offset. "pigCow" draws two animals, and a name that is not in the table draws nothing.
void choiceSleeper(cairo_t* cr, const std::string& animal) {
  for (const Sleeper& s : CHOICE_SLEEPERS)
    if (animal == s.name) drawSleeper(cr, s);
}

void languageScene(cairo_t* cr, Area b) {
  Random rnd(41);
  skyGradient(cr, b.x0, b.y0, b.x1, b.y1, rgb(0x8FD8FF), rgb(0xFFF1C9));
  for (int i = 0; i < 8; ++i) cloud(cr, rnd.range(b.x0, b.x1), rnd.range(b.y0 + 60, b.y1 - 300), rnd.range(180, 300));
  hills(cr, b.x0, b.x1, 980, b.y1, 30, 0.4, GRASS);
  // hot-air balloons at both sides
  const Color balloonColors[] = {rgb(0xFF6F91), rgb(0xFFD23F), rgb(0x5AC8FA)};
  // Each row is x, y and radius, and row i takes colour i, so both arrays and the loop limit must
  // grow together.
  const double balloons[][3] = {{180, 380, 110}, {1760, 560, 120}, {1720, 160, 70}};
  for (int i = 0; i < 3; ++i) {
    const double x = balloons[i][0], y = balloons[i][1], r = balloons[i][2];
    // Ropes and basket come before the balloon, which then covers the upper rope ends.
    line(cr, x - r * 0.5, y + r * 0.7, x - r * 0.25, y + r * 1.35, INK, 4);
    line(cr, x + r * 0.5, y + r * 0.7, x + r * 0.25, y + r * 1.35, INK, 4);
    roundRectPath(cr, x - r * 0.3, y + r * 1.3, r * 0.6, r * 0.4, 8);
    fillOutline(cr, rgb(0xA86B3C), 5);
    cairo_new_path(cr);
    // The arc goes over the top from 0.8π to 2.2π, and straight lines close it in a point 1.3 r
    // below the centre, just where the basket begins. For the balloon at y 380 with r 110 that is
    // 523.
    cairo_arc(cr, x, y, r, M_PI * 0.8, M_PI * 2.2);
    cairo_line_to(cr, x, y + r * 1.3);
    cairo_close_path(cr);
    fillOutline(cr, balloonColors[i], 6);
    ellipse(cr, x, y, r * 0.4, r, lighter(balloonColors[i], 0.4), 4);
  }
}

void marketScene(cairo_t* cr, Area b) {
  Random rnd(51);
  skyGradient(cr, b.x0, b.y0, b.x1, b.y1, rgb(0x14204A), rgb(0x3B3F8C));
  stars(cr, rnd, b.x0, b.y0, b.x1, 800, 110);
  moon(cr, 1760, 150, 70);
  hills(cr, b.x0, b.x1, 900, b.y1, 40, 0.9, rgb(0x27406B));
  hills(cr, b.x0, b.x1, 990, b.y1, 30, 2.2, rgb(0x1E3357));
  for (int i = 0; i < 26; ++i) {
    const double x = rnd.range(b.x0, b.x1), y = rnd.range(820, 1060);
    // The faint wide disc goes first and the bright core on top, which makes each dot seem to
    // glow.
    circlePath(cr, x, y, 14);
    fill(cr, rgb(0xFFF27A, 0.18));
    circlePath(cr, x, y, 5);
    fill(cr, rgb(0xFFF6A8, 0.9));
  }
}

void nightSky(cairo_t* cr, Area b, bool moonLeft) {
  Random rnd(61);
  skyGradient(cr, b.x0, b.y0, b.x1, b.y1, rgb(0x17245A), rgb(0x4A5BA8));
  // Stars fill only the upper part, down to 756 when the area ends at 1080.
  stars(cr, rnd, b.x0, b.y0, b.x1, b.y1 * 0.7, 90);
  moon(cr, moonLeft ? 490 : 1060, 190, 90);
}

void daySky(cairo_t* cr, Area b) {
  Random rnd(71);
  skyGradient(cr, b.x0, b.y0, b.x1, b.y1, SKY_TOP, SKY_LOW);
  for (int i = 0; i < 5; ++i) cloud(cr, rnd.range(b.x0 + 100, b.x1 - 100), rnd.range(80, 420), rnd.range(220, 340));
}

// Paints no sky, so whatever lies behind the picture shows above the hills. The hive's cord begins
// at y 290 and crosses the branch, which passes x 1480 at about 307; moving the branch means
// moving the hive.
void beeMeadow(cairo_t* cr, Area b) {
  Random rnd(81);
  hills(cr, b.x0, b.x1, 720, b.y1, 50, 0.3, GRASS_FAR);
  tree(cr, 1620, 800, 360, 230, rgb(0x4FB044));
  line(cr, 1600, 320, 1420, 300, rgb(0xA86B3C), 24);
  hive(cr, 1480, 330);
  alarmClock(cr, 490, 380, 80, Hold::String);
  hills(cr, b.x0, b.x1, 840, b.y1, 40, 1.7, GRASS);
  grassTufts(cr, rnd, b.x0, b.x1, 900, b.y1, 60, GRASS_NEAR);
  for (double x : {140.0, 300.0, 520.0, 1250.0, 1800.0}) stemFlower(cr, x, 1000, rnd.range(160, 240), 38, rgb(0xFF6F91));
  flowerMeadow(cr, rnd, b.x0, b.x1, 930, b.y1 - 10, 30, 22);
}

void ladybugGarden(cairo_t* cr, Area b) {
  Random rnd(91);
  // b is in canvas coordinates: this picture hangs from design y 216.
  hills(cr, b.x0, b.x1, 520, b.y1, 50, 1.1, GRASS_FAR);
  tree(cr, 180, 760, 250, 170);
  hills(cr, b.x0, b.x1, 640, b.y1, 40, 2.4, GRASS);
  // the big leaf the ladybug sleeps on
  cairo_new_path(cr);
  // Two curves run from the left tip (700, 760) to the right tip (1240, 700) and back. The vein
  // below joins the same two points and the stalk ends near the left one, so the three shapes have
  // to move together.
  cairo_move_to(cr, 700, 760);
  cairo_curve_to(cr, 760, 520, 1160, 520, 1240, 700);
  cairo_curve_to(cr, 1160, 860, 800, 860, 700, 760);
  cairo_close_path(cr);
  fillOutline(cr, rgb(0x5DBB46), 6, rgb(0x3A8A2E));
  curve(cr, 700, 760, 880, 700, 1060, 690, 1240, 700, rgb(0x3A8A2E), 5);
  curve(cr, 640, 1080, 660, 900, 690, 820, 720, 770, rgb(0x3E9A35), 14);
  grassTufts(cr, rnd, b.x0, b.x1, 800, b.y1, 60, GRASS_NEAR);
  for (double x : {420.0, 1420.0, 1600.0, 1780.0}) stemFlower(cr, x, 980, rnd.range(170, 260), 40, rgb(0xFFD23F));
  signpost(cr, 460, 680, 400, true);
  alarmClock(cr, 1480, 340, 75, Hold::Post, 700);
  flowerMeadow(cr, rnd, b.x0, b.x1, 900, b.y1 - 10, 28, 22);
}

// Tree, branch, web, thread and clock repeat the numbers of the "spider" case in animalScene.
// Change them in both places, or these props jump when one picture replaces the other.
void spiderSunnyScene(cairo_t* cr, Area b) {
  Random rnd(101);
  countryside(cr, b, 640, rnd, false);
  tree(cr, 220, 900, 420, 240);
  line(cr, 300, 300, 1100, 330, rgb(0xA86B3C), 26);
  spiderWeb(cr, 970, 610, 250);
  // The thread bridges the gap between the branch, at about 325 here, and the top of the web at
  // 610 - 250 = 360.
  line(cr, 970, 330, 970, 360, rgb(0xFFFFFF, 0.9), 3);
  flowerMeadow(cr, rnd, b.x0, b.x1, 860, b.y1 - 10, 36, 22);
  alarmClock(cr, 500, 720, 75, Hold::Post, 880);
  for (int i = 0; i < 6; ++i) {
    starPath(cr, rnd.range(200, 1800), rnd.range(700, 900), 14, 6, 4);
    fill(cr, rgb(0xFFFFFF, 0.8));
  }
}

void animalScene(cairo_t* cr, const std::string& animal, Area b) {
  // The seed comes from the name, cut to its low 16 bits, so the animals' scenes need no seed
  // numbers of their own.
  Random rnd(std::hash<std::string>{}(animal) & 0xFFFF);
  if (animal == "cat") {
    // The 760 is the floor line; the doorway must be given the same value to stand on the floor.
    room(cr, b.x0, b.y0, b.x1, b.y1, 760, rgb(0xFFE0C2), rgb(0xFFC9A8), rgb(0xD9A066));
    doorway(cr, 290, 120, 260, 760);
    window(cr, 1330, 170, 270, 250, false);
    picture(cr, 760, 130, 240, 180, rgb(0xFFB347));
    rug(cr, 970, 880, 420, 110, rgb(0x6FB7FF));
    alarmClock(cr, 1460, 330, 70, Hold::Shelf);
  } else if (animal == "dog") {
    countryside(cr, b, 560, rnd, false);
    house(cr, 1560, 700, 320, 240, rgb(0xFFE3B0), rgb(0x5AA0E0));
    // The fence stops at 230 and resumes at 540, leaving room for the gateway with posts at 240
    // and 530.
    fence(cr, b.x0, 230, 690, 120);
    fence(cr, 540, 1500, 690, 120);
    gateway(cr, 240, 530, 690);
    tree(cr, 720, 560, 260, 150);
    shelf(cr, 576, 860, 186);  // a plank in the crown holds the bowl
    alarmClock(cr, 1480, 300, 80, Hold::Post, 690);
    grassTufts(cr, rnd, b.x0, b.x1, 760, b.y1, 60, GRASS_NEAR);
  } else if (animal == "fish") {
    skyGradient(cr, b.x0, b.y0, b.x1, b.y1, rgb(0x3FB6F2), rgb(0x1565A8));
    for (int i = 0; i < 6; ++i) {
      // Six slanting beams start 300 apart, from 200 to 1700. Each widens from 90 at the top to
      // 140 at y 1000, where the sand drawn afterwards hides its end.
      const double x = 200 + i * 300;
      const double p[] = {x, b.y0, x + 90, b.y0, x + 260, 1000, x + 120, 1000};
      polygonPath(cr, p, 4);
      fill(cr, rgb(0xFFFFFF, 0.07));
    }
    hills(cr, b.x0, b.x1, 950, b.y1, 25, 0.5, rgb(0xF2D79A));
    for (double x : {120.0, 200.0, 1750.0, 1830.0, 700.0}) seaweed(cr, x, 990, rnd.range(260, 420), rgb(0x4CC27A));
    rock(cr, 380, 990, 120, 70);
    rock(cr, 1560, 1000, 150, 80, rgb(0xB8A4C8));
    rock(cr, 1150, 1010, 90, 50);
    stoneArch(cr, 410, 990, 280, 320);
    foodTin(cr, 1550, 935, 190);
    for (double x : {400.0, 960.0, 1540.0}) alarmClock(cr, x, 300, 60, Hold::String);
    bubbles(cr, rnd, b.x0, b.x1, b.y0 + 40, 900, 30);
    for (int i = 0; i < 7; ++i) {
      starPath(cr, rnd.range(100, 1800), rnd.range(1010, 1070), 22, 10, 5);
      fillOutline(cr, rgb(0xFF8A65), 3);
    }
  } else if (animal == "frog") {
    sky(cr, b, 380);
    sun(cr, 1700, 130, 70, false);
    cloud(cr, 420, 140, 280);
    hills(cr, b.x0, b.x1, 400, b.y1, 40, 0.8, GRASS_FAR);
    for (double x : {140.0, 340.0, 1590.0, 1800.0}) tree(cr, x, 470, 120, 90, rgb(0x4FB044));
    // The water follows the hills and trees and covers them below 460, so trunks based at 470 seem
    // to rise from the far shore.
    fillRect(cr, b.x0, 460, b.x1, b.y1, rgb(0x5AB6E8));
    for (int i = 0; i < 14; ++i) {
      const double x = rnd.range(b.x0, b.x1), y = rnd.range(520, 1060);
      line(cr, x, y, x + rnd.range(40, 120), y, rgb(0xFFFFFF, 0.5), 5);
    }
    lilyPad(cr, 960, 800, 290, false);
    lilyPad(cr, 300, 900, 150, true);
    lilyPad(cr, 1620, 980, 170, true);
    lilyPad(cr, 1500, 560, 90, false);
    reeds(cr, 80, 640, 260);
    reeds(cr, 1860, 700, 280);
    signpost(cr, 470, 470, 230, true);
    alarmClock(cr, 1480, 320, 80, Hold::Post, 470);
  } else if (animal == "hamster") {
    room(cr, b.x0, b.y0, b.x1, b.y1, 720, rgb(0xFFF1B8), rgb(0xFFE08A), rgb(0xE9C58A));
    // The straw goes down before the furniture, which then stands on top of it.
    for (int i = 0; i < 400; ++i) {
      const double x = rnd.range(b.x0, b.x1), y = rnd.range(740, b.y1);
      line(cr, x, y, x + rnd.range(-18, 18), y + rnd.range(-8, 8), rgb(0xC9A060), 4);
    }
    doorway(cr, 280, 140, 260, 720);
    window(cr, 1480, 150, 240, 200, false);
    // a bowl of seeds and a little hut in the corners
    house(cr, 1700, 700, 180, 110, rgb(0xC98A52), rgb(0xE8594A));
    shelf(cr, 1190, 1430, 610);  // the brush lies ready above it
    alarmClock(cr, 1530, 210, 60, Hold::Shelf);
  } else if (animal == "mouse") {
    room(cr, b.x0, b.y0, b.x1, b.y1, 760, rgb(0xD7E8FF), rgb(0xBCD6FF), rgb(0xC98A52));
    mouseHole(cr, 410, 760, 240);
    mouseHole(cr, 970, 760, 300);
    window(cr, 1380, 160, 260, 230, false);
    picture(cr, 620, 150, 220, 170, rgb(0xFF8FA8));
    rug(cr, 960, 900, 420, 100, rgb(0xFFB347));
    alarmClock(cr, 1490, 310, 70, Hold::Shelf);
  } else if (animal == "pecker") {
    sky(cr, b, 500);
    for (double x : {120.0, 400.0, 1500.0, 1800.0}) tree(cr, x, 760, 260, 170, rgb(0x3FA04A));
    hills(cr, b.x0, b.x1, 820, b.y1, 30, 1.4, GRASS);
    grassTufts(cr, rnd, b.x0, b.x1, 860, b.y1, 60, GRASS_NEAR);
    // the tall trunk the woodpecker holds on to
    cairo_new_path(cr);
    // The trunk narrows from 240 at its foot to 160 at the top, and it ends at b.y0 so that it
    // leaves the picture however high the area reaches.
    cairo_move_to(cr, 860, 960);
    cairo_curve_to(cr, 890, 700, 880, 300, 900, b.y0);
    cairo_line_to(cr, 1060, b.y0);
    cairo_curve_to(cr, 1080, 300, 1070, 700, 1100, 960);
    cairo_close_path(cr);
    fillOutline(cr, rgb(0xA86B3C), 7);
    // The bark marks repeat every 130; the sixth ends at 300 + 650 = 950, just inside the trunk's
    // foot at 960.
    for (int i = 0; i < 6; ++i) curve(cr, 910, 200 + i * 130, 940, 240 + i * 130, 930, 270 + i * 130, 950, 300 + i * 130,
                                      rgb(0x7E4E2A), 5);
    ellipse(cr, 1020, 760, 26, 36, rgb(0x4A2E1A), 5);
    for (int i = 0; i < 5; ++i) circle(cr, rnd.range(120, 500), rnd.range(300, 600), 18, rgb(0xE83A2F), 4);
    signpost(cr, 430, 850, 520, true);
    alarmClock(cr, 1500, 280, 70, Hold::Shelf);
  } else if (animal == "pigCow") {
    countryside(cr, b, 520, rnd, false);
    barn(cr, 300, 700, 420, 380);
    fence(cr, 520, b.x1, 720, 120);
    ellipse(cr, 1180, 800, 240, 60, rgb(0x9B6A43), 5);
    ellipse(cr, 1180, 790, 200, 40, rgb(0xB98458), 0);
    haybale(cr, 1800, 900, 200);
    signpost(cr, 1560, 760, 300, false);
    alarmClock(cr, 1520, 250, 70, Hold::Post, 720);
  } else if (animal == "rabbit") {
    countryside(cr, b, 540, rnd, false);
    fence(cr, b.x0, 240, 660, 120);
    fence(cr, 600, b.x1, 660, 120);
    signpost(cr, 430, 680, 300, true);
    // The dark soil comes after the signpost and covers its foot, so the post seems to be stuck in
    // the ground.
    ellipse(cr, 430, 690, 150, 40, rgb(0x7A5232), 5);
    carrotRow(cr, 160, 560, 980);
    bush(cr, 1700, 760, 260);
    alarmClock(cr, 1500, 300, 75, Hold::Post, 660);
    flowerMeadow(cr, rnd, 700, b.x1, 900, b.y1 - 10, 20, 20);
  } else if (animal == "sheep") {
    countryside(cr, b, 520, rnd, false);
    fence(cr, 620, b.x1, 680, 120);
    gateway(cr, 270, 580, 680);
    haybale(cr, 1760, 860, 220);
    alarmClock(cr, 1520, 250, 70, Hold::Post, 680);
    tree(cr, 120, 700, 220, 150);
    flowerMeadow(cr, rnd, b.x0, b.x1, 880, b.y1 - 10, 30, 20);
  } else if (animal == "spider") {
    // The gradient may stop at 900 because the hills cover everything from well above that line.
    skyGradient(cr, b.x0, b.y0, b.x1, 900, rgb(0x7C8CA8), rgb(0xC9D3E0));
    hills(cr, b.x0, b.x1, 640, b.y1, 50, 0.7, rgb(0x8DBA6A));
    hills(cr, b.x0, b.x1, 760, b.y1, 45, 2.1, rgb(0x7AB45A));
    grassTufts(cr, rnd, b.x0, b.x1, 840, b.y1, 60, rgb(0x5E9E45));
    tree(cr, 220, 900, 420, 240, rgb(0x4E9A44));
    line(cr, 300, 300, 1100, 330, rgb(0x96603A), 26);
    spiderWeb(cr, 970, 610, 250);
    line(cr, 970, 330, 970, 360, rgb(0xFFFFFF, 0.9), 3);
    for (int i = 0; i < 20; ++i) {
      const double x = rnd.range(b.x0, b.x1), y = rnd.range(860, b.y1);
      ellipse(cr, x, y, 14, 8, rgb(0x9FC8E8, 0.8), 0);
    }
    alarmClock(cr, 500, 720, 75, Hold::Post, 880);
  } else if (animal == "butterfly") {
    countryside(cr, b, 560, rnd, false);
    cairo_new_path(cr);
    // The path widens from 80 at y 640 to 400 at b.y1, so it always runs out through the bottom
    // edge.
    cairo_move_to(cr, 860, 640);
    cairo_curve_to(cr, 760, 800, 1200, 900, 1000, b.y1);
    cairo_line_to(cr, 1400, b.y1);
    cairo_curve_to(cr, 1500, 900, 1000, 800, 940, 640);
    cairo_close_path(cr);
    fillOutline(cr, rgb(0xF2D79A), 5, rgb(0xD9B870));
    for (double x : {150.0, 1800.0}) bush(cr, x, 760, 300);
    for (double x : {240.0, 1700.0, 1820.0}) stemFlower(cr, x, 1000, rnd.range(180, 260), 44, rgb(0xFF6F91));
    flowerMeadow(cr, rnd, b.x0, b.x1, 820, b.y1 - 10, 30, 22);
    alarmClock(cr, 1440, 270, 80, Hold::Post, 720);
  } else {
    // A name without a case of its own still gets a full picture, with the sun at its default
    // place.
    countryside(cr, b, 560, rnd);
  }
}

}  // namespace art
