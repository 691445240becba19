#pragma once

#include <QElapsedTimer>
#include <QJsonObject>
#include <QtGlobal>

#include <map>
#include <string>

/// One job of zorvik-bench. Defining one registers it; it calls what the screens call, with their parameters.
struct Job {
    /// Takes the command line's argument, and returns what to print, which includes "seconds".
    using Run = QJsonObject (*)(const char *argument);

    Job(const char *name, const char *argumentName, Run run)
        : argumentName(argumentName)
        , run(run)
    {
        if (!all().emplace(name, this).second)
            qFatal("Two jobs are named %s", name);
    }

    static std::map<std::string, const Job *> &all()
    {
        static std::map<std::string, const Job *> jobs;
        return jobs;
    }

    const char *argumentName;
    Run run;
};

class Stopwatch {
public:
    Stopwatch() { m_timer.start(); }

    [[nodiscard]] double seconds() const { return double(m_timer.nsecsElapsed()) / 1e9; }

private:
    QElapsedTimer m_timer;
};
