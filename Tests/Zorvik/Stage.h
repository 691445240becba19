#pragma once

#include "Zorvik/Support/ViewEngine.h"

#include <QAccessibleInterface>
#include <QQuickItem>

/// One view in a window of the screens' size, read and pressed as a screen reader would.
class Stage {
public:
    /// How the views are read: as the program reads them, or each from its text, as when the compiled form is not used.
    enum class Form { Compiled, Interpreted };

    Stage(const QString &file, const QVariantMap &properties, Form form = Form::Compiled);
    /// A view written out in QML.
    explicit Stage(QByteArrayView view);

    [[nodiscard]] QQuickWindow &window() const { return *m_window; }
    [[nodiscard]] QQuickItem &view() const { return *qobject_cast<QQuickItem *>(m_view.get()); }

    /// The accessible names of all that is shown.
    [[nodiscard]] QStringList texts() const;

    /// All that assistive technology can read of what is shown: every text of every node, and every part of a field's
    /// text that its text interface hands out.
    [[nodiscard]] QStringList readable() const;

    /// Waits for it.
    [[nodiscard]] bool shows(const QString &name) const;

    /// Makes its window the active one, which the keyboard types into.
    [[nodiscard]] bool activate() const;

    /// The accessible name of what has the keyboard's focus, if anything has it.
    [[nodiscard]] QString focused() const;

    /// Waits for the focus to be on a control of that name.
    [[nodiscard]] bool hasFocus(const QString &name) const;

    /// Waits for a control of that name that is reported enabled; of several, the one on top.
    void press(const QString &name) const;

    /// The first item of that role that is shown, if there is one.
    [[nodiscard]] QObject *find(QAccessible::Role role) const;

    /// Destroys the view, as going to another screen does.
    void leave() { m_view.reset(); }

private:
    explicit Stage(Form form);
    void show(std::unique_ptr<QObject> view);
    [[nodiscard]] QList<QAccessibleInterface *> shown() const;

    ViewEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QObject> m_view;
};

/// While it lives, windows of widgets may be shown: the screenless platform of the tests cannot size, raise or grab
/// them, and says so each time one is shown.
class ShowingWidgets {
public:
    ShowingWidgets();
    ~ShowingWidgets();
    ShowingWidgets(const ShowingWidgets &) = delete;
    ShowingWidgets &operator=(const ShowingWidgets &) = delete;
};

/// Opens the modal file panel with `open`, and presses the panel's Cancel.
void cancelFilePanel(const std::function<void()> &open);
