#include "Support/Testing.h"
#include "Zorvik/Shell/ZorvikApp.h"

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runTests<ZorvikApp>(argc, argv);
}
