#include "ZorvikCore/Tasks/Command.h"

#include "ZorvikCore/Disk/FileSizer.h"

namespace {

qint64 sizeOnItsVolume(const Path &folder)
{
    return FileSizer::size(folder, {.staysOnVolume = true});
}

} // namespace

std::optional<Command::Result> Command::run(const Path &tool, const Arguments &arguments,
                                            std::chrono::milliseconds timeout, std::stop_token stop)
{
    const auto result = SystemTools::run({tool, arguments, timeout, std::move(stop), sizeOnItsVolume});
    if (!result)
        return std::nullopt;
    return Result{QString::fromUtf8(result->output), result->status};
}

QString Command::output(const Path &tool, const Arguments &arguments, std::optional<std::chrono::milliseconds> timeout,
                        std::stop_token stop)
{
    const auto result = SystemTools::run({tool, arguments, timeout, std::move(stop), sizeOnItsVolume});
    return result ? QString::fromUtf8(result->output) : QString();
}
