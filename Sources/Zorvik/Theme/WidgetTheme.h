#pragma once

class QWidget;

/// Dresses the few windows that are widgets, the tray's menu and the file panels, in the dark look.
void applyWidgetTheme(QWidget &window);
