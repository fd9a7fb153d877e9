/*
 * Turns numbers from the seeded generator into user events against the windows shown at that
 * moment. `next` draws the kind of event; the method for that kind gathers weighted targets, draws
 * one with `pick` and returns its description with closures for the caller to run. Choosing clicks
 * and types nothing, so the closures keep copies of what they need later. Trouble met while they
 * run collects in `faults_` until `takeFaults` empties it. A seed replays a run only while the
 * order of draws stays the same: adding or dropping one changes the events after it.
 */
#include "Monkey.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>

#include "support/ModalAnswer.h"
#include "Session.h"
#include "WindowSystem.h"
#include "ui/Unit8/PageControl.h"
#include "ui/Unit8/ParameterList.h"
#include "window/Controls.h"

namespace {

// Weights of the choices. Ending the program is rare, so that the monkey gets deep into
// the design between two starts; a tab or a list caption is one of many alike.
constexpr int Usual = 20;
// Ten enabled tabs at this weight together come up as often as one button at `Usual`.
constexpr int OneOfMany = 2;
constexpr int Rare = 1;

std::string nameOf(const QWidget& widget) {
    return widget.metaObject()->className();
}

// The window's class goes in front because object names such as Button1 recur in several windows.
std::string controlName(const QWidget& control) {
    return nameOf(*control.window()) + "." + utf8(control.objectName());
}

// Qt counts a widget as visible only when its ancestors are shown too, but one merely scrolled out
// of view still passes.
bool usable(const QWidget& widget) {
    return widget.isVisible() && widget.isEnabled();
}

struct Key {
    Qt::Key code;
    const char* text;
    const char* what;
    int weight;
};

// The weights add up to 56, with 30 on the digits, so a little over half of the keys type a digit.
// The Cyrillic letters have no key code here and reach the field through their text alone.
const Key Keys[] = {
    {Qt::Key_0, "0", "0", 3},           {Qt::Key_1, "1", "1", 3},
    {Qt::Key_2, "2", "2", 3},           {Qt::Key_3, "3", "3", 3},
    {Qt::Key_4, "4", "4", 3},           {Qt::Key_5, "5", "5", 3},
    {Qt::Key_6, "6", "6", 3},           {Qt::Key_7, "7", "7", 3},
    {Qt::Key_8, "8", "8", 3},           {Qt::Key_9, "9", "9", 3},
    {Qt::Key_Period, ".", ".", 4},      {Qt::Key_Comma, ",", ",", 2},
    {Qt::Key_A, "a", "a", 1},           {Qt::Key_X, "x", "x", 1},
    {Qt::Key_unknown, "Б", "Б", 1},     {Qt::Key_unknown, "ю", "ю", 1},
    {Qt::Key_Return, "\r", "Enter", 6}, {Qt::Key_Backspace, "\b", "Backspace", 5},
    {Qt::Key_Tab, "\t", "Tab", 5},
};

std::vector<ProgramWindow*> shownWindows(Session& session) {
    std::vector<ProgramWindow*> shown;
    for (ProgramWindow* window : session.reachable()) {
        if (window->isVisible()) shown.push_back(window);
    }
    return shown;
}

// The search starts at the parent, so the nearest enclosing area is found and a scroll area passed
// in is not its own answer.
QScrollArea* scrollAreaOf(QWidget* widget) {
    for (QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(up)) return area;
    }
    return nullptr;
}

// Opens the combo's list and clicks the item in it; true when the item was chosen.
bool chooseWithMouse(QComboBox* combo, int item) {
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    awaitActivation(*list->window());
    const QModelIndex index = combo->model()->index(item, combo->modelColumn());
    // Scrolling comes before `visualRect`: an item outside the viewport has no place there for the
    // click to land on.
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    // A list the click failed to close would stay open over the window and get in the way of later
    // events.
    if (list->isVisible()) combo->hidePopup();
    // The offscreen platform hands the activation to the list and leaves it there;
    // a window system gives it back to the combo's window.
    combo->window()->activateWindow();
    return combo->currentIndex() == item;
}

}  // namespace

// `bound` must be positive, since zero would divide by zero. The plain remainder gives the same
// number for a seed with every standard library, which std::uniform_int_distribution does not
// promise.
int Monkey::below(int bound) {
    return static_cast<int>(random_() % static_cast<std::uint32_t>(bound));
}

