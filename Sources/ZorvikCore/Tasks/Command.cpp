#include "ZorvikCore/Tasks/Command.h"

std::optional<Command::Result> Command::run(const Path &tool, const Arguments &arguments,
                                            std::chrono::milliseconds timeout, std::stop_token stop)
{
    const auto result = SystemTools::run({tool, arguments, timeout, std::move(stop)});
    if (!result)
        return std::nullopt;
    return Result{QString::fromUtf8(result->output), result->status};
}

QString Command::output(const Path &tool, const Arguments &arguments, std::optional<std::chrono::milliseconds> timeout,
                        std::stop_token stop)
{
    const auto result = SystemTools::run({tool, arguments, timeout, std::move(stop)});
    return result ? QString::fromUtf8(result->output) : QString();
}
