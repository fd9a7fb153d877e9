/*
 * Builds the name a document carries from the design's own values, so two designs can be told
 * apart by name. Both designDocument overloads end in designName.
 */
#include "sheets/DocumentNames.h"

#include "design/HobClass.h"
#include "numbertext/NumberWriting.h"
#include "wording/Numbers.h"

#include <QCoreApplication>

QString designName(const design::HobDesign& d) {
    QString name = QCoreApplication::translate("DocumentNames", "Фреза");
    if (d.Module > 0) name += QStringLiteral(" m ") + wording::shownNumber(numtext::GeneralFormat(d.Module));
    if (d.Zk > 0) name += QStringLiteral(" z %1").arg(d.Zk);
    // DeriveHobClass writes into the record it is given, so it works on a copy and the caller's
    // design keeps its stored class.
    design::HobDesign classed = d;
    design::DeriveHobClass(classed);
    const std::string letters = design::ClassLetters(classed);
    if (!letters.empty())
        name += QCoreApplication::translate("DocumentNames", " класс %1")
                    .arg(QString::fromStdString(letters));
    return name;
}

print::DocumentName designDocument(const QString& sheet, const design::HobDesign& d) {
    return {sheet, designName(d)};
}

print::DocumentName designDocument(wording::Words sheet, const design::HobDesign& d) {
    return designDocument(sheet.text(), d);
}
