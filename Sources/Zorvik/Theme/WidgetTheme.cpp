#include "Zorvik/Theme/WidgetTheme.h"

#include <QWidget>

void applyWidgetTheme(QWidget &window)
{
    window.setStyleSheet(R"(
        QWidget { background: #151c31; color: #e9eef8; selection-background-color: #3b82f6; selection-color: white; }
        QWidget:disabled { color: #65718a; }
        QAbstractItemView, QLineEdit, QComboBox {
            background: #0b1020; border: 1px solid #2b3350; border-radius: 7px; padding: 4px; outline: none;
        }
        QLineEdit:focus, QComboBox:focus, QAbstractItemView:focus { border-color: #3b82f6; }
        QDialogButtonBox { dialogbuttonbox-buttons-have-icons: 0; }
        QComboBox::drop-down { border: none; }
        QHeaderView { border: none; padding: 0; }
        QHeaderView::section { background: #0b1020; color: #97a3ba; border: none; padding: 4px; }
        QPushButton, QToolButton { background: #2a3144; border: 1px solid #363d52; border-radius: 7px; padding: 5px; }
        QPushButton { padding: 6px 14px; }
        QPushButton:hover, QPushButton:focus, QToolButton:hover { border-color: #3b82f6; }
        QPushButton:default:enabled { background: #3b82f6; color: white; }
        QScrollBar { background: transparent; border: none; width: 8px; height: 8px; }
        QScrollBar::handle { background: #414a66; border-radius: 4px; min-width: 24px; min-height: 24px; }
        QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
        QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }
        QMenu { border: 1px solid #2b3350; padding: 5px; }
        QMenu::item { padding: 6px 14px; border-radius: 5px; }
        QMenu::item:selected { background: #3b82f6; }
        QMenu::separator { height: 1px; background: #2b3350; margin: 4px 8px; }
    )");
}
