// The tolerance window: its values on the tab sheets and in the list, and how the
// captions and the tabs lead from one to the other.
#include <QRegularExpression>
#include <QScrollArea>
#include <ostream>
#include <vector>

#include "ToleranceFixture.h"
#include "support/InkShapes.h"
#include "ui/Unit8/PageControl.h"
#include "ui/common/PictureControls.h"

namespace {

// Parameter 1 breaks the naming pattern. Its label is L11, which must not be taken for parameter
// 11, whose label is LDP11.
QString valueLabelName(int parameter) {
    return parameter == 1 ? QStringLiteral("L11") : QStringLiteral("LDP%1").arg(parameter);
}

// The list follows one pattern for all 17 parameters, unlike the labels of the tab sheets.
QString listLabelName(int parameter) {
    return QStringLiteral("xd%1").arg(parameter);
}

// What a value label of a tab sheet holds, and where it stands on its sheet.
struct SheetValue {
    // This is the parameter's number counted from 1, the form both name functions expect.
    int parameter;
    // The text is the bare number, without the sign that the list adds, or "_" where the list
    // shows "-".
    const char* text;
    // A null point means that the place is not checked. QPoint(0, 0) is null as well, so that
    // corner cannot be used as an expected place.
    QPoint place;
};

// Adds the tab sheet's view to a design whose list view is already given in Design::listed.
struct DesignCase {
    Design design;
    std::vector<SheetValue> sheetValues;
};

void PrintTo(const DesignCase& c, std::ostream* out) {
    // Hands on to the printer of the design, so both kinds of case carry the same name in
    // listings.
    PrintTo(c.design, out);
}

class EachDesign : public ToleranceFixture, public ::testing::WithParamInterface<DesignCase> {};

TEST_P(EachDesign, ListShowsTheValuesWithTheirSigns) {
    const Design& design = GetParam().design;
    open(design.degree, design.module);
    for (int parameter = 1; parameter <= 17; ++parameter) {
        // Parameters count from 1 and the array from 0, so xd1 is compared with listed[0].
        EXPECT_EQ(shown(listLabelName(parameter)), QString::fromUtf8(design.listed[parameter - 1]))
            << "parameter " << parameter;
    }
}

// The same value has two forms. Parameter 8 of DegreeEightModuleFive is "±80" in the list and "80"
// on its sheet, and a missing parameter 11 is "-" in the list and "_" on the sheet.
TEST_P(EachDesign, SheetsShowTheNumbersAndRaiseTheMissingOnes) {
    const DesignCase& c = GetParam();
    open(c.design.degree, c.design.module);
    for (const SheetValue& value : c.sheetValues) {
        SCOPED_TRACE(value.parameter);
        QLabel* found = label(valueLabelName(value.parameter));
        // The test has to stop here on a missing label, since the next lines use the pointer.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->text(), QString::fromUtf8(value.text));
        // Places are given for parameters 11 to 17, the ones that can be missing and whose labels
        // move for that reason.
        if (!value.place.isNull()) {
            EXPECT_EQ(found->pos(), value.place);
        }
    }
}

// An underscore is drawn at the foot of its line, so its label stands 13 higher than that of a
// number: 171 becomes 158. It also moves right, by 13 for parameter 11 and by 7 for parameters 12
// to 17.
const QPoint Number11{332, 171};
const QPoint Raised11{345, 158};
const QPoint Number{223, 171};
const QPoint Raised{230, 158};

// Between them the two designs show parameters 11 to 17 both as a number and as missing, so both
// places of each label are checked.
INSTANTIATE_TEST_SUITE_P(EdgeDesigns, EachDesign,
                         ::testing::Values(DesignCase{DegreeEightModuleFive,
                                                      {{1, "H5", {}},
                                                       {2, "6", {}},
                                                       {3, "5", {}},
                                                       {4, "32", {}},
                                                       {5, "32", {}},
                                                       {6, "32", {}},
                                                       {7, "63", {}},
                                                       {8, "80", {}},
                                                       {9, "12", {}},
                                                       {10, "40", {}},
                                                       {11, "_", Raised11},
                                                       {12, "_", Raised},
                                                       {13, "10", Number},
                                                       {14, "14", Number},
                                                       {15, "20", Number},
                                                       {16, "10", Number},
                                                       {17, "18", Number}}},
                                           DesignCase{DegreeElevenModuleTwenty,
                                                      {{1, "H7", {}},
                                                       {2, "40", {}},
                                                       {3, "25", {}},
                                                       {4, "250", {}},
                                                       {5, "340", {}},
                                                       {6, "315", {}},
                                                       {7, "600", {}},
                                                       {8, "160", {}},
                                                       {9, "125", {}},
                                                       {10, "250", {}},
                                                       {11, "70", Number11},
                                                       {12, "100", Number},
                                                       {13, "_", Raised},
                                                       {14, "_", Raised},
                                                       {15, "_", Raised},
                                                       {16, "_", Raised},
                                                       {17, "_", Raised}}}),
                         [](const ::testing::TestParamInfo<DesignCase>& info) {
                             return info.param.design.name;
                         });

using ToleranceWindow = ToleranceFixture;

// Runs both ways in one window: 13 to 17 go from missing to numbers at degree 9, then 11 goes from
// a number to missing at degree 8. A label that moved just once would be caught.
TEST_F(ToleranceWindow, NewDegreeMovesTheLabelsFromTheRaisedPlacesToTheNumbers) {
    open(11, 20);
    // Makes sure the label starts at the raised place, so that the later check of Number shows a
    // move.
    ASSERT_EQ(label("LDP13")->pos(), Raised);
    returnWith(9, 20);
    // Holds parameters 13 to 17 in order, so parameter 13 is found at index 0.
    const std::array<const char*, 5> helixAndEngagement = {"32", "50", "80", "32", "63"};
    for (int parameter = 13; parameter <= 17; ++parameter) {
        SCOPED_TRACE(parameter);
        EXPECT_EQ(shown(valueLabelName(parameter)),
                  QString::fromUtf8(helixAndEngagement[parameter - 13]));
        EXPECT_EQ(label(valueLabelName(parameter))->pos(), Number);
        // None of these five carries a sign, so list and sheet show the same text here.
        EXPECT_EQ(shown(listLabelName(parameter)),
                  QString::fromUtf8(helixAndEngagement[parameter - 13]));
    }
    // Degree 8 has no parameter 11, while degree 9 had one, so this label has to go back up.
    returnWith(8, 20);
    EXPECT_EQ(shown("LDP11"), QStringLiteral("_"));
    EXPECT_EQ(label("LDP11")->pos(), Raised11);
    EXPECT_EQ(shown("xd11"), QStringLiteral("-"));
}

// The degree is the same in both steps and module 30 lies in no range. The values must stay those
// selected for module 5 and become neither empty nor "-".
TEST_F(ToleranceWindow, ModuleOutsideTheRangesKeepsThePreviousRange) {
    open(9, 5);
    returnWith(9, 30);
    // The three rows stand for the three forms of output: a plain number, one that can be missing
    // and one with a sign.
    EXPECT_EQ(shown("xd2"), QStringLiteral("10"));
    EXPECT_EQ(shown("xd11"), QStringLiteral("12"));
    EXPECT_EQ(shown("xd8"), QStringLiteral("±100"));
}

// Both names are object names of the window and not the words the user reads.
struct CaptionCase {
    const char* caption;
    const char* sheet;
};

// Names the case in test listings.
void PrintTo(const CaptionCase& c, std::ostream* os) {
    *os << c.caption;
}

// The mapping is tested by real clicks on the captions, so the link from the label to the page is
// covered too.
class EachCaption : public ToleranceFixture, public ::testing::WithParamInterface<CaptionCase> {};

// Tab13 stands in front first, so that every caption visibly changes the sheet.
TEST_P(EachCaption, BringsItsParametersSheetToTheFront) {
    open(9, 5);
    // Pages count from 0, so index 12 is Tab13.
    pages()->setCurrentIndex(12);
    // The caption of Tab13 would have nothing to change if that sheet were already in front, so
    // its case starts from Tab1.
    if (QString::fromLatin1(GetParam().sheet) == QStringLiteral("Tab13")) {
        pages()->setCurrentIndex(0);
    }
    QTest::mouseClick(label(QString::fromLatin1(GetParam().caption)), Qt::LeftButton);
    EXPECT_EQ(frontSheet(), QString::fromLatin1(GetParam().sheet));
}

// There are 18 captions for 17 parameters, because parameter 12 has its caption on two lines,
// Label91 and Label99, and both lead to Tab8. The caption serves as the case name because several
// captions share a sheet.
INSTANTIATE_TEST_SUITE_P(
    List, EachCaption,
    ::testing::Values(CaptionCase{"Label36", "Tab1"}, CaptionCase{"Label74", "Tab1"},
                      CaptionCase{"Label78", "Tab2"}, CaptionCase{"Label75", "Tab2"},
                      CaptionCase{"Label97", "Tab3"}, CaptionCase{"Label98", "Tab4"},
                      CaptionCase{"Label82", "Tab5"}, CaptionCase{"Label87", "Tab6"},
                      CaptionCase{"Label88", "Tab6"}, CaptionCase{"Label89", "Tab7"},
                      CaptionCase{"Label90", "Tab7"}, CaptionCase{"Label91", "Tab8"},
                      CaptionCase{"Label99", "Tab8"}, CaptionCase{"Label92", "Tab9"},
                      CaptionCase{"Label94", "Tab10"}, CaptionCase{"Label93", "Tab11"},
                      CaptionCase{"Label95", "Tab12"}, CaptionCase{"Label96", "Tab13"}),
    [](const ::testing::TestParamInfo<CaptionCase>& info) { return info.param.caption; });

// Clicks go through all value labels before the sheet is checked. If they acted like the captions,
// the last click, on xd17, would leave Tab13 in front.
TEST_F(ToleranceWindow, ValueLabelsOfTheListDoNotReact) {
    open(9, 5);
    // Index 4 is Tab5. Starting away from the first page also shows a reaction that merely went
    // back to it.
    pages()->setCurrentIndex(4);
    for (int parameter = 1; parameter <= 17; ++parameter) {
        QTest::mouseClick(label(listLabelName(parameter)), Qt::LeftButton);
    }
    EXPECT_EQ(frontSheet(), QStringLiteral("Tab5"));
}

// The values are selected anew with each activation, but the chosen sheet is not reset. This holds
// for a return from the menu as well as for closing and opening again.
TEST_F(ToleranceWindow, KeepsTheSheetInFrontBetweenActivations) {
    open(9, 5);
    // Tab1 is the sheet of a window opened for the first time, so Tab10 below can come from
    // nothing but the click.
    EXPECT_EQ(frontSheet(), QStringLiteral("Tab1"));
    QTest::mouseClick(label("Label94"), Qt::LeftButton);
    returnWith(10, 12);
    EXPECT_EQ(frontSheet(), QStringLiteral("Tab10"));

    click("Button1");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(program.windows.active(), &menu);
    // Opens the same window object again after it was closed, now with other input.
    open(11, 2);
    EXPECT_EQ(frontSheet(), QStringLiteral("Tab10"));
    // The list has followed the new degree although the sheet in front stayed: H7 belongs to
    // degree 11.
    EXPECT_EQ(shown("xd1"), QStringLiteral("H7"));
}

// The chain mark is set before opening. The window must neither close because of it nor clear it,
// as the mark is still compared with its old value afterwards.
TEST_F(ToleranceWindow, WritesNothingIntoTheDesignAndIgnoresTheChainCancel) {
    program.design.CancelMark = design::cancelmark::CancelChain;
    open(10, 7);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(program.design.CancelMark, design::cancelmark::CancelChain);
    EXPECT_EQ(program.design.Degree, 10);
    EXPECT_EQ(program.design.Module, 7);
    // The window was also filled in spite of the mark.
    EXPECT_EQ(shown("xd1"), QStringLiteral("H6"));
}

// These properties hold before the window is shown and without any input, so the test opens
// nothing.
TEST_F(ToleranceWindow, HasItsCaptionSizeAndTabCaptionsWithTheirBlanks) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Расчет червячных фрез "));
    EXPECT_EQ(window.size(), QSize(514, 519));
    // The blanks behind the words are part of the captions. They widen the tabs and so influence
    // how the tabs spread over the rows; trimming them would change the look.
    const QStringList captions = {"1, 2          ",
                                  "3, 4         ",
                                  "5           ",
                                  "6            ",
                                  "7            ",
                                  "8, 9        ",
                                  "10, 11  ",
                                  "12",
                                  "13",
                                  "14",
                                  "15",
                                  "16",
                                  "17"};
    // The loop indexes captions by page number, so it must not start if the counts differ.
    ASSERT_EQ(pages()->count(), captions.size());
    for (int i = 0; i < pages()->count(); ++i) {
        EXPECT_EQ(pages()->tabText(i), captions[i]);
        // The sheets' names count from 1 and the pages from 0; the tests that set a page by index
        // rely on this order.
        EXPECT_EQ(pages()->widget(i)->objectName(), QStringLiteral("Tab%1").arg(i + 1));
    }
    EXPECT_EQ(pages()->geometry(), QRect(44, 51, 428, 267));
    EXPECT_EQ(control<QScrollArea>("ScrollBox1")->geometry(), QRect(34, 325, 450, 149));
}

