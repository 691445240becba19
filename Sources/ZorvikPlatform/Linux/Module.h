#pragma once

#include <QtGlobal>

#include <type_traits>

/// A heavy library would slow every start and swell the resident program, so the code that needs it is built as a
/// module (a folder of Linux/Modules) that implements one interface and is loaded on first use.
namespace Module {

[[nodiscard]] void *instance(const char *name);

/// Null when the module or a library that it needs is not installed. A module is never unloaded.
template <typename Interface>
[[nodiscard]] Interface *load(const char *name)
{
    return static_cast<Interface *>(instance(name));
}

} // namespace Module

/// Once in each module. A module links neither the engine nor the rest of this layer.
#define ZORVIK_MODULE(Interface, Implementation)                                                                       \
    extern "C" Q_DECL_EXPORT void *zorvikModule()                                                                      \
    {                                                                                                                  \
        static const std::add_pointer_t<Interface> instance = new (Implementation);                                    \
        return instance;                                                                                               \
    }
