#include "WeaponsTestRig.h"
#include "engine/core/Assets.h"
#include "game/core/WeaponLoot.h"
#include "game/player/PlayerData.h"
#include "game/weapons/WeaponTemplate.h"

using namespace game;
using namespace weapons_test;

namespace {

class WeaponDataTest : public WeaponsTest {};

// Every shipped template reads, builds a weapon of its kind with the parts that kind needs, and
// points at its own record.
TEST_F(WeaponDataTest, EveryShippedWeaponBuilds) {
    ValidateWeaponData();
    auto names = WeaponTemplateNames();
    for (const char* expected : {"Pickaxe", "Sword", "Pistol", "Shotgun", "LaserGun"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    // Instantiate needs an active scene, and an empty one is enough because the weapons are only
    // inspected.
    LoadScene([](eng::Scene&) {});
    eng::Scene& scene = *eng::SceneManager::Instance().ActiveScene();
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        eng::GameObject& o = scene.Instantiate(eng::Prefabs::Get(name));
        auto* weapon = o.GetComponent<Weapon>();
        ASSERT_NE(weapon, nullptr);
        ASSERT_NE(weapon->Loot(), nullptr);
        EXPECT_EQ(weapon->Loot()->WeaponName, name);
        EXPECT_EQ(weapon->Loot()->WeaponPrefab, name);
        EXPECT_NE(weapon->Icon(), nullptr);
        EXPECT_NE(weapon->Renderer(), nullptr);
        // Covers the pickaxe as well as melee weapons. The comparison below works both ways: swung
        // weapons need a hit collider and ranged ones must not have one.
        bool swung = weapon->WeaponType() != WeaponType::Range;
        EXPECT_EQ(weapon->HitCollider() != nullptr, swung);
        if (swung) {
            EXPECT_FALSE(weapon->HitCollider()->Enabled()) << "the hit window starts closed";
        }
        if (weapon->WeaponType() != WeaponType::Pickaxe) {
            ASSERT_NE(weapon->GetGun(), nullptr) << "every weapon the inventory takes has a gun";
            EXPECT_EQ(weapon->GetGun()->MaxBullets(), weapon->Loot()->MaxBullets());
        }
    }
}

TEST_F(WeaponDataTest, RecordsClampTheirBulletsAndPrice) {
    auto& record = eng::Assets::Get<WeaponLoot>("weapons/Pistol");
    // The record is held by reference and shared, so its bullet count is saved here and restored
    // below; otherwise later users would find the 60 left by the clamp check.
    const int carried = record.Bullets();
    EXPECT_EQ(record.MaxBullets(), 60);
    EXPECT_EQ(record.WeaponType(), WeaponLoot::LootWeaponType::Pistol);
    record.SetBullets(-5);
    EXPECT_EQ(record.Bullets(), 0);
    record.SetBullets(500);
    EXPECT_EQ(record.Bullets(), 60);
    record.SetCostInShop(-1);
    EXPECT_EQ(record.CostInShop(), 0);
    record.SetBullets(carried);
    EXPECT_EQ(&eng::Assets::Get<PlayerData>("characters/Miner").Weapons.at(0)->Prefab(), &eng::Prefabs::Get("Pistol"))
        << "the miner starts with the pistol";
}

TEST_F(WeaponDataTest, BadTemplatesNameTheFieldAtFault) {
    struct Case {
        const char* Json;
        const char* Field;
    };
    // Where a template has more than one fault, the order of checking matters: the first has an
    // unknown Type and also no Gun, and the error must name Type.
    const Case cases[] = {
        {R"({"Type": "Laser", "Sprite": "weapon_pistol"})", "Type"},
        {R"({"Type": "Range", "Sprite": "no_such_sprite", "Gun": {"GunSounds": ["shot"]}})", "Sprite"},
        {R"({"Type": "Range", "Sprite": "weapon_pistol"})", "Gun"},
        {R"({"Type": "Range", "Sprite": "weapon_pistol", "Gun": {"GunSounds": []}})", "GunSounds"},
        {R"({"Type": "Range", "Sprite": "weapon_pistol", "Gun": {"GunSounds": ["shot"], "BulletTypes": ["Round"]}})",
         "BulletTypes[0]"},
        {R"({"Type": "Melee", "Sprite": "weapon_sword", "WooshSounds": ["woosh"]})", "HitBox"},
        {R"({"Type": "Melee", "Sprite": "weapon_sword", "HitBox": {"Size": [1, 1]}})", "WooshSounds"},
    };
    for (const Case& c : cases) {
        WeaponTemplate t;
        eng::Json json = eng::Json::parse(c.Json);
        try {
            WeaponTemplate::Read(t, eng::AssetReader(json, "weapons/templates/Bad"));
            ADD_FAILURE() << c.Json << " was accepted";
        } catch (const eng::AssetError& e) {
            EXPECT_EQ(e.File, "weapons/templates/Bad");
            // A substring is enough, so the reported field may carry a longer path. The index in
            // BulletTypes[0] must still be there, to point at the faulty entry.
            EXPECT_NE(e.Field.find(c.Field), std::string::npos) << e.what();
        }
    }
}

}  // namespace