// Walks the list, taking each weight off the roll until the rest falls inside one. With weights
// 20, 20 and 2 the roll is 0 to 41; 41 becomes 21, then 1, and picks the third. The list must not
// be empty, and the result refers into it, so it lives no longer than the list.
const Monkey::Target& Monkey::pick(const std::vector<Target>& targets) {
    int total = 0;
    for (const Target& target : targets) total += target.weight;
    int roll = below(total);
    for (const Target& target : targets) {
        if (roll < target.weight) return target;
        roll -= target.weight;
    }
    return targets.back();
}

std::vector<std::string> Monkey::takeFaults() {
    return std::exchange(faults_, {});
}

Action Monkey::next(Session& session) {
    // Rolls 0 to 29 type a key, 30 to 32 close a window and 33 to 99 click: 30, 3 and 67 percent.
    const int roll = below(100);
    if (roll < 30) return key(session);
    if (roll < 33) return closeBox(session);
    return click(session);
}

Action Monkey::key(Session& session) {
    // Keys go to the focused control, or to the active window when it has none.
    QWidget* focus = QApplication::focusWidget();
    QWidget* target = focus != nullptr ? focus : session.program.windows.active();
    if (target == nullptr) return click(session);
    std::vector<Target> keys;
    for (const Key& key : Keys) {
        keys.push_back({key.weight, key.what, target, [key, target] {
                            QTest::sendKeyEvent(QTest::Click, target, key.code,
                                                QString::fromUtf8(key.text), Qt::NoModifier);
                        }});
    }
    const Target& key = pick(keys);
    const std::string into = focus != nullptr ? controlName(*focus) : nameOf(*target);
    // `act` is copied into the step because `keys`, which `key` refers into, is gone once this
    // method returns.
    return {"key " + key.what + " into " + into, {[this, act = key.act] { answeringModals(act); }}};
}

Action Monkey::closeBox(Session& session) {
    std::vector<Target> boxes;
    for (ProgramWindow* window : shownWindows(session)) {
        const int weight = window == &session.windows.form1 ? Rare : Usual;
        boxes.push_back({weight, nameOf(*window), window, [window] { window->close(); }});
    }
    // The cast below holds because every entry of `boxes` was made from a ProgramWindow.
    const Target& box = pick(boxes);
    // A window behind the active one is closed as it stands, or activated first.
    auto* window = static_cast<ProgramWindow*>(box.widget.data());
    // The coin is tossed only for a window that is not active, so closing the active one uses one
    // draw fewer.
    if (window == session.program.windows.active() || below(2) == 0)
        return {"close box of " + box.what, {box.act}};
    return {"activate " + box.what + ", then its close box",
            {[&session, window] { activateByClick(session.program, *window); }, box.act}};
}

Action Monkey::click(Session& session) {
    ProgramWindow* active = session.program.windows.active();
    const std::vector<ProgramWindow*> shown = shownWindows(session);
    // The other 15 percent choose among all shown windows, the active one included: with two
    // shown, it gets 85 + 7.5 = 92.5 percent of the clicks.
    ProgramWindow* window =
        active != nullptr && below(100) < 85
            ? active
            : shown[static_cast<std::size_t>(below(static_cast<int>(shown.size())))];
    const std::vector<Target> targets = clickTargets(*window);
    const std::function<void()> activate = [&session, window] {
        activateByClick(session.program, *window);
    };
    // `pick` cannot take an empty list, so a window with nothing to click is just activated.
    if (targets.empty()) return {"click on " + nameOf(*window), {activate}};
    const Target& target = pick(targets);
    const std::function<void()> press = [this, target] {
        // An activation may have closed the window or changed its controls: the click
        // then falls elsewhere.
        if (target.widget && usable(*target.widget)) answeringModals(target.act);
    };
    if (window == active) return {target.what, {press}};
    return {"activate " + nameOf(*window) + ", then " + target.what, {activate, press}};
}

