#include "window/Fonts.h"

#include "print/Typefaces.h"

QFont pixelFont(const QString& face, int pixelHeight, bool bold) {
    // A missing face is asked for by its stand-in's own name: Qt would look up the fallback
    // fonts of every face it cannot find, once for each name the same stand-in goes by.
    QFont font(print::installedFace(face));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}
