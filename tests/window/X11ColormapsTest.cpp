#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "window/X11Colormaps.h"

namespace {

// The tests run on the offscreen platform, which answers for X11 without a connection:
// the program started there must come up, not fall over its colormap.
TEST(X11Colormaps, DoNothingWithoutAnXServerConnection) {
    useDefaultColormapOnX11(*qApp);
    QWidget window;
    window.show();
    EXPECT_TRUE(window.isVisible());
}

}  // namespace
