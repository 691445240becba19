#pragma once

#include "Zorvik/Support/Location.h"
#include "Zorvik/Support/QmlTask.h"

#include <QImage>

/// A look at one file: a picture, the start of a text, or else only its facts. The file is read, never run or opened
/// with another program, and its access date stays as it was.
struct Glimpse {
    Q_GADGET
    QML_VALUE_TYPE(glimpse)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QStringList facts MEMBER facts)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QImage picture MEMBER picture)
    Q_PROPERTY(bool hasPicture READ hasPicture)

public:
    QString name;
    QString symbol;
    QStringList facts;
    QString text;
    QImage picture;

    /// Blocks.
    [[nodiscard]] static Glimpse of(const Path &url);

    [[nodiscard]] bool hasPicture() const { return !picture.isNull(); }
};

/// The model of the preview window.
class FilePreview : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Glimpse glimpse READ glimpse NOTIFY changed)
    Q_PROPERTY(bool isLoading MEMBER m_isLoading NOTIFY changed)

public:
    using QObject::QObject;

    Q_INVOKABLE QmlTask load(Location file);

    [[nodiscard]] Glimpse glimpse() const { return m_glimpse; }

Q_SIGNALS:
    void changed();

private:
    Glimpse m_glimpse;
    bool m_isLoading = false;
    int m_newestRequest = 0;
};
