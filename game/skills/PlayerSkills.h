#pragma once
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
// Complete types for the injection of Construct.
#include "game/core/BonusFlags.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayersMoney.h"

namespace eng {
class GameObject;
}

namespace game {

// The 26 skills a bonus can name. Each changes the player's hit points, speed or coins, sets a flag or
// number of the level's bonus flags, or switches on one of the player's companions. They are called by
// name only: when a card is chosen, and at every later level start for the repeatable bonuses.
class PlayerSkills : public eng::Component {
public:
    // Where a skill's change lives: hit points, their maximum and coins reach the run data at the
    // level's exit; everything else belongs to the level's own objects and ends with it.
    enum class Reach { RunData, Level, Both };

    struct Settings {
        // The companions the skills switch on; a player without them (none is built yet) lets their
        // skills do nothing.
        eng::GameObject* DroidGuard = nullptr;
        eng::GameObject* KnifesField = nullptr;
        eng::GameObject* ShieldsField = nullptr;
    };

    static constexpr float AimSpreadThreshold = 0.2f;
    static constexpr float SpeedUp = 1;
    static constexpr float SweetRollSlowDown = 0.15f;  // of the current speed
    static constexpr int MoneyBagCoins = 100;

    PlayerSkills() : PlayerSkills(Settings{}) {}
    explicit PlayerSkills(Settings settings);

    void Construct(PlayerHealth* playerHealth, PlayerMovement* playerMovement, PlayersMoney* playersMoney,
                   BonusFlags* bonusFlags);

    const eng::MethodTableBase* Methods() const override;
    // Null for a name that is no skill.
    static std::optional<Reach> ReachOf(const std::string& skillName);
    static std::vector<std::string> SkillNames();

    void InjectionBuff();
    void AimBuff();
    void SpeedUpBuff();
    void AmmunitionAbsorberBuff();
    void VampiresHoodBuff();
    void BandanaBuff();
    void DuctTapeBuff();
    void PickaxeOfRageBuff();
    void MysteriousStrangerBuff();
    void SweetRollBuff();
    void EnergyDrinkBuff();
    void BigBossBlindfoldBuff();
    void PowerGloveBuff();
    void VitaminsBuff();
    void SpawnDroidBuff();
    void KnfiesFieldBuff();
    void ShieldsFieldBuff();
    void ExplosionBulletsBuff();
    void FrozenBulletsBuff();
    void EnchantedPickaxeBuff();
    void ScavengerBuff();
    void CowboyBuff();
    void BulletsVampirismBuff();
    void LoyaltyCardBuff();
    void MoneyBagBuff();
    void ContractBuff();

private:
    // The level's flags; without them (a wiring fault, reported) a scratch set nobody reads.
    BonusFlags& Flags();
    // One more maximum hit point, and one more hit point.
    void IncreaseMaxHp();
    void IncreaseSpeed(float amount);
    void SwitchOn(const eng::Ref<eng::GameObject>& companion, const std::string& what);
    // Logs a missing part the first time only: a skill may be called again and again.
    void ReportMissing(const std::string& what);

    eng::Ref<eng::GameObject> _droidGuard;
    eng::Ref<eng::GameObject> _knifesField;
    eng::Ref<eng::GameObject> _shieldsField;
    PlayerHealth* _playerHealth = nullptr;
    PlayerMovement* _playerMovement = nullptr;
    PlayersMoney* _playersMoney = nullptr;
    BonusFlags* _bonusFlags = nullptr;
    BonusFlags _unbound;
    std::set<std::string> _reported;
};

}  // namespace game
