#pragma once

#include "Zorvik/Support/Loop.h"
#include "Zorvik/Support/QmlTask.h"
#include "ZorvikCore/Identity.h"
#include "ZorvikCore/Maintenance/MaintenanceAction.h"
#include "ZorvikCore/Maintenance/SchedulePolicy.h"
#include "ZorvikCore/Storage/Settings.h"
#include "ZorvikPlatform/LoginItem.h"
#include "ZorvikPlatform/WakeLock.h"

/// The one owner of automatic maintenance: the schedule, its runs and their report, the night's wake lock and the
/// login item. Nothing on the scheduled road asks the user.
class MaintenanceModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application delegate owns it")
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(int enabledCount READ enabledCount NOTIFY settingsChanged)
    Q_PROPERTY(bool isWorking READ isWorking NOTIFY isWorkingChanged)
    Q_PROPERTY(QStringList report READ report NOTIFY reportChanged)
    Q_PROPERTY(bool hasAdvice READ hasAdvice NOTIFY adviceChanged)
    Q_PROPERTY(QString advice READ advice NOTIFY adviceChanged)
    /// The bare actions, when the advisor could not word them.
    Q_PROPERTY(bool isAdvicePlain MEMBER m_isAdvicePlain NOTIFY adviceChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(bool keepsAwake READ keepsAwake WRITE setKeepsAwake NOTIFY keepsAwakeChanged)
    Q_PROPERTY(bool opensAtLogin READ opensAtLogin NOTIFY opensAtLoginChanged)

public:
    using Clock = std::function<Date()>;

    static inline const QString key = QStringLiteral("maintenanceSettings");

    /// `root` is where the kernel's counters and the battery are looked for.
    explicit MaintenanceModel(Settings &store = Settings::standard(), Clock clock = Dates::now, const Path &root = "/");

    /// Ticks once a minute, starting a minute from now.
    void schedule() { m_loop.hold(); }

    /// Ticks under the real load. The first call only marks where the next one's processor time starts.
    QCoro::Task<> measure();

    /// Runs what is due under that load, and then takes or releases the wake lock.
    QCoro::Task<> tick(SystemLoad load);

    /// Runs every task given, due or not. Does nothing while another run is in progress.
    QCoro::Task<> run(std::vector<MaintenanceTask> tasks);

    QCoro::Task<> perform(MaintenanceAction action);

    [[nodiscard]] Date now() const { return m_clock(); }
    [[nodiscard]] const Schedule &settings() const { return m_settings; }
    [[nodiscard]] TaskSetting setting(MaintenanceTask task) const;
    void setSetting(MaintenanceTask task, const TaskSetting &setting);
    [[nodiscard]] std::vector<MaintenanceTask> enabledTasks() const;
    [[nodiscard]] int enabledCount() const { return int(enabledTasks().size()); }

    [[nodiscard]] QString status() const;
    [[nodiscard]] bool isWorking() const { return m_isWorking; }
    [[nodiscard]] const std::optional<SystemLoad> &load() const { return m_load; }

    /// Newest run first.
    [[nodiscard]] QStringList report() const { return m_report; }
    [[nodiscard]] bool hasAdvice() const { return m_advice.has_value(); }
    [[nodiscard]] QString advice() const { return m_advice.value_or(QString()); }

    /// The outcome of the last tool, or why the login item could not be changed.
    [[nodiscard]] QString message() const { return m_message; }

    /// Takes effect at the next tick.
    [[nodiscard]] bool keepsAwake() const { return m_keepsAwake; }
    void setKeepsAwake(bool on);

    [[nodiscard]] bool opensAtLogin() const { return m_opensAtLogin; }
    Q_INVOKABLE void setOpensAtLogin(bool on);

Q_SIGNALS:
    void settingsChanged();
    void statusChanged();
    void isWorkingChanged();
    void loadChanged();
    void reportChanged();
    void adviceChanged();
    void messageChanged();
    void keepsAwakeChanged();
    void opensAtLoginChanged();

private:
    QCoro::Task<QString> clean(MaintenanceTask task);
    QCoro::Task<QString> healthCheck();
    QCoro::Task<> updateWakeLock();
    void addToReport(const QStringList &lines);
    void save();

    Settings &m_store;
    Clock m_clock;
    Path m_root;
    Schedule m_settings;
    QStringList m_report;
    std::optional<QString> m_advice;
    bool m_isAdvicePlain = true;
    bool m_isWorking = false;
    QString m_message;

    LoginItem m_loginItem{applicationIdentifier};
    bool m_opensAtLogin = m_loginItem.isEnabled();
    bool m_keepsAwake;
    std::optional<WakeLock> m_wakeLock;

    std::optional<ResourceSampler> m_sampler;
    std::optional<SystemLoad> m_load;
    CalmTimer m_calm;
    Loop m_loop{std::chrono::minutes(1), [this](std::stop_token) { return measure(); }, this};
};
