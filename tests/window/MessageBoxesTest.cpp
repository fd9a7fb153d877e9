/*
 * Checks the texts of the warning and error boxes and the real boxes that show them.
 * errorBoxText() and shortenedForBox() are tested as plain text functions. For the real boxes,
 * answerModal() runs the call that opens one and hands the open box to a callback, which inspects
 * it and then closes it so that the call can return. The recorder test shows the other path, where
 * the same calls open nothing and leave their texts in a list.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

#include "support/MessageBoxRecorder.h"
#include "support/ModalAnswer.h"
#include "window/Fonts.h"
#include "window/MessageBoxes.h"

namespace {

// A message as it is passed in and the text the error box must make of it.
struct ErrorText {
    const char* name;
    QString message;
    QString shown;
};

// The rows follow character codes, not grammar. The period is U+002E: the comma before it
// (U+002C), the exclamation mark and the blank get no period, while the slash right after it
// (U+002F), digits and letters do. The period itself does not come after itself, so it is not
// doubled, and an empty message has no last character to compare.
const ErrorText errorTexts[] = {
    {"empty", "", ""},
    {"ends in a period", "Печать прервана.", "Печать прервана."},
    {"ends in a letter", "'1,2,3' is not a valid floating point value",
     "'1,2,3' is not a valid floating point value."},
    {"ends in a Cyrillic letter", "Ошибка принтера", "Ошибка принтера."},
    {"ends in a digit", "Код 7", "Код 7."},
    {"ends in a blank", "Ошибка ", "Ошибка "},
    {"ends in an exclamation mark", "Ошибка!", "Ошибка!"},
    {"ends in a comma", "Ошибка,", "Ошибка,"},
    {"ends in a slash", "Ошибка/", "Ошибка/."},
};

TEST(ErrorBoxText, AppendsAPeriodOnlyAfterACharacterThatComesAfterIt) {
    for (const ErrorText& text : errorTexts) {
        EXPECT_EQ(errorBoxText(text.message), text.shown) << text.name;
    }
}

// One row for each kind of box. The show pointer lets the same checks run on both, and message and
// text differ only where the error box adds its period.
struct BoxLook {
    const char* name;
    void (*show)(const QString&);
    QMessageBox::Icon icon;
    QString caption;
    QString message;
    QString text;
};

TEST(MessageBoxes, ShowTheirCaptionIconTextAndOneOkCentred) {
    const BoxLook looks[] = {
        {"warning", showWarning, QMessageBox::Warning, "Warning", "Модуль вне диапазона",
         "Модуль вне диапазона"},
        {"error", showError, QMessageBox::Critical, "Расчет червячной фрезы", "Сбой", "Сбой."},
    };
    // The centre of the area left free by panels and docks, not of the whole screen.
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    for (const BoxLook& look : looks) {
        const bool answered =
            answerModal([&] { look.show(look.message); },
                        [&](QWidget& modal) {
                            auto* box = qobject_cast<QMessageBox*>(&modal);
                            ASSERT_NE(box, nullptr) << look.name;
                            EXPECT_EQ(box->windowTitle(), look.caption) << look.name;
                            EXPECT_EQ(box->icon(), look.icon) << look.name;
                            EXPECT_EQ(box->text(), look.text) << look.name;
                            ASSERT_EQ(box->buttons().size(), 1) << look.name;
                            EXPECT_EQ(box->standardButton(box->buttons().front()), QMessageBox::Ok);
                            // Some styles put an icon on standard buttons; here the button must
                            // have none.
                            EXPECT_TRUE(box->buttons().front()->icon().isNull()) << look.name;
                            // Checked on the child widgets too, since a style or platform theme
                            // can give labels and buttons a font of their own. QFontInfo names the
                            // family really used, so a substituted font compares equal on both
                            // sides.
                            for (const QWidget* part : box->findChildren<QWidget*>()) {
                                EXPECT_EQ(QFontInfo(part->font()).family(),
                                          QFontInfo(pixelFont(WindowFace, 11)).family())
                                    << look.name << " " << part->metaObject()->className();
                            }
                            // The distance is the horizontal plus the vertical offset, so a box
                            // one pixel off in both directions, as rounding can cause, still
                            // passes.
                            EXPECT_LE((box->frameGeometry().center() - centre).manhattanLength(), 2)
                                << look.name;
                            // Comes last because the click ends the box that the checks above
                            // read.
                            box->buttons().front()->click();
                        });
        EXPECT_TRUE(answered) << look.name;
    }
}

// The texts of the boxes carry the user's input: shown as they are, never as markup.
TEST(MessageBoxes, ShowMarkupLiterally) {
    const QString markup = QStringLiteral("Неверный модуль <b>bold</b><img src=\"/dev/zero\">");
    const bool answered = answerModal(
        [&] { showWarning(markup); },
        [&](QWidget& modal) {
            // The object name Qt itself gives to the text label inside a QMessageBox.
            auto* label = modal.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), markup);
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            // The label returns the same string whatever its format, so the width is measured too:
            // read as markup, the tags would take up no room.
            EXPECT_GE(label->sizeHint().width(),
                      QFontMetrics(label->font()).horizontalAdvance(QStringLiteral("<b>bold</b>")));
            modal.close();
        });
    EXPECT_TRUE(answered);
}

// A pasted text of a million digits in a warning: the box stays within the screen with
// its OK in reach, the text cut in the middle.
TEST(MessageBoxes, NeverGrowPastTheScreen) {
    // The first text is almost one unbroken run, which cannot wrap at a blank and pushes the
    // width; the second has a blank after each digit, so it can wrap and pushes the height.
    const QString digits(1'000'000, u'7');
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QString& text :
         {QStringLiteral("Неверный модуль ") + digits, (QStringLiteral("7 ").repeated(500'000))}) {
        const bool answered = answerModal([&] { showWarning(text); },
                                          [&](QWidget& modal) {
                                              EXPECT_TRUE(screen.contains(modal.frameGeometry()))
                                                  << modal.frameGeometry().width() << " x "
                                                  << modal.frameGeometry().height();
                                              auto* box = qobject_cast<QMessageBox*>(&modal);
                                              ASSERT_NE(box, nullptr);
                                              EXPECT_TRUE(box->text().contains(u'…'));
                                              // Both ends must survive the cut. For the first text
                                              // the 20 characters are the 16 of the words with
                                              // their blanks and four digits.
                                              EXPECT_TRUE(box->text().startsWith(text.left(20)));
                                              EXPECT_TRUE(box->text().endsWith(text.right(20)));
                                              modal.close();
                                          });
        EXPECT_TRUE(answered);
    }
}

TEST(ShortenedForBox, CutsLongRunsAndLongTextsInTheMiddle) {
    EXPECT_EQ(shortenedForBox(QStringLiteral("Неверный модуль 1.2.5")),
              QStringLiteral("Неверный модуль 1.2.5"));
    // With its quotes the run is 82 characters without a blank. It keeps 30 at each end, a quote
    // and 29 digits, around the ellipsis, which makes 61; the words after it stay whole.
    const QString run = QString(40, u'1') + QString(40, u'2');
    EXPECT_EQ(shortenedForBox(QStringLiteral("'") + run + QStringLiteral("' is not a valid")),
              QStringLiteral("'") + QString(29, u'1') + u'…' + QString(29, u'2') +
                  QStringLiteral("' is not a valid"));
    // 3000 characters whose runs are only two long, so the limit on the whole text applies: 300
    // from each end and the ellipsis make 601.
    const QString words = QStringLiteral("ab ").repeated(1000);
    const QString shortened = shortenedForBox(words);
    EXPECT_EQ(shortened.size(), 601);
    EXPECT_EQ(shortened.left(300), words.left(300));
    EXPECT_EQ(shortened.right(300), words.right(300));
}

TEST(MessageBoxRecorder, RecordsTheBoxesInsteadOfOpeningThem) {
    bool opened = false;
    {
        // The inner block ends the recorder's life before the last check, which needs real boxes
        // again.
        MessageBoxRecorder boxes;
        // The result is not checked, since no box should come up to be answered. The callback
        // would note one that did and close it.
        answerModal(
            [] {
                showWarning("Число зубьев вне диапазона");
                showError("Сбой печати");
            },
            [&](QWidget& modal) {
                opened = true;
                modal.close();
            });
        EXPECT_EQ(boxes.warnings(), QStringList({"Число зубьев вне диапазона"}));
        EXPECT_EQ(boxes.errors(), QStringList({"Сбой печати."}));
        // An ASSERT, because front() on an empty list is undefined.
        ASSERT_EQ(boxes.boxes().size(), 2u);
        EXPECT_EQ(boxes.boxes().front().kind, MessageBoxKind::Warning);
    }
    EXPECT_FALSE(opened);

    // Without the recorder the real box opens again.
    EXPECT_TRUE(answerModal([] { showWarning("Снова"); },
                            [](QWidget& modal) { dynamic_cast<QDialog&>(modal).accept(); }));
}

}  // namespace
