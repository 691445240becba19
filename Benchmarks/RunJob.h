#pragma once

#include "Job.h"

#include <QJsonDocument>
#include <QTemporaryDir>

#include <iostream>

template <typename Application>
int runJob(int argc, char *argv[])
{
    const auto job = argc == 3 ? Job::all().find(argv[1]) : Job::all().end();
    if (job == Job::all().end()) {
        for (const auto &[name, known] : Job::all())
            std::cerr << "usage: " << argv[0] << ' ' << name << ' ' << known->argumentName << '\n';
        return 2;
    }

    // A home of its own, so that no job can reach the user's Trash, history or settings.
    const QTemporaryDir home;
    if (!home.isValid())
        qFatal("%s", qPrintable(home.errorString()));
    qputenv("HOME", QFile::encodeName(home.path()));
    for (const char *variable : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        qunsetenv(variable);

    const Application application(argc, argv);
    std::cout << QJsonDocument(job->second->run(argv[2])).toJson(QJsonDocument::Compact).constData() << '\n';
    return 0;
}
