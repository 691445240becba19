#include "ZorvikPlatform/Linux/KernelFiles.h"

#include "ZorvikPlatform/FileSystem.h"

std::vector<Path> KernelFiles::entries(const Path &folder)
{
    std::vector<Path> paths;
    if (const auto opened = Folder::open(folder)) {
        opened->list([&](const char *name, std::optional<FileType>) {
            paths.push_back(folder / name);
            return true;
        });
    }
    std::ranges::sort(paths, {}, &Path::native);
    return paths;
}

std::optional<QByteArray> KernelFiles::text(const Path &file)
{
    auto contents = FileSystem::read(file);
    if (contents && contents->endsWith('\n'))
        contents->chop(1);
    return contents;
}

std::optional<qint64> KernelFiles::integer(const Path &file)
{
    bool isNumber = false;
    const qint64 number = text(file).value_or("").toLongLong(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}
