#include "app/LanguageChoice.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSettings>
#include <QWidget>
#include <cstring>

#include "window/Handlers.h"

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

LanguageOption takeLanguageOption(int& argc, char** argv) {
    LanguageOption option;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        std::optional<std::string> value;
        if (std::strcmp(argument, "--lang") == 0) {
            if (i + 1 < argc) value = argv[++i];
            else option.refusal = "после --lang нет значения";
        } else if (std::strncmp(argument, "--lang=", 7) == 0) {
            value = argument + 7;
        } else {
            argv[kept++] = argv[i];
            continue;
        }
        if (!value) continue;
        option.language = wording::languageOfCode(QString::fromStdString(*value));
        if (!option.language)
            option.refusal = "--lang: неизвестное значение \"" + *value + "\", возможны ru, en";
    }
    argc = kept;
    argv[argc] = nullptr;
    return option;
}

wording::Language savedLanguage() {
    const QString code = settings().value(QLatin1String(LanguageKey)).toString();
    return wording::languageOfCode(code).value_or(wording::Language::Russian);
}

void saveLanguage(wording::Language language) {
    settings().setValue(QLatin1String(LanguageKey), wording::codeOf(language));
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
            saveLanguage(language);
            if (language != wording::currentLanguage()) wording::useLanguage(language);
        });
    }
    QAction* entry = menu->menuAction();
    entry->setText(QStringLiteral("Язык / Language"));
    entry->setObjectName(QStringLiteral("Language"));
    window.addAction(entry);
    window.setContextMenuPolicy(Qt::ActionsContextMenu);
}
