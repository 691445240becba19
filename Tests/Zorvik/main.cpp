#include "Support/Testing.h"
#include "Zorvik/Shell/ZorvikApp.h"

#include <QFontDatabase>

namespace {

/// Tests change the environment, which fontconfig reads unguarded while the application lists the fonts on a thread
/// of its own. Listing them here waits for that.
struct TestApp : ZorvikApp {
    TestApp(int &argc, char **argv)
        : ZorvikApp(argc, argv)
    {
        std::ignore = QFontDatabase::families();
    }
};

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runTests<TestApp>(argc, argv);
}
