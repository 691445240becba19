#pragma once

#include <QByteArray>

/// The parser recurses as deep as a list nests and copies an object for every reference to it, so a few hundred bytes
/// can exhaust the stack or the memory. These limits are far beyond any honest list.
namespace PropertyListLimits {

inline constexpr qint64 bytes = 16'000'000;
inline constexpr int depth = 64;

/// A text with a NUL is refused too: the parser would cut it short there, and it would pass for another.
[[nodiscard]] bool admit(const QByteArray &data);

} // namespace PropertyListLimits
