#include "ZorvikPlatform/Linux/CardNotes.h"

#include "ZorvikPlatform/AddressBook.h"

namespace Automation {
namespace {

std::expected<Contact, Error> lookUp(const QString &id)
{
    AddressBook *const addressBook = AddressBook::system();
    if (!addressBook)
        return std::unexpected(Error());
    const auto found = addressBook->contacts({id});
    if (!found)
        return std::unexpected(Error{.message = found.error().description});
    if (found->empty())
        return std::unexpected(Error{.number = noSuchObject});
    return found->front();
}

} // namespace

Reply answer(const ReadNote &intent)
{
    const auto contact = lookUp(intent.cardID);
    if (!contact)
        return std::unexpected(contact.error());
    QStringList notes;
    for (const Contact::Property &property : contact->properties) {
        if (property.name == u"NOTE" && !property.isEmpty())
            notes.append(property.text());
    }
    return notes.join("\n\n");
}

Reply answer(const WriteNote &intent)
{
    auto contact = lookUp(intent.cardID);
    if (!contact)
        return std::unexpected(contact.error());
    contact->set({"NOTE", {intent.note}});
    if (const auto saved = AddressBook::system()->update({&*contact, 1}); !saved)
        return std::unexpected(Error{.message = saved.error().description});
    return QString();
}

} // namespace Automation
