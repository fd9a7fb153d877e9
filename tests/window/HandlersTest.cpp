/*
 * Checks how errors thrown in a handler end up in an error box while the caller carries on.
 * runHandler() runs a function once, connectHandler() ties one to a signal, and reportOutcome()
 * turns a design outcome into a result, a warning or an exception that runHandler() catches.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include "window/Handlers.h"
#include "support/MessageBoxRecorder.h"

namespace {

class Handlers : public ::testing::Test {
  protected:
    // Present for the whole test, so boxes are recorded and no modal box waits for an answer.
    MessageBoxRecorder boxes;
    QStringList steps;
};

TEST_F(Handlers, AnErrorStopsTheHandlerKeepsWhatItDidAndReachesTheErrorBox) {
    runHandler([&] {
        steps.append("before");
        throw std::runtime_error("'abc' is not a valid floating point value");
        steps.append("after");
    });
    EXPECT_EQ(steps, QStringList({"before"}));
    EXPECT_EQ(boxes.errors(), QStringList({"'abc' is not a valid floating point value."}));
}

TEST_F(Handlers, AHandlerThatSucceedsShowsNoBox) {
    runHandler([&] { steps.append("done"); });
    EXPECT_EQ(steps, QStringList({"done"}));
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(Handlers, AConnectedHandlerFailsEachTimeAndTheProgramGoesOn) {
    QPushButton button;
    connectHandler(&button, &QPushButton::clicked, &button, [&] {
        steps.append("clicked");
        // The first click has just made the list one long and throws; the second finds two entries
        // and passes, so two steps stand against one error.
        if (steps.size() == 1) throw std::runtime_error("Сбой печати");
    });
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(steps, QStringList({"clicked", "clicked"}));
    EXPECT_EQ(boxes.errors(), QStringList({"Сбой печати."}));
}

// An outcome with the return value and the box texts expected from it.
struct Report {
    const char* name;
    design::Outcome outcome;
    bool accepted;
    QStringList warnings;
    QStringList errors;
};

TEST_F(Handlers, ReportOutcomeWarnsRejectsOrRaisesAConversionError) {
    const Report reports[] = {
        {"accepted", {}, true, {}, {}},
        {"warning",
         design::WarningOf(design::Outcome::BadModule, "30"),
         false,
         {"Неверный модуль 30"},
         {}},
        {"conversion error",
         design::ConversionErrorOf(design::Outcome::NotAWhole, "x"),
         false,
         {},
         {"'x' is not a valid integer value."}},
    };
    for (const Report& report : reports) {
        // The recorder serves all rows, so the texts of the row before must go first.
        boxes.clear();
        // Stays false if reportOutcome() throws, because the assignment is then never reached.
        // Only finished tells the two refusals apart: true after the warning, false after the
        // conversion error.
        bool accepted = false;
        bool finished = false;
        runHandler([&] {
            accepted = reportOutcome(report.outcome);
            finished = true;
        });
        EXPECT_EQ(accepted, report.accepted) << report.name;
        // A conversion error stops the handler inside reportOutcome.
        EXPECT_EQ(finished, report.outcome.kind != design::Outcome::ConversionError) << report.name;
        EXPECT_EQ(boxes.warnings(), report.warnings) << report.name;
        EXPECT_EQ(boxes.errors(), report.errors) << report.name;
    }
}

}  // namespace
