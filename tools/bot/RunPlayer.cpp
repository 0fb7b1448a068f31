#include "bot/RunPlayer.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <random>

#include "engine/core/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/nav/Pathfinder.h"
#include "game/frame/BuildIndex.h"
#include "game/scenes/Scenes.h"
#include "support/game/Pilot.h"

namespace bot {

namespace {

constexpr int TapPointer = 7;
constexpr float PlayerSpeed = 2;   // the miner's walk, units a second
constexpr float DecideEvery = 2;   // frames between two looks at the screen
constexpr float InteractReach = 1.1f;

// The dynamite's flight as a player learns it: from the hand at chest height, straight the way the
// figure faces, 2 units a second for at most 3 s, until it meets a wall or a body; its fire then
// burns what stands within 1.1 of it, and spares the thrower.
constexpr eng::Vector2 ThrowHand{0.25f, 0.4f};
constexpr float ThrowReach = 6;
constexpr float DynamiteSize = 0.12f;
constexpr float WallClearance = DynamiteSize + 0.08f;
constexpr float FireReach = 1.1f + 0.3f;  // the fire's circle and an enemy's body
// Closer than this the fire would burn round the player's own feet: a wasted throw.
constexpr float OwnFeet = 1.8f;
constexpr float EnemyBody = 0.3f, BossBody = 0.6f;
constexpr eng::Vector2 EnemyMiddle{0, 0.25f}, BossMiddle{0, 0};

// The cards a careful player takes first: more hit points, help in the fight, then the rest.
const std::vector<std::string> CardPreference{
    "Energy Drink", "Injection", "Guard Droid", "Shield Ring", "Vampire's Hood", "Big Boss Blindfold",
    "Sweet Roll", "Knife Ring", "Vitamins", "Thirsty Bullets", "Ammo Absorber", "Cowboy",
    "Explosive Bullets", "Frozen Bullets", "Light Boots", "Bandana", "Steady Aim", "Mysterious Stranger",
    "Money Bag", "Loyalty Card", "Contract"};

float Distance(eng::Vector2 a, eng::Vector2 b) { return eng::Vector2::Distance(a, b); }

const char* KindName(game::LevelSceneKind kind) {
    switch (kind) {
        case game::LevelSceneKind::Cave: return "cave";
        case game::LevelSceneKind::Shop: return "shop";
        case game::LevelSceneKind::Boss: return "boss";
        case game::LevelSceneKind::SecretRoom: return "secret";
    }
    return "?";
}

}  // namespace

// What the player keeps in mind: the scene it is in, what it has seen of it, what it is after.
struct RunPlayer::Memory {
    eng::Scene* Scene = nullptr;
    int SceneIndex = -1;
    std::optional<game::LevelSceneKind> Kind;
    std::unique_ptr<BotEyes> Eyes;
    std::unique_ptr<testsupport::Pilot> Pilot;
    float SceneTime = 0, RunTime = 0, SinceTap = 10;
    bool PointerHeld = false;
    int MapVisits = 0;
    int Frame = 0;

    // The level being played.
    bool InLevel = false;
    LevelRecord Level;
    int LastHp = -1;
    bool Died = false;

    // The cells of the path grid that have been on screen.
    std::vector<uint8_t> SeenCells;
    int GridWidth = 0, GridHeight = 0;
    std::optional<eng::Vector2> ExploreTarget;
    std::vector<eng::Vector2> GaveUp;  // goals that led nowhere
    std::optional<eng::Vector2> PilotGoal;
    std::optional<eng::Vector2> CurrentGoal;
    eng::Vector2 StillFrom{};
    float StillTime = 0;
    eng::Vector2 PatchFrom{};
    float PatchTime = 0;
    float AtGoalTime = 0;
    eng::Vector2 Jiggle{};
    float JiggleTime = 0;
    // Enemies last seen where, and when; walked to when none is on screen.
    std::deque<std::pair<eng::Vector2, float>> EnemySightings;
    // Hearts seen on the floor and left there, to come back to when hurt.
    std::vector<eng::Vector2> Hearts;
    std::map<const void*, int> Tries;  // taps spent on one thing to take or buy
    const void* Wanted = nullptr;      // the thing the goal is (a weapon, a stand), for the taps
    bool WantsInteract = false;
    float PanelShownFor = -1;
    bool CardTapped = false;
    int GunSlot = 1;
    int StuckCount = 0;
    float DigTime = 0;
    eng::Vector2 DigDirection{};
    int LastAmmo = -1;
    float NoShotTime = 0;
    float SinceKey = 10;
    eng::Vector2 Stick{};

