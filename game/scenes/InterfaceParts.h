#pragma once
#include <string>

#include "engine/core/Math.h"

namespace eng {
class Button;
class GameObject;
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

// A fixed label translated by the game's own table from `key`, on a canvas or a panel of one.
eng::Text& AddTranslatedLabel(eng::GameObject& parent, const std::string& name, const std::string& key,
                              const WidgetPlace& place, float fontSize = 32);
// A button with a caption translated from `key`.
eng::Button& AddTranslatedButton(eng::GameObject& parent, const std::string& name, const std::string& key,
                                 const WidgetPlace& place);

}  // namespace game
