#pragma once
// A node of the display tree: placement (x, y, pivot, scale, rotation), alpha, visibility,
// touchability, a name and a blend mode. Containers own their children through shared
// pointers; the parent pointer is plain. Dispose is idempotent; the memory of a disposed
// object is kept until the end of the frame (DisposalQueue).
//
// Each object knows when its picture changes: every setter that changes what it draws (and
// a child added, moved in the order or removed) marks it, and the mark goes up to the root,
// so a root without a pending change has nothing new to draw. Drawn into a list that gathers
// damage, each object remembers the screen pixels its quads (its children's included)
// covered, and a changed one damages both where it was and where it is now. One renderer
// gathers damage for a tree: the remembered places are those of its last frame.
#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/display/BlendMode.h"
#include "engine/events/EventDispatcher.h"

namespace engine {

class Container;
class DrawList;
class Stage;

class DisplayObject : public EventDispatcher {
 public:
  DisplayObject() = default;
  ~DisplayObject() override = default;

  float x() const { return m_x; }
  float y() const { return m_y; }
  float pivotX() const { return m_pivotX; }
  float pivotY() const { return m_pivotY; }
  float scaleX() const { return m_scaleX; }
  float scaleY() const { return m_scaleY; }
  float rotation() const { return m_rotation; }  // radians
  float alpha() const { return m_alpha; }
  bool visible() const { return m_visible; }
  bool touchable() const { return m_touchable; }
  const std::string& name() const { return m_name; }
  BlendMode blendMode() const { return m_blendMode; }

  void setX(float v) { changeTo(m_x, v); }
  void setY(float v) { changeTo(m_y, v); }
  void setPosition(float x, float y) { setX(x), setY(y); }
  void setPosition(Point p) { setPosition(p.x, p.y); }
  void setPivotX(float v) { changeTo(m_pivotX, v); }
  void setPivotY(float v) { changeTo(m_pivotY, v); }
  void setPivot(float x, float y) { setPivotX(x), setPivotY(y); }
  void alignPivotToCenter();  // pivot at the centre of the local bounds
  void setScaleX(float v) { changeTo(m_scaleX, v); }
  void setScaleY(float v) { changeTo(m_scaleY, v); }
  void setScale(float v) { setScaleX(v), setScaleY(v); }
  void setRotation(float radians) { changeTo(m_rotation, radians); }
  void setAlpha(float v) { changeTo(m_alpha, v < 0 ? 0 : (v > 1 ? 1 : v)); }
  void setVisible(bool v) { changeTo(m_visible, v); }
  void setTouchable(bool v) { m_touchable = v; }
  void setName(std::string v) { m_name = std::move(v); }
  void setBlendMode(BlendMode v) { changeTo(m_blendMode, v); }

  Container* parent() const { return m_parent; }
  Stage* stage() const;
  DisplayObject* root();  // the topmost ancestor (or this)
  void removeFromParent(bool dispose = false);

  // Placement within the parent.
  Matrix transformationMatrix() const;
  // From this object's space into targetSpace's (nullptr: the space of the tree's root).
  Matrix transformationMatrixTo(const DisplayObject* targetSpace) const;
  // The bounds of this object in targetSpace (nullptr: root space).
  virtual Rect bounds(const DisplayObject* targetSpace) const;
  // Size in the parent's space (for an object without parent: under its own transform).
  Rect boundsInParent() const;
  float width() const { return boundsInParent().width; }
  float height() const { return boundsInParent().height; }

  Point localToGlobal(Point local) const { return transformationMatrixTo(nullptr).apply(local); }
  Point globalToLocal(Point global) const { return transformationMatrixTo(nullptr).inverted().apply(global); }

  // The topmost touchable object under a point given in this object's space, or nullptr.
  // Respects visible and touchable; alpha does not matter.
  virtual DisplayObject* hitTest(Point local);

  // Appends what this object draws, under the matrix of its parent space (visible or not).
  virtual void draw(DrawList& /*list*/, const Matrix& /*parentMatrix*/, float /*parentAlpha*/,
                    BlendMode /*parentBlend*/) const {}
  // Draws the object if it is visible and, when the list gathers damage, damages what changed
  // since the last such frame and notes where it drew. The way into the tree for a renderer
  // and for a container's children.
  void render(DrawList& list, const Matrix& parentMatrix, float parentAlpha, BlendMode parentBlend) const;
  // Its picture, or something beneath it, changed since it was last drawn gathering damage.
  bool hasPendingChange() const { return m_pending; }

  // Detaches, drops every listener and releases what the object holds. Idempotent.
  virtual void dispose();
  bool isDisposed() const { return m_disposed; }

 protected:
  // The local rectangle that an object without children draws ({0, 0, w, h}); empty by default.
  virtual Rect localRect() const { return {}; }
  EventDispatcher* bubbleParent() const override;
  static BlendMode combine(BlendMode parent, BlendMode own) {
    return own == BlendMode::Screen ? own : parent;
  }
  // What this object draws changed: the next frame damages where it was and where it is.
  void pictureChanged();
  template <class T>
  void changeTo(T& field, const T& value) {
    if (field == value) return;
    field = value;
    pictureChanged();
  }
  // Something beneath changed (its own picture need not have): the root learns of it.
  void changedBeneath();
  // Where it was last drawn: the pixels its picture covered on the screen.
  const PixelRect& drawnPixels() const { return m_drawn; }
  // Taken out of the picture (removed from its parent): the caller damages drawnPixels(),
  // which the object then forgets.
  void forgetDrawnPixels() const { m_drawn = {}; }

 private:
  friend class Container;
  Container* m_parent = nullptr;
  float m_x = 0, m_y = 0, m_pivotX = 0, m_pivotY = 0, m_scaleX = 1, m_scaleY = 1, m_rotation = 0, m_alpha = 1;
  bool m_visible = true;
  bool m_touchable = true;
  bool m_disposed = false;
  std::string m_name;
  BlendMode m_blendMode = BlendMode::Normal;
  // Damage bookkeeping of the renderer that draws the tree (a new object is a change).
  mutable PixelRect m_drawn;     // on the screen in its last frame
  mutable bool m_changed = true;  // its own picture, since then
  mutable bool m_pending = true;  // its own or one beneath it, since then
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace engine
