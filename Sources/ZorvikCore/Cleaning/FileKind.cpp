#include "ZorvikCore/Cleaning/FileKind.h"

#include "ZorvikCore/Text/RawValue.h"

#include <QHash>

namespace {

struct Description {
    L10n::Key label;
    const char *extensions;
};

/// In the order of FileKind.
constexpr Description descriptions[] = {
    {"Documentos"_key, "pdf doc docx xls xlsx ppt pptx txt rtf md pages numbers key csv odt epub"},
    {"Imágenes"_key, "jpg jpeg png gif heic tiff bmp webp svg raw psd ai"},
    {"Videos"_key, "mp4 mov mkv avi m4v webm wmv"},
    {"Audio"_key, "mp3 m4a wav aac flac aiff ogg"},
    {"Comprimidos"_key, "zip rar 7z tar gz bz2 xz"},
    {"Instaladores"_key, "dmg pkg iso msi exe ipa apk"},
    {"Código"_key, "swift py js ts html css json xml sql sh ipynb java c cpp"},
    {"Otros"_key, ""},
};

} // namespace

FileKind fileKind(const Path &url)
{
    static const auto kinds = [] {
        QHash<QString, FileKind> byExtension;
        for (const FileKind kind : allFileKinds) {
            for (const QString &extension : QString(descriptions[std::to_underlying(kind)].extensions).split(u' '))
                byExtension.insert(extension, kind);
        }
        return byExtension;
    }();
    const Path name = url.filename();
    const std::string_view extension = extensionOf(name.native());
    return kinds.value(QString::fromUtf8(extension.data(), qsizetype(extension.size())).toLower(), FileKind::Other);
}

L10n::Key rawValue(FileKind kind)
{
    return descriptions[std::to_underlying(kind)].label;
}

std::optional<FileKind> fileKindNamed(const QString &text)
{
    return caseNamed(text, std::to_array(allFileKinds), +[](FileKind kind) { return rawValue(kind).toString(); });
}
