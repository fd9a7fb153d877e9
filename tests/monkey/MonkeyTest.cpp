// A seeded monkey: random events of a user over all the program's windows, with the
// program's rules checked after each. A failure names its seed and event:
//     MONKEY_SEED=<seed> MONKEY_EVENTS=<event> MONKEY_TRACE=1 ./test_monkey
// replays the run up to it, each event written to stderr. Should the process die, the
// event it died in is written to stderr; in a sanitizer build, UBSAN_OPTIONS and
// ASAN_OPTIONS with abort_on_error=1 let it write the event after the report.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <iostream>
#include <memory>
#include <set>

#include "CrashNote.h"
#include "Monkey.h"
#include "ProgramChecks.h"
#include "Session.h"
#include "WindowSystem.h"
#include "support/MessageBoxRecorder.h"

namespace {

constexpr std::uint32_t DefaultSeed = 20000;
constexpr std::uint32_t DefaultEvents = 10000;

std::uint32_t environmentNumber(const char* name, std::uint32_t fallback) {
    bool ok = false;
    const std::uint32_t value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

std::string lines(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& fault : faults) text += "\n  " + fault;
    return text;
}

// What the run reached, to tell a monkey that went deep from one that stayed at the door.
struct Reach {
    std::set<std::string> activeWindows;
    int starts = 1;
    int accepted = 0;
    int documents = 0;
    int cancelMarks = 0;
    // A result window recomputed from inputs still being typed (B2 disabled).
    int unconfirmedResults = 0;

    void note(Session& session) {
        const ProgramWindow* active = session.program.windows.active();
        if (active != nullptr) activeWindows.insert(active->metaObject()->className());
        if (session.program.design.CancelMark == design::cancelmark::CancelChain) ++cancelMarks;
        const ProgramWindows& w = session.windows;
        const bool result = active == &w.form3 || active == &w.form4 || active == &w.form5 ||
                            active == &w.form7 || active == &w.form8;
        if (result && !w.form1.findChild<QPushButton*>("B2")->isEnabled()) ++unconfirmedResults;
    }
    void endOf(Session& session) { documents += session.canvas().ended; }
};

TEST(Monkey, RandomEventsKeepTheProgramsRules) {
    const std::uint32_t seed = environmentNumber("MONKEY_SEED", DefaultSeed);
    const std::uint32_t events = environmentNumber("MONKEY_EVENTS", DefaultEvents);
    const bool trace = qEnvironmentVariableIsSet("MONKEY_TRACE");
    installCrashNote();
    MessageBoxRecorder boxes;
    Monkey monkey(seed);
    Reach reach;
    std::unique_ptr<Session> session;
    const auto start = [&] {
        session = std::make_unique<Session>();
        QObject::connect(&session->windows.form2, &TForm2::inputConfirmed,
                         [&] { ++reach.accepted; });
        settle(session->program);
    };
    start();

    for (std::uint32_t event = 1; event <= events; ++event) {
        const Action action = monkey.next(*session);
        const std::string where = "seed " + std::to_string(seed) + ", event " +
                                  std::to_string(event) + ": " + action.what;
        setCrashNote(where);
        if (trace) std::cerr << where << '\n';
        for (const std::function<void()>& step : action.steps) {
            step();
            settle(session->program);
            std::vector<std::string> faults = monkey.takeFaults();
            const bool ended = session->ended;
            if (ended) {
                // The main window closed: the program ends, and the user starts it again.
                reach.endOf(*session);
                start();
                ++reach.starts;
            }
            const std::vector<std::string> found = checkProgram(*session);
            faults.insert(faults.end(), found.begin(), found.end());
            ASSERT_TRUE(faults.empty()) << where << lines(faults);
            reach.note(*session);
            session->canvas().log.clear();
            if (ended) break;
        }
    }
    reach.endOf(*session);

    std::cout << "monkey seed " << seed << ", " << events << " events: " << reach.starts
              << " starts, " << reach.accepted << " inputs accepted, " << reach.documents
              << " sheets printed, " << boxes.warnings().size() << " warnings, "
              << boxes.errors().size() << " errors, cancel mark set after " << reach.cancelMarks
              << " steps, a result window active on unconfirmed input after "
              << reach.unconfirmedResults << " steps; windows active:";
    for (const std::string& window : reach.activeWindows) std::cout << ' ' << window;
    std::cout << '\n';
    QStringList errors = boxes.errors();
    errors.removeDuplicates();
    for (const QString& error : errors) std::cout << "  error box: " << error.toStdString() << '\n';
    // The default run reaches every window: a monkey that stays at the door proves little.
    if (seed == DefaultSeed && events == DefaultEvents) {
        EXPECT_EQ(reach.activeWindows.size(), 7u);
    }
}

// The checks themselves see the faults they are there for. Like the monkey, the
// tests check after every event: the checks remember what the windows showed.
std::string clickAndCheck(Session& session, ProgramWindow& window, const char* name) {
    QTest::mouseClick(window.findChild<QPushButton*>(name), Qt::LeftButton);
    settle(session.program);
    return lines(checkProgram(session));
}

// The default input accepted, the design started and the main dimensions shown over
// the type window, every step checked.
std::unique_ptr<Session> mainDimensionsShown() {
    auto session = std::make_unique<Session>();
    settle(session->program);
    ProgramWindows& w = session->windows;
    std::string faults = lines(checkProgram(*session));
    faults += clickAndCheck(*session, w.form1, "B1");
    faults += clickAndCheck(*session, w.form2, "Button2");
    faults += clickAndCheck(*session, w.form1, "B2");
    faults += clickAndCheck(*session, w.form3, "Button1");
    EXPECT_EQ(faults, "");
    return session;
}

TEST(MonkeyChecks, PassASoundProgram) {
    MessageBoxRecorder boxes;
    const std::unique_ptr<Session> session = mainDimensionsShown();
    EXPECT_EQ(session->program.windows.active(), &session->windows.form4);
}

struct Damage {
    const char* name;
    void (*damage)(Session& session);
    const char* fault;
};

TEST(MonkeyChecks, SeeEachKindOfDamage) {
    const Damage damages[] = {
        {"a cancel mark other than 0 and 125", [](Session& s) { s.program.design.CancelMark = 1; },
         "CancelMark is 1"},
        {"inputs changed while B2 is enabled", [](Session& s) { s.program.design.Zk = 99; },
         "B2 enabled, but the inputs are 7 / 1 / 99"},
        {"a stale active window",
         [](Session& s) { s.windows.form4.findChild<QLabel*>("LZ0")->setText("0"); },
         "active TForm4 is not fresh: shows LZ0=0"},
        {"a window changed behind the active one",
         [](Session& s) { s.windows.form3.findChild<QLabel*>("LKl")->setText("??"); },
         "TForm3 changed behind the active window: shows LKl=??"},
        {"a sheet begun and never ended", [](Session& s) { s.canvas().beginDoc(); },
         "1 documents begun, 0 ended"},
    };
    MessageBoxRecorder boxes;
    for (const Damage& damage : damages) {
        const std::unique_ptr<Session> session = mainDimensionsShown();
        damage.damage(*session);
        const std::string faults = lines(checkProgram(*session));
        EXPECT_NE(faults.find(damage.fault), std::string::npos) << damage.name << ":" << faults;
    }
}

}  // namespace
