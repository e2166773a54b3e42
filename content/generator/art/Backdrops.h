#pragma once
// The illustrated scenes behind the screens. Each draws in design-canvas coordinates (the
// 1920 × 1080 canvas from (0, 0)) and fills the whole area b, which may reach beyond the
// canvas where a picture is larger than the canvas; the caller moves the origin so that the
// canvas lands where the layout places it.
#include <cairo.h>

#include <string>

namespace art {

struct Area {
  double x0, y0, x1, y1;
};

inline constexpr Area CANVAS{0, 0, 1920, 1080};

void preloaderScene(cairo_t* cr, Area b);
void mainMenuScene(cairo_t* cr, Area b);
// The choice map, every animal asleep at its place ("choiceAnimalsBG").
void choiceScene(cairo_t* cr, Area b);
// The same map without the sleeper of one animal (a name of the choice data: "pigCow" is the cow
// and the pig, "butterfly" the caterpillar), and that sleeper alone with its snore, as the map
// draws it. The choice bundle lays the first under each awake loop so the sleeper never shows.
void choiceSceneWithout(cairo_t* cr, Area b, const std::string& awake);
void choiceSleeper(cairo_t* cr, const std::string& animal);
void languageScene(cairo_t* cr, Area b);
void marketScene(cairo_t* cr, Area b);

// The scene picture of an animal's location ("catScreenBG" and the like).
void animalScene(cairo_t* cr, const std::string& animal, Area b);
// The spider's scene once every cloud has turned into sun.
void spiderSunnyScene(cairo_t* cr, Area b);
// The bee's and the ladybug's skies: night while the animal sleeps, day once it is awake.
void nightSky(cairo_t* cr, Area b, bool moonLeft);
void daySky(cairo_t* cr, Area b);
// The bee's and the ladybug's foreground scene, transparent where the sky shows through.
void beeMeadow(cairo_t* cr, Area b);
void ladybugGarden(cairo_t* cr, Area b);

}  // namespace art
