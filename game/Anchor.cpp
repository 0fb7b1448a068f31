namespace game { void GameAnchor() {} }
