#pragma once

#include "Zorvik/Monitoring/EnergyModel.h"
#include "Zorvik/Support/KeyedList.h"

[[nodiscard]] QString formatEnergy(double kWh);

struct EnergyRow : EnergyLog::Day {
    Q_GADGET
    Q_PROPERTY(QString day READ day)
    Q_PROPERTY(QString detail READ detail)

public:
    qint64 place = 0; ///< In the log. A stored log may hold a date twice.

    [[nodiscard]] QString day() const;

    /// The energy, and for how long it was measured.
    [[nodiscard]] QString detail() const;
    [[nodiscard]] qint64 key() const { return place; }
};

/// The energy log as the screen shows it, over the chosen period.
class EnergyHistory : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(EnergyModel *model MEMBER m_model WRITE setModel NOTIFY changed REQUIRED)
    /// In days.
    Q_PROPERTY(int range MEMBER m_range WRITE setRange NOTIFY changed)
    Q_PROPERTY(QString draw MEMBER m_draw NOTIFY changed)
    Q_PROPERTY(QString today MEMBER m_today NOTIFY changed)
    Q_PROPERTY(QString week MEMBER m_week NOTIFY changed)
    Q_PROPERTY(QString month MEMBER m_month NOTIFY changed)
    /// Of the whole log, whatever the period.
    Q_PROPERTY(bool isEmpty MEMBER m_isEmpty NOTIFY changed)
    /// The kilowatt-hours of every day of the period, the last of which is today.
    Q_PROPERTY(QList<double> bars MEMBER m_bars NOTIFY changed)
    /// Newest first.
    Q_PROPERTY(RowModel *days READ days CONSTANT)

public:
    using QObject::QObject;

    void setModel(EnergyModel *model);
    void setRange(int range);

    [[nodiscard]] KeyedList<EnergyRow> *days() { return &m_days; }

Q_SIGNALS:
    void changed();

private:
    void update();
    void showPeriod(const EnergyLog &log, const QDateTime &now);

    EnergyModel *m_model = nullptr;
    int m_range = 7;
    QString m_draw;
    QString m_today;
    QString m_week;
    QString m_month;
    bool m_isEmpty = true;
    QList<double> m_bars;
    KeyedList<EnergyRow> m_days{this};
};
