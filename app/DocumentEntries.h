#pragma once

#include <QKeySequence>
#include <QString>
#include <array>

#include "app/DesignFile.h"
#include "ui/common/SheetSaving.h"
#include "wording/Words.h"

// The context menu entries of the design as a document, the same in every window, with their
// keys; the About box lists them beside the PDF entry's key.
struct DocumentEntry {
    const char* name;  // the action's objectName
    wording::Words text;
    QKeySequence key;
};

inline const DocumentEntry OpenDesignEntry{"OpenDesign", wording::words("DocumentEntries", "Открыть расчет..."),
                                           QKeySequence(Qt::CTRL | Qt::Key_O)};
inline const DocumentEntry SaveDesignEntry{"SaveDesign", wording::words("DocumentEntries", "Сохранить расчет"),
                                           QKeySequence(Qt::CTRL | Qt::Key_S)};
inline const DocumentEntry SaveDesignAsEntry{"SaveDesignAs",
                                             wording::words("DocumentEntries", "Сохранить расчет как..."),
                                             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)};
inline const std::array<const DocumentEntry*, 3> DocumentEntries = {
    &OpenDesignEntry, &SaveDesignEntry, &SaveDesignAsEntry};

// The submenu of the last designs opened or saved, in the main menu's context menu.
inline constexpr wording::Words RecentDesignsText =
    wording::words("DocumentEntries", "Последние расчеты");

// What the About box calls the PDF entry of every window.
inline constexpr wording::Words SavePdfKeyMeaning =
    wording::words("DocumentEntries", "Сохранить лист (отчет) в PDF...");

// The design file in the open and save dialogs.
inline const SavedFileKind DesignFileKind{
    wording::words("DocumentEntries", "Расчет червячной фрезы"),
    wording::words("DocumentEntries", "Расчет червячной фрезы (%1)"),
    QString::fromStdString(DesignFileSuffix.substr(1))};
