#include "ZorvikPlatform/Automation.h"

#include "ZorvikPlatform/FileSystem.h"
#include "ZorvikPlatform/Linux/CardNotes.h"
#include "ZorvikPlatform/Linux/Process.h"

#include <QRegularExpression>

namespace Automation {
namespace {

constexpr auto scriptRunner = "/usr/bin/osascript";

Reply runScript(const std::string &script)
{
    const auto result = Process::run({scriptRunner, {"-e", script}, {}, {}}, {.keepsErrors = true});
    if (!result)
        return std::unexpected(Error());

    QString text = QString::fromUtf8(result->output);
    if (text.endsWith(u'\n'))
        text.chop(1);
    if (result->status == 0)
        return text;

    static const QRegularExpression report(R"(error: (.*) \((-?\d+)\)$)");
    const auto match = report.match(text);
    return std::unexpected(match.hasMatch() ? Error{match.captured(2).toInt(), match.captured(1)} : Error());
}

Reply answer(const FinderMove &)
{
    return std::unexpected(Error());
}

} // namespace

Reply run(const Request &request)
{
    if (hasFinder())
        return runScript(request.script);
    return std::visit([](const auto &intent) { return answer(intent); }, request.intent);
}

bool hasFinder()
{
    return FileSystem::isExecutable(scriptRunner);
}

std::string quoted(std::string_view text)
{
    std::string literal = "\"";
    for (const char byte : text) {
        if (byte == '\\' || byte == '"')
            literal += '\\';
        literal += byte;
    }
    return literal + '"';
}

} // namespace Automation
