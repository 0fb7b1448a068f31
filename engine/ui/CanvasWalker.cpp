/*
 * Walks a canvas's objects depth first and lists the canvases to draw. Walk starts Visit at the
 * canvas object; Visit hands layout, alpha and pointer flags down by value, so what one branch
 * changes does not reach its siblings. Nested canvases are met as ordinary objects, which is why
 * DrawnCanvases leaves them out.
 */
#include "engine/ui/CanvasWalker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

void Visit(GameObject& object, const RectTransform::Layout& parent, float scale, float alpha, bool blocks,
           bool interactable, bool isRoot, const Canvas& canvas, const std::function<void(const WidgetVisit&)>& fn) {
    // An inactive object cuts off its whole branch.
    if (!object.ActiveSelf()) return;
    RectTransform::Layout layout = parent;
    if (!isRoot)
        if (auto* rt = object.GetComponent<RectTransform>()) layout = rt->ComputeLayout(parent);
    if (auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
        // Groups multiply: 0.5 inside 0.5 gives 0.25.
        alpha *= group->Alpha();
        blocks = blocks && group->BlocksRaycasts;
        interactable = interactable && group->Interactable;
    }
    Affine2 s;
    // Applied after the layout, which yields canvas units; this turns them into pixels.
    s.a = s.d = scale;
    fn(WidgetVisit{&object, s * layout.ToCanvas, layout.LocalRect, alpha, blocks, interactable});
    // Children may be added by a callback during the walk; walk the list as it was.
    auto children = object.GetTransform().Children();
    for (Transform* child : children)
        Visit(child->GetGameObject(), layout, scale, alpha, blocks, interactable, false, canvas, fn);
}

}  // namespace

void CanvasWalker::Walk(const Canvas& canvas, const std::function<void(const WidgetVisit&)>& fn) {
    Vector2 size = canvas.Size();
    RectTransform::Layout root{Affine2{}, {0, 0, size.x, size.y}};
    Visit(canvas.GetGameObject(), root, canvas.ScaleFactor(), 1, true, true, true, canvas, fn);
}

std::vector<Canvas*> CanvasWalker::DrawnCanvases(const Scene* scene) {
    std::vector<Canvas*> out;
    for (Canvas* c : InstanceList<Canvas>::All()) {
        if (scene && &c->GetScene() != scene) continue;
        if (c->GetScene().IsClosing() || !c->IsActiveAndEnabled() || !c->IsRoot()) continue;
        out.push_back(c);
    }
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        // std::sort does not keep the order of equals, so the creation index settles ties.
        if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
        return a->CreationIndex() < b->CreationIndex();
    });
    return out;
}

}  // namespace eng
