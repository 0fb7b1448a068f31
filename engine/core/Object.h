#pragma once
#include <memory>

namespace eng {

// Base of everything a handle can point at: it owns a token whose expiry tells handles it is gone.
class Object {
public:
    Object() : _token(std::make_shared<char>(0)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::weak_ptr<void> LifeToken() const { return _token; }

private:
    std::shared_ptr<char> _token;
};

// A generation-checked handle: tests false once its object has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : _ptr(p) {
        if (p) _token = TokenOf(p);
    }
    Ref(T& p) : Ref(&p) {}
    // For interfaces that are not Objects themselves: the owner's token guards the pointer.
    Ref(T* p, std::weak_ptr<void> token) : _ptr(p), _token(std::move(token)) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : _ptr(other.Raw()), _token(other.Token()) {}

    explicit operator bool() const { return _ptr && !_token.expired(); }
    T* Get() const { return *this ? _ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() {
        _ptr = nullptr;
        _token.reset();
    }
    // Identity, whether or not the object still lives.
    bool operator==(const Ref& o) const { return _ptr == o._ptr; }
    bool operator==(const T* p) const { return _ptr == p && (p == nullptr || !_token.expired()); }

    T* Raw() const { return _ptr; }
    const std::weak_ptr<void>& Token() const { return _token; }

private:
    template <class U>
    static std::weak_ptr<void> TokenOf(U* p) {
        if constexpr (std::is_base_of_v<Object, U>) {
            return static_cast<const Object*>(p)->LifeToken();
        } else {
            // Interfaces of Objects: find the Object behind the interface.
            if (auto* o = dynamic_cast<const Object*>(p)) return o->LifeToken();
            return {};
        }
    }

    T* _ptr = nullptr;
    std::weak_ptr<void> _token;
};

}  // namespace eng
