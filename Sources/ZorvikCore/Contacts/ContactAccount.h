#pragma once

#include <QString>

/// An account or container that holds cards.
struct ContactAccount {
    enum class Kind { ICloud, Google, Exchange, Local, Other };

    QString id;
    QString name;
    Kind kind = Kind::Other;

    /// The short label beside its cards.
    [[nodiscard]] QString badge() const;

    bool operator==(const ContactAccount &) const = default;
};
