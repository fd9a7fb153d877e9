// The yardstick for the program's start-up: a bare Qt program whose one window is a fixed
// dialog of the main menu's size holding one label that Qt sizes itself, so that, like any
// real window, it loads its font before it is mapped.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QDialog window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setFixedSize(406, 316);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Расчет червячных фрез"), &window));

    QObject::connect(&window, &QDialog::finished, &application, &QApplication::quit);
    window.show();
    return application.exec();
}