    std::mt19937 Rng{12345};
};

RunPlayer::RunPlayer() : RunPlayer(Settings{}) {}
RunPlayer::RunPlayer(Settings settings) : _settings(std::move(settings)), _memory(std::make_unique<Memory>()) {}
RunPlayer::~RunPlayer() { eng::Input::SetGamepadStick({}); }

void RunPlayer::Trace(const std::string& line) const {
    if (_settings.Trace) _settings.Trace(line);
}

RunRecord RunPlayer::Play() {
    Memory& m = *_memory;
    while (_record.End.empty()) {
        if (_settings.StopRequested && _settings.StopRequested()) {
            if (m.InLevel) LeaveLevel("stopped");
            _record.End = "stopped";
            break;
        }
        Frame();
        if (m.RunTime > _settings.RunTimeLimit && _record.End.empty()) {
            if (m.InLevel) LeaveLevel("stuck");
            _record.End = "time";
        }
    }
    _record.Seconds = m.RunTime;
    eng::Input::SetGamepadStick({});
    return _record;
}

void RunPlayer::Frame() {
    Memory& m = *_memory;
    eng::Scene* scene = eng::SceneManager::Instance().ActiveScene();
    if (!scene) {
        _record.End = "stuck";
        return;
    }
    if (scene != m.Scene || scene->BuildIndex() != m.SceneIndex) EnterScene(*scene);
    if (!_record.End.empty()) return;
    if (m.Kind)
        PlayLevel();
    else
        PlayMenus(*scene);
    if (!_record.End.empty()) return;
    eng::GameLoop::RunFrame(_settings.FrameTime);
    if (m.PointerHeld) {
        eng::Input::PointerUp(TapPointer);
        m.PointerHeld = false;
    }
    m.SceneTime += _settings.FrameTime;
    m.RunTime += _settings.FrameTime;
    m.SinceTap += _settings.FrameTime;
    m.SinceKey += _settings.FrameTime;
    ++m.Frame;
}

void RunPlayer::EnterScene(eng::Scene& scene) {
    Memory& m = *_memory;
    if (m.InLevel) LeaveLevel(m.Died ? "died" : "cleared");
    if (!_record.End.empty()) return;
    m.Pilot.reset();
    eng::Input::SetGamepadStick({});
    m.Scene = &scene;
    m.SceneIndex = scene.BuildIndex();
    m.Kind = game::LevelSceneKindOf(m.SceneIndex);
    m.Eyes = std::make_unique<BotEyes>(scene);
    m.SceneTime = 0;
    m.SeenCells.clear();
    m.ExploreTarget.reset();
    m.GaveUp.clear();
    m.PilotGoal.reset();
    m.CurrentGoal.reset();
    m.EnemySightings.clear();
    m.Hearts.clear();
    m.Tries.clear();
    m.PanelShownFor = -1;
    m.CardTapped = false;
    m.GunSlot = 1;
    m.StuckCount = 0;
    m.DigTime = 0;
    m.StillTime = 0;
    m.PatchTime = 0;
    m.JiggleTime = 0;
    Trace("scene " + std::to_string(m.SceneIndex));
    if (m.SceneIndex == game::BuildIndex::LevelMap) ++m.MapVisits;
    if (m.SceneIndex == game::BuildIndex::Final) {
        _record.Finished = true;
        _record.End = "final";
        return;
    }
    if (m.Kind) {
        m.InLevel = true;
        m.Died = false;
        m.LastHp = -1;
        m.Level = LevelRecord{};
        m.Level.Level = std::max(0, m.MapVisits - 1);
        m.Level.Scene = m.SceneIndex;
        m.Level.Kind = KindName(*m.Kind);
    }
}

void RunPlayer::LeaveLevel(const std::string& result) {
    Memory& m = *_memory;
    m.InLevel = false;
    m.Level.Result = result;
    m.Level.Seconds = m.SceneTime;
    Trace("level " + std::to_string(m.Level.Level) + " " + m.Level.Kind + " " + result + " after " +
          std::to_string(int(m.SceneTime)) + " s, hits " + std::to_string(m.Level.HitsTaken));
    _record.Levels.push_back(m.Level);
    if (result != "cleared") _record.End = result;
    else if (_settings.LevelLimit > 0 && int(_record.Levels.size()) >= _settings.LevelLimit) _record.End = "levels";
}

void RunPlayer::TapAt(eng::Vector2 pixel) {
    Memory& m = *_memory;
    if (m.PointerHeld) return;
    eng::Input::PointerDown(TapPointer, pixel);
    m.PointerHeld = true;
    m.SinceTap = 0;
}

bool RunPlayer::TapButton(const std::string& name) {
    Memory& m = *_memory;
    if (m.SinceTap < 0.4f) return false;
    auto at = m.Eyes->ButtonAt(name);
    if (!at) return false;
    Trace("tap " + name);
    TapAt(*at);
    return true;
}

void RunPlayer::PressKey(int slotKey) {
    Memory& m = *_memory;
    if (m.SinceKey < 0.5f) return;
    const eng::Key key = slotKey == 0 ? eng::Key::Alpha1 : slotKey == 1 ? eng::Key::Alpha2 : eng::Key::Alpha3;
    eng::Input::SetKeyDown(key, true);
    eng::Input::SetKeyDown(key, false);
    m.SinceKey = 0;
    Trace("key " + std::to_string(slotKey + 1));
}

// The scenes outside the run's levels: the tutorial, the hub, the map of levels.
void RunPlayer::PlayMenus(eng::Scene& scene) {
    Memory& m = *_memory;
    if (m.SceneTime < 0.5f) return;
    if (m.SceneIndex == game::BuildIndex::LevelMap || m.SceneIndex == game::BuildIndex::Start) return;
    if (m.SceneIndex == game::BuildIndex::MainMenu) {
        PlayHub(scene);
        return;
    }
    (void)scene;
    // The tutorial is played like a level, for what the screen shows of it (ChooseGoal), and counts
    // as none.
    if (m.SceneTime > _settings.LevelTimeLimit) _record.End = "stuck";
    else if (m.Frame % int(DecideEvery) == 0) Decide();
}

// The hub: Confirm opens the first figure's panel (the miner's) and Confirm again selects him, as on a
// keyboard; the chosen character then walks below the figures' row to the way into the caves, which
// the interact key uses.
void RunPlayer::PlayHub(eng::Scene& scene) {
    Memory& m = *_memory;
    if (m.SceneTime > 60) {
        _record.End = "stuck";
        return;
    }
    eng::GameObject* walker = scene.Find("Player");
    eng::GameObject* entrance = scene.Find("RunEntrance");
    if (!walker || !walker->ActiveInHierarchy() || !entrance) {
        PressNamedKey(eng::Key::Space);
        return;
    }
    const eng::Vector2 at = walker->GetTransform().Position();
    const eng::Vector2 door = entrance->GetTransform().Position();
    // Below the row first, so the figures stand out of the way, then across, then onto the way in.
    const eng::Vector2 below{at.x, door.y + 0.6f};
    eng::Vector2 goal = door;
    if (std::abs(at.x - door.x) > 0.3f && std::abs(at.y - below.y) > 0.3f) goal = below;
    else if (std::abs(at.x - door.x) > 0.3f) goal = {door.x, below.y};
    const eng::Vector2 to = goal - at;
    const float length = std::sqrt(to.x * to.x + to.y * to.y);
    if (length > 0.25f) {
        eng::Input::SetGamepadStick({to.x / length, to.y / length});
        return;
    }
    eng::Input::SetGamepadStick({});
    PressNamedKey(eng::Key::E);
}

void RunPlayer::PressNamedKey(eng::Key key) {
    Memory& m = *_memory;
    if (m.SinceKey < 0.5f) return;
    eng::Input::SetKeyDown(key, true);
    eng::Input::SetKeyDown(key, false);
    m.SinceKey = 0;
    Trace("key " + eng::Input::NameOf(key));
}

void RunPlayer::PlayLevel() {
    Memory& m = *_memory;
    if (m.SceneTime > _settings.LevelTimeLimit) {
        LeaveLevel("stuck");
        return;
    }
    if (m.Frame % int(DecideEvery) == 0) Decide();
    if (m.Died && m.SceneTime > m.Level.Seconds + 3) LeaveLevel("died");
}

bool RunPlayer::LowHp() const {
    auto hp = _memory->Eyes->Hp();
    return hp && hp->Max > 0 && hp->Now * 10 <= hp->Max * 4;
}

bool RunPlayer::Walkable(eng::Vector2 at) const {
    auto* grid = eng::Pathfinder::Of(*_memory->Scene);
    if (!grid) return true;
    return grid->Graph().IsWalkable(grid->Graph().CellAt(at));
}

bool RunPlayer::ClearSight(eng::Vector2 from, eng::Vector2 to) const {
    const float length = Distance(from, to);
    const int steps = int(length / 0.25f);
    for (int i = 1; i < steps; ++i)
        if (!Walkable(from + (to - from) * (float(i) / float(steps)))) return false;
    return true;
}

void RunPlayer::MarkSeen() {
    Memory& m = *_memory;
    auto* finder = eng::Pathfinder::Of(*m.Scene);
    if (!finder) return;
    const eng::GridGraph& grid = finder->Graph();
    if (m.GridWidth != grid.Width() || m.GridHeight != grid.Height() || m.SeenCells.empty()) {
        m.GridWidth = grid.Width();
        m.GridHeight = grid.Height();
        m.SeenCells.assign(size_t(m.GridWidth) * size_t(m.GridHeight), 0);
    }
    // What the screen shows, less a border where a room's entrance is barely in sight.
    const eng::Rect view = m.Eyes->View();
    const eng::GridCell lo = grid.CellAt({view.x + 1.5f, view.y + 1.5f});
    const eng::GridCell hi = grid.CellAt({view.x + view.width - 1.5f, view.y + view.height - 1.5f});
    for (int y = std::max(0, lo.Y); y <= std::min(m.GridHeight - 1, hi.Y); ++y)
        for (int x = std::max(0, lo.X); x <= std::min(m.GridWidth - 1, hi.X); ++x) m.SeenCells[size_t(x + y * m.GridWidth)] = 1;
}

// The nearest open cell along the grid that has not been on screen yet.
std::optional<eng::Vector2> RunPlayer::ExploreGoal() {
    Memory& m = *_memory;
    auto* finder = eng::Pathfinder::Of(*m.Scene);
    if (!finder || m.SeenCells.empty()) return std::nullopt;
    const eng::GridGraph& grid = finder->Graph();
    auto start = grid.NearestWalkable(m.Eyes->PlayerPosition());
    if (!start) return std::nullopt;
    std::vector<uint8_t> visited(m.SeenCells.size(), 0);
    std::deque<eng::GridCell> open{*start};
    visited[size_t(grid.Index(*start))] = 1;
    while (!open.empty()) {
        const eng::GridCell c = open.front();
        open.pop_front();
        if (!m.SeenCells[size_t(grid.Index(c))]) {
            const eng::Vector2 at = grid.CellCenter(c);
            const bool abandoned = std::any_of(m.GaveUp.begin(), m.GaveUp.end(), [&](eng::Vector2 g) { return Distance(g, at) < 2; });
            if (!abandoned) return at;
        }
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const eng::GridCell n{c.X + dx, c.Y + dy};
            if (!grid.IsWalkable(n) || visited[size_t(grid.Index(n))]) continue;
            visited[size_t(grid.Index(n))] = 1;
            open.push_back(n);
        }
    }
    return std::nullopt;
}

