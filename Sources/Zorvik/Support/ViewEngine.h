#pragma once

#include <QQmlEngine>
#include <QQuickWindow>

#include <memory>

/// Makes Zorvik's views. It must outlive them.
class ViewEngine : public QQmlEngine {
public:
    ViewEngine();

    /// `file` is relative to Sources/Zorvik. The views are part of the program, so one that does not load is fatal.
    [[nodiscard]] std::unique_ptr<QObject> create(const QString &file, const QVariantMap &properties);
    [[nodiscard]] std::unique_ptr<QQuickWindow> createWindow(const QString &file, const QVariantMap &properties);
};
