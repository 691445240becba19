#pragma once

#include "ZorvikPlatform/Path.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// A path as views hold it. They can show it and hand it back, but never make one, so its bytes stay intact.
struct Location {
    Q_GADGET
    QML_VALUE_TYPE(location)
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(QString displayPath READ displayPath)

public:
    Path path;

    [[nodiscard]] QString name() const { return displayName(path); }
    [[nodiscard]] QString displayPath() const { return ::displayPath(path); }

    bool operator==(const Location &) const = default;
};
