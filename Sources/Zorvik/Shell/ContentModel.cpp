#include "Zorvik/Shell/ContentModel.h"

ContentModel::ContentModel(Navigation &navigation, NetworkModel &network, MaintenanceModel &maintenance)
    : navigation(&navigation)
    , network(&network)
ContentModel::ContentModel(Navigation &navigation, EnergyModel &energy)
    : navigation(&navigation)
    , energy(&energy)
    , maintenance(&maintenance)
{
}

void ContentModel::openInDiskMap(const Location &folder)
{
    diskMap->start(folder.path);
    navigation->setSelection(Section::DiskMap);
}