std::vector<Monkey::Target> Monkey::clickTargets(ProgramWindow& window) {
    std::vector<Target> targets;
    const auto add = [&targets](int weight, const std::string& what, QWidget* widget,
                                std::function<void()> act) {
        if (usable(*widget)) targets.push_back({weight, what, widget, std::move(act)});
    };
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        // Other kinds of QAbstractButton, such as tool buttons, are left out.
        if (!qobject_cast<QPushButton*>(button) && !qobject_cast<QRadioButton*>(button) &&
            !qobject_cast<QCheckBox*>(button))
            continue;
        const bool endsProgram =
            qobject_cast<TForm1*>(&window) != nullptr && button->objectName() == "B5";
        add(endsProgram ? Rare : Usual,
            "click " + controlName(*button) + " «" + utf8(button->text()) + "»", button,
            [button] { QTest::mouseClick(button, Qt::LeftButton); });
    }
    for (QComboBox* combo : window.findChildren<QComboBox*>()) {
        if (combo->count() == 0) continue;
        // The item is drawn for each filled combo, even one that `add` then drops or `pick` passes
        // over, so the number of combos in a window affects the later draws. Skipping empty combos
        // keeps the bound above zero.
        const int item = below(combo->count());
        add(Usual, "choose «" + utf8(combo->itemText(item)) + "» in " + controlName(*combo), combo,
            [this, combo, item] {
                // Runs as part of the step, so the fault appears in the `takeFaults` call after
                // it. Choosing the item that is already current counts as success.
                if (!chooseWithMouse(combo, item))
                    faults_.push_back("the mouse could not choose item " + std::to_string(item) +
                                      " of " + controlName(*combo));
            });
        if (combo->lineEdit() != nullptr) {
            add(OneOfMany, "click into the text of " + controlName(*combo), combo->lineEdit(),
                [edit = combo->lineEdit()] { QTest::mouseClick(edit, Qt::LeftButton); });
        }
    }
    for (QLineEdit* edit : window.findChildren<QLineEdit*>()) {
        // The text field of an editable combo was offered with its combo above; taking it here as
        // well would raise its weight from 2 to 22.
        if (qobject_cast<QComboBox*>(edit->parentWidget()) != nullptr) continue;
        add(Usual, "click into " + controlName(*edit), edit,
            [edit] { QTest::mouseClick(edit, Qt::LeftButton); });
    }
    for (MultiRowTabBar* bar : window.findChildren<MultiRowTabBar*>()) {
        for (int tab = 0; tab < bar->count(); ++tab) {
            if (!bar->isTabEnabled(tab)) continue;
            add(OneOfMany, "tab «" + utf8(bar->tabText(tab)) + "» of " + nameOf(window), bar,
                [bar, tab] {
                    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->rowTabRect(tab).center());
                });
        }
    }
    for (CaptionLabel* caption : window.findChildren<CaptionLabel*>()) {
        add(OneOfMany, "caption «" + utf8(caption->text()) + "» of " + nameOf(window), caption,
            [caption] {
                // A caption may lie outside the visible part of its list, where a user could not
                // click it before scrolling.
                if (QScrollArea* area = scrollAreaOf(caption)) area->ensureWidgetVisible(caption);
                QTest::mouseClick(caption, Qt::LeftButton);
            });
    }
    return targets;
}

void Monkey::answeringModals(const std::function<void()>& act) {
    // Drawn before `act` runs, whether or not a modal window comes up, so each call takes exactly
    // one number.
    const int way = below(3);
    answerModal(act, [this, way](QWidget& modal) {
        // An unexpected modal window is recorded and then still answered like the About box, so
        // that it does not stay up.
        if (qobject_cast<TForm6*>(&modal) == nullptr)
            faults_.push_back("a modal window other than the About box: " + nameOf(modal));
        awaitActivation(modal);
        switch (way) {
            case 0:
                // Without a Button1 nothing is clicked, and the window is caught by the visibility
                // check below.
                if (auto* ok = modal.findChild<QPushButton*>(QStringLiteral("Button1")))
                    QTest::mouseClick(ok, Qt::LeftButton);
                break;
            case 1:
                modal.close();
                break;
            default:
                QTest::keyClick(&modal, Qt::Key_Escape);
                break;
        }
        if (modal.isVisible()) {
            faults_.push_back("the About box did not close");
            // Hidden by force after the fault is noted, so that the modal window does not go on
            // blocking input to the others.
            modal.hide();
        }
    });
}
