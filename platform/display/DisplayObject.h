#pragma once

#include "platform/display/EventDispatcher.h"

#include <optional>

namespace display {

class Painter;
class Sprite;
class Stage;

/// How an object appears in a listing of the scene.
struct Caption {
    enum class Kind { Texture, Text };
    Kind kind;
    std::string value;
};

/// A node of the scene tree. Make one with std::make_shared, or with Sprite::add().
class DisplayObject : public EventDispatcher {
public:
    /// Where the pivot lies in the parent, in points.
    double x = 0;
    double y = 0;
    double pivotX = 0;
    double pivotY = 0;
    double scaleX = 1;
    double scaleY = 1;
    /// In radians, clockwise.
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
    bool touchable = true;
    /// Holds for everything inside the object too.
    bool useHandCursor = false;

    void setPosition(double newX, double newY);
    void setScale(double scale);
    void centerPivot();

    /// The size of bounds(). Setting it scales the object, and undoes a mirroring.
    virtual double width() const { return bounds().width; }
    virtual double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// The upright box around the object: in its parent, in itself, on the stage, and through any transform.
    Rect bounds() const { return boundsThrough(transform()); }
    Rect localBounds() const { return boundsThrough({}); }
    Rect stageBounds() const { return boundsThrough(stageTransform()); }
    virtual Rect boundsThrough(const Matrix& transform) const = 0;

    /// From the object's own space to its parent's, and to the stage's.
    Matrix transform() const;
    Matrix stageTransform() const;
    Point localToGlobal(Point point) const { return stageTransform().apply(point); }
    Point globalToLocal(Point point) const { return stageTransform().inverse().apply(point); }

    Sprite* parent() const { return _parent; }
    /// None while the object is not on the stage.
    Stage* stage() const;
    /// True for the object itself and for everything inside it.
    bool contains(const DisplayObject& other) const;
    void removeFromParent(bool dispose = false);

    /// Drops the listeners on the object and everything that it owns; a sprite disposes its children too.
    virtual void dispose();

    /// Lasts until the object is destroyed, whatever it drops of what it owns.
    base::Lifetime presence() const { return _presence.lifetime(); }

    /// Calls back on the `count`th frame that reaches the object.
    void afterFrames(int count, std::function<void()> callback);
    /// Calls back whenever a touch that began on the object ends, wherever that is.
    void onTouchEnded(const base::Owner* owner, std::function<void()> callback);

    /// The topmost object that takes a touch at a point of this object's own space, or none.
    virtual DisplayObject* hitTest(Point point);
    /// Draws the object in its own space.
    virtual void paint(Painter& painter) const = 0;
    /// An object with a caption is listed in place of what it holds; with an empty one it is left out.
    virtual std::optional<Caption> caption() const { return std::nullopt; }

    /// Cheaper than a dynamic_cast, for those that walk the whole tree.
    virtual const Sprite* asSprite() const { return nullptr; }

protected:
    EventDispatcher* bubbleParent() const override;
    void listenerAdded(std::string_view type) override;

private:
    friend class Sprite;
    Sprite* _parent = nullptr;
    base::Owner _presence;
};

} // namespace display
