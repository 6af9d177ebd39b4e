#pragma once

#include "platform/display/Texture.h"
#include "platform/ui/core/Control.h"

#include <functional>
#include <typeindex>

namespace ui {

/// Watches a part of the scene tree for as long as it lives, and hands each control that first comes onto the stage
/// there to the initializer registered for its class and style name.
class Theme : public base::Owner {
public:
    explicit Theme(display::Sprite& root);

    /// For controls of exactly the class T. The empty name stands for those that carry none of T's registered names.
    template <std::derived_from<Control> T>
    void setInitializer(std::string_view styleName, std::function<void(T&)> initializer) {
        _registry.push_back({typeid(T), std::string(styleName),
                             [run = std::move(initializer)](Control& control) { run(static_cast<T&>(control)); }});
    }

    /// For controls of the class T or of any class derived from it, whatever their names. It runs first.
    template <std::derived_from<Control> T>
    void setInitializerForSubclasses(std::function<void(T&)> initializer) {
        _families.push_back([run = std::move(initializer)](Control& control) {
            if (auto* member = dynamic_cast<T*>(&control))
                run(*member);
        });
    }

    std::size_t registrationCount() const { return _registry.size() + _families.size(); }

private:
    using Initializer = std::function<void(Control&)>;

    struct Registration {
        std::type_index type;
        std::string styleName;
        Initializer initializer;
    };

    void style(display::Event& event);
    const Registration* find(const Control& control, std::string_view styleName) const;

    std::vector<Registration> _registry;
    std::vector<Initializer> _families;
};

/// What a theme sets for the whole toolkit.
struct Defaults {
    /// Makes what is stretched over the stage behind a modal pop-up. Without it the layer is clear.
    std::function<std::shared_ptr<display::DisplayObject>()> overlayFactory;
    /// How far callouts keep from the stage's edges.
    double calloutMargin = 0;
    display::Texture drillDownIcon;
};

Defaults& defaults();

} // namespace ui
