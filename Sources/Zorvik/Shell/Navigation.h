#pragma once

#include "Zorvik/Shell/Section.h"
#include "Zorvik/Support/Assign.h"

/// Which screen the main window shows. There is one, and it outlives the window.
class Navigation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application delegate owns it")
    Q_PROPERTY(Sections::Id selection READ selection WRITE setSelection NOTIFY selectionChanged)

public:
    [[nodiscard]] Section selection() const { return m_selection; }
    void setSelection(Section section) { assign(m_selection, section, this, &Navigation::selectionChanged); }

Q_SIGNALS:
    void selectionChanged();

private:
    Section m_selection = Section::Home;
};
