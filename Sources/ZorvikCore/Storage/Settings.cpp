#include "ZorvikCore/Storage/Settings.h"

#include "ZorvikCore/Identity.h"
#include "ZorvikPlatform/Places.h"

namespace {

/// The value in the type that it will have once it has been read back.
QVariant storedForm(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::Long:
        return value.toLongLong();
    case QMetaType::QStringList:
    case QMetaType::QByteArrayList:
        return value.toList();
    default:
        return value;
    }
}

} // namespace

Settings &Settings::standard()
{
    static Settings settings((Places().folder(Place::OwnSettings) / applicationIdentifier).concat(".plist"));
    return settings;
}

Settings::Settings(Path file)
    : m_file(std::move(file))
    , m_values(m_file.load(PropertyList::parse).value_or(QVariantMap()))
{
}

void Settings::set(const QString &key, const QVariant &value)
{
    const std::scoped_lock lock(m_lock);
    m_values.insert(key, storedForm(value));
    save();
}

void Settings::remove(const QString &key)
{
    const std::scoped_lock lock(m_lock);
    if (m_values.remove(key) > 0)
        save();
}

QVariant Settings::value(const QString &key) const
{
    const std::scoped_lock lock(m_lock);
    return m_values.value(key);
}

void Settings::setAside(const QString &key)
{
    const std::scoped_lock lock(m_lock);
    if (!m_values.contains(key))
        return;
    const auto isTaken = [this](const std::string &name) { return m_values.contains(QString::fromStdString(name)); };
    m_values.insert(QString::fromStdString(setAsideName(key.toStdString(), isTaken)), m_values.take(key));
    save();
}

void Settings::save()
{
    m_file.save(PropertyList::toXml(m_values));
}
