#pragma once
// The controls and small props: buttons in their normal and pressed looks, the check box,
// the message panel, the loading screen's toy mouse, and the still images of the scenes.
// Each draws on a picture of the given size from (0, 0).
#include <cairo.h>

namespace art {

void backButton(cairo_t* cr, int w, int h, bool pressed);
void closeButton(cairo_t* cr, int w, int h, bool pressed);
void checkBox(cairo_t* cr, int w, int h, bool ticked);
void messagePanel(cairo_t* cr, int w, int h);
void playButton(cairo_t* cr, int w, int h, bool pressed);
void ovalButton(cairo_t* cr, int w, int h, bool pressed);
void settingsButton(cairo_t* cr, int w, int h, bool pressed);
void thanksButton(cairo_t* cr, int w, int h, bool pressed);
void skipButton(cairo_t* cr, int w, int h);
// The plain wide button of the rate dialog; its label is the game's text.
void dialogButton(cairo_t* cr, int w, int h, bool pressed);
// The wind-up toy mouse of the transition overlay; its key turns on top (loadingMouseKey).
void loadingMouse(cairo_t* cr, int w, int h);
void waterCap(cairo_t* cr, int w, int h);

}  // namespace art
