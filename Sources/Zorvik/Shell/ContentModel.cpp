#include "Zorvik/Shell/ContentModel.h"

ContentModel::ContentModel(Navigation &navigation)
    : navigation(&navigation)
{
}

void ContentModel::openInDiskMap(const Location &)
{
    navigation->setSelection(Section::DiskMap);
}
