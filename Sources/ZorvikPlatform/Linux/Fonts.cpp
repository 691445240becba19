#include "ZorvikPlatform/Fonts.h"

#include <QFontDatabase>

namespace {

/// Installed as TrueType, WOFF and WOFF2 under one name. The list may end on a compressed one, which has to be unpacked
/// before the first symbol can be drawn.
constexpr auto symbolFontFile = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";

} // namespace

void Fonts::prepare()
{
    std::ignore = QFontDatabase::families();
    // After the system's fonts are listed: of the forms of one font, the last one listed is drawn from.
    QFontDatabase::addApplicationFont(symbolFontFile);
}
