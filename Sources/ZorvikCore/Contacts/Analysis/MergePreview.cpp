#include "ZorvikCore/Contacts/Analysis/MergePreview.h"

#include "ZorvikCore/Contacts/Analysis/Phones.h"
#include "ZorvikCore/Text/L10n.h"

#include <QSet>

MergePreview::MergePreview(const ContactCard &master, std::span<const ContactCard> others)
{
    const auto addText = [&](const QString &title, QString ContactCard::*text) {
        const auto donor =
            std::ranges::find_if(others, [text](const ContactCard &card) { return !(card.*text).isEmpty(); });
        if (!(master.*text).isEmpty())
            fields.push_back({title, master.*text, false});
        else if (donor != others.end())
            fields.push_back({title, (*donor).*text, true});
    };
    const auto addList = [&](const QString &title, QStringList ContactCard::*list, QString (*keyOf)(const QString &)) {
        QSet<QString> seen;
        const auto addFrom = [&](const ContactCard &card, bool isAdded) {
            for (const QString &value : card.*list) {
                if (const QString key = keyOf(value); !seen.contains(key)) {
                    seen.insert(key);
                    fields.push_back({title, value, isAdded});
                }
            }
        };
        addFrom(master, false);
        for (const ContactCard &other : others)
            addFrom(other, true);
    };
    const auto lowerCased = [](const QString &text) { return text.toLower(); };

    addText(L10n::tr("Nombre"), &ContactCard::givenName);
    addText(L10n::tr("Apellido"), &ContactCard::familyName);
    addText(L10n::tr("Apodo"), &ContactCard::nickname);
    addText(L10n::tr("Empresa"), &ContactCard::organization);
    addList(L10n::tr("Teléfono"), &ContactCard::phones, ContactAnalyzer::mergeKey);
    addList(L10n::tr("Correo"), &ContactCard::emails, lowerCased);
    addList("Dirección", &ContactCard::addresses, lowerCased);
    addList(L10n::tr("Web"), &ContactCard::urls, lowerCased);
    if (master.hasPhoto)
        fields.push_back({L10n::tr("Foto"), L10n::tr("La de la ficha principal"), false});
    else if (std::ranges::any_of(others, &ContactCard::hasPhoto))
        fields.push_back({L10n::tr("Foto"), L10n::tr("Se copia de otra ficha"), true});
}
