#pragma once

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <stdexcept>

#include "support/QStringPrinting.h"
#include "window/ActivationStack.h"
#include "window/ProgramWindow.h"

// A window that writes its name into the journal each time its activation work runs,
// "(hidden)" added when it ran on a window that has closed itself. With the cancel
// mark set it closes itself first thing, as the design step windows do; the menu has no
// mark to test.
class StepWindow : public ProgramWindow {
  public:
    StepWindow(ActivationStack& stack, const QString& name, QStringList& journal,
               const bool* cancelMark = nullptr)
        : ProgramWindow(stack, name, QSize(300, 200)),
          name_(name),
          journal_(journal),
          cancelMark_(cancelMark) {
        setObjectName(name);
    }

    bool failsOnActivation = false;

  protected:
    void formActivate() override {
        if (cancelMark_ != nullptr && *cancelMark_) closeWindow();
        journal_.append(isVisible() ? name_ : name_ + " (hidden)");
        if (failsOnActivation) throw std::runtime_error("Сбой активации");
    }

  private:
    QString name_;
    QStringList& journal_;
    const bool* cancelMark_;
};

// The main menu and the three design steps over one activation order.
class StepWindowsTest : public ::testing::Test {
  protected:
    ~StepWindowsTest() override { QApplication::processEvents(); }

    // Shows the windows one over the other, at the pace of a user: the window system
    // catches up with each before the next.
    void showInTurn(std::initializer_list<StepWindow*> windows) {
        for (StepWindow* window : windows) {
            window->showWindow();
            settle();
        }
        journal.clear();
    }
    // Waits until the window system has made the program's active window its own.
    void settle() {
        ProgramWindow* wanted = stack.active();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == wanted; }));
    }

    ActivationStack stack;
    QStringList journal;
    bool cancelMark = false;
    StepWindow menu{stack, "menu", journal};
    StepWindow form3{stack, "form3", journal, &cancelMark};
    StepWindow form4{stack, "form4", journal, &cancelMark};
    StepWindow form5{stack, "form5", journal, &cancelMark};
};
