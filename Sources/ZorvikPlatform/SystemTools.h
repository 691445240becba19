#pragma once

#include "ZorvikPlatform/Path.h"

#include <QByteArray>

#include <chrono>
#include <optional>
#include <stop_token>
#include <vector>

/// The space that the files below a folder take on its own file system; what cannot be read counts 0.
using FolderSize = qint64 (*)(const Path &folder);

/// One run of a command-line tool. The arguments reach it as they are, never through a shell.
struct ToolCall {
    Path path;
    std::vector<std::string> arguments;
    std::optional<std::chrono::milliseconds> timeout;
    std::stop_token stop; ///< Ends the tool as the time-out does.

    /// Where the Mac's tool reads a size that the host keeps nowhere, its stand-in adds up files with this: the
    /// engine's sizer, so that there is one walk. Without it, that stand-in fails as its tool would.
    FolderSize folderSize = nullptr;
};

struct ToolResult {
    QByteArray output;
    int status = 0; ///< The exit code, or the number of the signal that ended the tool.
};

namespace SystemTools {

/// Runs a tool named by its path on the Mac and waits for it. A tool that the host lacks is answered for, in its own
/// format, from a real source. Nothing when it cannot be started.
[[nodiscard]] std::optional<ToolResult> run(const ToolCall &call);

} // namespace SystemTools
