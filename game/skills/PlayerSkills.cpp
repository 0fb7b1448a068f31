#include "game/skills/PlayerSkills.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/BonusFlags.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayersMoney.h"

namespace game {

namespace {

using Reach = PlayerSkills::Reach;

struct Skill {
    const char* Name;
    void (PlayerSkills::*Method)();
    Reach Lives;
};

// The one list of skills: the name a bonus gives, the method, and where its change lives.
const std::vector<Skill>& AllSkills() {
    // Built on the first call and kept for the rest of the program, so references to it stay
    // valid. A new skill needs its entry here; without one, Methods, ReachOf and SkillNames do not
    // know it.
    static const std::vector<Skill> skills{
        {"InjectionBuff", &PlayerSkills::InjectionBuff, Reach::RunData},
        {"AimBuff", &PlayerSkills::AimBuff, Reach::Level},
        {"SpeedUpBuff", &PlayerSkills::SpeedUpBuff, Reach::Level},
        {"AmmunitionAbsorberBuff", &PlayerSkills::AmmunitionAbsorberBuff, Reach::Level},
        {"VampiresHoodBuff", &PlayerSkills::VampiresHoodBuff, Reach::Level},
        {"BandanaBuff", &PlayerSkills::BandanaBuff, Reach::Level},
        {"DuctTapeBuff", &PlayerSkills::DuctTapeBuff, Reach::Level},
        {"PickaxeOfRageBuff", &PlayerSkills::PickaxeOfRageBuff, Reach::Level},
        {"MysteriousStrangerBuff", &PlayerSkills::MysteriousStrangerBuff, Reach::Level},
        {"SweetRollBuff", &PlayerSkills::SweetRollBuff, Reach::Both},
        {"EnergyDrinkBuff", &PlayerSkills::EnergyDrinkBuff, Reach::Both},
        {"BigBossBlindfoldBuff", &PlayerSkills::BigBossBlindfoldBuff, Reach::Level},
        {"PowerGloveBuff", &PlayerSkills::PowerGloveBuff, Reach::Level},
        {"VitaminsBuff", &PlayerSkills::VitaminsBuff, Reach::Level},
        {"SpawnDroidBuff", &PlayerSkills::SpawnDroidBuff, Reach::Level},
        {"KnfiesFieldBuff", &PlayerSkills::KnfiesFieldBuff, Reach::Level},
        {"ShieldsFieldBuff", &PlayerSkills::ShieldsFieldBuff, Reach::Level},
        {"ExplosionBulletsBuff", &PlayerSkills::ExplosionBulletsBuff, Reach::Level},
        {"FrozenBulletsBuff", &PlayerSkills::FrozenBulletsBuff, Reach::Level},
        {"EnchantedPickaxeBuff", &PlayerSkills::EnchantedPickaxeBuff, Reach::Level},
        {"ScavengerBuff", &PlayerSkills::ScavengerBuff, Reach::Level},
        {"CowboyBuff", &PlayerSkills::CowboyBuff, Reach::Level},
        {"BulletsVampirismBuff", &PlayerSkills::BulletsVampirismBuff, Reach::Level},
        {"LoyaltyCardBuff", &PlayerSkills::LoyaltyCardBuff, Reach::Level},
        {"MoneyBagBuff", &PlayerSkills::MoneyBagBuff, Reach::RunData},
        {"ContractBuff", &PlayerSkills::ContractBuff, Reach::Level},
    };
    return skills;
}

}  // namespace

PlayerSkills::PlayerSkills(Settings settings)
    : _droidGuard(settings.DroidGuard), _knifesField(settings.KnifesField), _shieldsField(settings.ShieldsField) {}

void PlayerSkills::Construct(PlayerHealth* playerHealth, PlayerMovement* playerMovement, PlayersMoney* playersMoney,
                             BonusFlags* bonusFlags) {
    // The parts are held as plain pointers without ownership, so they must stay alive as long as a
    // skill may be called. Null is accepted here, since each use checks first.
    _playerHealth = playerHealth;
    _playerMovement = playerMovement;
    _playersMoney = playersMoney;
    _bonusFlags = bonusFlags;
}

const eng::MethodTableBase* PlayerSkills::Methods() const {
    // The lambda runs once, on the first call, and all instances share the table: it holds
    // member-function pointers, which are not tied to an object.
    static const eng::MethodTable<PlayerSkills> table = [] {
        std::vector<std::pair<const std::string, void (PlayerSkills::*)()>> entries;
        for (const Skill& skill : AllSkills()) entries.emplace_back(skill.Name, skill.Method);
        return eng::MethodTable<PlayerSkills>(entries.begin(), entries.end());
    }();
    return &table;
}

// Walks the table from the top and compares by content and case, so "AimBuff" gives Level while
// "aimbuff" gives nullopt.
std::optional<PlayerSkills::Reach> PlayerSkills::ReachOf(const std::string& skillName) {
    for (const Skill& skill : AllSkills())
        if (skillName == skill.Name) return skill.Lives;
    return std::nullopt;
}

std::vector<std::string> PlayerSkills::SkillNames() {
    std::vector<std::string> names;
    for (const Skill& skill : AllSkills()) names.emplace_back(skill.Name);
    return names;
}

void PlayerSkills::ReportMissing(const std::string& what) {
    // insert returns true in second only when the text is new, so the set doubles as the record of
    // what was logged. It belongs to this component, so another instance logs for itself.
    if (_reported.insert(what).second) eng::Log::Error("the player has no " + what + "; its skill does nothing");
}

BonusFlags& PlayerSkills::Flags() {
    if (_bonusFlags) return *_bonusFlags;
    ReportMissing("bonus flags (no player installer)");
    // Returning a real object lets callers write without a null check. What gathers here is not
    // carried over to the level's flags, even if Construct supplies them later.
    return _unbound;
}

void PlayerSkills::IncreaseMaxHp() {
    if (!_playerHealth) return ReportMissing("PlayerHealth");
    _playerHealth->IncreaseMaxHp(1);
}

void PlayerSkills::IncreaseSpeed(float amount) {
    if (!_playerMovement) return ReportMissing("PlayerMovement");
    _playerMovement->IncreaseMovementSpeed(amount);
}

void PlayerSkills::SwitchOn(const eng::Ref<eng::GameObject>& companion, const std::string& what) {
    eng::GameObject* object = companion.Get();
    if (!object) return ReportMissing(what);
    // Asked before SetActive, so the message appears only when the companion was off; a repeated
    // call finds it on and stays silent.
    if (!object->ActiveSelf()) eng::Log::Info(what + " joins the fight");
    object->SetActive(true);
}

void PlayerSkills::InjectionBuff() { IncreaseMaxHp(); }
// Adds rather than sets, so calls stack: two of them raise the threshold by 0.4. The skills that
// set a flag to true change nothing further when repeated.
void PlayerSkills::AimBuff() { Flags().SpreadThreshold += AimSpreadThreshold; }
void PlayerSkills::SpeedUpBuff() { IncreaseSpeed(SpeedUp); }
void PlayerSkills::AmmunitionAbsorberBuff() { Flags().AddAmmoOnDamage = true; }
void PlayerSkills::VampiresHoodBuff() { Flags().Vampirism = true; }
void PlayerSkills::BandanaBuff() { Flags().BandanaEquipped = true; }
void PlayerSkills::DuctTapeBuff() { Flags().BiggerCollider = true; }
void PlayerSkills::PickaxeOfRageBuff() { Flags().StoneRage = true; }
void PlayerSkills::MysteriousStrangerBuff() { Flags().SpawnMysteriousStranger = true; }

void PlayerSkills::SweetRollBuff() {
    // Works on the current speed, so repeats compound: 10 becomes 8.5, then 7.225. A missing part
    // is reported without returning, so the hit point below is still given.
    if (_playerMovement) {
        float speed = _playerMovement->MoveSpeed();
        _playerMovement->SetMoveSpeed(speed - SweetRollSlowDown * speed);
    } else {
        ReportMissing("PlayerMovement");
    }
    IncreaseMaxHp();
}

void PlayerSkills::EnergyDrinkBuff() {
    // The two helpers check their parts separately, so a missing PlayerHealth does not stop the
    // speed gain.
    IncreaseMaxHp();
    IncreaseSpeed(SpeedUp);
}

void PlayerSkills::BigBossBlindfoldBuff() {
    Flags().RangeExtraDamage += 1;
    Flags().MeleeExtraDamage += 1;
}

void PlayerSkills::PowerGloveBuff() { Flags().MeleeExtraDamage += 1; }
void PlayerSkills::VitaminsBuff() { Flags().ExtraHpOnHeal += 1; }
void PlayerSkills::SpawnDroidBuff() { SwitchOn(_droidGuard, "companion droid"); }
void PlayerSkills::KnfiesFieldBuff() { SwitchOn(_knifesField, "knife field"); }
void PlayerSkills::ShieldsFieldBuff() { SwitchOn(_shieldsField, "shield field"); }
void PlayerSkills::ExplosionBulletsBuff() { Flags().ExplosionEffect = true; }
void PlayerSkills::FrozenBulletsBuff() { Flags().FreezeEffect = true; }
void PlayerSkills::EnchantedPickaxeBuff() { Flags().ExtraAmmoOnMine = true; }
void PlayerSkills::ScavengerBuff() { Flags().AddExtraMoneyOnMine = true; }
void PlayerSkills::CowboyBuff() { Flags().DoubleShotEffect = true; }
void PlayerSkills::BulletsVampirismBuff() { Flags().VampirismEffect = true; }
void PlayerSkills::LoyaltyCardBuff() { Flags().Discount = true; }

void PlayerSkills::MoneyBagBuff() {
    if (!_playersMoney) return ReportMissing("PlayersMoney");
    // Raises MoneyChanged only for a listener; the coins are added either way.
    _playersMoney->AddMoney(MoneyBagCoins);
}

void PlayerSkills::ContractBuff() { Flags().AddExtraMoneyOnLevelEnd = true; }

}  // namespace game
