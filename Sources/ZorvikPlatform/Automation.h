#pragma once

#include "ZorvikPlatform/Path.h"

#include <expected>
#include <functional>
#include <optional>
#include <variant>

/// Asking another application to do something, by script.
namespace Automation {

struct FinderMove {
    Path item;
};

struct ReadNote {
    QString cardID;
};

struct WriteNote {
    QString cardID;
    QString note;
};

/// The script for a host that can run it, and what it asks for, for a host that cannot.
struct Request {
    std::string script;
    std::variant<FinderMove, ReadNote, WriteNote> intent;
};

/// Both are absent when the script could not be run at all.
struct Error {
    std::optional<int> number;
    std::optional<QString> message;
};

inline constexpr int notPermitted = -1743;
inline constexpr int cancelledByUser = -128;
inline constexpr int noSuchObject = -1728;

using Reply = std::expected<QString, Error>;
using Runner = std::function<Reply(const Request &)>;

/// Blocks until the other application has answered.
[[nodiscard]] Reply run(const Request &request);

[[nodiscard]] bool hasFinder();

/// `text` as a string literal of a script, quotation marks included.
[[nodiscard]] std::string quoted(std::string_view text);

} // namespace Automation
