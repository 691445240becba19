#pragma once

#include <QString>

#include <cerrno>
#include <expected>

/// The failure of the last system call, in the system's own words.
[[nodiscard]] inline std::unexpected<QString> systemError(int code = errno)
{
    return std::unexpected(qt_error_string(code));
}
