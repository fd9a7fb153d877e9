// The yardstick for the program's start-up: a bare Qt program whose one window is like the
// main menu (a fixed 406 x 316 dialog, four heading labels, five buttons, a footer).
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace {

QFont boldFont(int pixelHeight) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelHeight);
    font.setBold(true);
    return font;
}

void addLabel(QDialog& window, const QRect& box, const QString& text, int pixelHeight) {
    auto* label = new QLabel(text, &window);
    label->setGeometry(box);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(boldFont(pixelHeight));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QDialog window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setFixedSize(406, 316);

    addLabel(window, QRect(4, 9, 398, 29), QStringLiteral("Расчет червячных фрез"), 24);
    addLabel(window, QRect(1, 36, 401, 24), QStringLiteral("для нарезания цилиндрических"), 19);
    addLabel(window, QRect(1, 54, 400, 24), QStringLiteral("зубчатых колес"), 19);
    addLabel(window, QRect(0, 72, 403, 24), QStringLiteral("с эвольвентным профилем"), 19);
    for (int row = 0; row < 5; ++row) {
        auto* button = new QPushButton(QStringLiteral("Кнопка %1").arg(row + 1), &window);
        button->setGeometry(54, 115 + 35 * row, 300, 25);
        button->setFont(boldFont(13));
    }
    addLabel(window, QRect(120, 292, 166, 16), QStringLiteral("ТЕМК 2000"), 13);

    QObject::connect(&window, &QDialog::finished, &application, &QApplication::quit);
    window.show();
    return application.exec();
}
