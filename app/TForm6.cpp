/*
 * Lays out the fixed-size About box in two parts: the credits, placed from a table of positions,
 * and below them the key list, whose rows come from DocumentEntries with one more for saving a
 * PDF. showModalWindow runs the dialog's own event loop, which the OK button ends through accept.
 */
#include "app/TForm6.h"

#include <QPushButton>

#include "wording/Words.h"

#include "window/Fonts.h"
#include "window/Program.h"
#include "window/Controls.h"
#include "app/DocumentEntries.h"

using wording::words;

TForm6::TForm6(Program& program, QWidget* parent)
    : ProgramWindow(program.windows, wording::words("TForm6", "О программе"), QSize(308, AboutHeight), parent) {
    // Set before the parts are added, since the OK button and the key rows take their font from
    // font().
    setFont(pixelFont(WindowFace, 11));

    struct Line {
        const char* name;
        int x, y;
        wording::Words text;
        // The font's pixel size given to pixelFont, not the label's height.
        int height;
        QColor colour;
    };
    const Line lines[] = {
        {"Label1", 60, 5, words("TForm6", "Расчет червячных фрез"), 16, Maroon},
        {"Label2", 23, 25, words("TForm6", " для нарезания цилиндрических "), 16, Navy},
        {"Label3", 89, 42, words("TForm6", "зубчатых колес "), 16, Navy},
        {"Label4", 23, 70, words("TForm6", "Программу составил :"), 13, Qt::black},
        {"Label5", 64, 86, words("TForm6", "Конструкторское бюро инструмента"), 13, Qt::black},
        {"Label6", 23, 112, words("TForm6", "Руководитель : "), 13, Qt::black},
        {"Label7", 64, 128, words("TForm6", "Кафедра режущего инструмента"), 13, Qt::black},
        {"Label8", 141, 154, words("TForm6", "2000 "), 12, Navy},
    };
    for (const Line& line : lines) {
        addLabel(this, line.name, line.x, line.y, line.text,
                 pixelFont(ArialFace, line.height, true), line.colour);
    }

    addKeyList();

    QPushButton* Button1 =
        addButton(this, "Button1", QRect(246, 148, 57, 23), QStringLiteral("OK"), font());
    Button1->setFocus();
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

// Below the credits: the keys of every window, and where their entries are.
void TForm6::addKeyList() {
    constexpr int Top = 180, Step = 16, KeyLeft = 23, TextLeft = 118;
    addBevel(this, "KeysBevel", QRect(8, Top - 4, 292, 2));
    const QFont bold = pixelFont(ArialFace, 12, true);
    addLabel(this, "KeysTitle", KeyLeft, Top, words("TForm6", "Клавиши во всех окнах:"), bold, Navy);
    // The first row is at 180 + 16 + 2 = 198 and each call of row moves y on by 16, so the note
    // lands under the last row whatever the number of entries. AboutHeight is a constant and does
    // not follow: check that the note still fits when an entry is added.
    int y = Top + Step + 2;
    const auto row = [&](const QKeySequence& key, wording::Words meaning) {
        addLabel(this, "KeyName", KeyLeft, y, key.toString(QKeySequence::NativeText), font());
        addLabel(this, "KeyMeaning", TextLeft, y, meaning, font());
        y += Step;
    };
    for (const DocumentEntry* entry : DocumentEntries) row(entry->key, entry->text);
    row(SavePdfKey, SavePdfKeyMeaning);
    addLabel(this, "KeysNote", KeyLeft, y + 2,
             words("TForm6", "Эти и другие команды - в меню правой кнопки мыши."), font());
}

void TForm6::showModalWindow() {
    exec();
}
