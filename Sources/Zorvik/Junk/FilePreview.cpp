#include "Zorvik/Junk/FilePreview.h"

#include "ZorvikCore/Disk/FileDates.h"
#include "ZorvikCore/Disk/FileSizer.h"
#include "ZorvikCore/Tasks/Background.h"
#include "ZorvikCore/Text/Format.h"
#include "ZorvikCore/Text/L10n.h"
#include "ZorvikPlatform/PictureFile.h"

#include <QStringDecoder>

namespace {

constexpr qint64 textLength = 8000;
constexpr int pictureSide = 1600;

QString textIn(const QByteArray &start)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(start);
    return utf8.hasError() || start.contains('\0') ? QString() : text;
}

} // namespace

Glimpse Glimpse::of(const Path &url)
{
    const auto status = FileSystem::status(url);
    if (!status)
        return {
            .name = displayName(url), .symbol = "questionmark.circle", .facts = {L10n::tr("Ya no está en su sitio.")}};

    const auto dated = [](Date date) {
        return Format::date(date, Format::DateStyle::Abbreviated, Format::TimeStyle::Shortened);
    };
    const auto file = File::open(url);
    const QByteArray start = file ? file->read(0, textLength).value_or(QByteArray()) : QByteArray();
    return {
        .name = displayName(url),
        .symbol = status->type == FileType::Folder ? "folder.fill" : "doc.fill",
        .facts = {Format::fileSize(FileSizer::size(url)), L10n::tr("Modificado: %@", dated(status->modified)),
                  L10n::tr("Último uso: %@", dated(FileDates::lastUsed(*status)))},
        .text = textIn(start),
        .picture = PictureFile::read(url, pictureSide).value_or(PictureFile()).image,
    };
}

QmlTask FilePreview::load(Location file)
{
    const int request = ++m_newestRequest;
    m_glimpse = {.name = file.name()};
    m_isLoading = true;
    Q_EMIT changed();

    Glimpse glimpse = co_await background(this, [file] { return Glimpse::of(file.path); });
    if (request != m_newestRequest)
        co_return;
    m_glimpse = std::move(glimpse);
    m_isLoading = false;
    Q_EMIT changed();
}
