#pragma once

#include "ZorvikCore/Text/L10n.h"
#include "ZorvikPlatform/Path.h"

#include <optional>

enum class FileKind { Documents, Images, Videos, Audio, Archives, Installers, Code, Other };

inline constexpr FileKind allFileKinds[] = {FileKind::Documents, FileKind::Images,   FileKind::Videos,
                                            FileKind::Audio,     FileKind::Archives, FileKind::Installers,
                                            FileKind::Code,      FileKind::Other};

/// By the last extension of the name, whatever its case.
[[nodiscard]] FileKind fileKind(const Path &url);

[[nodiscard]] L10n::Key rawValue(FileKind kind);

/// The kind whose Spanish label is exactly `text`. A translated label names none.
[[nodiscard]] std::optional<FileKind> fileKindNamed(const QString &text);
