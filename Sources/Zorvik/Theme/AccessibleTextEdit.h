#pragma once

#include "Zorvik/Theme/AccessibleText.h"

/// What assistive technology is told of a text edit, such as a `SelectableText`: what Qt Quick tells, read piece by
/// piece and line by line as it is laid out.
class AccessibleTextEdit final : public AccessibleText {
public:
    /// For QAccessible::installFactory: it stands for every TextEdit that is not `Accessible.ignored`.
    static QAccessibleInterface *create(const QString &className, QObject *object);

    [[nodiscard]] QAccessible::State state() const override;

private:
    using AccessibleText::AccessibleText;
    [[nodiscard]] QList<int> lineStarts() const override;
};
