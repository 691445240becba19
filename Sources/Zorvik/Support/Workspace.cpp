#include "Zorvik/Support/Workspace.h"

#include "ZorvikCore/Tasks/Background.h"
#include "ZorvikCore/Text/L10n.h"

#include <QClipboard>
#include <QGuiApplication>

QUrl Workspace::donationUrl()
{
    return {ZORVIK_DONATION_URL};
}

void Workspace::openUrl(const QUrl &url)
{
    request([url] { return Desktop::openUrl(url); });
}

void Workspace::openFolder(const Location &folder)
{
    request([folder] { return Desktop::openFolder(folder.path); });
}

void Workspace::openTrash()
{
    request(Desktop::openTrash);
}

void Workspace::openSettings(SettingsPage page)
{
    request([page] { return Desktop::openSettings(Desktop::SettingsPage(page)); });
}

void Workspace::openActivityMonitor()
{
    request(Desktop::openActivityMonitor);
}

void Workspace::reveal(const Location &file)
{
    request([file] { return Desktop::reveal(file.path); });
}

void Workspace::copy(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

QCoro::Task<> Workspace::request(std::function<bool()> handOver)
{
    if (!co_await background(this, std::move(handOver)))
        Q_EMIT failed(L10n::tr("No hay ningún programa que pueda abrirlo."));
}
