#include "ZorvikPlatform/Linux/Tools/Probes.h"

#include "ZorvikPlatform/Linux/Process.h"

namespace {

std::optional<ToolResult> runInstead(const ToolCall &call, const Path &program, std::vector<std::string> arguments)
{
    return Process::run({program, std::move(arguments), call.timeout, call.stop}, {.usesCLocale = true});
}

} // namespace

std::optional<ToolResult> Tools::ping(const ToolCall &call)
{
    // Without -n this ping looks up the name of whoever answers, and its -W is in seconds.
    std::vector<std::string> arguments{"-n"};
    for (const std::string &argument : call.arguments) {
        const bool isWait = arguments.back() == "-W";
        arguments.push_back(isWait ? QByteArray::number(QByteArrayView(argument).toDouble() / 1000).toStdString()
                                   : argument);
    }
    return runInstead(call, "/usr/bin/ping", std::move(arguments));
}

std::optional<ToolResult> Tools::traceroute(const ToolCall &call)
{
    return runInstead(call, "/usr/bin/traceroute", call.arguments);
}

std::optional<ToolResult> Tools::dig(const ToolCall &call)
{
    return runInstead(call, "/usr/bin/dig", call.arguments);
}

std::optional<ToolResult> Tools::dscacheutil(const ToolCall &call)
{
    if (call.arguments != std::vector<std::string>{"-flushcache"})
        return ToolResult{.status = 1};
    return runInstead(call, "/usr/bin/resolvectl", {"flush-caches"});
}
