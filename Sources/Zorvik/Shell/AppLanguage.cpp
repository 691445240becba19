#include "Zorvik/Shell/AppLanguage.h"

#include "ZorvikCore/Storage/Settings.h"

namespace {

constexpr auto languagesKey = "AppleLanguages";
constexpr auto resetKey = "followsSystemLanguage";

} // namespace

AppLanguage::Choice AppLanguage::current()
{
    const QString first = Settings::standard().list<QString>(languagesKey).value_or(QStringList()).value(0);
    if (first.startsWith("es"))
        return Es;
    return first.startsWith("en") ? En : System;
}

void AppLanguage::apply(Choice choice)
{
    if (choice == current())
        return;
    if (choice == System)
        Settings::standard().remove(languagesKey);
    else
        Settings::standard().set(languagesKey, QStringList{choice == Es ? "es" : "en"});
    restart();
}

void AppLanguage::followSystemOnce()
{
    Settings &settings = Settings::standard();
    if (settings.get<bool>(resetKey).value_or(false))
        return;
    settings.remove(languagesKey);
    settings.set(resetKey, true);
}

L10n::Language AppLanguage::interfaceLanguage()
{
    const Choice choice = current();
    if (choice == System)
        return L10n::systemLanguage();
    return choice == Es ? L10n::Language::Spanish : L10n::Language::English;
}
