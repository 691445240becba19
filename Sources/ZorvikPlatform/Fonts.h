#pragma once

/// The type that the desktop has installed.
namespace Fonts {

/// Reads the list of the system's fonts, which the first text would otherwise wait for, and prefers the form of the
/// symbol font that is quickest to draw from. From any thread.
void prepare();

} // namespace Fonts
