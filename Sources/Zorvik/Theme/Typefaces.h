#pragma once

#include <QFont>
#include <QList>

/// The faces that the main window opens with. The first text in a face waits while the face is looked up among the
/// system's fonts. Looked up beforehand, while the engine is still reading the views, they cost the window nothing.
namespace Typefaces {

/// Those of the toolbar, the sidebar and the home screen: the theme's type, in the application's font, and its symbols.
[[nodiscard]] QList<QFont> firstScreen();

/// Looks each one up for the texts of this thread, as every thread keeps the faces that it has found to itself.
void find(const QList<QFont> &faces);

} // namespace Typefaces
