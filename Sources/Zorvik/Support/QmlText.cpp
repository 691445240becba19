#include "Zorvik/Support/QmlText.h"

#include "ZorvikCore/Network/NetworkSampler.h"
#include "ZorvikCore/Text/Format.h"
#include "ZorvikCore/Text/L10n.h"

QString QmlL10n::tr(const QString &key, const QVariant &first, const QVariant &second, const QVariant &third,
                    const QVariant &fourth)
{
    std::vector<L10n::Value> values;
    for (const QVariant &value : {first, second, third, fourth}) {
        if (value.typeId() == QMetaType::QString)
            values.emplace_back(value.toString());
        else if (value.isValid())
            values.emplace_back(value.toLongLong());
    }
    return L10n::translate(key, values);
}

QString QmlFormat::fileSize(qint64 bytes)
{
    return Format::fileSize(bytes);
}

QString QmlFormat::memorySize(qint64 bytes)
{
    return Format::memorySize(bytes);
}

QString QmlFormat::rate(double bytesPerSecond, bool bits)
{
    return formatRate(bytesPerSecond, bits);
}
