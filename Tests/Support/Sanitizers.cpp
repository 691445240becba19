// Keeps the leak checker's reports to faults of our own.

#if __has_feature(address_sanitizer)

#include "ZorvikCore/Tasks/Background.h"

#include <QCoreApplication>

#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

namespace {

/// Ends what a test leaves waiting, which would otherwise count as leaked.
class WindDown : public testing::Environment {
    void TearDown() override
    {
        // OpenSSL frees a thread's state only if the thread ends before OpenSSL's own clean-up at exit.
        backgroundPool().waitForDone();
        // A coroutine whose owner is gone unwinds within a few turns of the event loop.
        for (int turn = 0; turn < 10; ++turn)
            QCoreApplication::processEvents();
    }
};

const testing::Environment *const windDown = testing::AddGlobalTestEnvironment(new WindDown);

} // namespace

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