// What the shop's visitor wants next: a potion when hurt, a second gun, ammunition when low.
std::optional<eng::Vector2> RunPlayer::ShopGoal() {
    Memory& m = *_memory;
    const BotEyes& eyes = *m.Eyes;
    const int coins = eyes.Coins().value_or(0);
    auto hp = eyes.Hp();
    auto bullets = eyes.Ammo();
    const BotEyes::SeenStand* best = nullptr;
    int bestRank = 99;
    for (const auto& stand : eyes.Stands()) {
        if (stand.Price > coins || m.Tries[stand.Object.Raw()] >= 3) continue;
        int rank = 99;
        if (stand.Icon == "potion" && hp && hp->Now < hp->Max) rank = hp->Now * 2 <= hp->Max ? 0 : 2;
        if (stand.Icon == "weapon" && eyes.WeaponSlotsFilled() < 3) rank = 1;
        if (stand.Icon == "ammo" && bullets && bullets->Max > 0 && bullets->Now * 2 < bullets->Max) rank = 3;
        if (rank < bestRank) bestRank = rank, best = &stand;
    }
    if (!best) return std::nullopt;
    m.Wanted = best->Object.Raw();
    m.WantsInteract = true;
    return best->Position;
}

std::optional<eng::Vector2> RunPlayer::ChooseGoal(float& standOff) {
    Memory& m = *_memory;
    const BotEyes& eyes = *m.Eyes;
    const eng::Vector2 me = eyes.PlayerPosition();
    const bool low = LowHp();
    auto hp = eyes.Hp();
    auto bullets = eyes.Ammo();
    standOff = 0;
    m.Wanted = nullptr;
    m.WantsInteract = false;

    auto nearest = [&](auto& list, auto&& wanted) -> decltype(&list.front()) {
        decltype(&list.front()) best = nullptr;
        float bestDistance = 1e9f;
        for (auto& item : list) {
            if (!wanted(item)) continue;
            if (std::any_of(m.GaveUp.begin(), m.GaveUp.end(), [&](eng::Vector2 g) { return Distance(g, item.Position) < 0.5f; }))
                continue;
            if (float d = Distance(me, item.Position); d < bestDistance) bestDistance = d, best = &item;
        }
        return best;
    };

    // The tutorial: the pickaxe lying on the floor first, then beside each crystal on the open floor
    // to its left, until the pickaxe in hand has broken it.
    if (auto pickaxe = eyes.PickaxeOnFloor()) return pickaxe;
    if (auto* crystal = nearest(eyes.Crystals(), [](const auto&) { return true; }))
        return crystal->Position + eng::Vector2{-0.75f, -0.3f};

    // Hurt: a heart in sight first; low, one seen before too, backing off from the fight to it.
    const bool hurt = hp && hp->Now < hp->Max;
    if (hurt)
        if (auto* heart = nearest(eyes.Pickups(), [](const auto& p) { return p.Kind == BotEyes::PickupKind::Heal; }))
            if (low || eyes.Enemies().empty()) return heart->Position;
    auto rememberedHeart = [&]() -> std::optional<eng::Vector2> {
        std::optional<eng::Vector2> best;
        for (eng::Vector2 heart : m.Hearts)
            if (std::none_of(m.GaveUp.begin(), m.GaveUp.end(), [&](eng::Vector2 g) { return Distance(g, heart) < 0.5f; }))
                if (!best || Distance(me, heart) < Distance(me, *best)) best = heart;
        return best;
    };
    if (hurt && (low || eyes.Enemies().empty()))
        if (auto heart = rememberedHeart()) {
            if (low && !eyes.Enemies().empty()) Trace("backing off to a heart");
            return heart;
        }

    if (auto* enemy = nearest(eyes.Enemies(), [](const auto&) { return true; })) {
        standOff = enemy->Ranged ? 4.3f : 3.6f;
        if (low) standOff += 0.4f;
        return enemy->Position;
    }
    // One seen before and gone from the screen: where it was last seen.
    const std::pair<eng::Vector2, float>* sighting = nullptr;
    for (const auto& seen : m.EnemySightings)
        if (std::none_of(m.GaveUp.begin(), m.GaveUp.end(), [&](eng::Vector2 g) { return Distance(g, seen.first) < 1; }))
            if (!sighting || Distance(me, seen.first) < Distance(me, sighting->first)) sighting = &seen;
    if (sighting) return sighting->first;

    auto wantedPickup = [&](const BotEyes::SeenPickup& p) {
        switch (p.Kind) {
            case BotEyes::PickupKind::Heal: return hp && hp->Now < hp->Max;
            case BotEyes::PickupKind::Ammo: return bullets && bullets->Max > 0 && bullets->Now < bullets->Max;
            default: return true;
        }
    };
    if (auto* pickup = nearest(eyes.Pickups(), wantedPickup)) return pickup->Position;
    if (eyes.WeaponSlotsFilled() < 3)
        if (auto* weapon = nearest(eyes.WeaponsOnFloor(), [&](const auto& w) { return m.Tries[w.Object.Raw()] < 4; })) {
            m.Wanted = weapon->Object.Raw();
            m.WantsInteract = true;
            return weapon->Position;
        }
    if (auto* chest = nearest(eyes.ClosedChests(), [](const auto&) { return true; })) return chest->Position;
    if (m.Kind == game::LevelSceneKind::Shop)
        if (auto stand = ShopGoal()) return stand;

    auto left = eyes.EnemiesLeft();
    const bool cleared = !left || left->Now == 0;
    if (eyes.Exit() && cleared) {
        m.WantsInteract = !eyes.ExitWalksIn();
        return *eyes.Exit();
    }
    if (auto explore = ExploreGoal()) return explore;
    if (eyes.Exit()) return *eyes.Exit();
    return std::nullopt;
}

