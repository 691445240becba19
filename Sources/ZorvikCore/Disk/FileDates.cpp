#include "ZorvikCore/Disk/FileDates.h"

#include "ZorvikCore/Disk/Walker.h"

bool FileDates::holdsOnly(const Path &url, const std::function<bool(const FileStatus &)> &isOld)
{
    const auto status = FileSystem::status(url);
    if (!status || !isOld(*status))
        return false;
    const auto stopAtRecent = [&isOld](const Walker::Entry &entry) {
        return entry.status() && isOld(*entry.status()) ? Walker::Step::Continue : Walker::Step::Stop;
    };
    return status->type != FileType::Folder
        || Walker::walkInParallel(url, {}, stopAtRecent) == Walker::Outcome::Complete;
}
