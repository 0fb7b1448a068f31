#pragma once
#include <stdexcept>
#include <string>
#include <type_traits>
#include <tuple>
#include <typeindex>

namespace eng {

// What injection needs of the container: a bound instance by type, or null.
class DependencyResolver {
public:
    virtual ~DependencyResolver() = default;
    virtual void* TryResolveRaw(std::type_index type) = 0;
    virtual std::string DescribeMissing(std::type_index type) const;
};

namespace detail {

template <class P>
decltype(auto) ResolveArgument(DependencyResolver& resolver) {
    using Bare = std::remove_cvref_t<std::remove_pointer_t<std::remove_cvref_t<P>>>;
    void* raw = resolver.TryResolveRaw(std::type_index(typeid(Bare)));
    if constexpr (std::is_pointer_v<std::remove_cvref_t<P>>) {
        return static_cast<Bare*>(raw);  // a pointer parameter is optional
    } else {
        if (!raw) throw std::runtime_error(resolver.DescribeMissing(std::type_index(typeid(Bare))));
        return *static_cast<Bare*>(raw);
    }
}

template <class C, class T, class... P>
void CallConstruct(T& target, void (C::*method)(P...), DependencyResolver& resolver) {
    // Arguments are resolved left to right before the call.
    auto call = [&](auto&&... args) { (static_cast<C&>(target).*method)(std::forward<decltype(args)>(args)...); };
    std::tuple<decltype(ResolveArgument<P>(resolver))...> args{ResolveArgument<P>(resolver)...};
    std::apply(call, args);
}

}  // namespace detail

template <class T>
concept HasConstruct = requires { &T::Construct; };

// The injection thunk of a type: calls its Construct(...) with resolved services.
template <class T>
void InjectInto(T& target, DependencyResolver& resolver) {
    if constexpr (HasConstruct<T>) detail::CallConstruct(target, &T::Construct, resolver);
}

}  // namespace eng
