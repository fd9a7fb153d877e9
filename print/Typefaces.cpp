#include "print/Typefaces.h"

#include <QFontDatabase>
#include <array>

#include "print/Canvas.h"

namespace print {

const std::array<FaceStandIn, 4>& faceStandIns() {
    static const std::array<FaceStandIn, 4> standIns{{
        {HeadingFace, QStringLiteral("Liberation Sans")},
        {ArialFace, QStringLiteral("Liberation Sans")},
        {RowFace, QStringLiteral("Liberation Mono")},
        {GreekFace, QStringLiteral("Liberation Serif")},
    }};
    return standIns;
}

QString installedFace(const QString& face) {
    // A real Symbol font keeps its Greek at Latin codes, useless for Unicode letters.
    if (face != GreekFace && QFontDatabase::hasFamily(face)) return face;
    for (const FaceStandIn& standIn : faceStandIns()) {
        if (standIn.face == face) return standIn.standIn;
    }
    return face;
}

}  // namespace print
