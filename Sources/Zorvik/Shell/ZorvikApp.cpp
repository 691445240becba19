#include "Zorvik/Shell/ZorvikApp.h"

#include "Zorvik/Support/ViewEngine.h"
#include "Zorvik/Theme/AccessibleApplication.h"
#include "Zorvik/Theme/AccessibleButton.h"
#include "Zorvik/Theme/AccessibleTextEdit.h"
#include "Zorvik/Theme/AccessibleTextField.h"
#include "ZorvikCore/Identity.h"
#include "ZorvikPlatform/Fonts.h"

#include <QQuickWindow>

ZorvikApp::ZorvikApp(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName("Zorvik");
    setDesktopFileName(applicationIdentifier);
    setQuitOnLastWindowClosed(false);
    setQuitLockEnabled(false);
    QAccessible::installFactory(AccessibleButton::create);
    QAccessible::installFactory(AccessibleTextField::create);
    QAccessible::installFactory(AccessibleTextEdit::create);
    QAccessible::installFactory(AccessibleApplication::create);

    QFont body("Inter");
    body.setPixelSize(13);
    setFont(body);
    // Reading the system's fonts takes longer than anything else before the first text, and it can happen while the
    // views are being read.
    m_fonts = std::jthread(Fonts::prepare);
    // Otherwise the engine's loader thread loads them, while the first window waits for its views.
    m_modules = std::jthread(ViewEngine::loadModules);

    // Nothing in the look needs a shader, and this renderer starts in a third of the time and memory.
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}
