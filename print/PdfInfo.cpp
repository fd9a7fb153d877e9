#include "print/PdfInfo.h"

#include <QRegularExpression>

namespace print {
namespace {

// A text string of PDF: UTF-16 big endian with its byte order mark, in hexadecimal, so that
// no byte of it needs escaping.
QByteArray textString(const QString& text) {
    QByteArray utf16("\xFE\xFF", 2);
    for (const QChar c : text) {
        utf16.append(static_cast<char>(c.unicode() >> 8));
        utf16.append(static_cast<char>(c.unicode() & 0xFF));
    }
    return '<' + utf16.toHex().toUpper() + '>';
}

// The text of the first capture of `pattern` in `text`, empty when it does not match.
QByteArray captured(const QByteArray& text, const QString& pattern) {
    const QRegularExpressionMatch match =
        QRegularExpression(pattern).match(QString::fromLatin1(text));
    return match.hasMatch() ? match.captured(1).toLatin1() : QByteArray();
}

// The entry of a field of Qt's dictionary as it stands there, up to the next field: its
// producer and date hold no parenthesis and no line break.
QByteArray entry(const QByteArray& dictionary, const char* field) {
    const qsizetype at = dictionary.indexOf(QByteArray("\n/") + field + ' ');
    if (at < 0) return {};
    const qsizetype end = dictionary.indexOf(")\n/", at);
    const qsizetype close = end < 0 ? dictionary.indexOf(")\n>>", at) : end;
    return close < 0 ? QByteArray() : dictionary.mid(at + 1, close + 1 - (at + 1));
}

}  // namespace

QByteArray withDocumentInfo(const QByteArray& pdf, const DocumentName& name) {
    const qsizetype trailerAt = pdf.lastIndexOf("trailer");
    if (trailerAt < 0) return pdf;
    const QByteArray trailer = pdf.mid(trailerAt);
    const QByteArray size = captured(trailer, QStringLiteral("/Size (\\d+)"));
    const QByteArray root = captured(trailer, QStringLiteral("/Root (\\d+ \\d+ R)"));
    const QByteArray info = captured(trailer, QStringLiteral("/Info (\\d+) 0 R"));
    const QByteArray previous = captured(trailer, QStringLiteral("startxref\\s+(\\d+)"));
    if (size.isEmpty() || root.isEmpty() || info.isEmpty() || previous.isEmpty()) return pdf;

    // Qt's producer and date stay as they were, in its own words.
    const QByteArray objectStart = '\n' + info + " 0 obj\n<<";
    const qsizetype from = pdf.indexOf(objectStart);
    const qsizetype to = from < 0 ? -1 : pdf.indexOf("\nendobj", from);
    if (to < 0) return pdf;
    const QByteArray old = pdf.mid(from + objectStart.size(), to - from - objectStart.size());

    QByteArray amended = pdf;
    if (!amended.endsWith('\n')) amended.append('\n');
    const qsizetype objectAt = amended.size();
    amended += info + " 0 obj\n<<\n/Title " + textString(name.title()) + "\n";
    if (!name.sheet.isEmpty()) amended += "/Subject " + textString(name.sheet) + "\n";
    amended += "/Creator " + textString(ProgramTitle) + "\n";
    for (const char* field : {"Producer", "CreationDate"}) {
        const QByteArray kept = entry(old, field);
        if (!kept.isEmpty()) amended += kept + '\n';
    }
    amended += ">>\nendobj\n";
    const qsizetype xrefAt = amended.size();
    amended += "xref\n" + info + " 1\n" + QByteArray::number(objectAt).rightJustified(10, '0') +
               " 00000 n \n";
    amended += "trailer\n<<\n/Size " + size + "\n/Info " + info + " 0 R\n/Root " + root +
               "\n/Prev " + previous + "\n>>\nstartxref\n" + QByteArray::number(xrefAt) +
               "\n%%EOF\n";
    return amended;
}

}  // namespace print
