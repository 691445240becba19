#pragma once

#include "ZorvikCore/Storage/RecordFile.h"
#include "ZorvikPlatform/PropertyList.h"

#include <mutex>

/// The user's settings: values that keep their type, written atomically at every change. Safe on any thread.
/// When the file cannot be written, as on a full disk, the values still hold until the program ends.
class Settings {
public:
    [[nodiscard]] static Settings &standard();

    explicit Settings(Path file);

    /// The value if it is a T: bool, qint64, double, QString, QByteArray, QDateTime or QVariantMap.
    template <typename T>
    [[nodiscard]] std::optional<T> get(const QString &key) const
    {
        return PropertyList::as<T>(value(key));
    }

    /// The value if it is a list made only of T.
    template <typename T>
    [[nodiscard]] std::optional<QList<T>> list(const QString &key) const
    {
        return PropertyList::asListOf<T>(value(key));
    }

    /// A record that was stored as bytes, which `decode` turns into an optional. One that does not load is set aside
    /// under another key, so that storing a fresh record destroys nothing.
    template <std::invocable<QByteArray> Decode>
    [[nodiscard]] auto record(const QString &key, Decode decode) -> std::invoke_result_t<Decode, QByteArray>
    {
        const auto bytes = get<QByteArray>(key);
        auto decoded = bytes ? decode(*bytes) : std::nullopt;
        if (!decoded)
            setAside(key);
        return decoded;
    }

    void set(const QString &key, const QVariant &value);
    void remove(const QString &key);

private:
    [[nodiscard]] QVariant value(const QString &key) const;
    void setAside(const QString &key);
    void save();

    mutable std::mutex m_lock;
    RecordFile m_file;
    QVariantMap m_values;
};
