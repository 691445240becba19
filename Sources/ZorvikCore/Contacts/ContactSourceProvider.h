#pragma once

#include "ZorvikCore/Contacts/ContactAccount.h"
#include "ZorvikCore/Contacts/ContactCard.h"

#include <expected>
#include <vector>

/// A place that cards are read from. Reading blocks; it gives everything, or an error in words for the user.
class ContactSourceProvider {
public:
    virtual ~ContactSourceProvider() = default;

    [[nodiscard]] virtual QString name() const = 0;
    [[nodiscard]] virtual bool isConfigured() const = 0;
    [[nodiscard]] virtual std::expected<std::vector<ContactAccount>, QString> accounts() = 0;
    [[nodiscard]] virtual std::expected<std::vector<ContactCard>, QString> contacts() = 0;
};
