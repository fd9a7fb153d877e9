/*
 * Converts number texts between the core's decimal comma and the signs of the run's language.
 */
#include "wording/Numbers.h"

#include <QCoreApplication>

#include "wording/Language.h"

namespace wording {

QString shownNumber(const QString& commaText) {
    return QString::fromStdString(shownDecimal(commaText.toStdString()));
}

QString shownNumber(const std::string& commaText) {
    return QString::fromStdString(shownDecimal(commaText));
}

QString shownValue(const std::string& text) {
    if (currentLanguage() == Language::Russian) return QString::fromStdString(text);
    // translate gives back its source where the catalogue has no entry, so a plain number reaches
    // shownNumber unchanged.
    const QString words = QCoreApplication::translate("DesignValues", text.c_str());
    return shownNumber(words);
}

QString typedNumber(const QString& typed, QChar decimalSign) {
    if (currentLanguage() == Language::Russian) return typed;
    QString taken = typed;
    // With the default sign, "1.5" and "1,5" both become "1,5".
    return taken.replace(u'.', decimalSign).replace(u',', decimalSign);
}

}  // namespace wording
