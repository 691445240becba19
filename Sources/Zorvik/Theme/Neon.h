#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The palette.
class Neon : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor cyan MEMBER cyan CONSTANT)
    Q_PROPERTY(QColor blue MEMBER blue CONSTANT)
    Q_PROPERTY(QColor deepBlue MEMBER deepBlue CONSTANT)
    Q_PROPERTY(QColor violet MEMBER violet CONSTANT)
    Q_PROPERTY(QColor gold MEMBER gold CONSTANT)
    Q_PROPERTY(QColor green MEMBER green CONSTANT)
    Q_PROPERTY(QColor red MEMBER red CONSTANT)
    Q_PROPERTY(QColor midnight MEMBER midnight CONSTANT)
    Q_PROPERTY(QColor obsidian MEMBER obsidian CONSTANT)

public:
    static constexpr QColor cyan{0, 240, 255};
    static constexpr QColor blue{59, 130, 246};
    static constexpr QColor deepBlue{0, 122, 255};
    static constexpr QColor violet{139, 92, 246};
    static constexpr QColor gold{251, 191, 36};
    static constexpr QColor green{52, 211, 153};
    static constexpr QColor red{248, 113, 113};
    static constexpr QColor midnight{11, 16, 32};
    static constexpr QColor obsidian{7, 10, 18};
};

/// The colour with its opacity multiplied.
[[nodiscard]] inline QColor faded(QColor color, double opacity)
{
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}
