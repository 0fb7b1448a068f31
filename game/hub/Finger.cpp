#include "game/hub/Finger.h"

#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "engine/tween/Tweens.h"
#include "game/hub/MenuCharacter.h"

namespace game {

void Finger::Start() {
    if (eng::SettingsStore::GetInt(MenuCharacter::FirstSelectDoneKey, 0) == 1) GetGameObject().SetActive(false);
    eng::Tweens::MoveY(GetTransform(), _settings.MoveY, _settings.AnimationSpeed).SetLoops(-1, eng::LoopType::Yoyo);
}

}  // namespace game
