#pragma once

#include <QString>

#include <array>

/// The one-shot tools, each of which runs a program of the system.
enum class MaintenanceAction { FlushDns, ResetThumbnails };

namespace MaintenanceActions {

inline constexpr std::array allCases{MaintenanceAction::FlushDns, MaintenanceAction::ResetThumbnails};

[[nodiscard]] QString title(MaintenanceAction action);
[[nodiscard]] QString explanation(MaintenanceAction action);

/// Whether the program ran and succeeded. Blocks.
[[nodiscard]] bool run(MaintenanceAction action);

} // namespace MaintenanceActions
