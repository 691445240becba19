#pragma once

#include "Zorvik/Network/InspectionModel.h"
#include "Zorvik/Support/KeyedList.h"

#include <QSet>

/// A program, or one of the lines below a program that is open. They share one list so that it stays virtual even
/// when a program has thousands of sockets.
struct NetworkAppsRow {
    Q_GADGET
    Q_PROPERTY(int pid MEMBER pid)
    Q_PROPERTY(bool isApp MEMBER isApp)
    Q_PROPERTY(bool isOpen MEMBER isOpen)
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(double download READ download)
    Q_PROPERTY(double upload READ upload)
    Q_PROPERTY(double sessionBytes READ sessionBytes)
    Q_PROPERTY(QString proto READ proto)
    Q_PROPERTY(QString scope READ scope)
    Q_PROPERTY(QString localPort READ localPort)
    Q_PROPERTY(QString socketState READ socketState)

public:
    QString id;
    qint32 pid = 0;
    bool isApp = false;
    bool isOpen = false;
    AppTraffic::AppRow app;
    Connection connection; ///< Blank in the line that says that there are none.
    QString remoteName;

    /// The program's, or the address that the socket is known by.
    [[nodiscard]] QString name() const;
    [[nodiscard]] double download() const { return app.download; }
    [[nodiscard]] double upload() const { return app.upload; }
    [[nodiscard]] double sessionBytes() const { return double(app.sessionBytes); }
    [[nodiscard]] QString proto() const { return connection.proto; }
    [[nodiscard]] QString scope() const;
    [[nodiscard]] QString localPort() const { return connection.localPort; }
    [[nodiscard]] QString socketState() const { return connection.state; }

    [[nodiscard]] const QString &key() const { return id; }
    bool operator==(const NetworkAppsRow &) const = default;
};

/// The list of the applications tab. Which programs are open lasts as long as the tab.
class NetworkAppsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(InspectionModel *inspection READ inspection WRITE setInspection REQUIRED)
    Q_PROPERTY(RowModel *rows READ rows CONSTANT)

public:
    using QObject::QObject;

    Q_INVOKABLE void toggle(int pid);

    [[nodiscard]] InspectionModel *inspection() const { return m_inspection; }
    void setInspection(InspectionModel *inspection);
    [[nodiscard]] KeyedList<NetworkAppsRow> *rows() { return &m_rows; }

private:
    void refresh();

    InspectionModel *m_inspection = nullptr;
    QSet<qint32> m_open;
    KeyedList<NetworkAppsRow> m_rows{this};
};
