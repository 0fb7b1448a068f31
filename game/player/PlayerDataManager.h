#pragma once
#include "engine/core/Component.h"
#include "game/player/PlayerData.h"

namespace game {

using RunData = PlayerData;

// Holds the run data and the chosen character across scene loads; the first instance wins.
class PlayerDataManager : public eng::Component {
public:
    explicit PlayerDataManager(RunData* runData) : PlayerData(runData) {}

    static PlayerDataManager* Instance() { return _instance; }

    RunData* PlayerData;
    int CreditsOnStart = 0;
    const RunData* ChosenPlayerData() const { return _chosenPlayerData; }

    // The hub's selection: the character is copied into the run data and remembered.
    void SetPlayerData(RunData& playerData);
    // A new run: the remembered character is copied in again.
    void ResetPlayerDataOnRestart();
    void ClearData();

private:
    void Awake() override;
    void OnDestroy() override;

    static inline PlayerDataManager* _instance = nullptr;
    RunData* _chosenPlayerData = nullptr;
};

}  // namespace game