// How dangerous walking along `direction` for a moment would be: clubs and slimes too near, bullets
// on a course that meets the player's, spike plates underfoot.
float RunPlayer::Danger(eng::Vector2 from, eng::Vector2 direction) const {
    const BotEyes& eyes = *_memory->Eyes;
    const bool low = LowHp();
    constexpr float Ahead = 0.35f;
    const eng::Vector2 there = from + direction * (PlayerSpeed * Ahead);
    float danger = 0;
    for (const auto& enemy : eyes.Enemies()) {
        float keep = enemy.Ranged ? (low ? 2.8f : 2.2f) : (low ? 3.2f : 2.6f);
        if (enemy.Boss) keep += 0.8f;  // it walks into the player and fires fans
        const float d = Distance(there, enemy.Position);
        if (d < keep) danger += (enemy.Ranged ? 1.5f : 4.0f) * (keep - d);
    }
    for (const auto& bullet : eyes.EnemyBullets()) {
        if (Distance(from, bullet.Position) > 6) continue;
        float closest = 1e9f;
        for (float t = 0; t <= 0.8f; t += 0.05f) {
            const eng::Vector2 me = from + direction * (PlayerSpeed * t);
            const eng::Vector2 it = bullet.Position + bullet.Velocity * t;
            closest = std::min(closest, Distance(me, it));
        }
        constexpr float Margin = 0.7f;
        if (closest < Margin) danger += 8 * (Margin - closest);
    }
    for (eng::Vector2 trap : eyes.Traps())
        if (float d = Distance(there, trap); d < 0.9f) danger += 3 * (0.9f - d);
    for (eng::Vector2 mine : eyes.Mines())
        if (float d = Distance(there, mine); d < 2.0f) danger += 5 * (2.0f - d);
    return danger;
}

