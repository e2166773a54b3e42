/*
 * Lists the pictures to generate, each with its folder, name, size, storage and a function that
 * paints it. Nothing is painted while the list is built: the functions run later, so they hold
 * copies of what they need. Small helpers turn a drawing routine into entries, and catalog calls
 * them group by group. Backdrops pass through one helper that moves the origin, so scenes can keep
 * using canvas coordinates whatever the picture's size.
 */
#include "Catalog.h"

#include <algorithm>
#include <cstdio>

#include "Backdrops.h"
#include "Characters.h"
#include "Flags.h"
#include "Logos.h"
#include "Paint.h"
#include "Sequences.h"
#include "Ui.h"

namespace art {
namespace {

using Draw = std::function<void(cairo_t*)>;
using Scene = std::function<void(cairo_t*, Area)>;

// Pictures made here are marked as not opaque; only the backdrop helpers can set that flag.
Picture still(const std::string& folder, const std::string& name, int w, int h, Storage storage, Draw draw) {
  return {folder, name, w, h, false, storage, std::move(draw)};
}

// A backdrop whose top-left corner stands at canvas point (left, top): the scene is drawn in
// canvas coordinates over the whole picture.
Picture backdrop(const std::string& folder, const std::string& name, int w, int h, double left, double top,
                 bool opaque, Scene scene) {
  // Copies are captured because the parameters are gone by the time the function runs. For the
  // picture of 1920 × 864 at (0, 216), canvas point (0, 216) lands on pixel (0, 0) and the scene
  // receives the area from y 216 to 1080.
  return {folder, name, w, h, opaque, Storage::Loose, [=](cairo_t* cr) {
            cairo_translate(cr, -left, -top);
            scene(cr, Area{left, top, left + w, top + h});
          }};
}

// A picture centred on the canvas that is exactly the canvas.
Picture canvasBackdrop(const std::string& folder, const std::string& name, Scene scene) {
  return backdrop(folder, name, 1920, 1080, 0, 0, true, std::move(scene));
}

// A picture whose centre the layout puts at canvas point (cx, cy): the smallest size that
// still covers the whole canvas from there.
Picture offCentreBackdrop(const std::string& folder, const std::string& name, double cx, double cy, Scene scene) {
  // Twice the longer distance to a canvas edge, plus 3 units of margin on each side. A centre at
  // (943, 335) gives 2 × (977 + 3) = 1960 by 2 × (745 + 3) = 1496, and the top-left corner then
  // stands at (-37, -413).
  const int w = 2 * static_cast<int>(std::max(cx, 1920 - cx) + 3);
  const int h = 2 * static_cast<int>(std::max(cy, 1080 - cy) + 3);
  return backdrop(folder, name, w, h, cx - w / 2.0, cy - h / 2.0, true, std::move(scene));
}

// Both states share one size and one routine, which learns from its last argument whether to draw
// the pressed look.
void addPair(std::vector<Picture>& out, const std::string& folder, const std::string& name, int w, int h,
             void (*draw)(cairo_t*, int, int, bool)) {
  out.push_back(still(folder, name, w, h, Storage::Atlas, [=](cairo_t* cr) { draw(cr, w, h, false); }));
  out.push_back(still(folder, name + "_pressed", w, h, Storage::Atlas, [=](cairo_t* cr) { draw(cr, w, h, true); }));
}

void addSequence(std::vector<Picture>& out, const std::string& folder, const std::string& prefix, int frames, int w,
                 int h, std::function<void(cairo_t*, int)> draw) {
  for (int f = 0; f < frames; ++f) {
    // Each entry keeps its own copy of f and of draw; a reference would point at a loop variable
    // that no longer exists.
    out.push_back(still(folder, frameName(prefix, f), w, h, Storage::Atlas, [=](cairo_t* cr) { draw(cr, f); }));
  }
}

// dx and dy shift the animal from the middle of the picture: 10 and 10 in a 300 × 260 picture put
// it at (160, 140).
Picture portrait(const std::string& folder, const std::string& name, int w, int h, Storage storage, Animal animal,
                 double size, double dx = 0, double dy = 0, bool mirror = false) {
  return still(folder, name, w, h, storage,
               [=](cairo_t* cr) { drawAnimal(cr, animal, w / 2.0 + dx, h / 2.0 + dy, size, {false, mirror}); });
}

}  // namespace

// Frame 7 of "smoke" becomes "smoke_0007". The leading zeros make sorting by name follow the frame
// order, up to frame 9999.
std::string frameName(const std::string& prefix, int frame) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%04d", frame);
  return prefix + "_" + digits;
}

// Atlas::write appends the page number to its base name, so "base" leads to base_atlas0.png.
std::string atlasBaseName(const std::string& folder) { return folder + "_atlas"; }

