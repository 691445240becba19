#include "Zorvik/Support/ViewEngine.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QLibraryInfo>
#include <QQmlComponent>

ViewEngine::ViewEngine(const QStringList &firstViews)
{
    addImportPath("qrc:/");
    preload(firstViews);
}

void ViewEngine::preload(const QStringList &files)
{
    for (const QString &file : files)
        m_preloaded.push_back(
            std::make_unique<QQmlComponent>(this, QUrl("qrc:/Zorvik/" + file), QQmlComponent::Asynchronous));
}

void ViewEngine::loadModules()
{
    // Those that the first window imports and whose types Qt does not link into the program. Their qmldir files name
    // their plugins.
    const QDir imports(QLibraryInfo::path(QLibraryInfo::QmlImportsPath));
    for (const char *module : {"QtQuick/Layouts", "QtQml/WorkerScript"}) {
        QFile qmldir(imports.filePath(QString(module) + "/qmldir"));
        if (!qmldir.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        while (!qmldir.atEnd()) {
            const QList<QByteArray> words = qmldir.readLine().simplified().split(' ');
            if (const qsizetype at = words.indexOf("plugin"); at >= 0 && at + 1 < words.size()) {
                QLibrary plugin(imports.filePath(QString(module) + "/lib" + words[at + 1]));
                plugin.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
                std::ignore = plugin.load();
            }
        }
    }
}

std::unique_ptr<QObject> ViewEngine::create(const QString &file, const QVariantMap &properties)
{
    QQmlComponent component(this, QUrl("qrc:/Zorvik/" + file));
    std::unique_ptr<QObject> view(component.createWithInitialProperties(properties));
    if (!view)
        qFatal("%s", qPrintable(component.errorString()));
    return view;
}

std::unique_ptr<QQuickWindow> ViewEngine::createWindow(const QString &file, const QVariantMap &properties)
{
    return std::unique_ptr<QQuickWindow>(qobject_cast<QQuickWindow *>(create(file, properties).release()));
}