eng::Vector2 RunPlayer::Steer(eng::Vector2 heading) {
    const eng::Vector2 me = _memory->Eyes->PlayerPosition();
    std::vector<eng::Vector2> candidates{{0, 0}};
    if (heading.Magnitude() > 0.1f) candidates.push_back(heading.Normalized());
    for (int i = 0; i < 16; ++i) {
        const float a = float(i) * 3.14159265f / 8;
        candidates.push_back({std::cos(a), std::sin(a)});
    }
    eng::Vector2 best{};
    float bestScore = -1e9f;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const eng::Vector2 d = candidates[i];
        // The route's own heading is trusted; other ways must keep to open cells.
        if (i > 1 && (!Walkable(me + d * 0.6f) || !Walkable(me + d * 1.0f))) continue;
        float score = -Danger(me, d);
        if (heading.Magnitude() > 0.1f)
            score += eng::Vector2::Dot(d, heading.Normalized());
        else if (i == 0)
            score += 0.15f;  // standing still is the plan
        if (score > bestScore) bestScore = score, best = d;
    }
    return best;
}

void RunPlayer::ChooseCard() {
    Memory& m = *_memory;
    if (m.PanelShownFor < 1.5f) return;
    if (!m.CardTapped) {
        int choice = 0, bestRank = 999;
        for (int slot = 0; slot < 3; ++slot) {
            if (!m.Eyes->ButtonAt("SkillCard" + std::to_string(slot))) continue;
            // The card's first label is its name.
            const std::string shown = m.Eyes->TextOf("SkillCard" + std::to_string(slot)).value_or("");
            auto it = std::find(CardPreference.begin(), CardPreference.end(), shown);
            const int rank = it == CardPreference.end() ? 500 + slot : int(it - CardPreference.begin());
            if (rank < bestRank) bestRank = rank, choice = slot;
        }
        if (TapButton("SkillCard" + std::to_string(choice))) m.CardTapped = true;
        return;
    }
    TapButton("NextLevelButton");
}

