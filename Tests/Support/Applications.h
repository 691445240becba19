#pragma once

#include "ZorvikCore/Applications/InstalledApp.h"

#include <QProcess>

namespace Home {

/// A bundle that holds only its property list. A bare name goes into "Applications".
InstalledApp install(const Path &name, const QString &identifier);

} // namespace Home

/// For an application that a test quits. Tests that run side by side would otherwise end each other's processes.
[[nodiscard]] QString uniqueIdentifier(const QString &prefix);

/// A real process whose executable lies in a bundle. It ends with this object at the latest.
class BundleProcess {
public:
    enum Temper { Quits, QuitsWhenReleased, Refuses };

    BundleProcess(const Path &bundle, Temper temper);
    ~BundleProcess();

    [[nodiscard]] qint32 pid() const { return qint32(m_process.processId()); }
    [[nodiscard]] bool isAlive() { return m_process.state() == QProcess::Running && !m_process.waitForFinished(0); }
    void release() { m_process.closeWriteChannel(); }

private:
    QProcess m_process;
};
