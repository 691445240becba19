#pragma once

#include "Zorvik/Theme/AccessibleText.h"

/// What assistive technology is told of a text field. A masked field keeps its name, and tells of its text only what
/// it shows: its bullets, or nothing where it shows nothing. Qt Quick 6.4 hands out the text itself, which a screen
/// reader would speak and any program of the session could read.
class AccessibleTextField final : public AccessibleText {
public:
    /// For QAccessible::installFactory: it stands for every TextField that is not `Accessible.ignored`, whatever its
    /// echo mode is or becomes.
    static QAccessibleInterface *create(const QString &className, QObject *object);

    [[nodiscard]] QString text(QAccessible::Text kind) const override;
    using AccessibleText::text;
    [[nodiscard]] QAccessible::State state() const override;

private:
    using AccessibleText::AccessibleText;
    [[nodiscard]] bool isMasked() const;
    [[nodiscard]] QString shown() const override;
};
