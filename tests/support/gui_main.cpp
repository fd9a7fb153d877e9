// GoogleTest main for tests that drive real windows: one QApplication for the run,
// on the offscreen platform unless told otherwise.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>


int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                    : qgetenv("QT_QPA_PLATFORM"));
#ifdef GUI_TEST_SCALE_FACTOR
    qputenv("QT_SCALE_FACTOR", GUI_TEST_SCALE_FACTOR);  // a screen of that density
#endif
    QApplication app(argc, argv);
    // The program's settings (its recent designs) in a folder of the run, not the user's.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
