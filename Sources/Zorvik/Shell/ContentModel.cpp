#include "Zorvik/Shell/ContentModel.h"

ContentModel::ContentModel(Navigation &navigation, NetworkModel &network)
    : navigation(&navigation)
    , network(&network)
ContentModel::ContentModel(Navigation &navigation, EnergyModel &energy)
    : navigation(&navigation)
    , energy(&energy)
{
}

void ContentModel::openInDiskMap(const Location &)
{
    navigation->setSelection(Section::DiskMap);
}
