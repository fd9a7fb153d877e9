#pragma once

class QWidget;

// Moves a top-level window to the centre of the desktop's free area.
void centreOnDesktop(QWidget& window);
