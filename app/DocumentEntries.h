#pragma once

#include <QKeySequence>
#include <QString>
#include <array>

#include "app/DesignFile.h"
#include "ui/common/SheetSaving.h"

// The context menu entries of the design as a document, the same in every window, with their
// keys; the About box lists them beside the PDF entry's key.
struct DocumentEntry {
    const char* name;  // the action's objectName
    QString text;
    QKeySequence key;
};

inline const DocumentEntry OpenDesignEntry{"OpenDesign", QStringLiteral("Открыть расчет..."),
                                           QKeySequence(Qt::CTRL | Qt::Key_O)};
inline const DocumentEntry SaveDesignEntry{"SaveDesign", QStringLiteral("Сохранить расчет"),
                                           QKeySequence(Qt::CTRL | Qt::Key_S)};
inline const DocumentEntry SaveDesignAsEntry{"SaveDesignAs",
                                             QStringLiteral("Сохранить расчет как..."),
                                             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)};
inline const std::array<const DocumentEntry*, 3> DocumentEntries = {
    &OpenDesignEntry, &SaveDesignEntry, &SaveDesignAsEntry};

// The submenu of the last designs opened or saved, in the main menu's context menu.
inline const QString RecentDesignsText = QStringLiteral("Последние расчеты");

// What the About box calls the PDF entry of every window.
inline const QString SavePdfKeyMeaning = QStringLiteral("Сохранить лист (отчет) в PDF...");

// The design file in the open and save dialogs.
inline const SavedFileKind DesignFileKind{
    QStringLiteral("Расчет червячной фрезы"),
    QStringLiteral("Расчет червячной фрезы (*%1)").arg(QString::fromStdString(DesignFileSuffix)),
    QString::fromStdString(DesignFileSuffix.substr(1))};
