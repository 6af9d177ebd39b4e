#pragma once

#include "platform/ui/containers/Scroller.h"

namespace ui {

/// A centred title between two groups of items.
class Header : public Control {
public:
    explicit Header(std::string title = {}, std::string_view styleName = {});

    /// Between items, and at least between them and the title.
    double gap = 0;
    double titleGap = 0;

    TextRenderer& title() { return *_title; }
    LayoutGroup& leftItems() { return *_leftItems; }
    LayoutGroup& rightItems() { return *_rightItems; }

protected:
    void refresh() override;
    Extent measure(double availableWidth) override;

private:
    std::shared_ptr<LayoutGroup> _leftItems = add<LayoutGroup>();
    std::shared_ptr<TextRenderer> _title = add<TextRenderer>();
    std::shared_ptr<LayoutGroup> _rightItems = add<LayoutGroup>();
};

/// A header above content that scrolls when it lacks room. Further children stand below the content.
class Panel : public Control {
public:
    explicit Panel(std::string title = {}, std::string_view headerStyleName = styles::PANEL_HEADER);

    Header& header() { return *_header; }
    LayoutGroup& content() { return _body->content(); }

private:
    std::shared_ptr<Header> _header;
    std::shared_ptr<ScrollContainer> _body = add<ScrollContainer>();
};

} // namespace ui
