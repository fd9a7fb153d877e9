// The yardstick of the report: a bare Qt program that writes a PDF file of as many A4 pages as
// the report has (seven), a line of text on each, on the offscreen platform as the report is.
//
//   bench_bare_pdf <output-file>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int count = 1;
    QGuiApplication application(count, argv);
    QPdfWriter pdf(QString::fromLocal8Bit(argv[1]));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&pdf);
    for (int page = 1; page <= 7; ++page) {
        if (page > 1) pdf.newPage();
        painter.drawText(200, 400, QStringLiteral("Лист %1: расчет червячной фрезы").arg(page));
    }
    return painter.end() ? 0 : 1;
}
