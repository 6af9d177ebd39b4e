#pragma once

#include "platform/display/Sprite.h"
#include "platform/ui/core/ByState.h"
#include "platform/ui/core/Names.h"
#include "platform/ui/layout/Layout.h"

#include <string>
#include <vector>

namespace ui {

/// A picture that a control shows, with the size that it had when it was handed over.
struct Skin {
    template <std::derived_from<display::DisplayObject> T>
    Skin(std::shared_ptr<T> picture) : image(std::move(picture)), size(naturalSize(*image)) {}

    std::shared_ptr<display::DisplayObject> image;
    Extent size;
};

/// A sprite with a size of its own, which lays itself out once before the next picture, however much has changed.
///
/// When it first comes onto the stage the theme styles it and initialize() runs, so name its style before adding it.
/// The public fields of a control are its look. They are read by each layout pass: after changing one on a control
/// that is already showing, call invalidate(). Setters do that themselves.
class Control : public display::Sprite {
public:
    explicit Control(std::string_view styleName = {});

    /// The background. A control without a size of its own is at least as large as its skin.
    ByState<Skin> skins;
    Insets padding;
    /// Places the children inside the padding. Hidden children keep their room.
    Layout layout;
    /// Limits of the size that the control finds for itself.
    Extent minSize;
    Extent maxSize{UNBOUNDED, UNBOUNDED};
    /// The whole area takes touches, not only what is drawn in it; and at least `minTouchSize` around its middle.
    bool takesTouches = false;
    Extent minTouchSize;

    /// For the parent's layout: whether it counts, where an AnchorLayout puts it, and whether it takes up the room
    /// that a vertical or horizontal layout has to spare, or lacks.
    bool includeInLayout = true;
    Anchors anchors;
    bool stretch = false;

    const std::vector<std::string>& styleNames() const { return _styleNames; }
    void addStyleName(std::string_view name);
    /// Replaces the names so far.
    void setStyleName(std::string_view name);

    /// As last set or laid out. Setting them resizes the control and does not scale it.
    double width() const override { return _size.width; }
    double height() const override { return _size.height; }
    void setWidth(double width) override;
    void setHeight(double height) override;
    void setSize(double width, double height);

    /// False inside a disabled control too.
    bool isEnabled() const;
    void setEnabled(bool enabled);
    virtual State state() const { return isEnabled() ? State::Up : State::Disabled; }
    virtual bool isSelected() const { return false; }

    /// Asks for a layout pass, of the controls around this one too.
    void invalidate();
    /// Runs that pass now, so that sizes and places can be read. Does nothing off the stage.
    void validate();
    /// Runs initialize() ahead of the stage, if it has not run yet.
    void ensureInitialized();

    /// The size that was set; else what the content needs, within the limits.
    Extent preferredSize(double availableWidth = UNBOUNDED);
    /// For a parent's layout pass: gives the control its place and size.
    void place(const Rect& frame);
    /// A scroller has taken over the touch that began here.
    virtual void cancelPress() {}

    Rect boundsThrough(const display::Matrix& transform) const override;
    DisplayObject* hitTest(Point point) override;

protected:
    /// Once: builds the children.
    virtual void initialize() {}
    /// The steps of a layout pass. First, hands data and state on to the parts.
    virtual void refresh() {}
    /// Then the room needed inside the padding; by default what the layout needs.
    virtual Extent measure(double availableWidth);
    /// Last, with the size settled and the layout done: places whatever else there is.
    virtual void draw() {}

    /// The area inside the padding.
    Rect inner() const;
    Rect touchArea() const;

    /// Adds a child that the layout leaves alone.
    template <std::derived_from<Control> T, typename... Arguments>
    std::shared_ptr<T> addPart(Arguments&&... arguments) {
        auto part = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        part->includeInLayout = false;
        return addChild(std::move(part));
    }

    /// Stores a new value and asks for a layout pass; false when it is no change.
    template <typename T>
    bool update(T& field, std::type_identity_t<T> value) {
        if (field == value)
            return false;
        field = std::move(value);
        invalidate();
        return true;
    }

    /// Makes `holder` a picture of that skin, or of nothing.
    static void showIn(Control& holder, const std::optional<Skin>& skin);

    void childrenChanged() override { invalidate(); }

private:
    void handleAddedToStage();
    void invalidateInside();
    void requestPass();
    void prepare();
    void showSkin();
    Control* parentControl() const;
    std::vector<DisplayObject*> layoutItems() const;

    std::vector<std::string> _styleNames;
    std::optional<double> _explicitWidth;
    std::optional<double> _explicitHeight;
    std::optional<Extent> _allotted;
    Extent _size;
    std::optional<Skin> _skin;
    bool _enabled = true;
    bool _styled = false;
    bool _initialized = false;
    bool _needsRefresh = true;
    bool _needsPass = true;
    bool _scheduled = false;
    /// What a control changes during its own pass asks for no further one.
    bool _inPass = false;
};

/// A plain container with a layout.
class LayoutGroup : public Control {
public:
    explicit LayoutGroup(Layout groupLayout = {}, Insets groupPadding = {}) {
        layout = groupLayout;
        padding = groupPadding;
    }
};

} // namespace ui
