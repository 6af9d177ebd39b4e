/*
 * Keeps the child list and the children's parent pointers in step, and tells listeners about
 * changes. The tree is changed first and events go out afterwards, under a ReleaseScope, because
 * listeners may change it again. Bounds, hit tests and painting pass down through the children,
 * each in its own space. A recording made by flatten() replaces the children in painting only;
 * bounds and touches still follow the live ones.
 */
#include "platform/display/Sprite.h"

#include "platform/display/Display.h"
#include "platform/display/ReleaseScope.h"
#include "platform/display/TexturePage.h"

#include <algorithm>
#include <stdexcept>

namespace display {
namespace {

void collectListening(const std::shared_ptr<DisplayObject>& object, std::string_view type,
                      std::vector<std::shared_ptr<DisplayObject>>& listening) {
    if (object->hasEventListener(type))
        listening.push_back(object);
    if (const Sprite* sprite = object->asSprite())
        for (const auto& child : sprite->children())
            collectListening(child, type, listening);
}

/// Those that a listener adds on the way get their own event from that adding.
void broadcast(const std::shared_ptr<DisplayObject>& top, std::string_view type) {
    // Gathered before the first dispatch, since a listener may change the child lists that the
    // search walks through. An object removed on the way still gets the event.
    std::vector<std::shared_ptr<DisplayObject>> listening;
    collectListening(top, type, listening);
    for (const auto& object : listening)
        object->dispatch(type);
}

} // namespace

struct Sprite::Recording {
    DrawList list;
    /// The list only points at its pages.
    std::vector<std::shared_ptr<TexturePage>> pages;
};

// Defined here because the unique_ptr needs the complete Recording, which the header does not
// have.
Sprite::Sprite() = default;

Sprite::~Sprite() {
    // A child that is also held elsewhere outlives the sprite and must not point back to it.
    for (const auto& child : _children)
        child->_parent = nullptr;
}

void Sprite::addChildAt(const std::shared_ptr<DisplayObject>& child, int index) {
    // Also catches an ancestor of this sprite, which would close a loop in the tree.
    if (child->contains(*this))
        throw std::invalid_argument("a sprite cannot hold itself");

    const ReleaseScope scope;
    // A copy: the argument may be an entry of the list that it is about to leave.
    const std::shared_ptr<DisplayObject> added = child; // NOLINT(performance-unnecessary-copy-initialization)
    const bool isNew = added->_parent != this;
    if (isNew) {
        // A loop, because a listener to the removal may have put the object into yet another
        // parent.
        while (added->_parent)
            added->removeFromParent();
    } else {
        std::erase(_children, added);
    }
    // The index counts without the child itself: moving A in A B C to 2 gives B C A. One out of
    // range goes to the nearest end.
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), added);
    added->_parent = this;
    childrenChanged();
    if (!isNew)
        return;

    added->dispatchBubbling(events::ADDED);
    // Asked only now, as a listener to ADDED may have taken the object away again.
    if (added->stage())
        broadcast(added, events::ADDED_TO_STAGE);
}

void Sprite::removeChild(DisplayObject& child, bool dispose) {
    if (child._parent != this)
        return;

    const ReleaseScope scope;
    // Noted before the child is unlinked, while the stage that it is leaving can still be told.
    const bool wasOnStage = stage() != nullptr;
    const auto place = _children.begin() + childIndex(child);
    const std::shared_ptr<DisplayObject> removed = *place;
    scope.keep(removed);
    _children.erase(place);
    child._parent = nullptr;
    childrenChanged();

    if (wasOnStage)
        broadcast(removed, events::REMOVED_FROM_STAGE);
    if (dispose)
        child.dispose();
}

void Sprite::removeChildren(bool dispose) {
    const ReleaseScope scope;
    // Walks a copy, as removeChild() shortens the list. A child that a listener has already
    // removed is passed over there.
    for (const auto& child : std::vector(_children))
        removeChild(*child, dispose);
}

int Sprite::childIndex(const DisplayObject& child) const {
    const auto found = std::ranges::find_if(_children, [&](const auto& other) { return other.get() == &child; });
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

void Sprite::swapChildren(const DisplayObject& a, const DisplayObject& b) {
    // For an object that is not a child, the index -1 makes at() throw std::out_of_range.
    std::swap(_children.at(childIndex(a)), _children.at(childIndex(b)));
    childrenChanged();
}

void Sprite::flatten() {
    _flattened = std::make_unique<Recording>();
    Painter painter;
    painter.begin(_flattened->list, Display::current().pixelsPerPoint());
    // Paints the children, not the sprite, so its own transform, alpha and clipRect stay out of
    // the recording and apply afresh whenever it is drawn.
    for (const auto& child : _children)
        painter.paint(*child);
    for (const Batch& batch : _flattened->list.batches)
        if (batch.material.page)
            _flattened->pages.push_back(batch.material.page->shared_from_this());
}

void Sprite::unflatten() {
    _flattened.reset();
}

Rect Sprite::boundsThrough(const Matrix& transform) const {
    std::optional<Rect> box;
    for (const auto& child : _children) {
        const Rect childBox = child->boundsThrough(transform * child->transform());
        box = box ? enclosing(*box, childBox) : childBox;
    }
    // An empty box at the sprite's origin.
    if (!box)
        return transform.apply(Rect{});
    return clipRect ? intersection(*box, transform.apply(*clipRect)) : *box;
}

DisplayObject* Sprite::hitTest(Point point) {
    if (!visible || !touchable || (clipRect && !clipRect->contains(point)))
        return nullptr;
    // From the front, the reverse of the painting order, so the topmost child gets the touch.
    for (int index = numChildren() - 1; index >= 0; --index) {
        DisplayObject& child = childAt(index);
        if (DisplayObject* hit = child.hitTest(child.transform().inverse().apply(point)))
            return touchGroup ? this : hit;
    }
    return nullptr;
}

void Sprite::paint(Painter& painter) const {
    // Comes before the recording too, so changing clipRect needs no new flatten().
    if (clipRect)
        painter.clipTo({&*clipRect, 1});
    if (_flattened) {
        painter.paint(_flattened->list);
        return;
    }
    for (const auto& child : _children)
        painter.paint(*child);
}

void Sprite::dispose() {
    // A copy, since a child's dispose() may change the list.
    for (const auto& child : std::vector(_children))
        child->dispose();
    DisplayObject::dispose();
}

} // namespace display
