#include "window/Fonts.h"

#include <QFontDatabase>

#include "print/Typefaces.h"

void installFontSubstitutes() {
    for (const print::FaceStandIn& standIn : print::faceStandIns()) {
        if (!QFontDatabase::hasFamily(standIn.face))
            QFont::insertSubstitution(standIn.face, standIn.standIn);
    }
}

QFont pixelFont(const QString& face, int pixelHeight, bool bold) {
    QFont font(face);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}
