#pragma once

#include "Zorvik/Support/KeyedList.h"
#include "Zorvik/Support/ShownItem.h"

#include <functional>

/// The question that comes before any file is moved. It holds its own copy of the list and hands exactly that to the
/// removal, whatever has happened to the screen's list meanwhile. A model owns one; ConfirmSheet shows it.
class Confirmation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen's model owns it")
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY changed)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(QString explanation MEMBER m_explanation NOTIFY changed)
    Q_PROPERTY(int notRecommended MEMBER m_notRecommended NOTIFY changed)
    Q_PROPERTY(qint64 totalSize MEMBER m_totalSize NOTIFY changed)
    Q_PROPERTY(RowModel *rows READ rows CONSTANT)

public:
    using Removal = std::function<void(SharedItems)>;

    using QObject::QObject;

    /// The texts are localised already.
    void ask(const QString &title, const QString &explanation, SharedItems items, Removal removal);

    /// Closes first, then runs the removal, once.
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void cancel();

    [[nodiscard]] bool isOpen() const { return bool(m_removal); }
    [[nodiscard]] const SharedItems &items() const { return m_items; }
    [[nodiscard]] RowModel *rows() { return &m_rows; }

Q_SIGNALS:
    void changed();

private:
    QString m_title;
    QString m_explanation;
    int m_notRecommended = 0;
    qint64 m_totalSize = 0;
    SharedItems m_items;
    KeyedList<ItemEntry> m_rows{this};
    Removal m_removal;
};
