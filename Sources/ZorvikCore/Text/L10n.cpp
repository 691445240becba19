#include "ZorvikCore/Text/L10n.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <atomic>

using namespace Qt::StringLiterals;

namespace L10n {
namespace {

std::atomic currentLanguage = Language::Spanish;

struct Translation {
    QString general;
    QString singular; ///< Empty when a count of one reads like any other.
};

/// The quoted texts of one line of the catalogue.
QStringList literalsIn(QStringView line)
{
    QStringList literals;
    for (qsizetype i = line.indexOf(u'"'); i >= 0; i = line.indexOf(u'"', i + 1)) {
        QString &literal = literals.emplace_back();
        for (++i; i < line.size() && line[i] != u'"'; ++i) {
            const bool isEscaped = line[i] == u'\\' && i + 1 < line.size();
            i += isEscaped;
            literal += isEscaped && line[i] == u'n' ? QChar(u'\n') : line[i];
        }
    }
    return literals;
}

const QHash<QString, Translation> &english()
{
    static const auto catalogue = [] {
        QHash<QString, Translation> entries;
        QFile file(u":/Translations/en.strings"_s);
        file.open(QIODevice::ReadOnly);
        const QString contents = QString::fromUtf8(file.readAll());
        for (const QStringView line : contents.tokenize(u'\n')) {
            if (const QStringList texts = literalsIn(line); line.startsWith(u'"') && !texts.value(1).isEmpty())
                entries.insert(texts[0], {texts[1], texts.value(2)});
        }
        return entries;
    }();
    return catalogue;
}

QString pattern(const QString &key, std::span<const Value> values)
{
    if (language() == Language::Spanish)
        return key;
    const Translation translation = english().value(key, {key, {}});
    const auto count = std::ranges::find_if(values, &Value::isCount);
    const bool isSingular = count != values.end() && count->text == "1"_L1 && !translation.singular.isEmpty();
    return isSingular ? translation.singular : translation.general;
}

QString filled(const QString &pattern, std::span<const Value> values)
{
    static const QRegularExpression placeholder(uR"(%(?:(\d)\$)?(?:@|lld)|%%)"_s);

    QString text;
    qsizetype copied = 0;
    size_t next = 0;
    for (const auto &match : placeholder.globalMatch(pattern)) {
        text += QStringView(pattern).sliced(copied, match.capturedStart() - copied);
        copied = match.capturedEnd();
        if (match.capturedView() == u"%%") {
            text += u'%';
            continue;
        }
        const size_t index = match.hasCaptured(1) ? match.capturedView(1).toUInt() - 1 : next++;
        text += index < values.size() ? values[index].text : match.captured();
    }
    return text += QStringView(pattern).sliced(copied);
}

} // namespace

Language language()
{
    return currentLanguage;
}

void setLanguage(Language language)
{
    currentLanguage = language;
}

Language systemLanguage()
{
    const QStringList preferred = QLocale::system().uiLanguages();
    for (const QString &name : preferred) {
        const QLocale::Language spoken = QLocale(name).language();
        if (spoken == QLocale::Spanish || spoken == QLocale::C)
            return Language::Spanish;
        if (spoken == QLocale::English)
            break;
    }
    return Language::English;
}

QLocale locale()
{
    static const QLocale spanish(QLocale::Spanish, QLocale::system().territory());
    static const QLocale english(QLocale::English, QLocale::system().territory());
    return language() == Language::Spanish ? spanish : english;
}

QString translate(const QString &key, std::span<const Value> values)
{
    const QString text = pattern(key, values);
    return text.contains(u'%') ? filled(text, values) : text;
}

} // namespace L10n
