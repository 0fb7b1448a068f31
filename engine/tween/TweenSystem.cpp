/*
 * Builds tweens and steps them in two kinds of pass. Each factory wraps a getter and a setter as
 * up to four float channels and hands the tween to Add, which reads its start, stamps it with the
 * current frame and fixed step, and stores it. OnTweens and OnBeforeFixedStep then call Run, which
 * advances only the tweens of its own kind and erases the finished ones at the end. Until that
 * erase, ended tweens stay in the list, so code that reads it has to test IsFinished.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace eng {
namespace {
// The closures below hold the transform by reference, so each tween also carries this weak token
// of the game object, by which it can tell that the target is gone.
std::weak_ptr<void> TokenOf(const Transform& t) { return t.GetGameObject().LifeToken(); }

// Only channel 0 is used; the getter fills the other three with zero and the setter ignores them.
Tween::Property Scalar(std::function<float()> get, std::function<void(float)> set) {
    Tween::Property p;
    p.Count = 1;
    p.Get = [get = std::move(get)] { return Tween::Values{get(), 0, 0, 0}; };
    p.Set = [set = std::move(set)](const Tween::Values& v) { set(v[0]); };
    return p;
}

Tween::Property Pair(std::function<Vector2()> get, std::function<void(Vector2)> set) {
    Tween::Property p;
    p.Count = 2;
    p.Get = [get = std::move(get)] {
        Vector2 v = get();
        return Tween::Values{v.x, v.y, 0, 0};
    };
    p.Set = [set = std::move(set)](const Tween::Values& v) { set({v[0], v[1]}); };
    return p;
}
}  // namespace

TweenSystem::~TweenSystem() = default;

Tween& TweenSystem::Add(std::unique_ptr<Tween> tween) {
    // Taken before the pointer is moved away. Growth of the list moves the unique_ptr and not the
    // Tween, so the reference lasts until the entry is erased.
    Tween& ref = *tween;
    ref.Prime();
    // A tween made inside a fixed step waits for the next step, as one made in a frame waits for the next frame.
    long step = _fixedSteps + (Time::InFixedStep() ? 1 : 0);
    // With _fixedSteps at 7, a tween made outside a step is stamped 7 and first moves in the pass
    // that raises the count to 8. One made inside a step is stamped 8, is passed over at 8 and
    // first moves at 9.
    _tweens.push_back(Entry{std::move(tween), Time::FrameCount(), step});
    return ref;
}

Tween& TweenSystem::Move(Transform& t, Vector2 to, float duration) {
    auto prop = Pair([&t] { return t.Position(); }, [&t](Vector2 v) { t.SetPosition(v); });
    return Add(std::make_unique<Tween>(std::move(prop), Tween::Values{to.x, to.y, 0, 0}, duration, TokenOf(t)));
}

Tween& TweenSystem::MoveAxis(Transform& t, int axis, bool local, float to, float duration) {
    // One coordinate of the position moves; the other is read anew at every step.
    auto get = [&t, local] { return local ? t.LocalPosition() : t.Position(); };
    auto prop = Scalar([get, axis] { return axis == 0 ? get().x : get().y; },
                       [&t, get, axis, local](float v) {
                           // Without this fresh read, a MoveX and a MoveY running together would
                           // keep writing back each other's old coordinate.
                           Vector2 p = get();
                           (axis == 0 ? p.x : p.y) = v;
                           if (local) {
                               t.SetLocalPosition(p);
                           } else {
                               t.SetPosition(p);
                           }
                       });
    return Add(std::make_unique<Tween>(std::move(prop), Tween::Values{to, 0, 0, 0}, duration, TokenOf(t)));
}

Tween& TweenSystem::MoveX(Transform& t, float x, float duration) { return MoveAxis(t, 0, false, x, duration); }

Tween& TweenSystem::MoveY(Transform& t, float y, float duration) { return MoveAxis(t, 1, false, y, duration); }

Tween& TweenSystem::MoveLocal(Transform& t, Vector2 to, float duration) {
    auto prop = Pair([&t] { return t.LocalPosition(); }, [&t](Vector2 v) { t.SetLocalPosition(v); });
    return Add(std::make_unique<Tween>(std::move(prop), Tween::Values{to.x, to.y, 0, 0}, duration, TokenOf(t)));
}

Tween& TweenSystem::MoveLocalX(Transform& t, float x, float duration) { return MoveAxis(t, 0, true, x, duration); }

Tween& TweenSystem::MoveLocalY(Transform& t, float y, float duration) { return MoveAxis(t, 1, true, y, duration); }

Tween& TweenSystem::RotateLocal(Transform& t, float z, float duration, RotateMode mode) {
    auto prop = Scalar([&t] { return t.LocalEulerAngles().z; },
                       [&t](float v) {
                           // The x and y angles are read back at each write so that only z
                           // changes.
                           Vector3 e = t.LocalEulerAngles();
                           e.z = v;
                           t.SetLocalEulerAngles(e);
                       });
    // In the Beyond360 mode ResolveEnd stays empty, so the end is taken as it was written.
    if (mode == RotateMode::Shortest) {
        prop.ResolveEnd = [](const Tween::Values& start, const Tween::Values& end) {
            // From 350 to 10 the difference is 20, so the end becomes 370 and the angle climbs
            // through 360 instead of falling by 340.
            float d = Mathf::DeltaAngle(start[0], end[0]);
            // A half turn is as short either way: go the way the target was written (-180 clockwise).
            if (std::fabs(std::fabs(d) - 180) < 1e-3f) d = end[0] < start[0] ? -180.0f : 180.0f;
            // Counted from the start, so the result may lie outside 0 to 360. From 0, a target of
            // -180 ends at -180 and a target of 180 at 180.
            return Tween::Values{start[0] + d, 0, 0, 0};
        };
    }
    return Add(std::make_unique<Tween>(std::move(prop), Tween::Values{z, 0, 0, 0}, duration, TokenOf(t)));
}

Tween& TweenSystem::Scale(Transform& t, Vector3 to, float duration) {
    Tween::Property prop;
    prop.Count = 3;
    prop.Get = [&t] {
        Vector3 s = t.LocalScale();
        return Tween::Values{s.x, s.y, s.z, 0};
    };
    prop.Set = [&t](const Tween::Values& v) { t.SetLocalScale({v[0], v[1], v[2]}); };
    return Add(std::make_unique<Tween>(std::move(prop), Tween::Values{to.x, to.y, to.z, 0}, duration, TokenOf(t)));
}

// The life token covers the owner alone. Anything else that get and set capture has to outlive the
// tween by other means.
Tween& TweenSystem::Float(const Object& owner, std::function<float()> get, std::function<void(float)> set, float to,
                          float duration) {
    auto prop = Scalar(std::move(get), std::move(set));
    return Add(std::make_unique<Tween>(std::move(prop), Tween::Values{to, 0, 0, 0}, duration, owner.LifeToken()));
}

Tween& TweenSystem::Vector(const Object& owner, std::function<Vector2()> get, std::function<void(Vector2)> set,
                           Vector2 to, float duration) {
    auto prop = Pair(std::move(get), std::move(set));
    return Add(
        std::make_unique<Tween>(std::move(prop), Tween::Values{to.x, to.y, 0, 0}, duration, owner.LifeToken()));
}

// Alpha is the fourth channel and is animated too: to keep it as it is, pass the present alpha in
// the target color.
Tween& TweenSystem::ColorTo(const Object& owner, std::function<Color()> get, std::function<void(Color)> set,
                            Color to, float duration) {
    Tween::Property prop;
    prop.Count = 4;
    prop.Get = [get = std::move(get)] {
        Color c = get();
        return Tween::Values{c.r, c.g, c.b, c.a};
    };
    prop.Set = [set = std::move(set)](const Tween::Values& v) { set({v[0], v[1], v[2], v[3]}); };
    return Add(std::make_unique<Tween>(std::move(prop), Tween::Values{to.r, to.g, to.b, to.a}, duration,
                                       owner.LifeToken()));
}

// Counts instead of taking the list's size, because ended tweens stay listed until a pass erases
// them.
int TweenSystem::ActiveCount() const {
    return static_cast<int>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const Entry& e) { return !e.tween->IsFinished(); }));
}

// Erases nothing, so a call from a callback inside Run leaves that pass's indices valid.
void TweenSystem::KillAll() {
    for (auto& e : _tweens) e.tween->Kill(false);
}

void TweenSystem::Run(bool fixedStep) {
    long frame = Time::FrameCount();
    // Tweens made by callbacks during this pass join the list but wait for the next pass.
    size_t count = _tweens.size();
    // Goes by index because a callback may add a tween, and the growth of the list would
    // invalidate iterators.
    for (size_t i = 0; i < count; ++i) {
        Tween* tween = _tweens[i].tween.get();
        if (tween->AtFixedStep() != fixedStep || tween->IsFinished()) continue;
        double dt;
        if (fixedStep) {
            // A body is only told where to go once the tween really moves: a move to where it already
            // is would hold it still for a step.
            if (_fixedSteps <= _tweens[i].createdStep) continue;
            dt = Time::FixedDeltaTime;
        } else if (_tweens[i].createdFrame == frame) {
            dt = 0;  // moves from the next frame on
        } else {
            dt = tween->IsUnscaled() ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        }
        tween->Advance(dt);
    }
    // Left until after the loop, since erasing inside it would shift entries under the index. It
    // also clears ended tweens of the other kind.
    std::erase_if(_tweens, [](const Entry& e) { return e.tween->IsFinished(); });
}

void TweenSystem::OnTweens() {
    if (!_closing) Run(false);
}

void TweenSystem::OnBeforeFixedStep() {
    // Has to come before Run: otherwise a tween made outside a step would find the count equal to
    // its stamp and lose a step.
    ++_fixedSteps;
    if (!_closing) Run(true);
}

void TweenSystem::OnSceneClosing() {
    // Objects are about to go; nothing may complete into them.
    _closing = true;
    // Nothing sets _closing back, so no later pass runs and the entries stay until the system is
    // destroyed.
    KillAll();
}

}  // namespace eng