// Tabs are wrapped into rows, and the row of the current tab is the lowest, next to the page.
// Choosing a tab of another row therefore moves whole rows, not just the highlight.
TEST_F(ToleranceWindow, TabsStandInRowsWithTheCurrentRowNextToThePage) {
    open(9, 5);
    auto* bar = qobject_cast<MultiRowTabBar*>(pages()->tabBar());
    // The cast gives null if the page control uses another tab bar, and the row functions exist on
    // this class.
    ASSERT_NE(bar, nullptr);
    EXPECT_GT(bar->rowCount(), 1);
    for (int i = 0; i < pages()->count(); ++i) {
        const QRect tab = bar->rowTabRect(i);
        EXPECT_LE(tab.right(), bar->width()) << "tab " << i;
        // A tab must be at least as wide as its caption, or the text would be cut off.
        EXPECT_GE(tab.width(), bar->fontMetrics().horizontalAdvance(pages()->tabText(i)));
    }
    const int lastTab = pages()->count() - 1;
    // Tab 0 is current after opening, so its y is that of the row next to the page.
    const int bottom = bar->rowTabRect(0).y();
    // A smaller y is higher up. If the last tab stood in the same row as the first, the click
    // below could not show any exchange of rows.
    ASSERT_LT(bar->rowTabRect(lastTab).y(), bottom);

    // The click goes to the place where the wrapped tab is drawn, so drawing and mouse handling
    // are checked against each other.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->rowTabRect(lastTab).center());
    EXPECT_EQ(frontSheet(), QStringLiteral("Tab13"));
    // The row of the clicked tab has taken the low place, and the row of tab 0 has gone up.
    EXPECT_EQ(bar->rowTabRect(lastTab).y(), bottom);
    EXPECT_LT(bar->rowTabRect(0).y(), bottom);
}

