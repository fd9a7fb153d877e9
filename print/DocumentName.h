#pragma once

#include <QString>

#include "print/ProgramTitle.h"

namespace print {

// What a printed or saved document is called: the sheet it holds and the design it shows.
// Print queues and PDF readers show the title; a PDF names the sheet as its subject and the
// program as its creator.
struct DocumentName {
    QString sheet;
    QString design;

    // "Размеры профиля зубьев — Фреза m 2,5 z 40 класс A"; the program's title for a document
    // no one named.
    QString title() const {
        if (sheet.isEmpty()) return design.isEmpty() ? ProgramTitle : design;
        return design.isEmpty() ? sheet : sheet + QStringLiteral(" — ") + design;
    }
};

}  // namespace print
