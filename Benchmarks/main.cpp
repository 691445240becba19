#include "RunJob.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    return runJob<QCoreApplication>(argc, argv);
}
