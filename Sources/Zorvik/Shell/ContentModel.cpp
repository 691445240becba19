#include "Zorvik/Shell/ContentModel.h"

ContentModel::ContentModel(Navigation &navigation, NetworkModel &network)
    : navigation(&navigation)
    , network(&network)
{
}

void ContentModel::openInDiskMap(const Location &)
{
    navigation->setSelection(Section::DiskMap);
}
