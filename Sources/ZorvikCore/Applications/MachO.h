#pragma once

#include <QByteArrayView>

#include <vector>

/// The header of a Mac executable.
namespace MachO {

inline constexpr quint32 arm64 = 0x0100000C;
inline constexpr quint32 x86_64 = 0x01000007;

/// Enough of a file's start for any honest header.
inline constexpr qint64 headerSize = 4096;

/// One for each slice; none when the header is cut short or is something else.
[[nodiscard]] std::vector<quint32> processorTypes(QByteArrayView header);

} // namespace MachO
