#pragma once

#include <QString>

#include "wording/Words.h"

class QWidget;

// The question before unsaved changes to a design are given up.
enum class SaveAnswer { Save, Discard, Cancel };

inline constexpr wording::Words SaveChangesQuestion =
    wording::words("SaveQuestion", "Сохранить изменения в расчете?");

// A modal box with the question, the file's name, and "Сохранить", "Не сохранять" and
// "Отмена" (also Escape and the close box).
SaveAnswer askToSaveChanges(QWidget& parent, const QString& fileName);
