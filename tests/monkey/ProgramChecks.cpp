/*
 * Inspects the program once and returns each broken rule as a line of text; an empty vector means
 * none was found. The checks share one collector and none stops the others, so a single call can
 * report several faults. They compare the windows and the record with what the session remembers:
 * the inputs accepted last, whether a type was stored since, and the texts each result window last
 * showed. The result view check also updates those texts, so its verdict depends on earlier calls
 * as well as on the present state.
 */
#include "ProgramChecks.h"

#include <QApplication>
#include <QPushButton>
#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>

#include "ResultViews.h"
#include "Session.h"
#include "window/Controls.h"

namespace {

class Faults {
  public:
    // The fold writes the parts in order with nothing between them, so callers bring their own
    // blanks. Doubles print with the stream's default six significant digits: two values that
    // differ only further down look alike in a message.
    template <typename... Parts>
    void add(const Parts&... parts) {
        std::ostringstream line;
        (line << ... << parts);
        lines.push_back(line.str());
    }
    std::vector<std::string> lines;
};

// Accepts null because there may be no active window to name.
std::string nameOf(const QWidget* window) {
    return window == nullptr ? "no window" : window->metaObject()->className();
}

std::string joined(const QStringList& entries) {
    return utf8(entries.join(QStringLiteral(", ")));
}

// The entries of `shown` that differ from `expected`.
std::string difference(const QStringList& shown, const QStringList& expected) {
    QStringList lines;
    // Runs to the longer list. value(i) past the end of the shorter one gives an empty string, so
    // a missing entry "b=2" reads "shows , wants b=2" instead of being an access out of range.
    for (qsizetype i = 0; i < std::max(shown.size(), expected.size()); ++i) {
        const QString has = shown.value(i), wants = expected.value(i);
        // The two-argument arg() fills both places in one pass, so a "%2" inside a shown text
        // stays as it is.
        if (has != wants) lines.append(QStringLiteral("shows %1, wants %2").arg(has, wants));
    }
    return joined(lines);
}

// The window must have a push button of that object name, since the pointer found is used
// directly.
bool enabled(ProgramWindow& window, const char* button) {
    return window.findChild<QPushButton*>(button)->isEnabled();
}

template <typename Value>
void checkIn(Faults& faults, const char* field, const Value& value,
             const std::set<Value>& allowed) {
    if (!allowed.contains(value)) faults.add(field, " is ", value);
}

// Fields that only the program's own writers set, each to one of a few values.
void checkRecordFields(Faults& faults, const design::HobDesign& d) {
    // Zero, or the empty class, is in each of these lists, so a record whose fields are still
    // unset passes.
    checkIn(faults, "CancelMark", d.CancelMark, {0, design::cancelmark::CancelChain});
    checkIn(faults, "HobType", d.HobType, {0, 1, 2, 3});
    checkIn(faults, "Hand", d.Hand, {0, -1, 1});
    checkIn(faults, "ReliefAngle", d.ReliefAngle, {0, 9, 10, 11, 12});
    checkIn(faults, "GrindCode", d.GrindCode, {0, 10, 15});
    checkIn(faults, "TypeChoice", d.TypeChoice, {0, 2, 3, 4, 5});
    checkIn(faults, "Degree", d.Degree, {0, 7, 8, 9, 10, 11});
    // Doubles are matched exactly: the field must hold the very value of the literal 0.8, not one
    // calculated close to it.
    checkIn(faults, "HeightFactor", d.HeightFactor, {0.0, 0.8, 1.0});
    // One-letter classes carry a leading blank: " A" passes, "A" is a fault.
    checkIn<std::string>(faults, "HobClass", d.HobClass, {"", "AA", " A", " B", " C", " D"});
}

// B2 and B3 must be enabled together. While B2 is enabled, the input window must be closed and the
// record must still hold the five inputs OK accepted; while it is disabled, the record may differ
// from them.
void checkMainMenu(Faults& faults, Session& session) {
    TForm1& menu = session.windows.form1;
    const bool steps = enabled(menu, "B2");
    if (steps != enabled(menu, "B3")) faults.add("B2 and B3 differ in being enabled");
    if (!steps) return;
    if (session.windows.form2.isVisible()) faults.add("B2 enabled while the input window is open");
    // Tested first because the next branch dereferences the optional.
    if (!session.confirmed) {
        faults.add("B2 enabled with no input accepted");
    } else if (inputsOf(session.program.design) != *session.confirmed) {
        const ConfirmedInputs now = inputsOf(session.program.design);
        faults.add("B2 enabled, but the inputs are ", now.Degree, " / ", now.Module, " / ", now.Zk,
                   " / ", now.WheelMaterial, " / ", now.HeightFactor, " where OK accepted ",
                   session.confirmed->Degree, " / ", session.confirmed->Module, " / ",
                   session.confirmed->Zk, " / ", session.confirmed->WheelMaterial, " / ",
                   session.confirmed->HeightFactor);
    }
}

void checkConfirmed(Faults& faults, const Session& session) {
    if (!session.confirmed) return;
    const ConfirmedInputs& in = *session.confirmed;
    // Both bounds are included: a module of 1 or 25 passes, 25.5 does not.
    if (in.Module < 1 || in.Module > 25) faults.add("OK accepted the module ", in.Module);
    if (in.Zk < 17 || in.Zk > 150) faults.add("OK accepted the number of teeth ", in.Zk);
    // Each accepted OK clears typeStored and the type window's signal sets it again. Between the
    // two, the type must be 0, so one left from an earlier round shows up here.
    if (!session.typeStored && session.program.design.HobType != 0)
        faults.add("HobType is ", session.program.design.HobType,
                   " after an accepted OK before any type was stored");
}

// The window system's active window is the program's; the step windows never stay
// active with the cancel mark set.
void checkActivation(Faults& faults, Session& session) {
    ProgramWindow* active = session.program.windows.active();
    if (QApplication::activeModalWidget() != nullptr)
        faults.add("a modal window is left open: ", nameOf(QApplication::activeModalWidget()));
    if (active != nullptr && !active->isVisible()) faults.add(nameOf(active), " active but hidden");
    // Two nulls count as agreement here; whether having no active window is right is decided
    // below. Events still waiting in the queue can show up as a mismatch, so they have to be
    // processed before this check.
    if (QApplication::activeWindow() != active)
        faults.add("the window system has ", nameOf(QApplication::activeWindow()),
                   " active, the program ", nameOf(active));
    const auto shown = session.reachable();
    if (active == nullptr &&
        std::any_of(shown.begin(), shown.end(), [](ProgramWindow* w) { return w->isVisible(); }))
        faults.add("no active window while windows are shown");
    // reachable() leaves this window out, so it needs a test of its own.
    if (session.windows.form6.isVisible()) faults.add("the About box stayed open");
    const ProgramWindows& w = session.windows;
    const bool step = active == &w.form3 || active == &w.form4 || active == &w.form5;
    if (step && session.program.design.CancelMark == design::cancelmark::CancelChain)
        faults.add(nameOf(active), " stays active with the cancel mark set");
    if (!session.windows.form1.isVisible()) faults.add("the main menu is hidden");
}

void checkPrinter(Faults& faults, Session& session) {
    // Equal counts mean no document is left open; nothing printed, 0 and 0, passes too.
    const print::RecordingCanvas& canvas = session.canvas();
    if (canvas.begun != canvas.ended)
        faults.add(canvas.begun, " documents begun, ", canvas.ended, " ended");
}

// The active window shows a fresh calculation. Where the calculation fails on the record
// (input the checks refused), the activation stopped at the error box and the window
// still shows what it showed before.
void checkActiveView(Faults& faults, Session& session, const ResultView& view,
                     const QStringList& shown) {
    QStringList fresh;
    try {
        fresh = view.fresh(session.program);
    } catch (const std::domain_error&) {
        // Without an earlier entry there is nothing to compare with, and the failed calculation
        // passes unreported.
        const auto seen = session.lastSeen.find(view.window);
        if (seen != session.lastSeen.end() && shown != seen->second)
            faults.add(nameOf(view.window),
                       " changed by a failed calculation: ", difference(shown, seen->second));
        return;
    }
    if (shown != fresh)
        faults.add("active ", nameOf(view.window), " is not fresh: ", difference(shown, fresh));
}

// A window behind the active one still shows what it showed when it was last active,
// since only its activation changes it.
void checkResultViews(Faults& faults, Session& session) {
    const ProgramWindow* active = session.program.windows.active();
    for (const ResultView& view : resultViewsOf(session.windows)) {
        // A hidden window keeps its lastSeen entry, and is compared with it if it is later found
        // visible behind another.
        if (!view.window->isVisible()) continue;
        const QStringList shown = view.shown(*view.window);
        if (view.window == active) {
            checkActiveView(faults, session, view, shown);
            // Stored after the check, which needs the previous entry: the other way round, a
            // window changed by a failed calculation would be compared with itself and pass. It is
            // stored after a fault as well, so later checks start from what is really shown.
            session.lastSeen[active] = shown;
            continue;
        }
        const auto seen = session.lastSeen.find(view.window);
        if (seen == session.lastSeen.end()) {
            faults.add(nameOf(view.window), " shown behind without ever being seen active");
        } else if (shown != seen->second) {
            faults.add(nameOf(view.window),
                       " changed behind the active window: ", difference(shown, seen->second));
        }
    }
}

}  // namespace

// The order of the calls only sets the order of the lines, as no check reads what another writes.
// Call it after every event: if a window's activation goes unchecked, its lastSeen entry stays old
// and the window is later reported as changed.
std::vector<std::string> checkProgram(Session& session) {
    Faults faults;
    checkActivation(faults, session);
    checkRecordFields(faults, session.program.design);
    checkMainMenu(faults, session);
    checkConfirmed(faults, session);
    checkPrinter(faults, session);
    checkResultViews(faults, session);
    return faults.lines;
}
