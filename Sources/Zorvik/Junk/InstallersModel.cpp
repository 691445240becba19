#include "Zorvik/Junk/InstallersModel.h"

#include "ZorvikCore/Cleaning/Scanners/InstallerScanner.h"
#include "ZorvikPlatform/Places.h"

namespace {

constexpr qint64 archiveAgeDays = 30;

/// Given no applications and no images, the scanner looks nothing up.
std::vector<Path> allowedRoots()
{
    return InstallerScanner(Places::userHome(), QStringList(), QSet<QString>()).allowedRoots();
}

std::vector<ScanItem> scanAfresh()
{
    return InstallerScanner(Places::userHome()).scan(archiveAgeDays, Dates::now());
}

} // namespace

InstallersModel::InstallersModel(QObject *parent)
    : QObject(parent)
    , list(new FileListModel(allowedRoots(), scanAfresh, this))
{
}
