#include "RunJob.h"

#include "Zorvik/Shell/ZorvikApp.h"

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runJob<ZorvikApp>(argc, argv);
}
