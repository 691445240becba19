#include "Zorvik/Shell/AppDelegate.h"
#include "Zorvik/Shell/ZorvikApp.h"
#include "ZorvikCore/Tasks/Background.h"
#include "ZorvikPlatform/Instance.h"
#include "ZorvikPlatform/Shutdown.h"

int main(int argc, char *argv[])
{
    ZorvikApp application(argc, argv);
    const auto instance = Instance::claim();
    if (!instance)
        return EXIT_SUCCESS;

    AppDelegate delegate;
    QObject::connect(instance.get(), &Instance::reopened, &delegate, &AppDelegate::showWindow);
    QObject::connect(instance.get(), &Instance::endRequested, &delegate, &AppDelegate::quit);
    delegate.applicationDidFinishLaunching();

    const int status = ZorvikApp::exec();
    Shutdown::begin();

    // Everything that matters is on disk by now. Tools get a moment to be ended, but nothing waits for work that is
    // stuck on a dead disk or network, and no destructor pulls the ground from under it.
    constexpr int patience = 1200;
    backgroundPool().waitForDone(patience);
    std::_Exit(status);
}
