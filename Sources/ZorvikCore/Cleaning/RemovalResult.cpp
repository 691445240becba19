#include "ZorvikCore/Cleaning/RemovalResult.h"

#include "ZorvikCore/Text/Format.h"

QString summary(const RemovalResult &result)
{
    QString text = L10n::tr("Se movieron %lld elementos (%@) a la Papelera.", result.removed.size(),
                            Format::fileSize(result.freedBytes()));
    if (!result.failed.empty()) {
        const auto &[item, reason] = result.failed.front();
        text += L10n::tr(" %lld no se pudieron mover: %@ (%@)", result.failed.size(), item.name(), reason);
    }
    return text;
}
