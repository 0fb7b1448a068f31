/*
 * At start, swaps the map figure's sprite for the one named by the chosen character's data; with
 * no manager, no chosen character or no such sprite it logs an error and leaves the figure as it
 * was.
 */
#include "game/player/TransitionCharacter.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/PlayerDataManager.h"

namespace game {

void TransitionCharacter::Start() {
    PlayerDataManager* manager = PlayerDataManager::Instance();
    const PlayerData* chosen = manager ? manager->ChosenPlayerData() : nullptr;
    if (!chosen) {
        eng::Log::Error("the map of levels has no chosen character to show; the figure keeps its own look");
        return;
    }
    const eng::Sprite* sprite = eng::SpriteLibrary::Find(chosen->CharacterTransitionSprite);
    if (!sprite) {
        eng::Log::Error("the character \"" + chosen->SkinName + "\" has no map figure \"" +
                        chosen->CharacterTransitionSprite + "\"; the figure keeps its own look");
        return;
    }
    // A missing renderer is passed over without a log.
    if (_settings.CharacterSprite) _settings.CharacterSprite->SetSprite(sprite);
}

}  // namespace game
