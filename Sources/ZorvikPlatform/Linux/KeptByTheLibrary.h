#pragma once

#if defined(__has_feature) && __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

/// While one lives, the leak checker looks away on its thread, from what a library keeps for good. A suppression cannot
/// single that out: GLib keeps no frame pointers, so the recorded stack ends at its allocator, and our own leaks of
/// GLib's memory would be hidden too.
#if defined(__has_feature) && __has_feature(address_sanitizer)
using KeptByTheLibrary = __lsan::ScopedDisabler;
#else
struct KeptByTheLibrary {};
#endif
