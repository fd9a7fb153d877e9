#include "print/Typefaces.h"

#include <QFontDatabase>
#include <array>
#include <map>
#include <mutex>
#include <optional>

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

namespace {

QString lookUpInstalledFace(const QStringList& families, const QString& face) {
    if (families.contains(face, Qt::CaseInsensitive)) return face;
    for (const FaceStandIn& standIn : faceStandIns()) {
        if (standIn.face == face) return standIn.standIn;
    }
    return face;
}

}  // namespace

QString installedFace(const QString& face) {
    // A real Symbol font keeps its Greek at Latin codes, useless for Unicode letters;
    // the row face has Greek letters of its own, drawn like the row's.
    if (face == GreekFace) return installedFace(RowFace);
    // Each look-up asks fontconfig, about as long as drawing a line of text; the answer
    // holds for the run, as Qt's own font database does.
    static std::mutex guard;
    static std::map<QString, QString> known;
    // By the database's own list, read once: hasFamily() would first run the name through
    // fontconfig's substitution rules, a millisecond a face, to the same answer for these
    // names, and the list itself is made anew at every call.
    static std::optional<QStringList> families;
    const std::lock_guard lock(guard);
    auto found = known.find(face);
    if (found == known.end()) {
        if (!families) families = QFontDatabase::families();
        found = known.emplace(face, lookUpInstalledFace(*families, face)).first;
    }
    return found->second;
}

}  // namespace print
