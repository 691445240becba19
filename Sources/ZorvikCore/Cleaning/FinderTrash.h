#pragma once

#include "ZorvikPlatform/Automation.h"

/// Asks the Finder to move what the program itself may not; the Finder then asks for the password it needs.
namespace FinderTrash {

struct Failure {
    bool cancelled = false; ///< The user or the system refused, so asking again is pointless.
    QString errorDescription;

    bool operator==(const Failure &) const = default;
};

/// Blocks until the Finder has answered, for five minutes at most.
[[nodiscard]] std::expected<void, Failure> move(const Path &url, const Automation::Runner &run = Automation::run);

} // namespace FinderTrash
