#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <memory>
#include <vector>

/// Makes Zorvik's views. It must outlive them.
class ViewEngine : public QQmlEngine {
public:
    explicit ViewEngine(const QStringList &firstViews = {});

    /// Starts reading views on the engine's loader thread, so that they are ready by the time they are created.
    void preload(const QStringList &files);

    /// Loads the plugins of the Qt modules that the first window imports, with their libraries, as the engine would
    /// when it first reads a view. Any thread.
    static void loadModules();

    /// `file` is relative to Sources/Zorvik. The views are part of the program, so one that does not load is fatal.
    [[nodiscard]] std::unique_ptr<QObject> create(const QString &file, const QVariantMap &properties);
    [[nodiscard]] std::unique_ptr<QQuickWindow> createWindow(const QString &file, const QVariantMap &properties);

private:
    std::vector<std::unique_ptr<QQmlComponent>> m_preloaded;
};
