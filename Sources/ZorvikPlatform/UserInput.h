#pragma once

#include <chrono>
#include <optional>

namespace UserInput {

/// Since the last use of the keyboard, the mouse or any other input. Nothing when the desktop does not say. Blocks.
[[nodiscard]] std::optional<std::chrono::milliseconds> idleTime();

} // namespace UserInput
