#include "engine/ui/EventSystem.h"

#include <cmath>
#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace eng {

namespace {

// Holds Refs because any of these objects may be destroyed between press and release; Send ignores
// a null target.
struct Press {
    Vector2 PressPosition;
    Vector2 Last;
    Ref<GameObject> Pressed;
    Ref<GameObject> DownTarget;
    Ref<GameObject> UpTarget;
    Ref<GameObject> ClickTarget;
    Ref<GameObject> DragTarget;
};

struct State {
    std::map<int, Press> presses;
    EventSystem::WorldPicker picker;
    Connection pressed, moved, released;
};

State& S() {
    static State s;
    return s;
}

// The nearest object from `start` up whose enabled components handle H, with those components.
template <class H>
GameObject* FindHandler(GameObject* start, std::vector<std::pair<Component*, H*>>* out = nullptr) {
    for (GameObject* o = start; o;) {
        bool found = false;
        for (Component* c : o->GetComponents<Component>()) {
            auto* h = ComponentCast<H>(c);
            if (!h || !c->IsActiveAndEnabled()) continue;
            found = true;
            if (out) out->emplace_back(c, h);
        }
        if (found) return o;
        Transform* p = o->GetTransform().Parent();
        o = p ? &p->GetGameObject() : nullptr;
    }
    return nullptr;
}

template <class H, class F>
void Send(GameObject* target, const char* what, F&& call) {
    if (!target) return;
    std::vector<std::pair<Component*, H*>> handlers;
    // The target was chosen at the press. If its handlers have been disabled since, the search
    // ends at a parent or at null, and the call is dropped instead of going to the parent.
    if (FindHandler<H>(target, &handlers) != target) return;
    std::vector<std::pair<Ref<Component>, H*>> alive;
    // Refs are taken for all handlers before the first call, since one handler may destroy or
    // disable the next; the loop tests each again.
    for (auto& [c, h] : handlers) alive.emplace_back(Ref<Component>(c), h);
    for (auto& entry : alive) {
        H* h = entry.second;  // a plain name: lambdas may not capture structured bindings everywhere
        if (Component* c = entry.first.Get(); c && c->IsActiveAndEnabled())
            ComponentCalls::Guard(*c, what, [&] { call(*h); });
    }
}

// A widget that is hit keeps the pointer from the world even if nothing on it handles pointers.
GameObject* HitAt(Vector2 screen) {
    if (GameObject* ui = EventSystem::RaycastUi(screen)) return ui;
    return EventSystem::PickWorld(screen);
}

PointerEventData DataFor(int id, const Press& p, Vector2 position, Vector2 delta) {
    PointerEventData d;
    d.PointerId = id;
    d.Position = position;
    d.PressPosition = p.PressPosition;
    d.Delta = delta;
    d.WorldPosition = Graphics::ScreenToWorldPoint(position);
    d.PressedObject = p.Pressed.Get();
    return d;
}

// Flips y to count from the bottom: on a screen 720 high, 100 becomes 620.
Vector2 FromTopLeft(Vector2 p) { return {p.x, static_cast<float>(Screen::Height()) - p.y}; }

}  // namespace

void EventSystem::Install() {
    auto& s = S();
    // Dropping old connections first keeps a second Install from delivering each event twice.
    s.pressed.Remove();
    s.moved.Remove();
    s.released.Remove();
    s.pressed = Input::PointerPressed().Add([](int id, Vector2 p) { PointerDown(id, FromTopLeft(p)); });
    s.moved = Input::PointerMoved().Add([](int id, Vector2 p) { PointerMove(id, FromTopLeft(p)); });
    s.released = Input::PointerReleased().Add([](int id) { PointerUp(id); });
    Input::SetPointerFilter([](int, Vector2 p) { return IsPointerOverUi(FromTopLeft(p)); });
}

void EventSystem::Uninstall() {
    auto& s = S();
    s.pressed.Remove();
    s.moved.Remove();
    s.released.Remove();
    Input::SetPointerFilter(nullptr);
    // Held pointers are forgotten without an OnPointerUp call.
    s.presses.clear();
}

GameObject* EventSystem::RaycastUi(Vector2 screen) {
    auto canvases = CanvasWalker::DrawnCanvases();
    // The list runs from back to front, so going backwards tests the topmost canvas first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        GameObject* hit = nullptr;
        // Later in the walk is drawn on top, so the last hit wins.
        CanvasWalker::Walk(**it, [&](const WidgetVisit& v) {
            // Alpha and Interactable are not tested: a faded or locked widget is still hit and
            // covers what lies beneath it.
            if (!v.BlocksRaycasts) return;
            bool target = false;
            for (Graphic* g : v.Object->GetComponents<Graphic>())
                if (g->Enabled() && g->RaycastTarget) target = true;
            // A widget scaled to zero has no inverse transform to test the point with.
            if (!target || std::fabs(v.ToScreen.Determinant()) < 1e-12f) return;
            if (v.LocalRect.Contains(v.ToScreen.Inverse().Apply(screen))) hit = v.Object;
        });
        if (hit) return hit;
    }
    return nullptr;
}

