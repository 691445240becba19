#include "Cards.h"

#include <array>
#include <filesystem>

namespace Cards {
namespace {

/// A book's UID is the name of a file, so it holds none.
constexpr QChar separator = u'/';

QStringList texts(const GList *list)
{
    QStringList texts;
    for (; list; list = list->next)
        texts.append(QString::fromUtf8(static_cast<const char *>(list->data)));
    return texts;
}

Contact::Property property(EVCardAttribute *attribute)
{
    Contact::Property property{.name = QString::fromUtf8(e_vcard_attribute_get_name(attribute)).toUpper(),
                               .parts = texts(e_vcard_attribute_get_values(attribute)),
                               .group = QString::fromUtf8(e_vcard_attribute_get_group(attribute))};
    for (const GList *link = e_vcard_attribute_get_params(attribute); link; link = link->next) {
        auto *parameter = static_cast<EVCardAttributeParam *>(link->data);
        property.parameters.push_back({QString::fromUtf8(e_vcard_attribute_param_get_name(parameter)),
                                       texts(e_vcard_attribute_param_get_values(parameter))});
    }
    return property;
}

EVCardAttribute *attribute(const Contact::Property &property)
{
    EVCardAttribute *attribute = e_vcard_attribute_new(qUtf8Printable(property.group), qUtf8Printable(property.name));
    for (const auto &[name, values] : property.parameters) {
        EVCardAttributeParam *parameter = e_vcard_attribute_param_new(qUtf8Printable(name));
        for (const QString &value : values)
            e_vcard_attribute_param_add_value(parameter, qUtf8Printable(value));
        e_vcard_attribute_add_param(attribute, parameter);
    }
    for (const QString &part : property.parts)
        e_vcard_attribute_add_value(attribute, qUtf8Printable(part));
    return attribute;
}

/// The service keeps pictures in its own folders. A card that came from elsewhere may name any other file, whose
/// contents must not end up in a card, and from there on a server.
bool isServiceFile(const char *file)
{
    std::error_code error;
    const std::string real = std::filesystem::canonical(file, error).native();
    return !error
        && std::ranges::any_of(std::array{e_get_user_data_dir(), e_get_user_cache_dir()}, [&](const char *folder) {
               std::error_code missing;
               const std::string root = std::filesystem::canonical(folder, missing).native() + '/';
               return !missing && real.starts_with(root);
           });
}

QString pictureType(QByteArrayView bytes)
{
    return bytes.startsWith("\x89P") ? "PNG" : bytes.startsWith("GIF") ? "GIF" : "JPEG";
}

} // namespace

QString bookOf(const QString &id)
{
    return id.section(separator, 0, 0);
}

QByteArray uidOf(const QString &id)
{
    return id.section(separator, 1).toUtf8();
}

Contact read(EContact *card, const QString &book)
{
    const auto *uid = static_cast<const char *>(e_contact_get_const(card, E_CONTACT_UID));
    Contact contact{.id = book + separator + QString::fromUtf8(uid), .containerID = book};
    for (const GList *link = e_vcard_get_attributes(E_VCARD(card)); link; link = link->next)
        contact.properties.push_back(property(static_cast<EVCardAttribute *>(link->data)));
    return contact;
}

EContact *make(const Contact &contact)
{
    EContact *card = e_contact_new();
    for (const Contact::Property &property : contact.properties)
        e_vcard_append_attribute(E_VCARD(card), attribute(property));
    return card;
}

bool isPerson(const Contact &contact)
{
    const auto says = [&](QStringView name, QStringView value) {
        const Contact::Property *property = contact.find(name);
        return property && value.compare(property->text(), Qt::CaseInsensitive) == 0;
    };
    return !says(u"X-EVOLUTION-LIST", u"true") && !says(u"KIND", u"group")
        && !says(u"X-ADDRESSBOOKSERVER-KIND", u"group");
}

AddressBook::Result<void> embedPictures(Contact &contact)
{
    for (Contact::Property &property : contact.properties) {
        if (property.name != u"PHOTO" && property.name != u"LOGO")
            continue;
        g_autofree char *file = g_filename_from_uri(qUtf8Printable(property.text()), nullptr, nullptr);
        if (!file || !g_file_test(file, G_FILE_TEST_IS_REGULAR) || !isServiceFile(file))
            continue;

        g_autofree char *contents = nullptr;
        gsize length = 0;
        g_autoptr(GError) error = nullptr;
        if (!g_file_get_contents(file, &contents, &length, &error))
            return std::unexpected(AddressBook::Error{QString::fromUtf8(error->message)});
        const auto bytes = QByteArray::fromRawData(contents, qsizetype(length));
        property.parameters = {{"ENCODING", {"b"}}, {"TYPE", {pictureType(bytes)}}};
        property.parts = {QString::fromLatin1(bytes.toBase64())};
    }
    return {};
}

QStringList categories(const Contact &contact)
{
    QStringList names;
    for (const Contact::Property &property : contact.properties) {
        if (property.name == u"CATEGORIES")
            names += property.parts;
    }
    names.removeAll(QString());
    return names;
}

} // namespace Cards
