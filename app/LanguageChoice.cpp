/*
 * Keeps the chosen language as a code in the settings and offers the choice as a submenu of a
 * window's context menu. A choice is saved first, then put into force, and then Qt's default
 * locale is set. The settings object is made anew for each read or write, and a change is written
 * out at the latest when it is destroyed.
 */
#include "app/LanguageChoice.h"

#include <QAction>
#include <QActionGroup>
#include <QLocale>
#include <QMenu>
#include <QSettings>
#include <QWidget>

#include "window/DialogLook.h"
#include "window/Handlers.h"
#include "wording/Catalogue.h"

namespace {

constexpr const char* LanguageKey = "language";

QSettings settings() {
    return QSettings(QStringLiteral("hobtools"), QStringLiteral("HobCalculator"));
}

// Each language is named in itself, and the entry in both, so anyone finds the way back.
struct LanguageEntry {
    wording::Language language;
    const char* name;
    const char* objectName;
};
constexpr LanguageEntry Entries[] = {
    {wording::Language::Russian, "Русский", "LanguageRussian"},
    {wording::Language::English, "English", "LanguageEnglish"},
};

}  // namespace

wording::Language savedLanguage() {
    const std::string code = settings().value(QLatin1String(LanguageKey)).toString().toStdString();
    // A code that names no known language also gives Russian.
    return wording::languageOfCode(code).value_or(wording::Language::Russian);
}

void saveLanguage(wording::Language language) {
    settings().setValue(QLatin1String(LanguageKey), QLatin1String(wording::codeOf(language)));
}

void addLanguageMenu(QWidget& window) {
    auto* menu = new QMenu(&window);
    menu->setObjectName(QStringLiteral("LanguageMenu"));
    auto* group = new QActionGroup(menu);
    for (const LanguageEntry& entry : Entries) {
        QAction* action = menu->addAction(QString::fromUtf8(entry.name));
        action->setObjectName(QLatin1String(entry.objectName));
        action->setCheckable(true);
        action->setChecked(entry.language == wording::currentLanguage());
        group->addAction(action);
        const wording::Language language = entry.language;
        connectHandler(action, &QAction::triggered, &window, [language] {
            // Saved even when the language is in force already, because --lang may have set it for
            // this run only while the settings hold another.
            saveLanguage(language);
            if (language == wording::currentLanguage()) return;
            wording::useLanguage(language);
            QLocale::setDefault(interfaceLocale());
        });
    }
    QAction* entry = menu->menuAction();
    entry->setText(QStringLiteral("Язык / Language"));
    entry->setObjectName(QStringLiteral("Language"));
    window.addAction(entry);
    // With this policy the window's context menu is made of its own actions, so the entry added
    // above appears there.
    window.setContextMenuPolicy(Qt::ActionsContextMenu);
}
