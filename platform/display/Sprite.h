#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Geometry.h"

namespace display {

/// A container. It owns its children and draws them in order, the first at the back.
class Sprite : public DisplayObject {
public:
    Sprite();
    ~Sprite() override;

    /// Only what lies inside shows, takes touches and counts for the bounds. In the sprite's own space.
    std::optional<Rect> clipRect;
    /// The sprite takes its children's touches as its own, so a touch outlives the child on which it began.
    bool touchGroup = false;

    /// Makes a child and puts it on top.
    template <std::derived_from<DisplayObject> T, typename... Arguments>
    std::shared_ptr<T> add(Arguments&&... arguments) {
        return addChild(std::make_shared<T>(std::forward<Arguments>(arguments)...));
    }

    /// Puts the child on top, taking it from its parent. One of our own children is only moved, without events.
    template <std::derived_from<DisplayObject> T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        addChildAt(child, numChildren());
        return child;
    }
    void addChildAt(const std::shared_ptr<DisplayObject>& child, int index);

    /// Does nothing for an object that is not a child.
    void removeChild(DisplayObject& child, bool dispose = false);
    void removeChildren(bool dispose = false);

    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return _children; }
    int numChildren() const { return static_cast<int>(_children.size()); }
    DisplayObject& childAt(int index) const { return *_children.at(index); }
    /// -1 for an object that is not a child.
    int childIndex(const DisplayObject& child) const;
    void swapChildren(const DisplayObject& a, const DisplayObject& b);

    /// Records the children's picture and draws that, whatever becomes of them, until the next flatten or unflatten.
    void flatten();
    void unflatten();
    bool isFlattened() const { return _flattened != nullptr; }

    /// Hidden children count.
    Rect boundsThrough(const Matrix& transform) const override;
    DisplayObject* hitTest(Point point) override;
    void paint(Painter& painter) const override;
    void dispose() override;
    const Sprite* asSprite() const override { return this; }

protected:
    /// For containers that lay their children out: one has come, gone or changed its place in the order.
    virtual void childrenChanged() {}

private:
    struct Recording;

    std::vector<std::shared_ptr<DisplayObject>> _children;
    std::unique_ptr<Recording> _flattened;
};

} // namespace display
