#include "wording/Language.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>
#include <stdexcept>

namespace wording {
namespace {

Language& language() {
    static Language current = Language::Russian;
    return current;
}

std::unique_ptr<QTranslator>& installed() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

}  // namespace

Language currentLanguage() {
    return language();
}

void useLanguage(Language wanted) {
    language() = wanted;
    if (QCoreApplication::instance() != nullptr) installCatalogue();
}

void installCatalogue() {
    if (installed()) {
        QCoreApplication::removeTranslator(installed().get());
        installed().reset();
    }
    // Russian is the source language: no catalogue. Removing or installing one sends the
    // application a QEvent::LanguageChange, which reaches every window.
    if (language() == Language::Russian) return;
    auto translator = std::make_unique<QTranslator>();
    // The catalogue is a resource of the program: a failed load would be a broken build.
    if (!translator->load(QStringLiteral(":/i18n/hob_%1.qm").arg(codeOf(language()))))
        throw std::logic_error("the program's text catalogue is missing");
    QCoreApplication::installTranslator(translator.get());
    installed() = std::move(translator);
}

std::optional<Language> languageOfCode(const QString& code) {
    if (code == QLatin1String("ru")) return Language::Russian;
    if (code == QLatin1String("en")) return Language::English;
    return std::nullopt;
}

QString codeOf(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ru");
}

}  // namespace wording
