#pragma once

#include "Zorvik/Support/Location.h"

#include <QCoroTask>
#include <QImage>

/// The icon that an application's bundle carries, read in the background.
class BundleIcon : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Location bundle READ bundle WRITE load NOTIFY changed)
    Q_PROPERTY(QImage image READ image NOTIFY changed)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY changed)

public:
    using QObject::QObject;

    QCoro::Task<> load(Location bundle);

    [[nodiscard]] Location bundle() const { return m_bundle; }
    [[nodiscard]] QImage image() const { return m_image; }
    [[nodiscard]] bool hasImage() const { return !m_image.isNull(); }

Q_SIGNALS:
    void changed();

private:
    Location m_bundle;
    QImage m_image;
};