bool RunPlayer::HandlePanels() {
    Memory& m = *_memory;
    const float step = _settings.FrameTime * DecideEvery;
    if (m.Eyes->ButtonAt("SkillCard0") || m.Eyes->ButtonAt("NextLevelButton")) {
        m.PanelShownFor = m.PanelShownFor < 0 ? 0 : m.PanelShownFor + step;
        eng::Input::SetGamepadStick({});
        ChooseCard();
        return true;
    }
    m.PanelShownFor = -1;
    if (m.Eyes->ButtonAt("DeathPanel") || m.Eyes->ButtonAt("RestartButton")) {
        eng::Input::SetGamepadStick({});
        if (!m.Died) m.Level.Seconds = m.SceneTime;
        m.Died = true;
        return true;
    }
    return false;
}

void RunPlayer::Decide() {
    Memory& m = *_memory;
    BotEyes& eyes = *m.Eyes;
    const float step = _settings.FrameTime * DecideEvery;
    eyes.Look(step);
    if (auto hp = eyes.Hp()) {
        if (m.LastHp < 0) m.Level.HpAtStart = hp->Now;
        if (m.LastHp >= 0 && hp->Now < m.LastHp) ++m.Level.HitsTaken, m.Level.HpLost += m.LastHp - hp->Now;
        m.LastHp = hp->Now;
        m.Level.HpAtEnd = hp->Now;
        m.Level.MaxHp = hp->Max;
        if (hp->Now <= 0 && !m.Died) {
            m.Died = true;
            m.Level.Seconds = m.SceneTime;
            Trace("died");
        }
    }
    if (auto left = eyes.EnemiesLeft(); left && m.Level.Enemies == 0) m.Level.Enemies = left->Max;
    if (HandlePanels() || m.Died || !eyes.HasPlayer()) {
        if (m.Died) eng::Input::SetGamepadStick({});
        return;
    }
    if (!m.Pilot) m.Pilot = std::make_unique<testsupport::Pilot>(*m.Scene);
    MarkSeen();
    RememberHearts();
    // Enemies are remembered where they were last seen, until that spot is on screen without them.
    std::erase_if(m.EnemySightings, [&](const auto& seen) {
        const eng::Rect v = eyes.View();
        return seen.first.x > v.x + 1 && seen.first.x < v.x + v.width - 1 && seen.first.y > v.y + 1 && seen.first.y < v.y + v.height - 1;
    });
    for (const auto& enemy : eyes.Enemies()) m.EnemySightings.emplace_back(enemy.Position, m.RunTime);
    if (m.EnemySightings.size() > 64) m.EnemySightings.erase(m.EnemySightings.begin(), m.EnemySightings.end() - 64);

    // An empty gun: the other one, if there is one.
    if (auto bullets = eyes.Ammo(); bullets && bullets->Max > 0 && bullets->Now == 0 && eyes.WeaponSlotsFilled() >= 3) {
        m.GunSlot = m.GunSlot == 1 ? 2 : 1;
        PressKey(m.GunSlot);
    }

    const eng::Vector2 me = eyes.PlayerPosition();
    float standOff = 0;
    std::optional<eng::Vector2> goal = ChooseGoal(standOff);
    eng::Vector2 heading{};
    if (goal) {
        if (!m.PilotGoal || Distance(*m.PilotGoal, *goal) > 0.7f || (m.Pilot->Arrived() && Distance(*m.PilotGoal, *goal) > 0.2f)) {
            m.PilotGoal = goal;
            if (!m.Pilot->GoTo(*goal)) m.GaveUp.push_back(*goal);
        }
        const float d = Distance(me, *goal);
        // The gun fires by itself at what it sees; when the bullets shown do not go down, it does
        // not see the enemy from here, so the player steps closer.
        auto ammo = eyes.Ammo();
        if (standOff > 0) {
            if (!ammo) standOff = 0.9f;  // the pickaxe in hand: up close
            const int shown = ammo ? ammo->Now : -1;
            // A little beyond the reach counts too: a player nudged to and fro across its edge waits there.
            if (shown != m.LastAmmo || d > standOff + 0.5f) m.NoShotTime = 0;
            else m.NoShotTime += step;
            m.LastAmmo = shown;
            if (m.NoShotTime > 1.5f) standOff = std::max(1.3f, standOff - (m.NoShotTime - 1.5f));
        }
        const bool inReach = standOff > 0 && d <= standOff && ClearSight(me, *goal);
        heading = inReach ? eng::Vector2{} : m.Pilot->Heading();
        if (inReach && !LowHp())
            if (auto row = ThrowRow()) heading = *row;
        if (standOff <= 0 && d < 0.35f) {
            heading = {};
            // Still there after a second: a pickup is taken on stepping onto it, so one lying under
            // the player since before it was wanted (a heart before a hit) needs a step off and back.
            if ((m.AtGoalTime += step) > 1 && !m.WantsInteract && m.JiggleTime <= 0) {
                m.AtGoalTime = 0;
                const float away = Distance(me, *goal);
                m.Jiggle = away > 0.05f ? (me - *goal) / away : eng::Vector2{1, 0};
                m.JiggleTime = 0.5f;
            }
        } else {
            m.AtGoalTime = 0;
        }
        if (m.WantsInteract && d < InteractReach && eyes.ButtonAt("InteractButton") && m.SinceTap > 0.6f) {
            if (m.Wanted) ++m.Tries[m.Wanted];
            TapButton("InteractButton");
        }
        if (standOff <= 0 && d < 0.6f && !m.WantsInteract && !eyes.Exit()) m.GaveUp.push_back(*goal);  // reached: look elsewhere
    } else {
        m.Pilot->Stop();
        m.PilotGoal.reset();
        // Everything seen and enemies still counted: they walked off; look round again.
        if (auto left = eyes.EnemiesLeft(); left && left->Now > 0) {
            std::fill(m.SeenCells.begin(), m.SeenCells.end(), 0);
            m.GaveUp.clear();
            Trace("looking round again");
        }
    }

    // Stuck against something: first the pickaxe, to dig through what stands in the way; next time a
    // step aside, and the goal given up. The stick held last time counts too: a dodge can press the
    // player into a stone while the plan is to stand.
    const eng::Vector2 pushing = heading.Magnitude() > 0.1f ? heading : m.Stick;
    if (pushing.Magnitude() > 0.1f && m.JiggleTime <= 0 && m.DigTime <= 0) {
        if (Distance(me, m.StillFrom) > 0.4f) {
            m.StillFrom = me;
            m.StillTime = 0;
        } else if ((m.StillTime += step) > 2.0f) {
            m.StillTime = 0;
            if (m.StuckCount++ % 2 == 0) {
                Trace("digging");
                m.DigDirection = pushing.Normalized();
                m.DigTime = 3.5f;
                m.SinceKey = 10;
                PressKey(0);
            } else {
                if (goal) m.GaveUp.push_back(*goal), Trace("gave up: stuck at " + std::to_string(goal->x) + "," + std::to_string(goal->y));
                m.PilotGoal.reset();
                std::uniform_real_distribution<float> angle(0, 6.2831853f);
                const float a = angle(m.Rng);
                m.Jiggle = {std::cos(a), std::sin(a)};
                m.JiggleTime = 0.6f;
            }
        }
    } else if (m.DigTime <= 0) {
        m.StillFrom = me;
        m.StillTime = 0;
    }
    // Going to and fro in one small patch while on the way somewhere (dodging a turret's shots over
    // and over, two goals taking turns): the goal is given up as if the way were blocked.
    if (heading.Magnitude() > 0.1f && m.DigTime <= 0) {
        if (Distance(me, m.PatchFrom) > 1.5f) {
            m.PatchFrom = me;
            m.PatchTime = 0;
        } else if ((m.PatchTime += step) > 15) {
            m.PatchTime = 0;
            if (goal) m.GaveUp.push_back(*goal), Trace("gave up: no headway toward " + std::to_string(goal->x) + "," + std::to_string(goal->y));
            m.PilotGoal.reset();
        }
    } else {
        m.PatchFrom = me;
        m.PatchTime = 0;
    }
    if (m.DigTime > 0) {
        m.DigTime -= step;
        if (m.DigTime <= 0) {
            m.SinceKey = 10;
            PressKey(m.GunSlot);
            m.StillFrom = me;
        }
        m.Stick = m.DigDirection;
        eng::Input::SetGamepadStick(m.Stick);
        return;
    }
    if (m.JiggleTime > 0) {
        m.JiggleTime -= step;
        heading = m.Jiggle;
    }
    if (ThrowPays() && TapButton("AbilityButton")) {
        ++m.Level.Throws;
        Trace("dynamite thrown from (" + std::to_string(me.x) + ", " + std::to_string(me.y) + ") " + (eyes.FacingLeft() ? "left" : "right"));
    }
    m.Stick = Steer(heading);
    eng::Input::SetGamepadStick(m.Stick);
    if (m.Frame % 1800 == 0 && _settings.Trace) {
        auto left = eyes.EnemiesLeft();
        Trace("at (" + std::to_string(me.x) + ", " + std::to_string(me.y) + ") goal " +
              (goal ? "(" + std::to_string(goal->x) + ", " + std::to_string(goal->y) + ")" : std::string("none")) +
              " enemies left " + (left ? std::to_string(left->Now) : std::string("?")) + ", on screen " +
              std::to_string(eyes.Enemies().size()) + ", exit " + (eyes.Exit() ? "shown" : "hidden"));
    }
}

