#include "Input.h"

#include "Cards.h"

#include "ZorvikCore/Contacts/Local/CardFields.h"
#include "ZorvikCore/Contacts/Local/ContactBackup.h"

// The service's parser loses a little memory on some damaged cards. Its library keeps no frame pointers, so a leak
// of memory that it allocated cannot be told apart from another in any time that fuzzing can afford. Its warnings
// would drown the output.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libglib-2.0.so\n";
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    g_log_set_default_handler([](const char *, GLogLevelFlags, const char *, void *) {}, nullptr);
    return 0;
}

// A card as the address book's service hands it over, read into ours, interpreted, and written back into a backup.
// Pictures are not embedded: that reads the files that a card names.
ZORVIK_FUZZ(input)
{
    const QByteArray text = input.bytes();
    EContact *card = e_contact_new_from_vcard(text.constData());
    const Contact contact = Cards::read(card, u"book"_qs);
    g_object_unref(card);

    (void)CardFields::card(contact);
    (void)Cards::isPerson(contact);
    (void)Cards::categories(contact);
    for (const Contact::Property &property : contact.properties) {
        if (CardFields::listOf(property) == CardFields::List::Addresses)
            (void)CardFields::mailingAddress(property);
    }

    EContact *written = Cards::make(contact);
    g_autofree char *vCard = e_vcard_to_string(E_VCARD(written), EVC_FORMAT_VCARD_30);
    g_object_unref(written);
    (void)ContactBackup::complete(QString::fromUtf8(vCard) + "\r\n", u"Nota; con\\ todo,\r\n"_qs,
                                  CardFields::imageData(contact));
}
