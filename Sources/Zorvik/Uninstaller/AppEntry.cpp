#include "Zorvik/Uninstaller/AppEntry.h"

#include "ZorvikCore/Text/Format.h"
#include "ZorvikCore/Text/L10n.h"

QString AppEntry::edition() const
{
    QStringList parts;
    for (const std::optional<QString> &part : {app->version, app->architecture}) {
        if (part)
            parts << *part;
    }
    return parts.join(" · ");
}

QString AppEntry::lastUse() const
{
    return app->lastUsed ? L10n::tr("Usada: %@", Format::date(*app->lastUsed, Format::DateStyle::Abbreviated))
                         : L10n::tr("Sin fecha de uso");
}

QString AppEntry::size() const
{
    return footprint ? Format::fileSize(*footprint) : "…";
}
