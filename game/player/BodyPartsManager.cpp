#include "game/player/BodyPartsManager.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerDataManager.h"

namespace game {

const eng::AnimationClip* BodyPartsManager::AnimationClipOverrides::Get(const std::string& name) const {
    for (const auto& pair : _pairs)
        if (pair.BaseClip == name) return pair.Override;
    return nullptr;
}

bool BodyPartsManager::AnimationClipOverrides::Set(const std::string& name, const eng::AnimationClip* clip) {
    for (auto& pair : _pairs)
        if (pair.BaseClip == name) {
            pair.Override = clip;
            return true;
        }
    return false;
}

std::string BodyPartsManager::ClipPath(const std::string& skin, const std::string& state) {
    return std::string(ClipsFolder) + "/" + skin + "/" + skin + "_" + state;
}

const PlayerData* BodyPartsManager::CharacterBody() const {
    // The scene's link to the run data, as the player's root has it; else the manager's.
    if (_settings.RunData) return _settings.RunData;
    PlayerDataManager* manager = PlayerDataManager::Instance();
    return manager ? manager->PlayerData : nullptr;
}

void BodyPartsManager::OnEnable() {
    _animator = GetComponent<eng::Animator>();
    if (!_animator) {
        eng::Log::Error("the body parts of " + GetGameObject().Name + " have no animation controller to dress");
        return;
    }
    // The controller's pairs as they stand: base clips with no override yet.
    auto pairs = _animator->ClipOverrides();
    _defaultAnimationClips = AnimationClipOverrides(pairs.size());
    for (auto& pair : pairs) _defaultAnimationClips.Add(std::move(pair));
    UpdateBodyParts();
}

void BodyPartsManager::SetSkin(const PlayerData&) { UpdateBodyParts(); }

void BodyPartsManager::UpdateBodyParts() {
    eng::Animator* animator = _animator.Get();
    const PlayerData* body = CharacterBody();
    if (!animator || !body) return;
    const std::string& skin = body->SkinName;
    for (const std::string& state : _settings.CharacterStates)
        // Without a clip of its own the state plays its base clip; without a base clip it is skipped.
        _defaultAnimationClips.Set(BasePrefix + state, eng::AnimationClip::TryLoad(ClipPath(skin, state)));
    animator->ApplyClipOverrides(_defaultAnimationClips.Pairs());
    eng::Log::Info("dressed as " + skin);
}

}  // namespace game