// Describes the pictures of one sheet by their object names. With a single drawing, left names the
// one in the middle.
struct SheetDrawings {
    const char* sheet;
    const char* left;
    const char* right;  // nullptr: a single drawing in the middle
};

void PrintTo(const SheetDrawings& c, std::ostream* out) {
    *out << c.sheet;
}

class EachSheet : public ToleranceFixture, public ::testing::WithParamInterface<SheetDrawings> {
  protected:
    // Joins a picture to the corner where it is expected, so pairs and single drawings go through
    // the same checks.
    struct Placed {
        DrawingPicture* picture;
        QPoint at;
    };
    // Gives the sheet's pictures with their expected places; an entry can be null if the name was
    // not found.
    std::vector<Placed> drawings(QWidget* page) {
        const SheetDrawings& c = GetParam();
        const auto find = [&](const char* name) {
            auto* picture = page->findChild<DrawingPicture*>(QString::fromLatin1(name));
            // An ASSERT would not compile in a function that returns a value, so the failure is
            // only noted here and the test body stops at the null pointer.
            EXPECT_NE(picture, nullptr) << name;
            return picture;
        };
        // All drawings are 200 wide. A single one covers x 100 to 299, a pair 3 to 202 and 214 to
        // 413, which leaves a small gap between the two.
        if (c.right == nullptr) return {{find(c.left), {100, 42}}};
        return {{find(c.left), {3, 42}}, {find(c.right), {214, 42}}};
    }
};

