// contactsheet: one PNG showing every generated picture as a labelled thumbnail, folder by
// folder, then one middle frame of every animation bundle timeline over its folder's backdrop.
// Made on request (the build target contact_sheet), for looking at the art as a whole.
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "SheetSources.h"
#include "common/GeneratorArgs.h"

namespace fs = std::filesystem;
using namespace sheet;

namespace {

// A cell is larger than its thumbnail: 16 units are left between columns, and 40 below each
// picture for its name and size lines.
constexpr int COLUMNS = 12, CELL_W = 240, CELL_H = 200, THUMB_W = 224, THUMB_H = 160;
constexpr int FRAME_COLUMNS = 6, FRAME_W = 480, FRAME_H = 300;
constexpr int HEADING = 56, MARGIN = 24;

// y is the text's baseline, not its top, which is why callers add an offset to the top of their
// line.
void label(cairo_t* cr, const std::string& text, double x, double y, double size, double maxWidth) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  std::string shown = text;
  cairo_text_extents_t e;
  cairo_text_extents(cr, shown.c_str(), &e);
  // Each pass cuts four characters and adds three dots, so the text shrinks by one: "butterfly"
  // becomes "butte...", then "butt...". It stops at four characters even if that is still too
  // wide.
  while (e.x_advance > maxWidth && shown.size() > 4) {
    shown = shown.substr(0, shown.size() - 4) + "...";
    cairo_text_extents(cr, shown.c_str(), &e);
  }
  cairo_move_to(cr, x, y);
  cairo_set_source_rgb(cr, 0.15, 0.15, 0.2);
  cairo_show_text(cr, shown.c_str());
}

