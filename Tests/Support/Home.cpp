#include "Support/Home.h"

#include "Support/Testing.h"
#include "ZorvikCore/Disk/Walker.h"
#include "ZorvikPlatform/Linux/Process.h"
#include "ZorvikPlatform/Places.h"
#include "ZorvikPlatform/PropertyList.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <fstream>

namespace fs = std::filesystem;

namespace Home {
namespace {

Path withParents(const Path &relative)
{
    fs::create_directories(path(relative).parent_path());
    return path(relative);
}

} // namespace

Date now()
{
    static const Date start = std::chrono::floor<std::chrono::seconds>(Dates::now());
    return start;
}

Path path(const Path &relative)
{
    return relative.empty() ? Places::userHome() : Places::userHome() / relative;
}

Path folder(const Path &relative)
{
    fs::create_directories(path(relative));
    return path(relative);
}

Path write(const Path &relative, const QByteArray &contents)
{
    std::ofstream(withParents(relative), std::ios::binary).write(contents.data(), contents.size());
    return path(relative);
}

Path writePropertyList(const Path &relative, const QVariantMap &dictionary)
{
    return write(relative, PropertyList::toXml(dictionary));
}

Path file(const Path &relative, qint64 blocks)
{
    return write(relative, QByteArray(blocks * block, 'z'));
}

Path link(const Path &relative, const Path &target)
{
    fs::create_symlink(target, withParents(relative));
    return path(relative);
}

Path fifo(const Path &relative)
{
    EXPECT_EQ(mkfifo(withParents(relative).c_str(), 0600), 0);
    return path(relative);
}

Path age(const Path &relative, std::chrono::seconds age)
{
    const Path entry = path(relative);
    if (fs::is_directory(fs::symlink_status(entry))) {
        for (const Path &child : Walker::list(entry))
            Home::age(child, age);
    }
    const timespec moment{std::chrono::floor<std::chrono::seconds>(now() - age).time_since_epoch().count(), 0};
    EXPECT_EQ(utimensat(AT_FDCWD, entry.c_str(), std::array{moment, moment}.data(), AT_SYMLINK_NOFOLLOW), 0) << entry;
    return entry;
}

Path lock(const Path &relative)
{
    fs::permissions(path(relative), fs::perms::none);
    return path(relative);
}

QByteArray read(const Path &relative)
{
    return FileSystem::read(path(relative)).value_or(QByteArray());
}

QStringList trashed()
{
    QStringList names;
    for (const Path &entry : Walker::list(path(".local/share/Trash/files")))
        names.append(displayName(entry));
    names.sort();
    return names;
}

QByteArray shell(const QByteArray &command)
{
    const ToolResult result =
        Process::run({.path = "/bin/sh", .arguments = {"-ec", "cd; " + command.toStdString()}}, {.keepsErrors = true})
            .value();
    EXPECT_EQ(result.status, 0) << command.toStdString() << '\n' << result.output.toStdString();
    return result.output;
}

} // namespace Home
