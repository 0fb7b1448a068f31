#include "game/hub/CharactersDatabase.h"

#include <algorithm>

#include "game/player/PlayerData.h"

namespace game {

CharactersDatabase& CharactersDatabase::Default() { return eng::Assets::Get<CharactersDatabase>(DefaultAsset); }

void CharactersDatabase::Read(CharactersDatabase& database, const eng::AssetReader& reader) {
    database._characters = reader.AssetArray<PlayerData>("Characters", true);
    const auto& list = database._characters;
    if (list.empty()) reader.Fail("Characters", "must list at least one character");
    for (size_t i = 0; i < list.size(); ++i)
        if (std::find(list.begin(), list.begin() + static_cast<long>(i), list[i]) != list.begin() + static_cast<long>(i))
            reader.Fail("Characters", "lists the character \"" + list[i]->SkinName + "\" twice");
    if (std::none_of(list.begin(), list.end(), [](const PlayerData* c) { return c->Opened; }))
        reader.Fail("Characters", "must hold at least one character that is open from the start");
}

}  // namespace game
