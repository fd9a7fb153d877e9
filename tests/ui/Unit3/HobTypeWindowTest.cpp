/*
 * Works the hob type window through its buttons and combos and checks the design record, the
 * signals sent to other steps and the message boxes. Showing or reactivating the window fills it
 * from program.design, so a test sets the record before that call. Button1 carries the choices the
 * other way, into the record, and asks for the main dimensions. Where storing is refused or cut
 * short, the record is preset to values the window would not have stored, so an untouched field
 * can be told from a written one.
 */
#include <QFontMetrics>
// The hob type window driven as the user drives it.
#include <array>
#include <vector>

#include "HobTypeFixture.h"
#include "support/MessageBoxRecorder.h"

namespace {

// The enabled array counts from 0 and the types from 1, so type 3 is found at index 2.
struct ButtonStateCase {
    int typeChoice;
    int hobType;
    std::array<bool, 3> enabled;
    int checked;  // 0 for none
};

void PrintTo(const ButtonStateCase& c, std::ostream* os) {
    *os << "TypeChoice " << c.typeChoice << ", HobType " << c.hobType;
}

class TypeButtons : public HobTypeFixture, public ::testing::WithParamInterface<ButtonStateCase> {};

TEST_P(TypeButtons, FollowTheCodeAndTheConfirmedType) {
    const ButtonStateCase& c = GetParam();
    program.design.TypeChoice = c.typeChoice;
    program.design.HobType = c.hobType;
    window.showWindow();
    for (int type = 1; type <= 3; ++type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(typeButton(type)->isEnabled(), c.enabled[type - 1]);
        EXPECT_EQ(typeButton(type)->isChecked(), type == c.checked);
    }
}

// Code 4 admits types 1 and 2, code 5 types 2 and 3, codes 2 and 3 just the type of that number,
// and 0 none. With HobType 0 the lowest admitted type is checked, so code 5 gives type 2; a
// confirmed type takes its place, so code 5 with HobType 3 gives type 3.
INSTANTIATE_TEST_SUITE_P(EachCode, TypeButtons,
                         ::testing::Values(ButtonStateCase{4, 0, {true, true, false}, 1},
                                           ButtonStateCase{4, 2, {true, true, false}, 2},
                                           ButtonStateCase{2, 0, {false, true, false}, 2},
                                           ButtonStateCase{2, 2, {false, true, false}, 2},
                                           ButtonStateCase{3, 0, {false, false, true}, 3},
                                           ButtonStateCase{3, 3, {false, false, true}, 3},
                                           ButtonStateCase{5, 0, {false, true, true}, 2},
                                           ButtonStateCase{5, 3, {false, true, true}, 3},
                                           ButtonStateCase{0, 0, {false, false, false}, 0}));

using HobTypeWindow = HobTypeFixture;

TEST_F(HobTypeWindow, ShowsTheClassAndTheInputDataOnActivation) {
    window.showWindow();
    EXPECT_EQ(control<QLabel>("LKl")->text(), QStringLiteral(" A"));
    // Fractions are shown with a decimal comma, so 1.125 reads "1,125". The position in the list
    // gives the label name: index 0 is id1, index 4 is id5.
    const std::vector<QString> expected = {"8", "1,125", "40", "Сталь 45", "0,8"};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const QByteArray name = "id" + QByteArray::number(static_cast<int>(i + 1));
        EXPECT_EQ(control<QLabel>(name.constData())->text(), expected[i]) << name.constData();
    }

    // A second showWindow on an open window reads the record again. Whole numbers appear without a
    // comma or trailing zeros.
    program.design.Module = 25;
    program.design.HeightFactor = 1;
    window.showWindow();
    EXPECT_EQ(control<QLabel>("id2")->text(), QStringLiteral("25"));
    EXPECT_EQ(control<QLabel>("id5")->text(), QStringLiteral("1"));
}

// A text that came from the user is shown as it is, never as markup: a rich-text label
// would show "bold" alone, and read the file an image tag names.
TEST_F(HobTypeWindow, ShowsMarkupInTheInputDataLiterally) {
    const QString markup = QStringLiteral("<b>bold</b><img src=\"/dev/zero\">");
    program.design.WheelMaterial = markup.toStdString();
    window.showWindow();
    auto* material = control<QLabel>("id4");
    EXPECT_EQ(material->text(), markup);
    // text() returns the raw string even from a label that renders markup, so the width is what
    // proves the display: a rendered label would need room for much less than the whole string.
    EXPECT_GE(material->sizeHint().width(),
              QFontMetrics(material->font()).horizontalAdvance(markup));
}

