#pragma once

#include "ZorvikPlatform/Path.h"

#include <expected>

/// Whether the desktop starts a program when the user logs in. The user can also change that in the desktop's settings.
class LoginItem {
public:
    explicit LoginItem(const std::string &identifier);

    [[nodiscard]] bool isEnabled() const;

    /// The error is the system's own text.
    [[nodiscard]] std::expected<void, QString> enable(const QString &program) const;
    [[nodiscard]] std::expected<void, QString> disable() const;

private:
    Path m_entry;
};
