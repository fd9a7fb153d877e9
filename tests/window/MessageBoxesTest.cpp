#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include "support/ModalAnswer.h"
#include "support/MessageBoxRecorder.h"
#include "window/Fonts.h"
#include "window/MessageBoxes.h"

namespace {

struct ErrorText {
    const char* name;
    QString message;
    QString shown;
};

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
                            EXPECT_TRUE(box->buttons().front()->icon().isNull()) << look.name;
                            for (const QWidget* part : box->findChildren<QWidget*>()) {
                                EXPECT_EQ(QFontInfo(part->font()).family(),
                                          QFontInfo(pixelFont(WindowFace, 11)).family())
                                    << look.name << " " << part->metaObject()->className();
                            }
                            EXPECT_LE((box->frameGeometry().center() - centre).manhattanLength(), 2)
                                << look.name;
                            box->buttons().front()->click();
                        });
        EXPECT_TRUE(answered) << look.name;
    }
}

TEST(MessageBoxRecorder, RecordsTheBoxesInsteadOfOpeningThem) {
    bool opened = false;
    {
        MessageBoxRecorder boxes;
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
        ASSERT_EQ(boxes.boxes().size(), 2u);
        EXPECT_EQ(boxes.boxes().front().kind, MessageBoxKind::Warning);
    }
    EXPECT_FALSE(opened);

    // Without the recorder the real box opens again.
    EXPECT_TRUE(answerModal([] { showWarning("Снова"); },
                            [](QWidget& modal) { dynamic_cast<QDialog&>(modal).accept(); }));
}

}  // namespace
