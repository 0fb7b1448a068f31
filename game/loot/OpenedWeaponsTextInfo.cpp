/*
 * Appends the asset name of each unlocked weapon record to the text already in the label, so a
 * heading set there stays in front. The flags are read once, in Start; a weapon unlocked later
 * does not appear.
 */
#include "game/loot/OpenedWeaponsTextInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/loot/WeaponsItemsDatabase.h"

namespace game {

void OpenedWeaponsTextInfo::Start() {
    auto* text = GetComponent<eng::Text>();
    if (!text) {
        eng::Log::Error("\"" + Name() + "\" lists the unlocked weapons but has no text label");
        return;
    }
    const WeaponsItemsDatabase& db = _settings.Db ? *_settings.Db : WeaponsItemsDatabase::Default();
    std::string lines = text->GetText();
    for (const WeaponLoot* record : db.Weapons())
        if (record->Opened) lines += record->AssetName() + "\n";
    text->SetText(std::move(lines));
}

}  // namespace game
