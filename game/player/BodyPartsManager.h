#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class PlayerData;

// Dresses the player as the character of the run data. Every character plays the miner's animation
// controller; for each listed state the character's own clip, loaded from
// "animations/PlayerAnimations/<skin>/<skin>_<state>", takes the place of the base clip
// "Miner_<state>". A state whose clip the character lacks plays the base clip; a state the
// controller has no "Miner_" clip for is skipped.
class BodyPartsManager : public eng::Component {
public:
    static constexpr const char* ClipsFolder = "animations/PlayerAnimations";
    static constexpr const char* BasePrefix = "Miner_";

    // The working list of (base clip, override clip) pairs, indexed by the base clip's name.
    class AnimationClipOverrides {
    public:
        explicit AnimationClipOverrides(size_t capacity) { _pairs.reserve(capacity); }
        void Add(eng::Animator::ClipOverride pair) { _pairs.push_back(std::move(pair)); }
        // The override of the first pair whose base clip has the name; null when none matches.
        const eng::AnimationClip* Get(const std::string& name) const;
        // Sets the override of the first such pair; false (and nothing changes) when none matches.
        bool Set(const std::string& name, const eng::AnimationClip* clip);
        const std::vector<eng::Animator::ClipOverride>& Pairs() const { return _pairs; }

    private:
        std::vector<eng::Animator::ClipOverride> _pairs;
    };

    struct Settings {
        // The state suffixes to dress ("idle", "run", "death").
        std::vector<std::string> CharacterStates;
        // The run data, as the scene links it to the player; null reads the run data manager's.
        const PlayerData* RunData = nullptr;
    };

    explicit BodyPartsManager(Settings settings) : _settings(std::move(settings)) {}

    // Dresses the player from the run data again. The argument is not used: the caller has just put
    // the chosen character into the run data.
    void SetSkin(const PlayerData& playerData);
    void UpdateBodyParts();

    // "animations/PlayerAnimations/Cowboy/Cowboy_run" for the skin Cowboy and the state run.
    static std::string ClipPath(const std::string& skin, const std::string& state);

protected:
    void OnEnable() override;

private:
    const PlayerData* CharacterBody() const;

    Settings _settings;
    eng::Ref<eng::Animator> _animator;
    AnimationClipOverrides _defaultAnimationClips{0};
};

}  // namespace game
