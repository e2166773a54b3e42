/*
 * Turns placement fields into matrices, measures and hit-tests an object from localRect, and keeps
 * the marks that tell a renderer what to redraw. Setters reach pictureChanged through changeTo,
 * which marks the object and sends a pending mark up the parent pointers. A later render into a
 * list that gathers damage reads the object's mark, records its new place and clears both marks.
 */
#include "engine/display/DisplayObject.h"

#include <cmath>

#include "engine/display/Container.h"
#include "engine/display/DamageRegion.h"
#include "engine/display/DisposalQueue.h"
#include "engine/display/Stage.h"
#include "engine/render/DrawList.h"

namespace engine {

Stage* DisplayObject::stage() const {
  const DisplayObject* top = this;
  while (top->m_parent) top = top->m_parent;
  return dynamic_cast<Stage*>(const_cast<DisplayObject*>(top));
}

DisplayObject* DisplayObject::root() {
  DisplayObject* top = this;
  while (top->m_parent) top = top->m_parent;
  return top;
}

void DisplayObject::removeFromParent(bool dispose) {
  if (m_parent) {
    m_parent->removeChild(this, dispose);
  } else if (dispose) {
    this->dispose();
  }
}

// Position is left alone, so the picture shifts: bounds of {0, 0, 40, 20} give pivot (20, 10), and
// x, y now place the centre instead of the corner.
void DisplayObject::alignPivotToCenter() {
  const Rect r = bounds(this);
  setPivot(r.x + r.width / 2, r.y + r.height / 2);
}

// Ancestors get the pending mark but not m_changed, so a moved child does not damage its parent's
// whole area.
void DisplayObject::pictureChanged() {
  m_changed = true;
  changedBeneath();
}

void DisplayObject::changedBeneath() {
  // Up to the first ancestor that knows already, or that shows nothing beneath it (hidden, or
  // of alpha 0): that one keeps its mark, and nothing beneath it shows until it changes
  // itself, a change that goes up from there.
  m_pending = true;
  for (DisplayObject* o = m_parent; o && !o->m_pending; o = o->m_parent) {
    o->m_pending = true;
    if (!o->m_visible || o->m_alpha <= 0) break;
  }
}

void DisplayObject::render(DrawList& list, const Matrix& parentMatrix, float parentAlpha, BlendMode parentBlend) const {
  DamageRegion* damage = list.damage();
  // Without damage gathering the marks stay set, for the renderer that still has to turn them into
  // damage.
  if (!damage) {
    if (m_visible) draw(list, parentMatrix, parentAlpha, parentBlend);
    return;
  }
  const PixelRect enclosing = list.beginCovering();
  if (m_visible) draw(list, parentMatrix, parentAlpha, parentBlend);
  const PixelRect now = list.endCovering(enclosing);
  // An object just hidden comes here too: it drew nothing, and damaging m_drawn repaints the place
  // it left.
  if (m_changed) {
    damage->add(m_drawn);
    damage->add(now);
  }
  m_drawn = now;
  m_changed = false;
  m_pending = false;
}

Matrix DisplayObject::transformationMatrix() const {
  // translate(x, y) * rotate * scale * translate(-pivot)
  const float cosR = m_rotation == 0 ? 1 : std::cos(m_rotation);
  const float sinR = m_rotation == 0 ? 0 : std::sin(m_rotation);
  Matrix m;
  m.a = cosR * m_scaleX;
  m.b = sinR * m_scaleX;
  m.c = -sinR * m_scaleY;
  m.d = cosR * m_scaleY;
  // Makes the pivot land on (x, y). With x 100, pivotX 10, scale 2 and no rotation, tx is 100 - 20
  // = 80, and local x 10 maps to 2 * 10 + 80 = 100.
  m.tx = m_x - (m.a * m_pivotX + m.c * m_pivotY);
  m.ty = m_y - (m.b * m_pivotX + m.d * m_pivotY);
  return m;
}

Matrix DisplayObject::transformationMatrixTo(const DisplayObject* targetSpace) const {
  if (targetSpace == this) return {};
  if (targetSpace && targetSpace == m_parent) return transformationMatrix();
  // this -> root
  Matrix toRoot;
  // Stops short of the root, whose own transform is left out: root space means the root's local
  // coordinates.
  for (const DisplayObject* o = this; o->m_parent; o = o->m_parent) toRoot = o->transformationMatrix() * toRoot;
  if (!targetSpace) return toRoot;
  Matrix targetToRoot;
  for (const DisplayObject* o = targetSpace; o->m_parent; o = o->m_parent)
    targetToRoot = o->transformationMatrix() * targetToRoot;
  // Both paths must end at the same root, or the two matrices have no space in common.
  return targetToRoot.inverted() * toRoot;
}

Rect DisplayObject::bounds(const DisplayObject* targetSpace) const {
  const Rect local = localRect();
  if (targetSpace == this) return local;
  return transformationMatrixTo(targetSpace).transformRect(local);
}

Rect DisplayObject::boundsInParent() const {
  if (m_parent) return bounds(m_parent);
  // A parentless object is its own root, so bounds(nullptr) would leave out its transform; it is
  // applied here.
  return transformationMatrix().transformRect(bounds(this));
}

DisplayObject* DisplayObject::hitTest(Point local) {
  if (!m_visible || !m_touchable) return nullptr;
  const Rect r = localRect();
  if (r.width <= 0 && r.height <= 0) return nullptr;
  return r.contains(local) ? this : nullptr;
}

EventDispatcher* DisplayObject::bubbleParent() const { return m_parent; }

void DisplayObject::dispose() {
  // The flag is set before anything else, so a nested call returns at once. The queue takes its
  // share before the parent lets go, which may drop the last other owner.
  if (m_disposed) return;
  m_disposed = true;
  // Keep the memory until the end of the frame: a method of ours may be on the stack.
  DisposalQueue::keep(weak_from_this().lock());
  removeFromParent(false);
  removeAllEventListeners();
  // Listeners registered elsewhere with this object as owner are skipped from now on, since
  // dispatch checks this token.
  expireLifeToken();
}

}  // namespace engine
