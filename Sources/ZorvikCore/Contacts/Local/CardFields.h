#pragma once

#include "ZorvikCore/Contacts/ContactCard.h"
#include "ZorvikPlatform/Contact.h"

#include <optional>

/// What the properties of a vCard mean.
namespace CardFields {

/// The labelled lists, each of which may go by several property names.
enum class List { Phones, Emails, Urls, Addresses, SocialProfiles, InstantMessages, Relations, Dates };

/// Nothing for an empty property, as editors leave behind, and for one of no list.
[[nodiscard]] std::optional<List> listOf(const Contact::Property &property);

/// The parts of N.
enum NamePart { Family, Given, Middle, Prefix, Suffix, NamePartCount };

/// By NamePart. A card with only a formatted name has that, with its last word as the family name.
[[nodiscard]] QStringList name(const Contact &contact);

/// As on an envelope, with a line feed between the lines.
[[nodiscard]] QString mailingAddress(const Contact::Property &address);

[[nodiscard]] std::optional<QByteArray> imageData(const Contact &contact);

[[nodiscard]] ContactCard card(const Contact &contact);

} // namespace CardFields
