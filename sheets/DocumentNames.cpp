#include "sheets/DocumentNames.h"

#include "design/HobClass.h"
#include "numbertext/NumberWriting.h"

QString designName(const design::HobDesign& d) {
    std::string name = "Фреза";
    if (d.Module > 0) name += " m " + numtext::GeneralFormat(d.Module);
    if (d.Zk > 0) name += " z " + std::to_string(d.Zk);
    design::HobDesign classed = d;
    design::DeriveHobClass(classed);
    const std::string letters = design::ClassLetters(classed);
    if (!letters.empty()) name += " класс " + letters;
    return QString::fromStdString(name);
}

print::DocumentName designDocument(const QString& sheet, const design::HobDesign& d) {
    return {sheet, designName(d)};
}