// Each frame shows the tolerance picture of its own name.
TEST_P(EachSheet, ShowsItsDrawingsInTheirFrames) {
    auto* page = pages()->findChild<QWidget*>(QString::fromLatin1(GetParam().sheet));
    ASSERT_NE(page, nullptr);
    const std::vector<Placed> placed = drawings(page);
    for (const Placed& drawing : placed) {
        ASSERT_NE(drawing.picture, nullptr);
        SCOPED_TRACE(drawing.picture->objectName().toStdString());
        EXPECT_EQ(drawing.picture->geometry(), QRect(drawing.at, QSize(200, 117)));
        // The picture's name is tied to the frame's name, so two exchanged drawings fail even
        // though their sizes are equal.
        EXPECT_EQ(drawing.picture->drawing().name,
                  QStringLiteral("tolerance/") + drawing.picture->objectName());
        EXPECT_EQ(drawing.picture->drawing().size, QSize(200, 117));
    }
    // Counts all frames on the page by their name pattern, so an extra drawing that the case does
    // not name is found as well.
    EXPECT_EQ(page->findChildren<DrawingPicture*>(QRegularExpression("^(Ch|Image)\\d+$")).size(),
              placed.size());
}

// Tab8 is the one sheet with a single drawing. Sheet names are unique here and can serve as case
// names.
INSTANTIATE_TEST_SUITE_P(
    Pages, EachSheet,
    ::testing::Values(
        SheetDrawings{"Tab1", "Ch1", "Image2"}, SheetDrawings{"Tab2", "Image1", "Image3"},
        SheetDrawings{"Tab3", "Image4", "Image5"}, SheetDrawings{"Tab4", "Image6", "Image7"},
        SheetDrawings{"Tab5", "Image8", "Image9"}, SheetDrawings{"Tab6", "Image10", "Image11"},
        SheetDrawings{"Tab7", "Image12", "Image13"}, SheetDrawings{"Tab8", "Image14", nullptr},
        SheetDrawings{"Tab9", "Image15", "Image16"}, SheetDrawings{"Tab10", "Image17", "Image18"},
        SheetDrawings{"Tab11", "Image19", "Image20"}, SheetDrawings{"Tab12", "Image21", "Image22"},
        SheetDrawings{"Tab13", "Image23", "Image24"}),
    [](const ::testing::TestParamInfo<SheetDrawings>& info) { return info.param.sheet; });