std::vector<Picture> catalog() {
  std::vector<Picture> out;

  // Base set: loaded once at start-up and used by every screen.
  addPair(out, "base", "back_btn", 150, 150, backButton);
  addPair(out, "base", "close_btn", 130, 130, closeButton);
  addPair(out, "base", "check_box", 170, 170, checkBox);
  addPair(out, "base", "dialog_btn", 600, 110, dialogButton);
  // The size appears twice, for the picture and for the routine that fills it; the two must agree,
  // here and in the similar entries below.
  out.push_back(still("base", "message_panel", 860, 740, Storage::Atlas, [](cairo_t* cr) { messagePanel(cr, 860, 740); }));
  out.push_back(still("base", "loadingMouse", 420, 260, Storage::Atlas, [](cairo_t* cr) { loadingMouse(cr, 420, 260); }));
  addSequence(out, "base", "loadingMouseKey", KEY_FRAMES, 140, 180, [](cairo_t* cr, int f) { keyFrame(cr, 140, 180, f); });
  addSequence(out, "base", "helpParticles", SPARKLE_FRAMES, 512, 512,
              [](cairo_t* cr, int f) { sparkleFrame(cr, 512, 512, f); });

  // First loading screen and the logos, one per selectable language (single files).
  out.push_back(canvasBackdrop("preloader", "preloaderBG", preloaderScene));
  // The function captures code by value, since the loop's reference ends with each pass.
  for (const std::string& code : languageCodes()) {
    out.push_back(still("logo", "logo_" + code, 900, 230, Storage::Loose, [code](cairo_t* cr) { logo(cr, 900, 230, code); }));
  }

  // Main menu.
  out.push_back(canvasBackdrop("mainMenu", "mainMenuBG", mainMenuScene));
  addPair(out, "mainMenu", "play_btn", 560, 210, playButton);
  addPair(out, "mainMenu", "btn_oval", 440, 150, ovalButton);
  addPair(out, "mainMenu", "settings_btn", 150, 150, settingsButton);
  addPair(out, "mainMenu", "thanks_btn", 400, 110, thanksButton);

  // Intro movie: its one picture of its own.
  out.push_back(still("introMovie", "skip_btn", 320, 110, Storage::Loose, [](cairo_t* cr) { skipButton(cr, 320, 110); }));

  // Choice of animals: the map with every animal asleep, and the chimney smoke.
  out.push_back(canvasBackdrop("choiceMenu", "choiceAnimalsBG", choiceScene));
  addSequence(out, "choiceMenu", "smoke", SMOKE_FRAMES, 220, 160, [](cairo_t* cr, int f) { smokeFrame(cr, 220, 160, f); });

  // Language screen: the background and a plain and a ticked flag per language.
  out.push_back(canvasBackdrop("languageMenu", "languageMenuBG", languageScene));
  for (const std::string& code : languageCodes()) {
    for (bool active : {false, true}) {
      out.push_back(still("languageMenu", "btn_" + code + (active ? "_active" : ""), 290, 280, Storage::Atlas,
                          [code, active](cairo_t* cr) { flagButton(cr, 290, 280, code, active); }));
    }
  }

  // Credits screen.
  out.push_back(portrait("specialThanks", "special_bee", 300, 260, Storage::Atlas, Animal::Bee, 240, 10, 10));
  out.push_back(portrait("specialThanks", "special_dragonfly", 340, 260, Storage::Atlas, Animal::Dragonfly, 260, -20, 0, true));

  // The background that the settings, final and credits screens share.
  Picture market = canvasBackdrop("common", "marketBG", marketScene);
  // JPEG has no alpha channel, which suits this picture because canvasBackdrop marks it opaque.
  market.storage = Storage::Jpeg;
  out.push_back(market);

  // The animals' locations.
  for (const char* animal : {"butterfly", "cat", "dog", "fish", "frog", "pecker", "pigCow", "rabbit", "sheep"}) {
    // The name serves as folder, as the start of the picture's name and as the key for
    // animalScene; a name unknown there would get the plain countryside.
    const std::string a = animal;
    out.push_back(canvasBackdrop(a, a + "ScreenBG", [a](cairo_t* cr, Area b) { animalScene(cr, a, b); }));
  }
  out.push_back(offCentreBackdrop("mouse", "mouseScreenBG", 943, 335,
                                  [](cairo_t* cr, Area b) { animalScene(cr, "mouse", b); }));
  out.push_back(offCentreBackdrop("hamster", "hamsterScreenBG", 1241, 222,
                                  [](cairo_t* cr, Area b) { animalScene(cr, "hamster", b); }));
  out.push_back(canvasBackdrop("spider", "spiderScreenBG", [](cairo_t* cr, Area b) { animalScene(cr, "spider", b); }));
  out.push_back(canvasBackdrop("spider", "spiderSecondScreenBG", spiderSunnyScene));
  out.push_back(canvasBackdrop("bee", "beeBG", [](cairo_t* cr, Area b) { nightSky(cr, b, false); }));
  out.push_back(canvasBackdrop("bee", "beeSecondBG", daySky));
  // Not opaque, unlike the night and day skies above: the meadow leaves the sky area unpainted so
  // that either can show through.
  out.push_back(backdrop("bee", "beeScreenBG", 1920, 1080, 0, 0, false, beeMeadow));
  out.push_back(canvasBackdrop("ladybug", "ladybugBG", [](cairo_t* cr, Area b) { nightSky(cr, b, true); }));
  out.push_back(canvasBackdrop("ladybug", "ladybugSecondBG", daySky));
  // The picture starts at 216 and is 864 high, so its lower edge meets the canvas bottom at 1080.
  out.push_back(backdrop("ladybug", "ladybugScreenBG", 1920, 864, 0, 216, false, ladybugGarden));
  out.push_back(still("butterfly", "waterCap", 150, 100, Storage::Loose, [](cairo_t* cr) { waterCap(cr, 150, 100); }));
  out.push_back(portrait("cat", "mouseImg", 170, 130, Storage::Loose, Animal::Mouse, 130, 0, 0));
  for (int kind = 1; kind <= 3; ++kind) {
    // The kind becomes part of the prefix, so frame 0 of kind 2 is named flower02_0000.
    addSequence(out, "dog", "flower0" + std::to_string(kind), FLOWER_FRAMES, 130, 180,
                [kind](cairo_t* cr, int f) { flowerFrame(cr, 130, 180, kind, f); });
  }
  return out;
}

}  // namespace art