// Whether the dynamite thrown now would go off among enemies: its flight is followed the way the
// figure faces until a wall or a body stops it, and the throw pays when its fire then catches two
// enemies or more (one is enough when low), never when it would burst at the player's own feet. A
// boss only stops it: the fire does nothing to a boss, but burns the helpers round it.
bool RunPlayer::ThrowPays() const {
    const BotEyes& eyes = *_memory->Eyes;
    if (!eyes.AbilityReady() || eyes.Enemies().empty()) return false;
    const float side = eyes.FacingLeft() ? -1.0f : 1.0f;
    const eng::Vector2 me = eyes.PlayerPosition();
    const eng::Vector2 from{me.x + side * ThrowHand.x, me.y + ThrowHand.y};
    auto middle = [](const BotEyes::SeenEnemy& e) { return e.Position + (e.Boss ? BossMiddle : EnemyMiddle); };
    std::optional<eng::Vector2> burst;
    bool onBody = false;
    for (float x = 0; x <= ThrowReach && !burst; x += 0.1f) {
        const eng::Vector2 at{from.x + side * x, from.y};
        // The stick touches a stone before its middle would: the corners round it are tried too,
        // with room to spare, as a stone's edge is met a little sooner than it looks.
        for (eng::Vector2 corner : {eng::Vector2{1, 1}, {1, -1}, {-1, 1}, {-1, -1}})
            if (!Walkable(at + corner * WallClearance)) burst = at;
        for (const auto& enemy : eyes.Enemies())
            if (Distance(at, middle(enemy)) < (enemy.Boss ? BossBody : EnemyBody) + DynamiteSize) burst = at, onBody = true;
    }
    if (!burst) burst = eng::Vector2{from.x + side * ThrowReach, from.y};
    if (Distance(*burst, me) < OwnFeet) return false;
    int caught = 0;
    for (const auto& enemy : eyes.Enemies())
        if (!enemy.Boss && Distance(*burst, middle(enemy)) <= FireReach) ++caught;
    return caught >= 2 || (caught >= 1 && onBody && LowHp());
}

