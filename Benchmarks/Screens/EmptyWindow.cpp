// What Zorvik's start-up is compared with: a Qt Quick window of the same size and renderer, with nothing in it.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick; Window { width: 1180; height: 800; visible: true }");
    return QGuiApplication::exec();
}
