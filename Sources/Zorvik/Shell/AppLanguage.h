#pragma once

#include "ZorvikCore/Text/L10n.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

/// The user's choice of interface language. A change shows only after a relaunch.
class AppLanguage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Choice { System, Es, En };
    Q_ENUM(Choice)

    /// As stored, and so in effect from the next start.
    Q_INVOKABLE static AppLanguage::Choice current();

    /// Stores the choice and relaunches, unless it is the current one.
    Q_INVOKABLE static void apply(AppLanguage::Choice choice);

    /// On the very first start, drops any choice that was left from before.
    static void followSystemOnce();

    [[nodiscard]] static L10n::Language interfaceLanguage();

    /// Installed once launching has finished.
    static inline std::function<void()> restart = [] {};
};
