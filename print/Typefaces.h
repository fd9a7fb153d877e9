#pragma once

#include <QString>
#include <array>

namespace print {

// The one table of stand-ins: for each face the program asks for, the installed face
// that takes its place where it is missing (metric-compatible Liberation faces; also
// Liberation Sans for the wider MS Sans Serif, where fontconfig would give DejaVu Sans).
struct FaceStandIn {
    QString face;
    QString standIn;
};
const std::array<FaceStandIn, 3>& faceStandIns();

// The installed face that prints what a sheet asks for and shows what a window asks for:
// the face itself where it is installed, else its nearest stand-in, looked up once a run.
// "Symbol" always gets the row face, whose real Greek letters match the rows they stand
// in, since the sheets pass γ, ρ and α as themselves.
QString installedFace(const QString& face);

}  // namespace print
