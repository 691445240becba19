#pragma once

#include <QPointer>
#include <QQuickItem>

/// Keeps the children of `items` in the order in which they stand on the screen, top to bottom and then left to
/// right, which is the order that assistive technology reads them in and that Tab goes through them. A list view
/// makes a row's item when the row comes into sight, and keeps it while the row moves, so among the other items it
/// would stand where it was made.
class ReadingOrder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *items READ items WRITE setItems NOTIFY itemsChanged)

public:
    explicit ReadingOrder(QObject *parent = nullptr);

    [[nodiscard]] QQuickItem *items() const { return m_items; }
    void setItems(QQuickItem *items);

Q_SIGNALS:
    void itemsChanged();

private:
    void follow();
    void schedule();
    void restack();

    QPointer<QQuickItem> m_items;
    bool m_isDue = false;
};
