#pragma once
// A puppet: a few flat parts (body, head, eyes, limbs ...) in a small hierarchy, drawn once
// into a bundle's atlas and posed per frame. A pose drives a handful of channels (head tilt,
// leg swings, tail, ears, wings, a glance, eyes shut, mouth open); each part follows the
// channel of its joint, so every clip is a sequence of poses, never a new drawing.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "AtlasBuilder.h"
#include "TimelineWriter.h"

namespace bundlegen {

enum class Joint { Fixed, Head, LegA, LegB, Tail, Ears, Wings, Look };
enum class Show { Always, EyesOpen, EyesClosed, MouthShut, MouthOpen };

struct PartSpec {
  std::string name;
  double width = 0, height = 0;  // the box it is painted in, unit pixels
  double pivotX = 0, pivotY = 0;  // in the box
  std::string parent;             // "" for the puppet's origin
  double attachX = 0, attachY = 0;  // where the pivot sits in the parent's frame
  Joint joint = Joint::Fixed;
  double jointScale = 1;  // channel multiplier: -1 mirrors a limb; for Look the range in pixels
  Show show = Show::Always;
  AtlasBuilder::Painter paint;  // paints in box coordinates
};

// Parts in draw order, bottom first (a part may lie below its parent). Unit pixels; the
// origin is where the puppet stands.
struct PuppetSpec {
  std::string name;
  std::vector<PartSpec> parts;

  PuppetSpec& add(PartSpec part) {
    parts.push_back(std::move(part));
    return *this;
  }
};

struct Pose {
  double x = 0, y = 0;  // where the origin lands, design pixels
  double scale = 1;
  bool flip = false;  // mirrored: faces the other way
  double rotation = 0;  // degrees clockwise, about the origin
  double stretchX = 1, stretchY = 1;  // squash and stretch about the origin
  double head = 0, headX = 0, headY = 0;  // head tilt (degrees) and shift (unit pixels)
  double legA = 0, legB = 0, tail = 0, ears = 0, wings = 0;  // degrees
  double look = 0;  // -1 … 1: the pupils' glance
  bool eyesClosed = false;
  bool mouthOpen = false;
  double alpha = 1;
};

struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
  double width() const { return right - left; }
  double height() const { return bottom - top; }
  double centerX() const { return (left + right) / 2; }
  double centerY() const { return (top + bottom) / 2; }
};

// The box every part covers at rest, unit pixels about the origin.
Box restBox(const PuppetSpec& spec);

class Puppet {
 public:
  // Paints the parts at `scale` into the atlas as regions "<prefix>_<part>".
  Puppet(const PuppetSpec& spec, double scale, AtlasBuilder& atlas, const std::string& prefix);

  void draw(TimelineWriter& out, const Pose& pose) const;
  // The furthest any part reaches from the origin at rest, design pixels at pose scale 1.
  double reach() const { return m_reach; }
  double scale() const { return m_scale; }
  // Where a part's pivot rests relative to the origin, design pixels at pose scale 1, not
  // mirrored ({0, 0} for a name the puppet lacks).
  std::pair<double, double> anchor(const std::string& part) const;
  // The rest box of every part, design pixels about the origin, not mirrored.
  const Box& box() const { return m_box; }

 private:
  struct Baked {
    std::string region;
    double pivotX, pivotY;  // region pixels
    int parent;
    double attachX, attachY;  // design pixels
    Joint joint;
    double jointScale;
    Show show;
  };
  std::vector<Baked> m_parts;
  std::vector<std::pair<std::string, std::pair<double, double>>> m_anchors;
  Box m_box;
  double m_scale;
  double m_reach = 0;
};

}  // namespace bundlegen
