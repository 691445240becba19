#pragma once

#include "ZorvikPlatform/AddressBook.h"

#include <functional>

/// The real address book, behind an account that turns down what a test tells it to.
class UnreliableAddressBook final : public AddressBook {
public:
    /// Asked before each operation, by its name. It may also wait, or change the cards meanwhile.
    std::function<bool(std::string_view operation)> refuses = [](std::string_view) { return false; };
    Error error{"Sin conexión"};

    Authorization authorization() override { return system()->authorization(); }
    void reset() override { system()->reset(); }
    QString vCard(const Contact &contact) override { return system()->vCard(contact); }

    Result<std::vector<Container>> containers() override { return pass("containers", &AddressBook::containers); }
    Result<std::vector<Group>> groups() override { return pass("groups", &AddressBook::groups); }
    Result<std::vector<Contact>> contactsIn(const QString &id) override
    {
        return pass("contactsIn", &AddressBook::contactsIn, id);
    }
    Result<std::vector<Contact>> contacts(const QStringList &ids) override
    {
        return pass("contacts", &AddressBook::contacts, ids);
    }
    Result<void> update(std::span<const Contact> cards) override { return pass("update", &AddressBook::update, cards); }
    Result<void> remove(std::span<const Contact> cards) override { return pass("remove", &AddressBook::remove, cards); }

    /// A refusal is silent, as from a server that accepts the card and drops its groups.
    Result<void> join(const Contact &contact, const QString &group) override
    {
        return refuses("join") ? Result<void>() : system()->join(contact, group);
    }

private:
    template <typename Method, typename... Arguments>
    auto pass(std::string_view operation, Method method, const Arguments &...arguments)
        -> std::invoke_result_t<Method, AddressBook, Arguments...>
    {
        if (refuses(operation))
            return std::unexpected(error);
        return std::invoke(method, system(), arguments...);
    }
};
