#pragma once

#include <QCoroTask>
#include <QImage>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <stop_token>

/// The picture of one library photo, fetched in the background. A view makes it, and the fetch ends with the view.
class PhotoPreview : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString photoId MEMBER m_photoId NOTIFY photoIdChanged)
    /// In pixels. It counts from the next photo on.
    Q_PROPERTY(int side MEMBER m_side)
    Q_PROPERTY(QImage image MEMBER m_image NOTIFY imageChanged)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY imageChanged)

public:
    using QObject::QObject;
    ~PhotoPreview() override;

    void classBegin() override {}
    void componentComplete() override;

    [[nodiscard]] bool hasImage() const { return !m_image.isNull(); }

Q_SIGNALS:
    void photoIdChanged();
    void imageChanged();

private:
    QCoro::Task<> load();

    QString m_photoId;
    int m_side = 0;
    QImage m_image;
    std::stop_source m_load;
};
