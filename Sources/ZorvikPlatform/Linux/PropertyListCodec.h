#pragma once

#include <QVariantMap>

#include <optional>

/// What the PropertyLists module offers. Safe on any thread.
class PropertyListCodec {
public:
    virtual ~PropertyListCodec() = default;

    /// Of data that PropertyListLimits has admitted.
    [[nodiscard]] virtual std::optional<QVariantMap> parse(const QByteArray &data) const = 0;
    [[nodiscard]] virtual QByteArray toXml(const QVariantMap &dictionary) const = 0;
};
