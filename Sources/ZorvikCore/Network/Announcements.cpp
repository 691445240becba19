#include "ZorvikCore/Network/Announcements.h"

#include "ZorvikCore/Tasks/Command.h"
#include "ZorvikCore/Text/Trim.h"
#include "ZorvikPlatform/Resolver.h"

#include <QRegularExpression>

#include <future>

using namespace std::chrono_literals;

namespace NetworkDevices {
namespace {

constexpr qsizetype instancesPerService = 30;

/// Everything that `find` gives for each input. These searches only wait, so they all do so at once, and on threads of
/// their own: hundreds of them would fill the pool that other work needs.
std::vector<Announcement> gather(const auto &inputs, const auto &find)
{
    std::vector<std::future<std::vector<Announcement>>> searches;
    searches.reserve(size_t(inputs.size()));
    for (const auto &input : inputs)
        searches.push_back(std::async(std::launch::async, find, input));
    std::vector<Announcement> found;
    for (auto &search : searches)
        std::ranges::move(search.get(), std::back_inserter(found));
    return found;
}

/// One announcement or none.
std::vector<Announcement> resolve(const QString &service, const QString &instance)
{
    Command::Arguments arguments{"-L", instance.toStdString(), service.toStdString(), "local."};
    if (instance.startsWith(u'-'))
        arguments.insert(arguments.begin() + 1, "--");

    const auto resolved = parseResolve(Command::output("/usr/bin/dns-sd", arguments, 1500ms));
    const auto ip = resolved ? Resolver::ipv4Of(resolved->host) : std::nullopt;
    if (!ip)
        return {};
    const auto &[host, txt] = *resolved;
    const QString model = txt.value("model", txt.value("md", txt.value("rpMd")));
    return {{*ip, service, readable(txt.value("fn", instance), host, service),
             model.isEmpty() ? std::nullopt : std::optional(model)}};
}

std::vector<Announcement> browse(QStringView type)
{
    const QString service = type.toString();
    const QString output = Command::output("/usr/bin/dns-sd", {"-B", service.toStdString(), "local."}, 2500ms);
    return gather(parseBrowse(output, service).mid(0, instancesPerService), std::bind_front(resolve, service));
}

bool looksLikeIdentifier(const QString &text)
{
    static const QRegularExpression identifier(QRegularExpression::anchoredPattern("[0-9A-Fa-f-]{12,}"));
    return identifier.match(text).hasMatch();
}

QHash<QString, QString> parseTxt(QString line)
{
    constexpr QChar escapedSpace = u'\1';
    static const QRegularExpression pair("^=*([^=]+)=(.+)$");
    QHash<QString, QString> txt;
    for (const QString &piece : line.replace("\\ ", escapedSpace).split(u' ')) {
        if (const auto match = pair.match(piece); match.hasMatch())
            txt.insert(match.captured(1), match.captured(2).replace(escapedSpace, u' '));
    }
    return txt;
}

} // namespace

std::vector<Announcement> announcements()
{
    return gather(services, &browse);
}

QStringList parseBrowse(const QString &output, const QString &service)
{
    QStringList names;
    for (const QString &line : output.split(u'\n')) {
        const qsizetype type = line.indexOf(service + '.');
        if (type >= 0 && line.contains(" Add "))
            names.append(trimmedSpaces(line.sliced(type + service.size() + 1)));
    }
    names.removeAll(QString());
    names.removeDuplicates();
    return names;
}

std::optional<Resolved> parseResolve(const QString &output)
{
    const QString marker = "can be reached at ";
    const QStringList lines = output.split(u'\n', Qt::SkipEmptyParts);
    const auto line = std::ranges::find_if(lines, [&marker](const QString &each) { return each.contains(marker); });
    if (line == lines.end())
        return std::nullopt;

    const QString place = line->sliced(line->lastIndexOf(marker) + marker.size());
    const qsizetype colon = place.lastIndexOf(u':');
    if (colon < 0)
        return std::nullopt;
    return Resolved{place.first(colon), parseTxt(lines.value(line - lines.begin() + 1))};
}

QString readable(QString name, const QString &host, const QString &service)
{
    if (service == "_raop._tcp") // "<hardware address>@<name>"
        name.remove(0, name.indexOf(u'@') + 1);
    if (!looksLikeIdentifier(name) && !name.startsWith("SpotifyConnect"))
        return name;
    const QString label = host.split(u'.', Qt::SkipEmptyParts).value(0, name);
    return looksLikeIdentifier(label) ? name : label;
}

} // namespace NetworkDevices