// Each value label and each part of its formula lies in the band under the drawings.
TEST_F(ToleranceWindow, FormulasStandInTheirBandInsideTheSheet) {
    // This design has both raised underscores and numbers of three digits, so the labels are
    // checked at their highest place and with long texts.
    open(11, 20);
    for (int i = 0; i < pages()->count(); ++i) {
        QWidget* page = pages()->widget(i);
        for (QLabel* part : page->findChildren<QLabel*>()) {
            const QString name = part->objectName();
            // The page may hold other labels, so the parts of a formula are picked by the start of
            // their names. "L" covers the value labels L11 and LDP2 to LDP17.
            if (!name.startsWith("Symbol") && !name.startsWith("Subscript") &&
                !name.startsWith("Equals") && !name.startsWith("Sign") && !name.startsWith("L")) {
                continue;
            }
            SCOPED_TRACE(name.toStdString());
            // 158 is the y of a raised label, so the band begins exactly there, while the drawings
            // end above it at 42 + 117 = 159 exclusive of the overlap with empty margin.
            EXPECT_GE(part->y(), 158);
            // QRect::bottom() is y + height - 1, the last row of pixels the label covers, so 214
            // itself still belongs to the band.
            EXPECT_LE(part->geometry().bottom(), 214);
            EXPECT_GE(part->x(), 0);
            EXPECT_LE(part->geometry().right(), 417);
        }
    }
    EXPECT_EQ(shown("Subscript5"), QStringLiteral("γ"));
    // The signs are labels of their own, which is why the value labels beside them hold bare
    // numbers.
    EXPECT_EQ(shown("Sign8"), QStringLiteral("±"));
    EXPECT_EQ(shown("Sign10"), QStringLiteral("-"));
}

