#pragma once
#include <vector>

#include "engine/core/Assets.h"

namespace game {

class PlayerData;

// Every playable character, in a fixed order. The characters' save file keeps the unlock flags by
// position in this list: new characters go at the end, and none is ever moved or removed.
class CharactersDatabase {
public:
    static constexpr const char* DefaultAsset = "characters/CharactersDatabase";
    static CharactersDatabase& Default();

    CharactersDatabase() = default;
    explicit CharactersDatabase(std::vector<PlayerData*> characters) : _characters(std::move(characters)) {}

    const std::vector<PlayerData*>& Characters() const { return _characters; }

    static void Read(CharactersDatabase& database, const eng::AssetReader& reader);

private:
    std::vector<PlayerData*> _characters;
};

}  // namespace game
