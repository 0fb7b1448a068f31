#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

// Ends one subscription; safe to call after the event itself is gone.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<void> state, std::function<void()> remover)
        : _state(std::move(state)), _remover(std::move(remover)) {}
    void Remove() {
        if (!_state.expired() && _remover) _remover();
        _remover = nullptr;
        _state.reset();
    }
    bool Connected() const { return _remover && !_state.expired(); }

private:
    std::weak_ptr<void> _state;
    std::function<void()> _remover;
};

// A multicast callback. Raising runs a snapshot of the handlers taken when it starts; a handler added
// twice runs twice; removing one that is absent does nothing; handlers tied to an Object end with it.
template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    Event() : _state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Connection Add(Fn fn) { return AddHandler(Handler{0, nullptr, {}, std::move(fn), {}, false}); }

    template <class T, class M>
    Connection Add(T* owner, M method) {
        Handler h{0, owner, KeyOf(method), [owner, method](Args... a) { (owner->*method)(a...); }, {}, false};
        if constexpr (std::is_base_of_v<Object, T>) {
            h.token = static_cast<Object*>(owner)->LifeToken();
            h.tied = true;
        }
        return AddHandler(std::move(h));
    }

    // Removes the most recently added handler for this owner and method, if any.
    template <class T, class M>
    void Remove(T* owner, M method) {
        auto key = KeyOf(method);
        auto& hs = _state->handlers;
        for (auto it = hs.rbegin(); it != hs.rend(); ++it) {
            if (it->owner == owner && it->method == key) {
                hs.erase(std::next(it).base());
                return;
            }
        }
    }

    void Raise(Args... args) {
        // Held for the whole raise: a handler may destroy the event's owner.
        std::shared_ptr<State> state = _state;
        if (state->handlers.empty()) return;
        auto snapshot = state->handlers;
        for (auto& h : snapshot) {
            if (h.tied && h.token.expired()) continue;
            h.fn(args...);
        }
        std::erase_if(state->handlers, [](const Handler& h) { return h.tied && h.token.expired(); });
    }
    void operator()(Args... args) { Raise(args...); }

    size_t Count() const { return _state->handlers.size(); }
    bool HasListeners() const { return !_state->handlers.empty(); }
    void Clear() { _state->handlers.clear(); }

private:
    using MethodKey = std::array<unsigned char, 16>;
    struct Handler {
        uint64_t id;
        const void* owner;
        MethodKey method;
        Fn fn;
        std::weak_ptr<void> token;
        bool tied;
    };
    struct State {
        std::vector<Handler> handlers;
        uint64_t nextId = 1;
    };

    template <class M>
    static MethodKey KeyOf(M method) {
        static_assert(sizeof(M) <= 16);
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    Connection AddHandler(Handler h) {
        h.id = _state->nextId++;
        uint64_t id = h.id;
        _state->handlers.push_back(std::move(h));
        std::weak_ptr<State> weak = _state;
        return Connection(_state, [weak, id] {
            if (auto s = weak.lock()) std::erase_if(s->handlers, [id](const Handler& x) { return x.id == id; });
        });
    }

    std::shared_ptr<State> _state;
};

}  // namespace eng
