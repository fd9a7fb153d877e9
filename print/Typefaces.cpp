#include "print/Typefaces.h"

#include <QFontDatabase>
#include <array>

#include "print/Canvas.h"

namespace print {

const std::array<FaceStandIn, 3>& faceStandIns() {
    static const std::array<FaceStandIn, 3> standIns{{
        {HeadingFace, QStringLiteral("Liberation Sans")},
        {ArialFace, QStringLiteral("Liberation Sans")},
        {RowFace, QStringLiteral("Liberation Mono")},
    }};
    return standIns;
}

QString installedFace(const QString& face) {
    // A real Symbol font keeps its Greek at Latin codes, useless for Unicode letters;
    // the row face has Greek letters of its own, drawn like the row's.
    if (face == GreekFace) return installedFace(RowFace);
    if (QFontDatabase::hasFamily(face)) return face;
    for (const FaceStandIn& standIn : faceStandIns()) {
        if (standIn.face == face) return standIn.standIn;
    }
    return face;
}

}  // namespace print
