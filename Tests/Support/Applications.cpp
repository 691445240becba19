#include "Support/Applications.h"

#include "Support/Testing.h"

#include <QCoreApplication>

InstalledApp Home::install(const Path &name, const QString &identifier)
{
    const Path bundle = path(name.has_parent_path() ? name : "Applications" / name) += ".app";
    writePropertyList(bundle / "Contents/Info.plist", {{"CFBundleIdentifier", identifier}});
    return {.url = bundle, .name = displayName(name), .bundleID = identifier};
}

QString uniqueIdentifier(const QString &prefix)
{
    return prefix + QString::number(QCoreApplication::applicationPid());
}

BundleProcess::BundleProcess(const Path &bundle, Temper temper)
{
    const Path executable = Home::folder(bundle / "Contents/MacOS") / "run";
    std::filesystem::copy_file("/bin/sh", executable);

    const QString onRequest[] = {"-", "'read _; exit'", "''"};
    m_process.start(displayPath(executable), {"-c", "trap " + onRequest[temper] + " TERM; echo; read _"});
    EXPECT_TRUE(m_process.waitForReadyRead());
}

BundleProcess::~BundleProcess()
{
    m_process.kill();
    m_process.waitForFinished();
}
