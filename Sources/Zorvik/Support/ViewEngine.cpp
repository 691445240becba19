#include "Zorvik/Support/ViewEngine.h"

#include <QQmlComponent>

ViewEngine::ViewEngine()
{
    addImportPath("qrc:/");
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