// With the dynamite ready and a group standing off to one side, a step up or down puts the group
// in the throw's row: the way to go, or nothing when the group is in the row already or too far.
std::optional<eng::Vector2> RunPlayer::ThrowRow() const {
    const BotEyes& eyes = *_memory->Eyes;
    if (!eyes.AbilityReady()) return std::nullopt;
    const eng::Vector2 me = eyes.PlayerPosition();
    const auto& enemies = eyes.Enemies();
    std::optional<eng::Vector2> group;
    int biggest = 1;
    for (const auto& one : enemies) {
        if (one.Boss) continue;
        eng::Vector2 sum{};
        int count = 0;
        for (const auto& other : enemies)
            if (!other.Boss && Distance(one.Position, other.Position) <= FireReach) sum = sum + other.Position, ++count;
        if (count > biggest) biggest = count, group = sum / float(count);
    }
    if (!group) return std::nullopt;
    const float across = std::abs(group->x - me.x);
    const float rise = (group->y + EnemyMiddle.y) - (me.y + ThrowHand.y);
    if (across < OwnFeet + 0.4f || across > ThrowReach - 0.5f || std::abs(rise) < 0.2f || std::abs(rise) > 2) return std::nullopt;
    return eng::Vector2{0, rise > 0 ? 1.0f : -1.0f};
}

// Hearts are remembered where they lay, until that spot is on screen without one.
void RunPlayer::RememberHearts() {
    Memory& m = *_memory;
    const BotEyes& eyes = *m.Eyes;
    const eng::Rect v = eyes.View();
    std::erase_if(m.Hearts, [&](eng::Vector2 at) {
        return at.x > v.x + 1 && at.x < v.x + v.width - 1 && at.y > v.y + 1 && at.y < v.y + v.height - 1;
    });
    for (const auto& pickup : eyes.Pickups())
        if (pickup.Kind == BotEyes::PickupKind::Heal) m.Hearts.push_back(pickup.Position);
}

}  // namespace bot
