#include "window/Fonts.h"

#include <QFontDatabase>
#include <array>
#include <utility>

void installFontSubstitutes() {
    // fontconfig would give DejaVu Sans for MS Sans Serif, whose wider letters
    // overflow the window texts' boxes.
    const std::array<std::pair<QString, QString>, 3> standIns{{
        {WindowFace, QStringLiteral("Liberation Sans")},
        {ArialFace, QStringLiteral("Liberation Sans")},
        {CourierFace, QStringLiteral("Liberation Mono")},
    }};
    for (const auto& [face, standIn] : standIns) {
        if (!QFontDatabase::hasFamily(face)) QFont::insertSubstitution(face, standIn);
    }
}

QFont pixelFont(const QString& face, int pixelHeight, bool bold) {
    QFont font(face);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}
