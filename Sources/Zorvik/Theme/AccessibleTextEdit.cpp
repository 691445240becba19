#include "Zorvik/Theme/AccessibleTextEdit.h"

#include <QQuickItem>
#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

QAccessibleInterface *AccessibleTextEdit::create(const QString & /*className*/, QObject *object)
{
    auto *edit = object->inherits("QQuickTextEdit") ? qobject_cast<QQuickItem *>(object) : nullptr;
    return edit && isAccessible(edit) ? new AccessibleTextEdit(edit) : nullptr;
}

QAccessible::State AccessibleTextEdit::state() const
{
    QAccessible::State state = AccessibleText::state();
    // It takes the focus when it is pressed, as Qt Quick tells.
    state.focusable = item()->isEnabled();
    return state;
}

QList<int> AccessibleTextEdit::lineStarts() const
{
    const auto *document = item()->property("textDocument").value<QQuickTextDocument *>();
    if (!document)
        return {0};
    QList<int> starts;
    for (QTextBlock block = document->textDocument()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        if (!layout || layout->lineCount() == 0)
            starts.append(block.position());
        for (int line = 0; layout && line < layout->lineCount(); ++line)
            starts.append(block.position() + layout->lineAt(line).textStart());
    }
    return starts.isEmpty() ? QList<int>{0} : starts;
}
