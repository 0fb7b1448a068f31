/*
 * Turns a scene's canvases into screen draws: CanvasWalker supplies canvases and widgets in
 * drawing order, and each enabled Graphic adds its part to the list.
 */
#include "engine/ui/CanvasSystem.h"

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"

namespace eng {

void CanvasSystem::OnDraw() {
    if (!Graphics::Collecting()) return;
    DrawList& list = Graphics::ScreenList();
    for (Canvas* canvas : CanvasWalker::DrawnCanvases(&_scene)) {
        int order = canvas->SortingOrder();
        uint64_t creation = canvas->CreationIndex();
        CanvasWalker::Walk(*canvas, [&](const WidgetVisit& v) {
            // Skips this widget's graphics only; the walk still goes on to its children.
            if (v.Alpha <= 0) return;
            for (Graphic* g : v.Object->GetComponents<Graphic>()) {
                if (!g->Enabled()) continue;
                g->Populate(UiDrawContext{list, order, creation, v.ToScreen, v.LocalRect, v.Alpha});
            }
        });
    }
}

}  // namespace eng
