/*
 * Walks the tree depth first, multiplying transforms and alphas on the way down, and collects the
 * objects whose caption is not empty.
 */
#include "platform/display/SceneListing.h"

#include "platform/display/Sprite.h"

namespace display {
namespace {

void list(const DisplayObject& object, const Matrix& outer, double outerAlpha, std::vector<SceneItem>& items) {
    const double alpha = outerAlpha * object.alpha;
    // Leaves out the whole subtree, as painting does.
    if (!object.visible || !(alpha > 0))
        return;
    const Matrix transform = outer * object.transform();
    // An object with a caption counts as one item, even an empty one, so its children are not
    // visited.
    if (std::optional<Caption> caption = object.caption()) {
        if (!caption->value.empty())
            items.push_back({std::move(*caption), object.boundsThrough(transform), alpha});
    } else if (const Sprite* sprite = object.asSprite()) {
        for (const auto& child : sprite->children())
            list(*child, transform, alpha, items);
    }
}

} // namespace

std::vector<SceneItem> listScene(const DisplayObject& root) {
    std::vector<SceneItem> items;
    // list() applies the root's own transform, so this starts from its parent's. The alpha of
    // those above the root is left out.
    list(root, root.parent() ? root.parent()->stageTransform() : Matrix{}, 1, items);
    return items;
}

} // namespace display
