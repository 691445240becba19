// Keeps the sanitizers' reports to faults of our own.

#if __has_feature(address_sanitizer)

#include <sanitizer/lsan_interface.h>

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming): the toolchain chooses these names.
/// Exiv2 keeps each XMP namespace that it meets in a static table, and drops the table at exit without freeing them.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:Exiv2::XmpProperties::registerNs\n";
}

/// Named to the linker by Sanitizers.cmake, which has no other reason to take this file out of the library.
extern "C" const int zorvikLeakSuppressions = 0;
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

#endif

#if __has_feature(thread_sanitizer)

#include <cstdarg>

#include <dlfcn.h>

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming): the toolchain chooses these names.
/// Qt, GLib and the desktop's libraries are not built for the race detector: what they hand from one thread to another
/// is ordered by their own futexes, which it cannot see, so their memory seems to change hands without any order. Races
/// in our own code, and in the inline parts of Qt that it compiles, are still reported.
extern "C" const char *__tsan_default_suppressions()
{
    // One library to a line.
    return "called_from_lib:libQt6Core.so.6\n"
           "called_from_lib:libQt6Gui.so.6\n"
           "called_from_lib:libQt6Qml.so.6\n"
           "called_from_lib:libQt6Quick.so.6\n"
           "called_from_lib:libQt6DBus.so.6\n"
           "called_from_lib:libQt6Network.so.6\n"
           "called_from_lib:libQt6Concurrent.so.6\n"
           "called_from_lib:libglib-2.0.so.0\n"
           "called_from_lib:libgio-2.0.so.0\n"
           "called_from_lib:libgobject-2.0.so.0\n"
           "called_from_lib:libdbus-1.so.3\n"
           "called_from_lib:libicuuc.so.72\n"
           "called_from_lib:libicui18n.so.72\n"
           "called_from_lib:libfontconfig.so.1\n"
           "called_from_lib:libfreetype.so.6\n"
           "called_from_lib:libsecret-1.so.0\n"
           "called_from_lib:libedataserver-1.2.so.27\n"
           "called_from_lib:libebook-1.2.so.21\n"
           "called_from_lib:libebook-contacts-1.2.so.4\n"
           "called_from_lib:libcamel-1.2.so.64\n"
           "called_from_lib:libcamelimapx.so\n"
           "called_from_lib:libcamellocal.so\n"
           "called_from_lib:libcamelnntp.so\n"
           "called_from_lib:libcamelpop3.so\n"
           "called_from_lib:libcamelsendmail.so\n"
           "called_from_lib:libcamelsmtp.so\n"
           // Qt's inline plumbing of a task, which meets the pool's hand-off inside Qt.
           "race_top:QtConcurrent::RunFunctionTaskBase\n"
           "race_top:QtConcurrent::StoredFunctionCall\n"
           "race_top:QtConcurrent::ThreadEngine\n"
           "race_top:QtConcurrent::IterateKernel\n"
           "race_top:QtConcurrent::MapKernel\n"
           "race_top:QFutureInterface\n"
           "race_top:QRunnable\n"
           // How Qt copies and destroys a value that it carries to a thread of its own, such as a D-Bus message's.
           "race:QtPrivate::QMetaTypeForType\n"
           // Connections to a network reply, which Qt's network thread takes apart: the speed test's, and a request's
           // to the loop that waits for it.
           "race:NetworkQuality.cpp\n"
           "race:QtPrivate::QSlotObject<void (QEventLoop::*)()\n"
           // The table of compiled views, which Qt's loader thread reads and the end of the program frees.
           "race:_qmlcache_loader.cpp\n"
           // The fake provider of the tests, which a test sets up between requests that cross the loopback.
           "race:LoopbackProvider::\n";
}

/// Named to the linker by Sanitizers.cmake, which has no other reason to take this file out of the library, and would
/// otherwise keep the detector's own empty list.
extern "C" const int zorvikRaceSuppressions = 0;

/// Replaces the detector's clone(), which fails a check of its own when QProcess starts a program through it. Only
/// QProcess calls it here, and its child does nothing but set up and exec, so the detector need not follow it there.
extern "C" int clone(int (*function)(void *), void *stack, int flags, void *argument, ...)
{
    va_list rest;
    va_start(rest, argument);
    void *const parentThread = va_arg(rest, void *);
    void *const threadStorage = va_arg(rest, void *);
    void *const childThread = va_arg(rest, void *);
    va_end(rest);
    using Clone = int (*)(int (*)(void *), void *, int, void *, ...);
    static const auto real = reinterpret_cast<Clone>(dlsym(RTLD_NEXT, "clone"));
    return real(function, stack, flags, argument, parentThread, threadStorage, childThread);
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

#endif
