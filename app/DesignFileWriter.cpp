/*
 * Passes the design's text to the whole-file writer and turns a reported failure into an exception
 * carrying its message.
 */
#include "app/DesignFileWriter.h"

#include <QFile>
#include <stdexcept>

#include "files/WholeFile.h"

void writeDesignFile(const QString& path, const CalculatedDesign& design) {
    const files::WriteOutcome written =
        files::WriteWholeFile(QFile::encodeName(path).toStdString(), designFileText(design));
    if (!written.written()) throw std::runtime_error(written.message);
}
