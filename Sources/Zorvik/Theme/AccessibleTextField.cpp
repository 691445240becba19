#include "Zorvik/Theme/AccessibleTextField.h"

#include <QQuickItem>

namespace {

// TextInput.EchoMode
constexpr int normalEcho = 0;
constexpr int noEcho = 1;

} // namespace

QAccessibleInterface *AccessibleTextField::create(const QString & /*className*/, QObject *object)
{
    auto *field = object->inherits("QQuickTextField") ? qobject_cast<QQuickItem *>(object) : nullptr;
    return field && isAccessible(field) ? new AccessibleTextField(field) : nullptr;
}

bool AccessibleTextField::isMasked() const
{
    return item()->property("echoMode").toInt() != normalEcho;
}

QString AccessibleTextField::shown() const
{
    QString text = item()->property("text").toString();
    if (!isMasked())
        return text;
    if (item()->property("echoMode").toInt() == noEcho)
        return {};
    // Made here rather than taken from the field, which may show the last letter typed for a moment.
    const QString bullet = item()->property("passwordCharacter").toString();
    return QString(text.size(), bullet.isEmpty() ? QChar(u'•') : bullet.front());
}

QString AccessibleTextField::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return shown();
    const QString text = AccessibleText::text(kind);
    // While a screen reader runs, Qt Quick withholds the name of a masked field; a field's name is its placeholder.
    return kind == QAccessible::Name && text.isEmpty() ? item()->property("placeholderText").toString() : text;
}

QAccessible::State AccessibleTextField::state() const
{
    QAccessible::State state = AccessibleText::state();
    state.selectableText = !isMasked();
    state.passwordEdit = isMasked();
    return state;
}
