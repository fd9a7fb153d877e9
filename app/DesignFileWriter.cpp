#include "app/DesignFileWriter.h"

#include <QSaveFile>
#include <stdexcept>

void writeDesignFile(const QString& path, const CalculatedDesign& design) {
    const auto notWritten = [&](const QString& reason) {
        return std::runtime_error(
            QStringLiteral("Не удается записать файл %1: %2").arg(path, reason).toStdString());
    };
    const std::string text = designFileText(design);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw notWritten(file.errorString());
    if (file.write(text.data(), static_cast<qint64>(text.size())) !=
        static_cast<qint64>(text.size())) {
        throw notWritten(file.errorString());
    }
    // A write error on the way (a full disk) shows here; the temporary file is removed.
    if (!file.commit()) throw notWritten(file.errorString());
}
