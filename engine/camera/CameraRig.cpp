#include "engine/camera/CameraRig.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace eng {

void CameraRig::Register(VirtualCamera& camera) {
    // Registering again still raises the camera among equals and snaps it to its target; the loop
    // below only prevents a second list entry.
    camera._raiseOrder = NextOrder();
    camera.SnapToTarget();
    for (auto& c : _cameras)
        if (c.Raw() == &camera) return;
    _cameras.emplace_back(&camera);
}

void CameraRig::Unregister(VirtualCamera& camera) {
    std::erase_if(_cameras, [&](const Ref<VirtualCamera>& c) { return c.Raw() == &camera; });
}

VirtualCamera* CameraRig::PickLive() const {
    VirtualCamera* best = nullptr;
    for (auto& ref : _cameras) {
        VirtualCamera* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        // Of two cameras with priority 10 and raise orders 3 and 7, the second wins.
        if (!best || c->Priority() > best->Priority() ||
            (c->Priority() == best->Priority() && c->RaiseOrder() > best->RaiseOrder()))
            best = c;
    }
    return best;
}

void CameraRig::AddImpulse(const Impulse& impulse) {
    // Shake divides by Duration, so zero must not get into the list.
    if (impulse.Duration <= 0 || impulse.Amplitude == 0) return;
    _impulses.push_back({impulse, 0.0, Time::FrameCount()});
}

Vector2 CameraRig::Shake(float dt) {
    Vector2 offset{};
    long frame = Time::FrameCount();
    for (auto& r : _impulses) {
        // An impulse made this frame shows at full strength now and ages from the next frame.
        if (r.createdFrame != frame) r.elapsed += dt;
        const Impulse& i = r.impulse;
        // The small tolerance absorbs rounding in the summed frame times. The erase below uses the
        // same test, so an impulse skipped here is also removed.
        if (r.elapsed + 1e-6 >= i.Duration) continue;
        // The squared factor fades faster at first: amplitude 0.2 halfway through its duration
        // leaves 0.2 * 0.5 * 0.5 = 0.05 before the cosine.
        float left = 1 - static_cast<float>(r.elapsed) / i.Duration;
        float wave = std::cos(2 * Pi * i.Frequency * static_cast<float>(r.elapsed));
        offset += i.Direction * (i.Amplitude * left * left * wave);
    }
    std::erase_if(_impulses, [](const RunningImpulse& r) { return r.elapsed + 1e-6 >= r.impulse.Duration; });
    return offset;
}

void CameraRig::SetKeepInView(Transform* target, Rect viewport) {
    _keepTarget = target ? &target->GetGameObject() : nullptr;
    _keepViewport = viewport;
}

Vector2 CameraRig::KeptInView(Vector2 position, float size) const {
    GameObject* target = _keepTarget.Get();
    if (!target) return position;
    const Vector2 t = target->GetTransform().Position();
    const float halfH = size, halfW = size * _aspect;
    // The target at viewport fraction f sits at centre + (2f - 1) * half; solve for the centre's range.
    auto keep = [](float centre, float point, float half, float lo, float hi) {
        if (hi <= lo) return centre;
        float least = point - (2 * hi - 1) * half;  // the centre below this puts the point past `hi`
        float most = point - (2 * lo - 1) * half;
        return std::clamp(centre, least, most);
    };
    const Rect& r = _keepViewport;
    return {keep(position.x, t.x, halfW, r.x, r.x + r.width), keep(position.y, t.y, halfH, r.y, r.y + r.height)};
}

void CameraRig::OnCameraRig() {
    float dt = Time::DeltaTime();
    std::erase_if(_cameras, [](const Ref<VirtualCamera>& c) { return !c; });
    for (auto& ref : _cameras)
        if (VirtualCamera* c = ref.Get(); c && c->IsActiveAndEnabled()) c->UpdateState(dt);

    VirtualCamera* live = PickLive();
    if (live && live != _live.Get()) {
        float blend = live->BlendIn() >= 0 ? live->BlendIn() : _defaultBlend;
        if (_hasView && blend > 0) {
            // From wherever the view is now, mid-blend included.
            _blending = true;
            _blendFromPosition = _view.Position;
            _blendFromSize = _view.OrthographicSize;
            _blendElapsed = 0;
            _blendDuration = blend;
        } else {
            _blending = false;
        }
        _live = live;
    } else if (!live) {
        _live.Reset();
        _blending = false;
    } else if (_blending) {
        _blendElapsed += dt;
    }

    if (live) {
        Vector2 position = live->StatePosition();
        float size = live->OrthographicSize();
        if (_blending && _blendElapsed + 1e-6 >= _blendDuration) _blending = false;
        if (_blending) {
            float t = static_cast<float>(_blendElapsed / _blendDuration);
            t = t * t * (3 - 2 * t);  // eases in and out
            position = Vector2::Lerp(_blendFromPosition, position, t);
            size = Mathf::Lerp(_blendFromSize, size, t);
        }
        _view.Position = KeptInView(position, size);
        _view.OrthographicSize = size;
        _hasView = true;
    }
    _view.ShakeOffset = Shake(dt);
}

}  // namespace eng
