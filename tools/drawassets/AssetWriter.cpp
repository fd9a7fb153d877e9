#include "drawassets/AssetWriter.h"

#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include "drawassets/JpegWriter.h"
#include "drawings/Rendering.h"

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

}  // namespace

void writeDrawingFiles(const drawings::Drawing& drawing, const QDir& folder) {
    // A drawing named "tolerance/Image1" goes into a subfolder of the output folder; a
    // missing output folder is still an error.
    const QString subfolder = QFileInfo(drawing.name).path();
    if (subfolder != QStringLiteral(".") && folder.exists()) folder.mkpath(subfolder);
    writeFile(folder.filePath(drawings::screenFileName(drawing)),
              drawings::encodeGreyJpeg(drawings::renderDrawing(drawing)));
}
