/*
 * Checks what the weapon database offers at random, which records it reports as locked, and how
 * unlock flags pass through a save. Most tests run on small lists made by Records, which owns the
 * records and hands out raw pointers, so it has to outlive the database built on it. A case is
 * spelled in strings: 0 and 1 for the unlock flags, letters for the records in a list. The
 * remaining tests use the shipped database and compare it with a real inventory, a debug label and
 * the record files on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "engine/core/Assets.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/loot/OpenedWeaponsTextInfo.h"
#include "game/loot/WeaponsItemsDatabase.h"
#include "game/player/Inventory.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponPrefabs.h"
#include "support/GameTestSupport.h"

using namespace game;

namespace {

// Records made in the test, named A, B, C, ...
struct Records {
    // Held by pointer, so a record's address stays the same while the vector grows and the
    // database can keep it.
    std::vector<std::unique_ptr<WeaponLoot>> All;
    // 'A' is index 0 and 'D' index 3. The letter must lie within the length of the flags string;
    // nothing checks it.
    WeaponLoot* operator[](char name) { return All[static_cast<size_t>(name - 'A')].get(); }
    // One record per character: "1101" gives A, B and D unlocked and C locked. Only WeaponName and
    // Opened are set; the debug label test relies on the asset name being left alone.
    explicit Records(const std::string& opened) {
        for (size_t i = 0; i < opened.size(); ++i) {
            auto r = std::make_unique<WeaponLoot>();
            r->WeaponName = std::string(1, static_cast<char>('A' + i));
            r->Opened = opened[i] == '1';
            All.push_back(std::move(r));
        }
    }
    // A repeated letter yields the same pointer again, which is how "AAAB" lists one record three
    // times.
    std::vector<WeaponLoot*> List(const std::string& names) {
        std::vector<WeaponLoot*> out;
        for (char c : names) out.push_back((*this)[c]);
        return out;
    }
};

// How often each record comes out of many draws.
std::map<std::string, int> Draw(const WeaponsItemsDatabase& db, const std::vector<const WeaponLoot*>& carried, int n) {
    std::map<std::string, int> seen;
    for (int i = 0; i < n; ++i) {
        const WeaponLoot* r = db.GetRandomWeapon(carried);
        // A null draw is counted as "none", which cannot clash with the one-letter names, so a
        // case without candidates is checked like the others.
        ++seen[r ? r->WeaponName : "none"];
    }
    return seen;
}

TEST(WeaponsDatabaseTest, RandomWeaponsAreUnlockedUncarriedAndEachRecordCountsOnce) {
    // The fixed seed repeats the same draws on each run, so the tolerance below cannot fail by
    // chance now and then.
    eng::Random::InitState(99);
    struct Case {
        const char* What;
        std::string Opened;  // per record A, B, C, D: 1 unlocked
        std::string List;    // the database's list
        std::string Carried;
        std::set<std::string> Offered;
    };
    const Case cases[] = {
        {"every unlocked one", "1101", "ABCD", "", {"A", "B", "D"}},
        {"carried ones are left out", "1111", "ABCD", "BD", {"A", "C"}},
        {"all unlocked ones carried", "1100", "ABCD", "AB", {"none"}},
        {"a carried locked record changes nothing", "1100", "ABCD", "C", {"A", "B"}},
        {"nothing unlocked", "0000", "ABCD", "", {"none"}},
        {"a record listed twice", "1100", "AAAB", "", {"A", "B"}},
        {"a record listed twice and carried", "1100", "AABA", "A", {"B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Records r(c.Opened);
        WeaponsItemsDatabase db(r.List(c.List));
        std::vector<const WeaponLoot*> carried;
        for (char name : c.Carried) carried.push_back(r[name]);
        auto seen = Draw(db, carried, 600);
        std::set<std::string> offered;
        for (auto& [name, count] : seen) offered.insert(name);
        EXPECT_EQ(offered, c.Offered);
        // Every candidate is equally likely, however often the list names it.
        for (auto& [name, count] : seen) {
            // With one name offered the set comparison has already said enough. For "AAAB" each of
            // A and B should come near 300 of 600 draws; weighting by list entries would give
            // about 450 and 150, well outside the margin of 75.
            if (c.Offered.size() > 1) {
                EXPECT_NEAR(count, 600.0 / c.Offered.size(), 75) << name;
            }
        }
    }
}

// GoogleTest does not let one suite mix TEST and TEST_F, so the tests that need a scene have a
// suite of their own.
class DatabaseSceneTest : public testsupport::SceneTest {};

TEST_F(DatabaseSceneTest, TheCarriedRecordsAreThoseOfTheInventorySlots) {
    // Has to come before the scene is built, because the set-up instantiates the "Pickaxe"
    // template.
    game::RegisterWeaponPrefabs();
    Inventory* inventory = nullptr;
    LoadScene([&](eng::Scene& s) {
        auto& holder = s.CreateObject("Holder");
        auto& pickaxe = s.Instantiate(eng::Prefabs::Get("Pickaxe"), std::nullopt, std::nullopt, &holder.GetTransform());
        Inventory::Settings settings;
        settings.Pickaxe = pickaxe.GetComponent<Weapon>();
        settings.Weapons = {settings.Pickaxe};
        inventory = &holder.AddComponent<Inventory>(settings);
    });
    inventory->TakeWeapon("Pistol", 10);
    inventory->TakeWeapon("Shotgun", 10);
    auto& shipped = WeaponsItemsDatabase::Default();
    std::set<std::string> offered;
    // Seven records are shipped and three are carried, so at most four can be offered. With equal
    // odds, 300 draws practically cannot miss one of them.
    for (int i = 0; i < 300; ++i)
        if (const WeaponLoot* r = shipped.GetRandomWeapon(*inventory)) offered.insert(r->AssetName());
    std::set<std::string> expected;
    for (const WeaponLoot* r : shipped.Weapons())
        if (r->Opened && r->AssetName() != "Pickaxe" && r->AssetName() != "Pistol" && r->AssetName() != "Shotgun")
            expected.insert(r->AssetName());
    EXPECT_EQ(offered, expected);
}

TEST(WeaponsDatabaseTest, LockedRecordsInListOrder) {
    Records r("0101");
    WeaponsItemsDatabase db(r.List("ABCD"));
    struct Case {
        int Count;
        std::string Expected;
    };
    // The count is an upper limit: 5 still returns just the two locked records, and zero or a
    // negative count returns none. Asking for 1 gives A, the first locked one in the list.
    for (Case c : {Case{0, ""}, Case{-3, ""}, Case{1, "A"}, Case{2, "AC"}, Case{5, "AC"}}) {
        std::string got;
        for (auto* record : db.GetNotOpenedWeapons(c.Count)) got += record->WeaponName;
        EXPECT_EQ(got, c.Expected) << c.Count;
    }
}

TEST(WeaponsDatabaseTest, UnlockFlagsAreSavedAndLoadedByPosition) {
    Records r("1010");
    WeaponsItemsDatabase db(r.List("ABCD"));
    auto saved = db.SaveData();
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_TRUE(saved[0].Opened);
    EXPECT_FALSE(saved[1].Opened);

    // A file from an older, shorter list: the newer records keep their shipped flags.
    db.LoadSaveData({WeaponsDataForSave(false), WeaponsDataForSave(true)});
    // The two loaded entries flip both flags they reach, A from 1 to 0 and B from 0 to 1, so a
    // load that only ever unlocks would fail here.
    EXPECT_FALSE(r['A']->Opened);
    EXPECT_TRUE(r['B']->Opened);
    EXPECT_TRUE(r['C']->Opened);
    EXPECT_FALSE(r['D']->Opened);
    // A longer one: the extra entries are ignored.
    db.LoadSaveData(std::vector<WeaponsDataForSave>(6, WeaponsDataForSave(true)));
    for (char c : std::string("ABCD")) EXPECT_TRUE(r[c]->Opened) << c;
}

TEST_F(DatabaseSceneTest, TheDebugLabelListsTheUnlockedRecordNames) {
    Records r("101");
    WeaponsItemsDatabase db(r.List("ABC"));
    eng::Text* label = nullptr;
    LoadScene([&](eng::Scene& s) {
        auto& o = s.CreateObject("OpenedWeapons");
        label = &o.AddComponent<eng::Text>();
        o.AddComponent<OpenedWeaponsTextInfo>(OpenedWeaponsTextInfo::Settings{&db});
    });
    RunFrames(1);
    // A and C are unlocked and add one line break each; the locked B adds nothing.
    EXPECT_EQ(label->GetText(), "\n\n") << "records made in code have no file name";

    eng::Text* shipped = nullptr;
    LoadScene([&](eng::Scene& s) {
        auto& o = s.CreateObject("OpenedWeapons");
        shipped = &o.AddComponent<eng::Text>();
        // Without settings the label falls back to the shipped database, so the expected text is
        // built from that one.
        o.AddComponent<OpenedWeaponsTextInfo>();
    });
    RunFrames(1);
    std::string expected;
    for (const WeaponLoot* record : WeaponsItemsDatabase::Default().Weapons())
        if (record->Opened) expected += record->AssetName() + "\n";
    EXPECT_EQ(shipped->GetText(), expected);
    // Keeps the comparison above from passing on two empty texts.
    EXPECT_NE(expected.find("Pistol\n"), std::string::npos);
}

// The save file's entries follow this list: it is pinned so that a reorder shows up here.
TEST(WeaponsDatabaseTest, TheShippedDatabaseListsEveryWeaponOnceInItsFixedOrder) {
    const WeaponsItemsDatabase& db = WeaponsItemsDatabase::Default();
    std::vector<std::string> names;
    for (const WeaponLoot* record : db.Weapons()) names.push_back(record->AssetName());
    EXPECT_EQ(names, (std::vector<std::string>{"Pickaxe", "Sword", "Pistol", "Shotgun", "LaserGun", "RicochetRifle",
                                               "ClusterPistol"}));

    // The folder also holds the database's own file, which is no weapon record and is skipped. A
    // set hides duplicates, but the exact list above already rules them out.
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(eng::Assets::PathOf("weapons")))
        if (entry.path().extension() == ".json" && entry.path().stem() != "WeaponsDatabase")
            files.insert(entry.path().stem().string());
    EXPECT_EQ(files, std::set<std::string>(names.begin(), names.end())) << "every record file is listed";

    game::RegisterWeaponPrefabs();
    for (const WeaponLoot* record : db.Weapons()) {
        SCOPED_TRACE(record->AssetName());
        EXPECT_TRUE(eng::Prefabs::Has(record->WeaponPrefab));
        EXPECT_GE(record->CostInShop(), 0);
        EXPECT_GE(record->MaxBullets(), 0);
        // The pickaxe gets 1 added, so it may cost 0 credits; each other record needs a price
        // above 0.
        EXPECT_GT(record->CreditsCost() + (record->WeaponName == "Pickaxe" ? 1 : 0), 0);
    }
    // Ten is more than the seven records listed, so the limit cuts nothing off.
    EXPECT_FALSE(db.GetNotOpenedWeapons(10).empty()) << "the contraband shop has something to sell";
}

}  // namespace
