#pragma once

#include "Zorvik/Network/ShownNetwork.h"
#include "Zorvik/Support/KeyedList.h"
#include "Zorvik/Support/QmlTask.h"
#include "ZorvikCore/Network/NetworkTools.h"

struct HopRow : TraceHop {
    Q_GADGET
    Q_PROPERTY(int number MEMBER number)
    Q_PROPERTY(QString address READ addressText)
    Q_PROPERTY(double share MEMBER share)
    Q_PROPERTY(QString time READ time)

public:
    double share = 0; ///< Of the slowest hop's time.

    [[nodiscard]] QString addressText() const { return address.value_or("*"); }
    [[nodiscard]] QString time() const { return formatMilliseconds(milliseconds); }
    [[nodiscard]] qint64 key() const { return number; }
    bool operator==(const HopRow &) const = default;
};

/// One line of a check's result.
struct DiagnosticRow {
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString result MEMBER result)

public:
    size_t position = 0;
    QString label;
    QString result;

    [[nodiscard]] size_t key() const { return position; }
    bool operator==(const DiagnosticRow &) const = default;
};

/// The checks that the user starts. Each result stays until its check runs again, whatever becomes of the view.
class DiagnosticsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The network model owns it")
    Q_PROPERTY(QString publicIP MEMBER m_publicIP NOTIFY changed)
    Q_PROPERTY(bool askingPublicIP MEMBER m_askingPublicIP NOTIFY changed)
    Q_PROPERTY(QString publicIPService READ publicIPService CONSTANT)

    Q_PROPERTY(RowModel *speed READ speed CONSTANT)
    Q_PROPERTY(bool testingSpeed MEMBER m_testingSpeed NOTIFY changed)
    Q_PROPERTY(bool speedFailed MEMBER m_speedFailed NOTIFY changed)

    Q_PROPERTY(QString traceHost MEMBER m_traceHost NOTIFY changed)
    Q_PROPERTY(bool canTrace READ canTrace NOTIFY changed)
    Q_PROPERTY(RowModel *hops READ hops CONSTANT)
    Q_PROPERTY(bool tracing MEMBER m_tracing NOTIFY changed)
    Q_PROPERTY(bool traced MEMBER m_traced NOTIFY changed)

    Q_PROPERTY(QString lookupHost MEMBER m_lookupHost NOTIFY changed)
    Q_PROPERTY(QString lookupType MEMBER m_lookupType NOTIFY changed)
    Q_PROPERTY(QStringList dnsTypes READ dnsTypes CONSTANT)
    Q_PROPERTY(bool canLookUp READ canLookUp NOTIFY changed)
    Q_PROPERTY(RowModel *records READ records CONSTANT)
    Q_PROPERTY(bool lookingUp MEMBER m_lookingUp NOTIFY changed)
    Q_PROPERTY(bool lookedUp MEMBER m_lookedUp NOTIFY changed)

    Q_PROPERTY(QString flushMessage MEMBER m_flushMessage NOTIFY changed)

public:
    using QObject::QObject;

    Q_INVOKABLE QmlTask findPublicIP();
    Q_INVOKABLE QmlTask testSpeed();
    Q_INVOKABLE QmlTask flushDNS();

    /// Nothing happens while the check runs or its host is not valid.
    Q_INVOKABLE QmlTask trace();
    Q_INVOKABLE QmlTask lookup();

    [[nodiscard]] bool canTrace() const;
    [[nodiscard]] bool canLookUp() const;
    [[nodiscard]] static QString publicIPService() { return NetworkDetails::publicIPService().host(); }
    [[nodiscard]] static QStringList dnsTypes() { return NetworkTools::dnsTypes(); }
    [[nodiscard]] KeyedList<DiagnosticRow> *speed() { return &m_speed; }
    [[nodiscard]] KeyedList<HopRow> *hops() { return &m_hops; }
    [[nodiscard]] KeyedList<DiagnosticRow> *records() { return &m_records; }

    [[nodiscard]] static std::vector<DiagnosticRow> rowsOf(const SpeedResult &speed);
    [[nodiscard]] static std::vector<HopRow> rowsOf(const std::vector<TraceHop> &hops);

Q_SIGNALS:
    void changed();

private:
    static constexpr auto defaultHost = "wikipedia.org";

    QString m_publicIP;
    bool m_askingPublicIP = false;

    KeyedList<DiagnosticRow> m_speed{this};
    bool m_testingSpeed = false;
    bool m_speedFailed = false;

    QString m_traceHost = defaultHost;
    KeyedList<HopRow> m_hops{this};
    bool m_tracing = false;
    bool m_traced = false;

    QString m_lookupHost = defaultHost;
    QString m_lookupType = "A";
    KeyedList<DiagnosticRow> m_records{this};
    bool m_lookingUp = false;
    bool m_lookedUp = false;

    QString m_flushMessage;
};
