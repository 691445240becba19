#pragma once

#include "ZorvikPlatform/SystemTools.h"

#include <QString>

/// Runs the system's tools by absolute path. Both forms block, so they belong inside background work.
namespace Command {

struct Result {
    QString output; ///< Standard output; what is not UTF-8 is replaced.
    int status = 0; ///< The exit code, or the number of the signal that ended the tool.
};

using Arguments = std::vector<std::string>;

/// A tool that outlives `timeout` or is stopped gives what it wrote until then. Nothing when it cannot be started.
[[nodiscard]] std::optional<Result> run(const Path &tool, const Arguments &arguments, std::chrono::milliseconds timeout,
                                        std::stop_token stop = {});

/// Whatever the status; empty when the tool cannot be started.
[[nodiscard]] QString output(const Path &tool, const Arguments &arguments,
                             std::optional<std::chrono::milliseconds> timeout = {}, std::stop_token stop = {});

} // namespace Command
