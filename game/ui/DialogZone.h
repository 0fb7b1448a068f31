#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Localization;
class Text;
}  // namespace eng

namespace game {

class PlayerData;

// A speech bubble that types a translated line letter by letter. Scenes start and clear it through
// their wiring (a player-entry zone's reactions). The line's key is the character's skin name, the
// dialog's name and "Dialog", joined: "MinerCaveStartDialog".
class DialogZone : public eng::Component {
public:
    static constexpr const char* KeySuffix = "Dialog";

    struct Settings {
        std::string DialogName;
        eng::Text* DialogText = nullptr;
        float ShowLetterDelay = 0.05f;
        eng::Localization* Package = nullptr;  // null: the game's shared package
        // Whose line it is when no run data manager lives (a level scene loaded on its own).
        PlayerData* RunData = nullptr;
    };

    explicit DialogZone(Settings settings) : _settings(std::move(settings)), _dialogText(_settings.DialogText) {}

    // Types the line of the chosen character; a line still being typed stops first.
    void StartSpeak();
    // Stops the typing and empties the bubble.
    void ClearDialog();

    // The key StartSpeak looks up for a skin.
    std::string DialogKey(const std::string& skinName) const { return skinName + _settings.DialogName + KeySuffix; }
    // The letters of a UTF-8 text: one string per code point, so a Cyrillic letter is never split.
    static std::vector<std::string> Letters(const std::string& text);

private:
    eng::Routine Speak(std::string text);
    eng::Localization& Package() const;

    Settings _settings;
    eng::Ref<eng::Text> _dialogText;
    eng::RoutineHandle _speaking;
};

}  // namespace game
