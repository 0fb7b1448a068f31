#pragma once
#include <string>

#include "engine/core/Math.h"

namespace eng {
class Button;
class GameObject;
class Scene;
class Text;
}  // namespace eng

namespace game {

// Where a widget sits on its canvas: anchored at a point of the canvas (0..1), its centre moved by
// `Position` canvas units.
struct WidgetPlace {
    eng::Vector2 Anchor{0.5f, 0.5f};
    eng::Vector2 Size{480, 64};
    eng::Vector2 Position{};
};

// A canvas over the world for a scene's labels and buttons.
eng::GameObject& AddCanvas(eng::Scene& scene, const std::string& name, int sortingOrder = 0);
// A fixed label translated by the game's own table from `key`.
eng::Text& AddTranslatedLabel(eng::GameObject& canvas, const std::string& name, const std::string& key,
                              const WidgetPlace& place, float fontSize = 32);
// A button with a caption translated from `key`.
eng::Button& AddTranslatedButton(eng::GameObject& canvas, const std::string& name, const std::string& key,
                                 const WidgetPlace& place);

}  // namespace game