void EventSystem::SetWorldPicker(WorldPicker picker) { S().picker = std::move(picker); }

GameObject* EventSystem::PickWorld(Vector2 screen) {
    Vector2 world = Graphics::ScreenToWorldPoint(screen);
    // A picker that is set replaces the collider test entirely, even when it returns null.
    if (auto& picker = S().picker) return picker(world);
    return PickCollider(world);
}

GameObject* EventSystem::PickCollider(Vector2 world) {
    // Only a scene that has physics has colliders; asking would otherwise make it a world.
    Scene* scene = SceneManager::Instance().ActiveScene();
    auto* physics = scene ? scene->TryGetSystem<PhysicsWorld2D>() : nullptr;
    if (!physics) return nullptr;
    auto hits = physics->OverlapPointAll(world);
    // Of several colliders under the finger, the first that answers pointers.
    for (Collider2D* c : hits)
        if (HasPointerHandler(c->GetGameObject())) return &c->GetGameObject();
    // With no handler among them the first hit still counts, so PressedObject can be filled in.
    return hits.empty() ? nullptr : &hits.front()->GetGameObject();
}

// Has to cover the same four interfaces that PointerDown looks up.
bool EventSystem::HasPointerHandler(GameObject& object) {
    return FindHandler<IPointerClickHandler>(&object) || FindHandler<IPointerDownHandler>(&object) ||
           FindHandler<IPointerUpHandler>(&object) || FindHandler<IDragHandler>(&object);
}

void EventSystem::PointerDown(int id, Vector2 screen) {
    auto& s = S();
    // A second press of a pointer still held (a missed release) ends the first.
    if (s.presses.contains(id)) PointerUp(id);
    GameObject* hit = HitAt(screen);
    Press p;
    p.PressPosition = p.Last = screen;
    p.Pressed = hit;
    p.DownTarget = FindHandler<IPointerDownHandler>(hit);
    p.ClickTarget = FindHandler<IPointerClickHandler>(hit);
    p.DragTarget = FindHandler<IDragHandler>(hit);
    p.UpTarget = FindHandler<IPointerUpHandler>(hit);
    // Stored before the handlers run, as they may change the map; after this only the local copy
    // is used.
    s.presses[id] = p;
    PointerEventData data = DataFor(id, p, screen, {});
    Send<IPointerDownHandler>(p.DownTarget.Get(), "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::PointerMove(int id, Vector2 screen) {
    auto& s = S();
    auto it = s.presses.find(id);
    // Moves of a pointer that is not pressed are ignored.
    if (it == s.presses.end()) return;
    Vector2 delta = screen - it->second.Last;
    it->second.Last = screen;
    // A copy, because a drag handler may cause this entry to be erased.
    Press p = it->second;
    PointerEventData data = DataFor(id, p, screen, delta);
    Send<IDragHandler>(p.DragTarget.Get(), "OnDrag", [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::PointerUp(int id) {
    auto& s = S();
    auto it = s.presses.find(id);
    if (it == s.presses.end()) return;
    // The release event carries no position, so the last known one stands in and the delta is
    // zero.
    PointerUp(id, it->second.Last);
}

void EventSystem::PointerUp(int id, Vector2 screen) {
    auto& s = S();
    auto it = s.presses.find(id);
    if (it == s.presses.end()) return;
    Press p = it->second;
    // Erased before any call, so a handler that ends this pointer again finds nothing and no
    // second release is sent.
    s.presses.erase(it);
    PointerEventData data = DataFor(id, p, screen, screen - p.Last);
    Send<IPointerUpHandler>(p.UpTarget.Get(), "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // Read after OnPointerUp, which may have destroyed the target.
    GameObject* click = p.ClickTarget.Get();
    // Compares click handlers, not the objects hit: pressing a button's icon and releasing on its
    // label still clicks the button.
    if (click && FindHandler<IPointerClickHandler>(HitAt(screen)) == click)
        Send<IPointerClickHandler>(click, "OnPointerClick", [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}

// Makes no handler calls; a later move or release of these pointers finds no press and does
// nothing.
void EventSystem::Reset() { S().presses.clear(); }

}  // namespace eng
