/*
 * Turns a spec of parts into atlas regions and a baked skeleton, then turns poses into timeline
 * rows. Construction resolves parent names to indices, finds where the pivots rest and stores
 * lengths already multiplied by the scale. Drawing composes a transform per part down the
 * hierarchy and emits rows in spec order. Unknown parents and cycles throw during construction, so
 * drawing recurses without checking for them.
 */
#include "Puppet.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <functional>
#include <stdexcept>

namespace bundlegen {
namespace {

constexpr int kMargin = 3;  // region pixels around a part's box, for its outline

struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx, y' = b x + d y + ty

  // The result applies local first and this second, so a chain reads from the outermost frame
  // inwards.
  Affine then(const Affine& local) const {  // this * local
    return {a * local.a + c * local.b, b * local.a + d * local.b, a * local.c + c * local.d,
            b * local.c + d * local.d, a * local.tx + c * local.ty + tx, b * local.tx + d * local.ty + ty};
  }
  static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Affine rotate(double degrees) {
    const double r = degrees * std::numbers::pi / 180, cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
  static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
};

double channel(const Pose& pose, Joint joint) {
  switch (joint) {
    case Joint::Head: return pose.head;
    case Joint::LegA: return pose.legA;
    case Joint::LegB: return pose.legB;
    case Joint::Tail: return pose.tail;
    case Joint::Ears: return pose.ears;
    case Joint::Wings: return pose.wings;
    // Fixed and Look get a zero angle; Look is a shift, which draw handles itself.
    default: return 0;
  }
}

bool visible(Show show, const Pose& pose) {
  switch (show) {
    case Show::EyesOpen: return !pose.eyesClosed;
    case Show::EyesClosed: return pose.eyesClosed;
    case Show::MouthShut: return !pose.mouthOpen;
    case Show::MouthOpen: return pose.mouthOpen;
    default: return true;
  }
}

}  // namespace

namespace {

std::vector<int> parentsOf(const PuppetSpec& spec) {
  std::vector<int> parents;
  for (const PartSpec& p : spec.parts) {
    int parent = -1;
    // The search covers the whole list because a parent may be listed after its child; if names
    // repeat, the last match wins.
    for (std::size_t i = 0; i < spec.parts.size() && !p.parent.empty(); ++i)
      if (spec.parts[i].name == p.parent) parent = static_cast<int>(i);
    if (!p.parent.empty() && parent < 0) throw std::logic_error(spec.name + ": no parent " + p.parent);
    parents.push_back(parent);
  }
  return parents;
}

// Each part's pivot at rest, unit pixels about the origin.
std::vector<std::pair<double, double>> restOrigins(const PuppetSpec& spec, const std::vector<int>& parents) {
  std::vector<std::pair<double, double>> origins(spec.parts.size());
  std::vector<bool> done(spec.parts.size(), false);
  std::function<void(int, int)> place = [&](int i, int depth) {
    if (done[i]) return;
    // A cycle never reaches a part without a parent, so this limit ends it; a chain of 17 parts
    // still resolves.
    if (depth > 16) throw std::logic_error(spec.name + ": parent cycle");
    // Nothing is turned at rest, so sums suffice: (3, -4) on a parent resting at (10, 20) gives
    // (13, 16).
    double x = spec.parts[i].attachX, y = spec.parts[i].attachY;
    if (parents[i] >= 0) {
      place(parents[i], depth + 1);
      x += origins[parents[i]].first;
      y += origins[parents[i]].second;
    }
    origins[i] = {x, y};
    done[i] = true;
  };
  for (std::size_t i = 0; i < spec.parts.size(); ++i) place(static_cast<int>(i), 0);
  return origins;
}

}  // namespace

Box restBox(const PuppetSpec& spec) {
  const auto origins = restOrigins(spec, parentsOf(spec));
  // Starts inside out so the first counted part sets every side; with none, it is returned that
  // way.
  Box box{1e9, 1e9, -1e9, -1e9};
  for (std::size_t i = 0; i < spec.parts.size(); ++i) {
    const PartSpec& p = spec.parts[i];
    // A default pose hides these, so they don't widen the box, though m_reach does count them.
    if (p.show == Show::EyesClosed || p.show == Show::MouthOpen) continue;
    box.left = std::min(box.left, origins[i].first - p.pivotX);
    box.top = std::min(box.top, origins[i].second - p.pivotY);
    box.right = std::max(box.right, origins[i].first - p.pivotX + p.width);
    box.bottom = std::max(box.bottom, origins[i].second - p.pivotY + p.height);
  }
  return box;
}

Puppet::Puppet(const PuppetSpec& spec, double scale, AtlasBuilder& atlas, const std::string& prefix)
    : m_scale(scale) {
  const std::vector<int> parents = parentsOf(spec);
  const auto origins = restOrigins(spec, parents);
  for (std::size_t i = 0; i < spec.parts.size(); ++i) {
    const PartSpec& p = spec.parts[i];
    const std::string region = prefix + "_" + p.name;
    // Rounded up so no fraction is cut off: 10.2 units at scale 2 make 20.4, so 21 plus 6 of
    // margin is 27.
    const int w = static_cast<int>(std::ceil(p.width * scale)) + 2 * kMargin;
    const int h = static_cast<int>(std::ceil(p.height * scale)) + 2 * kMargin;
    // The callback holds its own copies of the painter and scale, so it doesn't need spec to
    // outlive it.
    atlas.add(region, w, h, [paint = p.paint, scale](cairo_t* cr) {
      cairo_translate(cr, kMargin, kMargin);
      cairo_scale(cr, scale, scale);
      if (paint) paint(cr);
    });
    m_parts.push_back({region, p.pivotX * scale + kMargin, p.pivotY * scale + kMargin, parents[i], p.attachX * scale,
                       p.attachY * scale, p.joint, p.jointScale, p.show});
    const auto [ox, oy] = origins[i];
    m_anchors.push_back({p.name, {ox * scale, oy * scale}});
    for (double cx : {-p.pivotX, p.width - p.pivotX})
      for (double cy : {-p.pivotY, p.height - p.pivotY}) m_reach = std::max(m_reach, std::hypot(ox + cx, oy + cy));
  }
  m_reach *= scale;
  const Box rest = restBox(spec);
  m_box = {rest.left * scale, rest.top * scale, rest.right * scale, rest.bottom * scale};
}

std::pair<double, double> Puppet::anchor(const std::string& part) const {
  for (const auto& [name, at] : m_anchors)
    if (name == part) return at;
  return {0, 0};
}

void Puppet::draw(TimelineWriter& out, const Pose& pose) const {
  const double flip = pose.flip ? -1 : 1;
  // Mirror and stretch act before the rotation, so a positive angle turns a flipped puppet
  // clockwise too.
  const Affine root = Affine::translate(pose.x, pose.y)
                          .then(Affine::rotate(pose.rotation))
                          .then(Affine::scale(pose.scale * flip * pose.stretchX, pose.scale * pose.stretchY));
  std::vector<Affine> world(m_parts.size());
  std::vector<bool> done(m_parts.size(), false);
  // A parent may come later in draw order, so it is placed on demand and cached. The vector world
  // already has its full size, so returned references stay valid.
  std::function<const Affine&(int)> place = [&](int i) -> const Affine& {
    if (done[i]) return world[i];
    const Baked& p = m_parts[i];
    Affine local = Affine::translate(p.attachX, p.attachY);
    // Glance and head shift are in unit pixels and need m_scale; attachments were scaled when
    // baked. Shifting before turning keeps the head shift along the parent's axes.
    if (p.joint == Joint::Look) local = local.then(Affine::translate(pose.look * p.jointScale * m_scale, 0));
    if (p.joint == Joint::Head) local = local.then(Affine::translate(pose.headX * m_scale, pose.headY * m_scale));
    if (p.joint != Joint::Look) local = local.then(Affine::rotate(channel(pose, p.joint) * p.jointScale));
    world[i] = (p.parent < 0 ? root : place(p.parent)).then(local);
    done[i] = true;
    return world[i];
  };
  for (std::size_t i = 0; i < m_parts.size(); ++i) {
    const Baked& p = m_parts[i];
    place(static_cast<int>(i));
    // A hidden part gets no row, but its children still follow its transform.
    if (!visible(p.show, pose) || pose.alpha <= 0) continue;
    const Affine& m = world[i];
    // A row has no shear: the x axis keeps its direction and length h, and det / h preserves the
    // area.
    const double h = std::hypot(m.a, m.b), det = m.a * m.d - m.b * m.c;
    Row row;
    row.part = out.part(p.region, p.pivotX, p.pivotY);
    row.x = m.tx;
    row.y = m.ty;
    if (det >= 0) {
      row.rotation = std::atan2(m.b, m.a) * 180 / std::numbers::pi;
      row.scaleX = h;
      row.scaleY = h > 0 ? det / h : 0;
    } else {
      // Mirrored: the sign goes on scaleX and the angle comes from the reversed x axis. A plain
      // flip (a = -1, d = 1) thus gives rotation 0, scaleX -1, scaleY 1, not a half turn with
      // scaleY -1.
      row.rotation = std::atan2(-m.b, -m.a) * 180 / std::numbers::pi;
      row.scaleX = -h;
      row.scaleY = h > 0 ? -det / h : 0;
    }
    row.alpha = std::clamp(pose.alpha, 0.0, 1.0);
    out.add(row);
  }
}

}  // namespace bundlegen
