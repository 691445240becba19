#pragma once

#include "ZorvikCore/Contacts/ContactCard.h"

#include <span>
#include <vector>

/// What the card that survives a merge will hold, line by line.
struct MergePreview {
    struct Field {
        QString title;
        QString value;
        bool isAdded = false; ///< It comes from one of the other cards.

        [[nodiscard]] QString id() const { return title + value; }
        bool operator==(const Field &) const = default;
    };

    MergePreview(const ContactCard &master, std::span<const ContactCard> others);

    std::vector<Field> fields;
};
