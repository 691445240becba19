#pragma once

#include <optional>
#include <shared_mutex>
#include <stop_token>

/// The end of the program, as background work sees it: most work stops at once, and a step that must not be cut in
/// half is waited for.
namespace Shutdown {

[[nodiscard]] std::stop_token token();

/// Keeps the program from ending while it is held. Nothing once the end has begun: the step must then not start.
using Hold = std::shared_lock<std::shared_mutex>;
[[nodiscard]] std::optional<Hold> hold();

/// Stops the token and returns when every hold has been let go.
void begin();

} // namespace Shutdown