TEST_F(HobTypeWindow, LosesAnUnconfirmedTypeOnReturn) {
    program.design.TypeChoice = 4;
    window.showWindow();
    QTest::mouseClick(typeButton(2), Qt::LeftButton);
    ASSERT_TRUE(typeButton(2)->isChecked());

    // The click changed only the button. Coming back from the menu sets the buttons from the
    // record, where HobType is still 0, so code 4 falls back to type 1.
    program.windows.platformActivated(menu);
    program.windows.platformActivated(window);
    EXPECT_TRUE(typeButton(1)->isChecked());
    EXPECT_FALSE(typeButton(2)->isChecked());
}

TEST_F(HobTypeWindow, KeepsAConfirmedTypeOnReturn) {
    program.design.TypeChoice = 4;
    window.showWindow();
    QTest::mouseClick(typeButton(2), Qt::LeftButton);
    // Button1 writes HobType 2 into the record, and the next activation checks the button from
    // there.
    click("Button1");

    program.windows.platformActivated(menu);
    program.windows.platformActivated(window);
    EXPECT_TRUE(typeButton(2)->isChecked());
}

TEST_F(HobTypeWindow, NextStoresTheChoicesAndStaysOpen) {
    window.showWindow();
    QTest::mouseClick(typeButton(3), Qt::LeftButton);
    choose(2, "Левозаходная");
    choose(1, "12");
    choose(3, "Не шлифованный");
    click("Button1");

    // The left hand is stored as +1 and the unground profile as 15; the next test shows their
    // counterparts, -1 and 10.
    EXPECT_EQ(program.design.HobType, 3);
    EXPECT_EQ(program.design.Hand, +1);
    EXPECT_EQ(program.design.ReliefAngle, 12);
    EXPECT_EQ(program.design.GrindCode, 15);
    EXPECT_EQ(mainDimensions.count(), 1);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(HobTypeWindow, NextWithTheDefaultsStoresRightHandGroundNineDegrees) {
    window.showWindow();
    click("Button1");
    // No type was clicked: the fixture's code 5 checks type 2 on activation, and that is what gets
    // stored.
    EXPECT_EQ(program.design.HobType, 2);
    EXPECT_EQ(program.design.Hand, -1);
    EXPECT_EQ(program.design.ReliefAngle, 9);
    EXPECT_EQ(program.design.GrindCode, 10);
}

// A text outside a combo's list comes only by pasting into its field.
void paste(QComboBox* combo, const QString& text) {
    // Selecting everything first makes insert() replace the old text instead of adding to it. No
    // key event is sent, so the handling of keys does not come into play.
    combo->lineEdit()->selectAll();
    combo->lineEdit()->insert(text);
}

// The second character pasted is a letter O, not a zero, so the conversion to an integer fails.
// Type and hand are stored before the conversion and keep their new values, 2 and +1. The angle
// and the profile code come after it and stay at the preset 11 and 15, and the main dimensions are
// not asked for.
TEST_F(HobTypeWindow, NonNumericReliefAngleReachesTheErrorBoxAndOpensNothing) {
    program.design.ReliefAngle = 11;
    program.design.GrindCode = 15;
    window.showWindow();
    choose(2, "Левозаходная");
    paste(box(1), QStringLiteral("1О"));

    MessageBoxRecorder boxes;
    click("Button1");
    EXPECT_EQ(boxes.errors(), QStringList{QStringLiteral("'1О' is not a valid integer value.")});
    EXPECT_TRUE(boxes.warnings().isEmpty());
    EXPECT_EQ(program.design.HobType, 2);
    EXPECT_EQ(program.design.Hand, +1);
    EXPECT_EQ(program.design.ReliefAngle, 11);
    EXPECT_EQ(program.design.GrindCode, 15);
    EXPECT_EQ(mainDimensions.count(), 0);
    EXPECT_TRUE(window.isVisible());
}

// An unmatched hand or profile leaves its own field as it was: +1 and 15 stay, where the defaults
// would have stored -1 and 10. The angle is still stored as 9. The window closes, yet the request
// for the main dimensions goes out once. The trailing space in the profile text is enough to miss
// the match, since the comparison is exact.
TEST_F(HobTypeWindow, UnknownHandOrProfileClosesTheWindowAndStillGoesOn) {
    program.design.Hand = +1;
    program.design.GrindCode = 15;
    window.showWindow();
    paste(box(2), QStringLiteral("Правая"));
    paste(box(3), QStringLiteral("Шлифованный "));
    click("Button1");

    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(program.design.Hand, +1);
    EXPECT_EQ(program.design.GrindCode, 15);
    EXPECT_EQ(program.design.ReliefAngle, 9);
    EXPECT_EQ(mainDimensions.count(), 1);
}

// The check for a type comes before any storing. The window shows the right hand, 9 degrees and a
// ground profile, so a write would turn +1, 11 and 15 into -1, 9 and 10.
TEST_F(HobTypeWindow, NextWithNoAdmissibleTypeWarnsAndStoresNothing) {
    program.design.TypeChoice = 0;
    program.design.HobType = 0;
    program.design.Hand = +1;
    program.design.ReliefAngle = 11;
    program.design.GrindCode = 15;
    window.showWindow();

    MessageBoxRecorder boxes;
    click("Button1");
    EXPECT_EQ(boxes.warnings(),
              QStringList{QStringLiteral(
                  "Для данного класса точности и модуля нет допустимого типа фрезы")});
    EXPECT_TRUE(boxes.errors().isEmpty());
    EXPECT_EQ(program.design.HobType, 0);
    EXPECT_EQ(program.design.Hand, +1);
    EXPECT_EQ(program.design.ReliefAngle, 11);
    EXPECT_EQ(program.design.GrindCode, 15);
    EXPECT_EQ(mainDimensions.count(), 0);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(HobTypeWindow, CancelClearsTheTypesAndClosesWithoutStoring) {
    window.showWindow();
    click("Button2");
    EXPECT_FALSE(window.isVisible());
    for (int type = 1; type <= 3; ++type) {
        EXPECT_FALSE(typeButton(type)->isEnabled());
        EXPECT_FALSE(typeButton(type)->isChecked());
    }
    // HobType was never confirmed, so 0 here means that the checked type 2 was dropped, not saved.
    EXPECT_EQ(program.design.HobType, 0);
    EXPECT_EQ(mainDimensions.count(), 0);
}

TEST_F(HobTypeWindow, AdditionalAsksForTheRoughnessWindow) {
    window.showWindow();
    click("Button4");
    EXPECT_EQ(roughness.count(), 1);
    EXPECT_TRUE(window.isVisible());
}

// Closing the later step hands activation back to this window, which finds the chain mark and
// closes too, leaving the menu active. The labels and buttons are filled all the same, so the
// record has to be changed before closeWindow(): class " B", type 3 and 77 teeth must show up in
// the window although it is no longer visible.
TEST_F(HobTypeWindow, ChainCancelClosesItOnActivationAndStillFillsIt) {
    window.showWindow();
    ProgramWindow later{program.windows, QStringLiteral("later step"), QSize(514, 519)};
    later.showWindow();
    program.design.CancelMark = design::cancelmark::CancelChain;
    program.design.HobClass = " B";
    program.design.TypeChoice = 3;
    program.design.Zk = 77;
    later.closeWindow();

    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(program.windows.active(), &menu);
    EXPECT_EQ(control<QLabel>("LKl")->text(), QStringLiteral(" B"));
    EXPECT_TRUE(typeButton(3)->isChecked());
    EXPECT_EQ(control<QLabel>("id3")->text(), QStringLiteral("77"));
}

// GroupBox1 holds only labels and takes no focus, so it has no place of its own.
TEST_F(HobTypeWindow, TabOrderFollowsTheLayout) {
    const std::vector<QString> expected = {"Button1", "RB1",    "RB2",  "RB3",   "Button2",
                                           "Box1",    "Box2",   "Box3", "Edit1", "Button3",
                                           "Button4", "Chekb1", "Edit2"};
    EXPECT_EQ(tabOrder(window, "Button1"), expected);
}

}  // namespace
