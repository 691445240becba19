#include "Zorvik/Shell/ZorvikApp.h"

#include "Zorvik/Theme/AppIcon.h"
#include "ZorvikCore/Identity.h"

#include <QFontDatabase>
#include <QQuickWindow>

namespace {

/// The symbol font is installed as TrueType, WOFF and WOFF2 under one name, and the system's list may end on a
/// compressed one, which has to be unpacked before the first symbol can be drawn.
constexpr auto symbolFontFile = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";

void readFonts()
{
    QFontDatabase::addApplicationFont(symbolFontFile);
    std::ignore = QFontDatabase::families();
}

} // namespace

ZorvikApp::ZorvikApp(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName("Zorvik");
    setDesktopFileName(applicationIdentifier);
    setWindowIcon(appIcon());
    setQuitOnLastWindowClosed(false);
    setQuitLockEnabled(false);

    QFont body("Inter");
    body.setPixelSize(13);
    setFont(body);
    // Reading the system's fonts takes longer than anything else before the first text, and it can happen while the
    // views are being read.
    m_fonts = std::jthread(readFonts);

    // Nothing in the look needs a shader, and this renderer starts in a third of the time and memory.
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}
