/*
 * Looks up a translated line for the chosen character and reveals it one letter at a time.
 * StartSpeak builds the key, fetches the text and hands it to the Speak routine, which has Letters
 * cut it into whole code points first. _speaking holds the latest routine, so a new line can
 * replace the one being typed.
 */
#include "game/ui/DialogZone.h"

#include "engine/core/Log.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerDataManager.h"

namespace game {

eng::Localization& DialogZone::Package() const {
    return _settings.Package ? *_settings.Package : eng::Localization::Shared();
}

std::vector<std::string> DialogZone::Letters(const std::string& text) {
    std::vector<std::string> letters;
    size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the length: 0xD0 >> 5 is 0x6, so two bytes; 0xE2 >>
        // 4 is 0xE, so three. A stray continuation byte counts as one.
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        // A broken sequence is taken a byte at a time rather than swallowing what follows.
        size_t n = 1;
        while (n < length && i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
        if (n != length) n = 1;
        letters.push_back(text.substr(i, n));
        i += n;
    }
    return letters;
}

void DialogZone::StartSpeak() {
    PlayerDataManager* manager = PlayerDataManager::Instance();
    const PlayerData* runData = manager && manager->PlayerData ? manager->PlayerData : _settings.RunData;
    if (!runData) {
        eng::Log::Error("\"" + Name() + "\" has no chosen character to speak for");
        return;
    }
    std::string key = DialogKey(runData->SkinName);
    std::string line = Package().Translate(key);
    // The package gives back the key itself when no language has it (and warns): say nothing then.
    if (line == key) line.clear();
    // Two routines at once would take turns overwriting the label, each with its own buffer.
    if (_speaking) StopRoutine(_speaking);
    _speaking = StartRoutine(Speak(std::move(line)));
}

// The text is taken by value because the routine outlives the StartSpeak call: its frame needs a
// copy of its own across the waits.
eng::Routine DialogZone::Speak(std::string text) {
    std::string buffer;
    for (const std::string& letter : Letters(text)) {
        buffer += letter;
        co_await eng::WaitForSeconds(_settings.ShowLetterDelay);
        // The label is looked up again after each wait, as it may have been destroyed meanwhile.
        if (auto* label = _dialogText.Get()) label->SetText(buffer);
    }
}

void DialogZone::ClearDialog() {
    // Typing stops before the label is emptied, so no pending letter can fill it again.
    StopAllRoutines();
    _speaking = {};
    if (auto* label = _dialogText.Get()) label->SetText("");
}

}  // namespace game
