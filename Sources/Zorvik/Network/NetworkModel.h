#pragma once

#include "Zorvik/Network/DevicesModel.h"
#include "Zorvik/Network/DiagnosticsModel.h"
#include "Zorvik/Network/InspectionModel.h"
#include "Zorvik/Network/ShownNetwork.h"
#include "ZorvikCore/Network/NetworkSampler.h"
#include "ZorvikPlatform/Routes.h"

#include <QElapsedTimer>

/// The one network state of the application. It counts traffic for as long as the program runs, with or without a
/// window; latency and the programs' sockets are measured only while a view holds their loops.
class NetworkModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application delegate owns it")
    Q_PROPERTY(DevicesModel *lan MEMBER lan CONSTANT)
    Q_PROPERTY(InspectionModel *inspection MEMBER inspection CONSTANT)
    Q_PROPERTY(DiagnosticsModel *diagnostics MEMBER diagnostics CONSTANT)

    Q_PROPERTY(double download READ download NOTIFY sampled)
    Q_PROPERTY(double upload READ upload NOTIFY sampled)
    Q_PROPERTY(QString address READ address NOTIFY sampled)
    Q_PROPERTY(QList<double> downHistory READ downHistory NOTIFY sampled)
    Q_PROPERTY(QList<double> upHistory READ upHistory NOTIFY sampled)

    Q_PROPERTY(ShownUsage session READ session NOTIFY usageChanged)
    Q_PROPERTY(ShownUsage today READ today NOTIFY usageChanged)
    Q_PROPERTY(ShownUsage cycle READ cycle NOTIFY usageChanged)
    Q_PROPERTY(bool overLimit READ overLimit NOTIFY usageChanged)
    Q_PROPERTY(int resetDay READ resetDay WRITE setResetDay NOTIFY usageChanged)
    Q_PROPERTY(int limitGB READ limitGB WRITE setLimitGB NOTIFY usageChanged)
    Q_PROPERTY(bool showsBits READ showsBits WRITE setShowsBits NOTIFY showsBitsChanged)

    Q_PROPERTY(bool online READ online NOTIFY pathChanged)
    Q_PROPERTY(bool expensive READ expensive NOTIFY pathChanged)
    Q_PROPERTY(ShownDetails details READ details NOTIFY detailsChanged)
    Q_PROPERTY(RowModel *interfaces READ interfaces CONSTANT)

    Q_PROPERTY(Loop *measureLatency READ measureLatency CONSTANT)
    Q_PROPERTY(QString publicResolver READ publicResolver CONSTANT)
    Q_PROPERTY(ShownLatency gatewayLatency READ gatewayLatency NOTIFY latencyChanged)
    Q_PROPERTY(ShownLatency internetLatency READ internetLatency NOTIFY latencyChanged)
    Q_PROPERTY(QString verdict READ verdict NOTIFY latencyChanged)

public:
    explicit NetworkModel(QObject *parent = nullptr);

    /// Starts counting and following the network path, for good.
    void run();

    /// Writes the record of data used, and warns if the limit has been reached.
    void save();

    /// The same, with the seconds since the last sample counted first.
    void saveBeforeQuitting();

    /// While anybody watches there is a sample every second, and otherwise every fifth.
    Q_INVOKABLE void watch() { ++m_watchers; }
    Q_INVOKABLE void unwatch() { m_watchers = std::max(m_watchers - 1, 0); }

    Q_INVOKABLE QmlTask refreshDetails();

    /// Of the latest sample: zero and empty before the first.
    [[nodiscard]] double download() const { return m_sample.download; }
    [[nodiscard]] double upload() const { return m_sample.upload; }
    [[nodiscard]] QString address() const { return m_sample.address.value_or(QString()); }
    [[nodiscard]] QList<double> downHistory() const { return m_downHistory; }
    [[nodiscard]] QList<double> upHistory() const { return m_upHistory; }

    [[nodiscard]] ShownUsage session() const { return {m_session}; }
    [[nodiscard]] ShownUsage today() const { return {m_usage.today(QDate::currentDate())}; }
    [[nodiscard]] ShownUsage cycle() const { return {m_usage.cycle(QDate::currentDate(), m_resetDay)}; }
    [[nodiscard]] bool overLimit() const;
    [[nodiscard]] int resetDay() const { return m_resetDay; }
    [[nodiscard]] int limitGB() const { return m_limitGB; }
    [[nodiscard]] bool showsBits() const { return m_showsBits; }
    void setResetDay(int day);
    void setLimitGB(int gigabytes);
    void setShowsBits(bool shows);

    [[nodiscard]] bool online() const { return m_path.isUsable; }
    [[nodiscard]] bool expensive() const { return m_path.isExpensive; }
    [[nodiscard]] ShownDetails details() const { return {m_details}; }
    [[nodiscard]] KeyedList<InterfaceRow> *interfaces() { return &m_interfaces; }

    [[nodiscard]] Loop *measureLatency() { return &m_measureLatency; }
    [[nodiscard]] static QString publicResolver() { return NetworkTools::publicResolver.toString(); }
    [[nodiscard]] ShownLatency gatewayLatency() const { return {m_gatewayLatency}; }
    [[nodiscard]] ShownLatency internetLatency() const { return {m_internetLatency}; }
    [[nodiscard]] QString verdict() const;

    DevicesModel *const lan = new DevicesModel(this);
    InspectionModel *const inspection = new InspectionModel(this);
    DiagnosticsModel *const diagnostics = new DiagnosticsModel(this);

Q_SIGNALS:
    void sampled();
    void usageChanged();
    void showsBitsChanged();
    void pathChanged();
    void detailsChanged();
    void latencyChanged();

private:
    QCoro::Task<> countTraffic();
    void record(const NetworkSample &sample);
    void checkLimit();
    QCoro::Task<> readPath();
    QCoro::Task<> findRouter();
    QCoro::Task<> pingOnce(std::stop_token stop);

    int m_watchers = 0;
    NetworkSampler m_sampler;
    NetworkSample m_sample;
    QList<double> m_downHistory;
    QList<double> m_upHistory;

    RecordFile m_usageFile{DataUsage::defaultFile()};
    DataUsage m_usage = DataUsage::load(m_usageFile);
    DataUsage::Counter m_session;
    QElapsedTimer m_sinceSave;
    bool m_showsBits;
    int m_resetDay;
    int m_limitGB;

    std::optional<PathMonitor> m_monitor;
    NetworkPath m_path{.isUsable = true};
    NetworkDetails m_details;
    KeyedList<InterfaceRow> m_interfaces{this};

    Loop m_measureLatency; ///< Each view that shows latency measures it for itself.
    Latency m_gatewayLatency;
    Latency m_internetLatency;
};
