#include "wording/Numbers.h"

#include "wording/Language.h"

namespace wording {

QString shownNumber(const QString& commaText) {
    if (currentLanguage() == Language::Russian) return commaText;
    QString shown = commaText;
    return shown.replace(u',', u'.');
}

QString shownNumber(const std::string& commaText) {
    return shownNumber(QString::fromStdString(commaText));
}

QString typedNumber(const QString& typed, QChar decimalSign) {
    if (currentLanguage() == Language::Russian) return typed;
    QString taken = typed;
    return taken.replace(u'.', decimalSign).replace(u',', decimalSign);
}

}  // namespace wording
