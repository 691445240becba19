#include "ZorvikCore/Applications/AppBundle.h"

#include "ZorvikPlatform/PropertyList.h"

AppBundle::AppBundle(Path url)
    : m_url(std::move(url))
    , m_info(PropertyList::read(m_url / "Contents/Info.plist").value_or(QVariantMap()))
{
}

Path AppBundle::executable() const
{
    return m_url / "Contents/MacOS" / fileName("CFBundleExecutable").value_or(m_url.stem());
}

std::optional<Path> AppBundle::icon() const
{
    return fileName("CFBundleIconFile").transform([this](Path name) {
        if (name.extension() != ".icns")
            name += ".icns";
        return m_url / "Contents/Resources" / name;
    });
}

std::optional<QString> AppBundle::text(const char *key) const
{
    return PropertyList::as<QString>(m_info.value(key));
}

std::optional<Path> AppBundle::fileName(const char *key) const
{
    return text(key).transform([](const QString &stated) { return Path(stated.toStdString()).filename(); });
}