// The pattern shows through wherever a picture is transparent.
void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  // Tiles are 12 wide and may overrun the box: a height of 160 needs 14 rows, which reach 168. The
  // clip cuts the rest off.
  cairo_clip(cr);
  for (int j = 0; j * 12 < h; ++j) {
    for (int i = 0; i * 12 < w; ++i) {
      const double shade = ((i + j) % 2) ? 0.82 : 0.92;
      cairo_set_source_rgb(cr, shade, shade, shade);
      cairo_rectangle(cr, x + i * 12, y + j * 12, 12, 12);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

// Draws the picture fitted into the box, centred.
void fitted(cairo_t* cr, cairo_surface_t* s, int w, int h, double x, double y, double boxW, double boxH) {
  // The smaller ratio keeps the whole picture inside the box. 1920 x 1080 in 224 x 160 gives about
  // 0.117, so it is drawn 224 x 126 with 17 free above and below. Small pictures are enlarged the
  // same way.
  const double k = std::min(boxW / w, boxH / h);
  cairo_save(cr);
  cairo_translate(cr, x + (boxW - w * k) / 2, y + (boxH - h * k) / 2);
  cairo_scale(cr, k, k);
  cairo_set_source_surface(cr, s, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace

int main(int argc, char** argv) {
  std::string app, out;
  generator::GeneratorArgs args("contactsheet", "usage: contactsheet --app <installed app folder> --out <png>\n");
  args.value("--app", app).value("--out", out);
  if (!args.parse(argc, argv)) return args.usageError(args.error());
  if (app.empty() || out.empty()) return args.usageError("--app and --out are required");
  const Source source = readTree(app);

  // Lay out: a heading per folder, then rows of thumbnails; bundles after the pictures.
  std::map<std::string, std::vector<const Thumb*>> byFolder, framesByFolder;
  // The maps hold pointers into the vectors of source, which must stay alive and unchanged until
  // the page is drawn. Each folder's thumbnails keep the order in which they were read.
  for (const Thumb& t : source.pictures) byFolder[t.folder].push_back(&t);
  for (const Thumb& t : source.frames) framesByFolder[t.folder].push_back(&t);
  // The frames need more room than the pictures, 6 * 496 = 2976 against 2880, so with both margins
  // the page is 3024 wide.
  const int width = std::max(COLUMNS * CELL_W, FRAME_COLUMNS * (FRAME_W + 16)) + 2 * MARGIN;
  // The height is added up before drawing because the image needs its size at creation. Each term
  // matches a step by which y moves down below; change one and the other must follow, or the end
  // of the sheet is cut off or left blank.
  int height = MARGIN + HEADING;
  // The division rounds up to whole rows: 13 pictures in 12 columns take 2 rows, 400 high.
  for (const auto& [folder, thumbs] : byFolder) height += HEADING + ((thumbs.size() + COLUMNS - 1) / COLUMNS) * CELL_H;
  height += HEADING;
  if (framesByFolder.empty()) height += HEADING;
  for (const auto& [folder, frames] : framesByFolder) {
    height += HEADING + ((frames.size() + FRAME_COLUMNS - 1) / FRAME_COLUMNS) * (FRAME_H + 40);
  }
  height += MARGIN + static_cast<int>(source.problems.size()) * 22;

  cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(page);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  int y = MARGIN;
  label(cr, "Pictures: " + std::to_string(source.pictures.size()) + "   Bundle timelines: " +
                std::to_string(source.frames.size()),
        MARGIN, y + 36, 34, width);
  y += HEADING;

  std::map<std::string, const Thumb*> backdrops;  // what a bundle frame is drawn over
  for (const auto& [folder, thumbs] : byFolder) {
    label(cr, folder + "/assets  (" + std::to_string(thumbs.size()) + ")", MARGIN, y + 40, 28, width);
    y += HEADING;
    int i = 0;
    for (const Thumb* t : thumbs) {
      // The index gives column and row: picture 13, counted from 0, sits in column 1 of row 1.
      const double x = MARGIN + (i % COLUMNS) * CELL_W, ty = y + (i / COLUMNS) * CELL_H;
      checkerboard(cr, x, ty, THUMB_W, THUMB_H);
      fitted(cr, t->surface.get(), t->width, t->height, x, ty, THUMB_W, THUMB_H);
      label(cr, t->name, x, ty + THUMB_H + 16, 14, THUMB_W);
      label(cr, std::to_string(t->width) + " x " + std::to_string(t->height), x, ty + THUMB_H + 32, 12, THUMB_W);
      // The first picture at least as large as the design canvas becomes the folder's backdrop;
      // later ones are ignored.
      if (t->width >= 1920 && t->height >= 1080 && !backdrops.count(folder)) backdrops[folder] = t;
      ++i;
    }
    y += ((thumbs.size() + COLUMNS - 1) / COLUMNS) * CELL_H;
  }

  label(cr, "Animation bundles (middle frame of each timeline)", MARGIN, y + 40, 30, width);
  y += HEADING;
  if (framesByFolder.empty()) {
    label(cr, "none found under androidAssets/*/bundle/", MARGIN, y + 36, 22, width);
    y += HEADING;
  }
  for (const auto& [folder, frames] : framesByFolder) {
    label(cr, folder + "/bundle  (" + std::to_string(frames.size()) + ")", MARGIN, y + 40, 28, width);
    y += HEADING;
    int i = 0;
    for (const Thumb* t : frames) {
      const double x = MARGIN + (i % FRAME_COLUMNS) * (FRAME_W + 16), ty = y + (i / FRAME_COLUMNS) * (FRAME_H + 40);
      checkerboard(cr, x, ty, FRAME_W, FRAME_H);
      const auto back = backdrops.find(folder);
      // Passing the design size gives the backdrop the same scale and offset as the frame drawn
      // over it, 0.25 with 15 free above and below, so positions match. A folder without a
      // backdrop shows the checkerboard.
      if (back != backdrops.end()) fitted(cr, back->second->surface.get(), 1920, 1080, x, ty, FRAME_W, FRAME_H);
      fitted(cr, t->surface.get(), t->width, t->height, x, ty, FRAME_W, FRAME_H);
      label(cr, t->name, x, ty + FRAME_H + 20, 16, FRAME_W);
      ++i;
    }
    y += ((frames.size() + FRAME_COLUMNS - 1) / FRAME_COLUMNS) * (FRAME_H + 40);
  }
  for (const std::string& p : source.problems) {
    label(cr, "problem: " + p, MARGIN, y + 20, 16, width);
    y += 22;
  }
  cairo_destroy(cr);
  // Cairo keeps an earlier error in the surface, so a page image that could not be created is also
  // reported here.
  const cairo_status_t status = cairo_surface_write_to_png(page, out.c_str());
  cairo_surface_destroy(page);
  if (status != CAIRO_STATUS_SUCCESS) {
    return args.fail(out + ": " + cairo_status_to_string(status));
  }
  // Problems found while reading are counted and drawn on the sheet, but do not change the exit
  // status.
  std::printf("contactsheet: %zu pictures, %zu bundle frames, %zu problems -> %s\n", source.pictures.size(),
              source.frames.size(), source.problems.size(), out.c_str());
  return 0;
}
