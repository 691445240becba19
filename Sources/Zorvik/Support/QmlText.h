#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/// L10n for views: `L10n.tr("Caché de %@", name)`.
class QmlL10n : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(L10n)
    QML_SINGLETON

public:
    Q_INVOKABLE static QString tr(const QString &key, const QVariant &first = {}, const QVariant &second = {},
                                  const QVariant &third = {}, const QVariant &fourth = {});
};

/// Format for views.
class QmlFormat : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Format)
    QML_SINGLETON

public:
    Q_INVOKABLE static QString fileSize(qint64 bytes);
    Q_INVOKABLE static QString memorySize(qint64 bytes);
    Q_INVOKABLE static QString rate(double bytesPerSecond, bool bits);
};
