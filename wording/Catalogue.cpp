#include "wording/Catalogue.h"

#include "wording/Say.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>
#include <stdexcept>

namespace wording {
namespace {

std::unique_ptr<QTranslator>& installed() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

}  // namespace

void useLanguage(Language wanted) {
    chooseLanguage(wanted);
    if (QCoreApplication::instance() != nullptr) installCatalogue();
}

void installCatalogue() {
    if (installed()) {
        setTranslation({});
        QCoreApplication::removeTranslator(installed().get());
        installed().reset();
    }
    // Russian is the source language: no catalogue. Removing or installing one sends the
    // application a QEvent::LanguageChange, which reaches every window.
    if (currentLanguage() == Language::Russian) return;
    auto translator = std::make_unique<QTranslator>();
    // The catalogue is a resource of the program: a failed load would be a broken build.
    if (!translator->load(QStringLiteral(":/i18n/hob_%1.qm").arg(QLatin1String(codeOf(currentLanguage())))))
        throw std::logic_error("the program's text catalogue is missing");
    QCoreApplication::installTranslator(translator.get());
    setTranslation([](const char* context, const char* source) {
        return QCoreApplication::translate(context, source).toStdString();
    });
    installed() = std::move(translator);
}

}  // namespace wording
