#pragma once

#include <QStringList>

#include <algorithm>
#include <vector>

/// One card of the address book with all that it holds, as the properties of its vCard. What Zorvik does not know
/// passes through untouched.
struct Contact {
    struct Parameter {
        QString name;
        QStringList values;

        bool operator==(const Parameter &) const = default;
    };

    struct Property {
        QString name;      ///< In upper case.
        QStringList parts; ///< Unescaped. A structured value, such as a name or an address, has several.
        std::vector<Parameter> parameters = {};
        QString group = {}; ///< Shared by properties that belong together, such as a number and its custom label.

        [[nodiscard]] QString text() const { return parts.join(u';'); }
        [[nodiscard]] bool isEmpty() const { return std::ranges::all_of(parts, &QString::isEmpty); }

        [[nodiscard]] QString parameter(QStringView wanted) const
        {
            for (const Parameter &parameter : parameters) {
                if (wanted.compare(parameter.name, Qt::CaseInsensitive) == 0)
                    return parameter.values.value(0);
            }
            return {};
        }

        bool operator==(const Property &) const = default;
    };

    /// The first property of that name that is not empty; null when there is none.
    [[nodiscard]] const Property *find(QStringView name) const
    {
        const auto found = std::ranges::find_if(
            properties, [name](const Property &property) { return property.name == name && !property.isEmpty(); });
        return found == properties.end() ? nullptr : &*found;
    }

    /// Takes the place of every property of its name.
    void set(Property property)
    {
        std::erase_if(properties, [&](const Property &held) { return held.name == property.name; });
        properties.push_back(std::move(property));
    }

    QString id; ///< Unique over all containers, and the same from call to call.
    QString containerID;
    std::vector<Property> properties;
};
