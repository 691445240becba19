#pragma once

#include <type_traits>
#include <utility>

/// Stores the value and emits the signal, unless the member holds that value already. True if it changed.
template <typename T, typename Object, typename Signal>
bool assign(T &member, std::type_identity_t<T> value, Object *object, Signal changed)
{
    if (member == value)
        return false;
    member = std::move(value);
    (object->*changed)();
    return true;
}
