/*
 * Keeps the master volume and the icon in step with the stored sound choice: start and button
 * press both settle the stored value first, then Apply reads it back.
 */
#include "game/hub/ChangeSoundStateButton.h"

#include <cstdlib>

#include "engine/audio/AudioSettings.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Image.h"

namespace game {

void ChangeSoundStateButton::Start() {
    // A first start has no choice yet: sound on.
    if (!eng::SettingsStore::HasKey(SoundKey)) eng::SettingsStore::SetInt(SoundKey, 1);
    Apply();
}

void ChangeSoundStateButton::ChangeSoundState() {
    int v = eng::SettingsStore::GetInt(SoundKey, 0);
    // Flips between the two states: 1 gives |1 - 1| = 0, and 0 gives |0 - 1| = 1.
    eng::SettingsStore::SetInt(SoundKey, std::abs(v - 1));
    Apply();
}

void ChangeSoundStateButton::Apply() {
    int on = eng::SettingsStore::GetInt(SoundKey, 1);
    eng::AudioSettings::SetMasterVolume(static_cast<float>(on));
    if (_settings.SoundIcon) _settings.SoundIcon->SetSprite(on == 1 ? _settings.EnableSound : _settings.DisableSound);
}

}  // namespace game
