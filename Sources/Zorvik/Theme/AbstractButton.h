#pragma once

#include "Zorvik/Theme/Control.h"

#include <QTimer>

/// What can be clicked: by the pointer, when it is let go over it, or by Space while it has the focus, as on a Mac.
/// Return never presses it, so that a focused button that removes something is not pressed by accident.
class AbstractButton : public Control {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER m_text NOTIFY textChanged)
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged)
    /// Held down, it clicks again and again.
    Q_PROPERTY(bool autoRepeat MEMBER m_autoRepeats NOTIFY autoRepeatChanged)

public:
    explicit AbstractButton(QQuickItem *parent = nullptr);

    [[nodiscard]] bool isPressed() const { return m_isPressed; }

Q_SIGNALS:
    void textChanged();
    void pressedChanged();
    void autoRepeatChanged();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    static bool presses(const QKeyEvent &event);
    void press();
    void release(bool clicks);
    void setPressed(bool isPressed);

    QString m_text;
    bool m_autoRepeats = false;
    bool m_isPressed = false;
    /// Pressed by the keyboard, rather than the pointer.
    bool m_isKeyPress = false;
    /// It has clicked while held, so letting go clicks no more.
    bool m_hasRepeated = false;
    QTimer m_repeat;
};
