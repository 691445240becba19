#pragma once

#include "ZorvikPlatform/Path.h"

#include <QStringList>

/// Filling the Pictures folder of a test's home, from real photographs that Debian packages bring.
namespace Photos {

/// "Dune", "Garden", "LadyBird", "Wood"…
[[nodiscard]] Path photograph(const QByteArray &name);
[[nodiscard]] QByteArrayList photographNames();
[[nodiscard]] Path portrait();

[[nodiscard]] Path path(const Path &name);

/// What ImageMagick makes of `recipe`, in the format that the name's ending asks for.
Path make(const Path &name, const QByteArray &recipe);

/// A small version of a photograph, with `changes` in ImageMagick's words.
Path add(const Path &name, const QByteArray &photograph, const QByteArray &changes = {});

Path copy(const Path &from, const Path &to);

/// Commands in the words of the exiv2 tool, such as "set Xmp.xmp.Rating 5".
void tag(const Path &name, const QByteArrayList &commands);

} // namespace Photos
