#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

/// Its one object exists only while `active`. An item stands in the When's place among its parent's items, so that a
/// layout or a positioner puts it where the When is written; anything else belongs to the When. It costs a single
/// hidden item while inactive, which matters where it is written into every row or button.
///
/// A Loader cannot stand in for it in Qt 6.4: it refuses the components of a file whose ComponentBehavior is Bound.
class When : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QQmlComponent *delegate READ delegate WRITE setDelegate)
    Q_PROPERTY(QObject *object READ object NOTIFY objectChanged)
    Q_CLASSINFO("DefaultProperty", "delegate")

public:
    explicit When(QQuickItem *parent = nullptr);
    ~When() override;

    [[nodiscard]] bool isActive() const { return m_isActive; }
    void setActive(bool isActive);
    [[nodiscard]] QQmlComponent *delegate() const { return m_delegate; }
    void setDelegate(QQmlComponent *delegate);
    /// While it is active, at once.
    [[nodiscard]] QObject *object() const { return m_object; }

Q_SIGNALS:
    void activeChanged();
    void objectChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void follow();
    void place();
    void drop();

    bool m_isActive = false;
    QQmlComponent *m_delegate = nullptr;
    QPointer<QObject> m_object;
};
