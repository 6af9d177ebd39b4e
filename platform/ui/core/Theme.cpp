/*
 * Styles controls as they come onto the stage: style() runs the family initializers in the order
 * they were registered, then at most one initializer for the control's exact class.
 */
#include "platform/ui/core/Theme.h"

namespace ui {

Theme::Theme(display::Sprite& root) {
    root.addEventListener(events::STYLE_WANTED, this, &Theme::style);
}

void Theme::style(display::Event& event) {
    auto& control = dynamic_cast<Control&>(*event.target);
    for (const Initializer& initializer : _families)
        initializer(control);

    // The nameless registration is the fallback. A registered style name replaces it, and of
    // several the last in styleNames() wins.
    const Registration* chosen = find(control, {});
    for (const std::string& name : control.styleNames())
        if (const Registration* named = find(control, name))
            chosen = named;
    if (chosen)
        chosen->initializer(control);
}

const Theme::Registration* Theme::find(const Control& control, std::string_view styleName) const {
    // typeid sees the control's dynamic class, so a subclass does not match. The first of two
    // equal registrations wins.
    const auto found = std::ranges::find_if(_registry, [&](const Registration& registration) {
        return registration.type == typeid(control) && registration.styleName == styleName;
    });
    return found != _registry.end() ? &*found : nullptr;
}

Defaults& defaults() {
    static Defaults instance;
    return instance;
}

} // namespace ui
