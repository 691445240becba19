#include "Zorvik/Support/ViewEngine.h"

#include <QQmlComponent>

ViewEngine::ViewEngine(const QStringList &firstViews)
{
    addImportPath("qrc:/");
    for (const QString &file : firstViews)
        m_preloaded.push_back(
            std::make_unique<QQmlComponent>(this, QUrl("qrc:/Zorvik/" + file), QQmlComponent::Asynchronous));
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
