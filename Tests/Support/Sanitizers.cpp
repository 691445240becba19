// What the sanitizers must overlook in libraries that are not ours.

#if __has_feature(address_sanitizer)

#include <sanitizer/lsan_interface.h>

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming): the toolchain chooses these names.
extern "C" int __real_g_file_trash(void *file, void *cancellable, void *error);

/// GIO 2.74 leaks the text of the Trash entry when the move fails. A suppression cannot single that out: GLib keeps no
/// frame pointers, so the recorded stack ends at its allocator, and our own leaks of GLib's memory would be hidden too.
extern "C" int __wrap_g_file_trash(void *file, void *cancellable, void *error)
{
    const __lsan::ScopedDisabler overlooked;
    return __real_g_file_trash(file, cancellable, error);
}

/// Exiv2 keeps each XMP namespace that it meets in a static table, and drops the table at exit without freeing them.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:Exiv2::XmpProperties::registerNs\n";
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

#endif
