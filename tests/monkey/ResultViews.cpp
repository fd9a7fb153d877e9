/*
 * Pairs each of five windows with two functions: one reads the texts off its widgets, the other
 * works out the same texts from the program's records. Both build their lists over the same names
 * in the same order, so comparing two lists entry by entry finds every difference. The
 * calculations write into local copies, so asking for fresh texts does not disturb the run being
 * tested. A new label needs its name in the list and its value at the same position in the fresh
 * function.
 */
#include "ResultViews.h"

#include <QAbstractButton>
#include <QLabel>

#include "app/ProgramWindows.h"
#include "design/ToleranceParameters.h"
#include "numbertext/NumberWriting.h"
#include "sheets/ParameterValues.h"
#include "window/Controls.h"
#include "window/Program.h"

namespace {

// Pairs by position, {"LL"} with {"80"} giving "LL=80". There must be at least as many texts as
// names; texts beyond the last name are dropped without notice.
QStringList named(const QStringList& names, const QStringList& texts) {
    QStringList entries;
    for (qsizetype i = 0; i < names.size(); ++i) entries.append(names[i] + u'=' + texts[i]);
    return entries;
}

// A label that is not found yields a marker text, so a renamed label turns up as a difference in
// the report instead of a null access.
QString labelText(const ProgramWindow& window, const QString& name) {
    const auto* label = window.findChild<QLabel*>(name);
    return label != nullptr ? label->text() : QStringLiteral("<no label>");
}

QStringList labelTexts(const ProgramWindow& window, const QStringList& names) {
    QStringList texts;
    for (const QString& name : names) texts.append(labelText(window, name));
    return named(names, texts);
}

// Cuts the decimals and does not round: 2.999 with two places gives "2,99".
QString sheet(double value, int places) {
    return qt(numtext::SheetNumberFormat(value, places));
}
QString general(double value) {
    return qt(numtext::GeneralFormat(value));
}
// The screen form, with blanks where paper has the degree sign: 2 and 5 give "2   05'".
QString angle(double degrees, double minutes) {
    return qt(numtext::ScreenAngleText(degrees, minutes));
}

// The type window: the class, the input data and which type buttons are enabled.
const QStringList TypeLabels = {"LKl", "id1", "id2", "id3", "id4", "id5"};
const QStringList TypeButtons = {"RB1", "RB2", "RB3"};

QStringList enabledStates(const ProgramWindow& window) {
    QStringList states;
    for (const QString& name : TypeButtons) {
        // Looked up by the common base class, so any kind of button with that name is found.
        const auto* button = window.findChild<QAbstractButton*>(name);
        states.append(button == nullptr ? QStringLiteral("<no button>")
                                        : QString::number(button->isEnabled()));
    }
    return named(TypeButtons, states);
}

QStringList shownType(const ProgramWindow& window) {
    return labelTexts(window, TypeLabels) + enabledStates(window);
}

QStringList freshType(const Program& program) {
    const design::HobDesign& d = program.design;
    const design::TypeOffer offer = design::TypeSelection(d.TypeChoice, d.HobType);
    QStringList states;
    // Type n lands under "RBn" by position alone. An offer that admits only type 2 gives RB1=0,
    // RB2=1, RB3=0, the same digits enabledStates() writes for a bool.
    for (int type = 1; type <= 3; ++type) states.append(QString::number(offer.admits(type)));
    return named(TypeLabels,
                 {qt(d.HobClass), QString::number(d.Degree), general(d.Module),
                  QString::number(d.Zk), qt(d.WheelMaterial), general(d.HeightFactor)}) +
           named(TypeButtons, states);
}

const QStringList MainLabels = {"LZ0", "LDA0", "LK", "LDM0", "LGM0", "LPZ",
                                "LLR", "LBur", "LL", "LD0",  "LDB",  "LHk"};

QStringList shownMain(const ProgramWindow& window) {
    return labelTexts(window, MainLabels);
}

QStringList freshMain(const Program& program) {
    // The calculation writes its results into the record it is given, hence the copy. A
    // std::domain_error it throws passes through to the caller, which takes it as a failed
    // calculation.
    design::HobDesign d = program.design;
    design::CalculateMainDimensions(d);
    // The order follows MainLabels, not the fields' names: D1, for instance, belongs to LDB.
    return named(MainLabels, {QString::number(d.Z0), sheet(d.Da0, 2), general(d.K), sheet(d.Dm0, 2),
                              angle(d.GammaM0Deg, d.GammaM0Min), general(d.Pz0),
                              QString::number(d.Lr), QString::number(d.Lb), QString::number(d.L),
                              QString::number(d.D0), QString::number(d.D1), sheet(d.Hk, 2)});
}

const QStringList ProfileLabels = {"LPn0", "LSn0", "Lha0", "Lh0", "Lra0",
                                   "Lrf0", "LPx0", "LUr",  "LUl"};

QStringList shownProfile(const ProgramWindow& window) {
    return labelTexts(window, ProfileLabels);
}

QStringList freshProfile(const Program& program) {
    // Starts from the record as it stands and does not run the main dimensions first, so anything
    // the profile takes from them must already be in the record.
    design::HobDesign d = program.design;
    design::CalculateToothProfile(d);
    // Pn0 and Px0 are cut to three places and the other lengths to two, so 3.14159 would read
    // "3,141" in the former and "3,14" in the latter.
    return named(ProfileLabels,
                 {sheet(d.Pn0, 3), sheet(d.Sn0, 2), sheet(d.Ha0, 2), sheet(d.H0, 2),
                  sheet(d.Ra0, 2), sheet(d.Rf0, 2), sheet(d.Px0, 3),
                  angle(d.AlphaR0Deg, d.AlphaR0Min), angle(d.AlphaL0Deg, d.AlphaL0Min)});
}

const QStringList RoughnessLabels = {"RR1",  "RR3",  "RR4",  "RR33", "RR44", "LRa1",
                                     "LRa2", "LRa3", "LRa4", "LRa5", "LRa6"};

QStringList shownRoughness(const ProgramWindow& window) {
    return labelTexts(window, RoughnessLabels);
}

QStringList freshRoughness(const Program& program) {
    // Both selections fill the same copy. A field that neither of them sets keeps the program's
    // present value and so compares as unchanged.
    design::RoughnessAndCutting r = program.roughness;
    design::SelectCuttingData(program.design, r);
    design::SelectRoughness(program.design, r);
    // RR1 repeats the wheel material from the design record; the other ten texts come from the
    // copy.
    return named(RoughnessLabels,
                 {qt(program.design.WheelMaterial), qt(r.FeedRa125), qt(r.SpeedRa125),
                  qt(r.FeedRa63), qt(r.SpeedRa63), qt(r.RaBore), qt(r.RzFace), qt(r.RzFlank),
                  qt(r.RzTip), qt(r.RzCollar), qt(r.RaCollarEnd)});
}

// The tab sheets' value labels and the list's, every parameter in its order.
QStringList toleranceLabels() {
    // Two full rounds over the table, not pairs: parameters a and b numbered 1 and 2 give a, b,
    // xd1, xd2. freshTolerances() appends its texts in the same two rounds.
    QStringList names;
    for (const design::ToleranceParameter& parameter : design::ToleranceParameters) {
        names.append(QString::fromLatin1(parameter.valueName));
    }
    for (const design::ToleranceParameter& parameter : design::ToleranceParameters) {
        names.append(QStringLiteral("xd%1").arg(parameter.number));
    }
    return names;
}

QStringList shownTolerances(const ProgramWindow& window) {
    return labelTexts(window, toleranceLabels());
}

QStringList freshTolerances(const Program& program) {
    // Selecting on a copy keeps the check from changing the state the program's own next selection
    // starts from.
    design::ToleranceState state = program.tolerances;
    const auto values = parameterValues(
        design::SelectTolerances(state, program.design.Degree, program.design.Module));
    QStringList texts;
    // Needs one value per parameter, in the table's order; a value too few would shift every list
    // text under the wrong name.
    for (const ParameterValue& value : values) texts.append(value.sheet);
    for (const ParameterValue& value : values) texts.append(value.list);
    return named(toleranceLabels(), texts);
}

}  // namespace

// The entries point into `windows`, so they must not outlive it.
std::vector<ResultView> resultViewsOf(ProgramWindows& windows) {
    return {
        {&windows.form3, shownType, freshType},
        {&windows.form4, shownMain, freshMain},
        {&windows.form5, shownProfile, freshProfile},
        {&windows.form7, shownRoughness, freshRoughness},
        {&windows.form8, shownTolerances, freshTolerances},
    };
}
