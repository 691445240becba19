#include "ZorvikPlatform/Linux/MountTable.h"

#include "ZorvikPlatform/Linux/KernelFiles.h"

#include <QByteArrayList>

namespace {

/// The mount table writes a space, a tab, a line feed and a backslash in octal.
Path unescaped(QByteArray field)
{
    return field.replace("\\040", " ")
        .replace("\\011", "\t")
        .replace("\\012", "\n")
        .replace("\\134", "\\")
        .toStdString();
}

} // namespace

std::vector<MountTable::Mount> MountTable::read(const Path &root)
{
    std::vector<Mount> mounts;
    for (const QByteArray &line : KernelFiles::text(root / "proc/self/mountinfo").value_or("").split('\n')) {
        const QByteArrayList fields = line.split(' ');
        const qsizetype separator = fields.indexOf("-");
        if (separator < 5 || separator + 2 >= fields.size())
            continue;
        mounts.push_back({.fileSystem = fields[2], .point = unescaped(fields[4]), .source = fields[separator + 2]});
    }
    return mounts;
}

const MountTable::Mount *MountTable::holding(const std::vector<Mount> &mounts, const Path &path)
{
    const Mount *found = nullptr;
    for (const Mount &mount : mounts) {
        const bool holds = path == mount.point || isInside(path, mount.point);
        if (holds && (!found || mount.point.native().size() >= found->point.native().size()))
            found = &mount;
    }
    return found;
}

bool MountTable::isApartFromSystem(const std::vector<Mount> &mounts, const Path &path)
{
    const Mount *system = holding(mounts, "/");
    const Mount *own = holding(mounts, path);
    return system && own && own->fileSystem != system->fileSystem;
}
