#pragma once

#include <optional>

namespace ui {

enum class State { Up, Down, Disabled, Focused };

/// A skin, icon or text format for each state of a control; give only those that differ.
template <typename T>
struct ByState {
    std::optional<T> normal;
    std::optional<T> down;
    std::optional<T> disabled;
    std::optional<T> focused;
    std::optional<T> selected;
    std::optional<T> selectedDown;
    std::optional<T> selectedDisabled;

    /// The one given for the state and selection; else `selected` for a selected control; else `normal`.
    const std::optional<T>& pick(State state, bool isSelected) const {
        const std::optional<T>& fallback = isSelected && selected ? selected : normal;
        const auto orFallback = [&](const std::optional<T>& exact) -> auto& {
            return exact ? exact : fallback;
        };
        switch (state) {
        case State::Down: return orFallback(isSelected ? selectedDown : down);
        case State::Disabled: return orFallback(isSelected ? selectedDisabled : disabled);
        case State::Focused: return orFallback(focused);
        case State::Up: break;
        }
        return fallback;
    }
};

} // namespace ui
