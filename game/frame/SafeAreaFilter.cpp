/*
 * Converts the screen's safe area from pixels to anchors, which are fractions of the parent, and
 * applies them once at start.
 */
#include "game/frame/SafeAreaFilter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace game {

std::pair<eng::Vector2, eng::Vector2> SafeAreaFilter::Anchors(eng::Rect safeArea, eng::Vector2 screen) {
    if (screen.x <= 0 || screen.y <= 0) return {{0, 0}, {1, 1}};
    // On a screen 2000 wide, a safe area with x 100 and width 1800 gives horizontal anchors 100 /
    // 2000 = 0.05 and 1900 / 2000 = 0.95.
    return {{safeArea.x / screen.x, safeArea.y / screen.y},
            {(safeArea.x + safeArea.width) / screen.x, (safeArea.y + safeArea.height) / screen.y}};
}

void SafeAreaFilter::Start() {
    auto* rect = GetComponent<eng::RectTransform>();
    if (!rect) {
        eng::Log::Error("\"" + Name() + "\" fits an interface rectangle but has none");
        return;
    }
    auto [lower, upper] = Anchors(eng::Screen::SafeArea(), eng::Screen::Size());
    rect->SetAnchors(lower, upper);
}

}  // namespace game