// The rows are 17 apart, and parameter 12 takes two of them, so all later rows are one step lower.
TEST_F(ToleranceWindow, ListRowsStandAtTheirPlaces) {
    open(8, 5);
    // Sorted by parameter and not by label number: Label94 belongs to parameter 14 and Label93 to
    // 15.
    const std::array<const char*, 17> captions = {
        "Label36", "Label74", "Label78", "Label75", "Label97", "Label98",
        "Label82", "Label87", "Label88", "Label89", "Label90", "Label91",
        "Label92", "Label94", "Label93", "Label95", "Label96"};
    for (int parameter = 1; parameter <= 17; ++parameter) {
        SCOPED_TRACE(parameter);
        // Parameter 12 stands at 6 + 17 * 11 = 193 and its second line at 210. Parameter 13 skips
        // that line and stands at 6 + 17 * 13 = 227.
        const int y = 6 + 17 * (parameter <= 12 ? parameter - 1 : parameter);
        const QRect caption = label(QString::fromLatin1(captions[parameter - 1]))->geometry();
        EXPECT_EQ(caption.topLeft(), QPoint(8, y));
        EXPECT_EQ(caption.width(), 369);
        // The value of parameter 12 stands beside the second line of its caption, at 210 and not
        // at 193.
        EXPECT_EQ(label(listLabelName(parameter))->pos(), QPoint(380, parameter == 12 ? 210 : y));
    }
    // The second line is indented by 24 and narrower by as much, so both lines end at x 377, just
    // before the values at 380.
    EXPECT_EQ(label("Label99")->geometry().topLeft(), QPoint(32, 210));
    EXPECT_EQ(label("Label99")->width(), 345);
    EXPECT_EQ(shown("Label99"), QStringLiteral("на длине  любых трех шагов :"));
    EXPECT_EQ(shown("Label88"), QStringLiteral("9. Профиль зуба  :"));
}

// The page control takes the focus through its tab bar; hidden parts take none.
TEST_F(ToleranceWindow, TabOrderIsPagesButtonsList) {
    // The window has to be shown first, because hidden widgets are left out of the order.
    open(9, 5);
    const std::vector<std::string> expected = {"PaC1", "Button1", "Button2", "ScrollBox1"};
    std::vector<std::string> order;
    QWidget* first = pages()->tabBar();
    QWidget* widget = first;
    // The focus chain is a ring, so the walk ends when it is back at the start. The test stands at
    // the end because the first widget equals the start and has to be looked at too.
    do {
        // A widget counts if the Tab key can reach it, it is visible, and it does not pass its
        // focus on to another one through a proxy.
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() &&
            widget->focusProxy() == nullptr) {
            // The tab bar takes the focus for the whole page control, so it is entered under the
            // control's name.
            order.push_back(widget == first ? "PaC1" : widget->objectName().toStdString());
        }
        widget = widget->nextInFocusChain();
    } while (widget != first);
    EXPECT_EQ(order, expected);
}

}  // namespace

namespace {

// A subscript label of a formula alone on white, as the window paints it.
QImage subscriptLetter(QLabel* label) {
    // Both pictures are brought to the same pixel format without transparency, so that the
    // comparison works on like data.
    return label->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Parameter 5's γ and parameter 2's y stand in the same place of their formulas; the γ must
// not read as the y. In the same sans face their shapes differ by a twentieth.
TEST_F(ToleranceWindow, TheGammaOfParameter5IsNoY) {
    // Any design would do, as long as the window is shown and laid out before its labels are
    // grabbed.
    open(8, 5);
    const double difference =
        shapeDifference(subscriptLetter(label(QStringLiteral("Subscript5"))),
                        subscriptLetter(label(QStringLiteral("Subscript2"))));
    // The limit is twice the twentieth by which the two letters differ in the same face, so a γ
    // set in that face again would fail.
    EXPECT_GT(difference, 0.1);
}

}  // namespace
