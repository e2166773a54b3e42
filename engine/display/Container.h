#pragma once
// A display object with ordered children, drawn and hit-tested in order (last on top). A
// child removed damages where it was drawn; one added or moved in the order, where it is.
#include <memory>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace engine {

class Container : public DisplayObject {
 public:
  ~Container() override;

  // Adding a child that has a parent moves it. Returns the child.
  DisplayObject* addChild(DisplayObjectPtr child);
  DisplayObject* addChildAt(DisplayObjectPtr child, int index);
  template <class T>
  T* add(std::shared_ptr<T> child) {
    addChild(child);
    return child.get();
  }

  void removeChild(DisplayObject* child, bool dispose = false);
  void removeChildAt(int index, bool dispose = false);
  void removeChildren(bool dispose = false);

  int numChildren() const { return static_cast<int>(m_children.size()); }
  DisplayObject* childAt(int index) const;
  DisplayObject* childByName(const std::string& name) const;
  int childIndex(const DisplayObject* child) const;  // -1 when not a child
  void setChildIndex(DisplayObject* child, int index);  // moves a child within the list
  bool contains(const DisplayObject* object) const;  // this or a descendant
  std::shared_ptr<DisplayObject> sharedChild(const DisplayObject* child) const;

  Rect bounds(const DisplayObject* targetSpace) const override;
  DisplayObject* hitTest(Point local) override;
  void draw(DrawList& list, const Matrix& parentMatrix, float parentAlpha, BlendMode parentBlend) const override;
  void dispose() override;

 private:
  std::vector<DisplayObjectPtr> m_children;
  mutable PixelRect m_lost;  // where children removed since the last frame were drawn
};

using ContainerPtr = std::shared_ptr<Container>;

}  // namespace engine
