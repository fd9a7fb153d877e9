#include "print/Typefaces.h"

#include <QFontDatabase>
#include <array>
#include <utility>

#include "print/Canvas.h"

namespace print {

namespace {

const std::array<std::pair<QString, QString>, 3> standIns{{
    {HeadingFace, QStringLiteral("Liberation Sans")},
    {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
    {RowFace, QStringLiteral("Liberation Mono")},
}};

}  // namespace

QString installedFace(const QString& face) {
    // A real Symbol font keeps its Greek at Latin codes, useless for Unicode letters;
    // the row face has Greek letters of its own, drawn like the row's.
    if (face == GreekFace) return installedFace(RowFace);
    if (QFontDatabase::hasFamily(face)) return face;
    for (const auto& [asked, standIn] : standIns) {
        if (asked == face) return standIn;
    }
    return face;
}

}  // namespace print
