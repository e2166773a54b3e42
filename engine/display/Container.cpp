/*
 * Keeps the child list and each child's parent pointer in step: both change together on adding,
 * removing and disposing. Drawing runs first to last and hit testing last to first, so the child
 * on top is hit first. The pixels of removed children gather in m_lost until the next draw hands
 * them to the damage region, since a removed child is no longer there to report them.
 */
#include "engine/display/Container.h"

#include <algorithm>

#include "engine/display/DamageRegion.h"
#include "engine/render/DrawList.h"

namespace engine {

Container::~Container() {
  // Children may be held elsewhere and outlive this container, so their raw parent pointers must
  // not dangle.
  for (auto& child : m_children) child->m_parent = nullptr;
}

DisplayObject* Container::addChild(DisplayObjectPtr child) { return addChildAt(std::move(child), numChildren()); }

DisplayObject* Container::addChildAt(DisplayObjectPtr child, int index) {
  if (!child || child.get() == this) return nullptr;
  // Already a child here: only its place changes. With three children, addChild passes index 3,
  // which becomes 2, the top.
  if (child->m_parent == this) {
    setChildIndex(child.get(), std::min(index, numChildren() - 1));
    return child.get();
  }
  // Leaves the old parent first, so that the pixels drawn there count as lost and the child is
  // never in two lists.
  if (child->m_parent) child->m_parent->removeChild(child.get());
  index = std::clamp(index, 0, numChildren());
  child->m_parent = this;
  m_children.insert(m_children.begin() + index, child);
  child->pictureChanged();
  return child.get();
}

void Container::removeChild(DisplayObject* child, bool dispose) {
  const int index = childIndex(child);
  if (index >= 0) removeChildAt(index, dispose);
}

void Container::removeChildAt(int index, bool dispose) {
  if (index < 0 || index >= numChildren()) return;
  DisplayObjectPtr child = m_children[index];  // keeps it alive until we are done
  m_children.erase(m_children.begin() + index);
  child->m_parent = nullptr;
  // Empty when the child has left nothing on screen to repaint.
  if (!child->drawnPixels().isEmpty()) {
    m_lost = m_lost.united(child->drawnPixels());
    child->forgetDrawnPixels();
    changedBeneath();
  }
  if (dispose) {
    child->dispose();
  }
}

void Container::removeChildren(bool dispose) {
  while (!m_children.empty()) removeChildAt(numChildren() - 1, dispose);
}

DisplayObject* Container::childAt(int index) const {
  return index >= 0 && index < numChildren() ? m_children[index].get() : nullptr;
}

DisplayObject* Container::childByName(const std::string& name) const {
  for (const auto& child : m_children)
    if (child->name() == name) return child.get();
  return nullptr;
}

int Container::childIndex(const DisplayObject* child) const {
  for (int i = 0; i < numChildren(); ++i)
    if (m_children[i].get() == child) return i;
  return -1;
}

void Container::setChildIndex(DisplayObject* child, int index) {
  const int from = childIndex(child);
  if (from < 0) return;
  // The index is the place after the move: in A B C D, moving A to 2 gives B C A D.
  index = std::clamp(index, 0, numChildren() - 1);
  if (index == from) return;
  DisplayObjectPtr held = m_children[from];
  m_children.erase(m_children.begin() + from);
  m_children.insert(m_children.begin() + index, held);
  held->pictureChanged();  // it now covers, or is covered by, other siblings
}

bool Container::contains(const DisplayObject* object) const {
  for (const DisplayObject* o = object; o; o = o->parent())
    if (o == this) return true;
  return false;
}

std::shared_ptr<DisplayObject> Container::sharedChild(const DisplayObject* child) const {
  const int index = childIndex(child);
  return index >= 0 ? m_children[index] : nullptr;
}

Rect Container::bounds(const DisplayObject* targetSpace) const {
  bool any = false;
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  for (const auto& child : m_children) {
    const Rect r = child->bounds(targetSpace);
    // The first child starts the box, so the origin is not drawn in when all children lie away
    // from it.
    if (!any) {
      minX = r.x, minY = r.y, maxX = r.x + r.width, maxY = r.y + r.height;
      any = true;
    } else {
      minX = std::min(minX, r.x);
      minY = std::min(minY, r.y);
      maxX = std::max(maxX, r.x + r.width);
      maxY = std::max(maxY, r.y + r.height);
    }
  }
  // With no children the result is a box of zero size at this container's origin in the target
  // space.
  if (!any) {
    const Point p = transformationMatrixTo(targetSpace).apply({0, 0});
    return {p.x, p.y, 0, 0};
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

DisplayObject* Container::hitTest(Point local) {
  // A container that is invisible or not touchable hides all of its children.
  if (!visible() || !touchable()) return nullptr;
  for (int i = numChildren() - 1; i >= 0; --i) {
    DisplayObject* child = m_children[i].get();
    if (!child->visible() || !child->touchable()) continue;
    const Point inChild = child->transformationMatrix().inverted().apply(local);
    if (DisplayObject* hit = child->hitTest(inChild)) return hit;
  }
  // The container itself is never the hit, only something below it.
  return nullptr;
}

void Container::draw(DrawList& list, const Matrix& parentMatrix, float parentAlpha, BlendMode parentBlend) const {
  // Comes before the alpha test, so that lost pixels are reported even when the container has
  // turned fully transparent. Without a damage region m_lost is kept.
  if (DamageRegion* damage = list.damage()) {
    damage->add(m_lost);
    m_lost = {};
  }
  // Alpha multiplies down the tree: 0.5 inside 0.5 draws at 0.25.
  const float alpha = parentAlpha * this->alpha();
  if (alpha <= 0) return;
  const Matrix m = parentMatrix * transformationMatrix();
  const BlendMode blend = combine(parentBlend, blendMode());
  for (const auto& child : m_children) child->render(list, m, alpha, blend);
}

void Container::dispose() {
  // A second call does nothing.
  if (isDisposed()) return;
  // Children first, last to first, then ourselves.
  while (!m_children.empty()) {
    // Held and unlinked before its dispose runs, so the child stays alive through the call and the
    // list no longer contains it.
    DisplayObjectPtr child = m_children.back();
    m_children.pop_back();
    child->m_parent = nullptr;
    child->dispose();
  }
  DisplayObject::dispose();
}

}  // namespace engine
