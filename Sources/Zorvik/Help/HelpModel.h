#pragma once

#include "Zorvik/Help/HelpTopic.h"
#include "Zorvik/Support/KeyedList.h"

/// The topics that match the search, and the one that is shown.
class HelpModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RowModel *topics READ topics CONSTANT)
    Q_PROPERTY(HelpTopic current READ current NOTIFY currentChanged)

public:
    explicit HelpModel(QObject *parent = nullptr);

    Q_INVOKABLE void search(const QString &text);
    Q_INVOKABLE void select(const QString &id);

    [[nodiscard]] RowModel *topics() { return &m_topics; }

    /// The selected topic or, while the search hides it, the first one. Blank when nothing matches.
    [[nodiscard]] HelpTopic current() const;

Q_SIGNALS:
    void currentChanged();

private:
    KeyedList<HelpTopic> m_topics{this};
    QString m_selected = "start";
};
