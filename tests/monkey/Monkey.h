#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

class ProgramWindow;
class Session;

// One random event of a user, chosen but not yet done: one step, or two where a click
// on a window behind the active one first activates that window. The window system
// catches up after each step.
struct Action {
    std::string what;
    std::vector<std::function<void()>> steps;
};

// Chooses the events of a user at random from what the program's shown windows offer:
// clicks on enabled controls (buttons, radio buttons, check boxes, combo items chosen
// with the mouse, text fields, tab captions, list captions), keys typed into the
// focused field, close boxes. A click on a window behind the active one activates it
// first, as the window system does. The About box, modal, is answered as it comes up.
class Monkey {
  public:
    explicit Monkey(std::uint32_t seed) : random_(seed) {}

    Action next(Session& session);

    // What went wrong in the monkey's own doing since the last call (a modal window
    // other than the About box, a combo item the mouse could not choose).
    std::vector<std::string> takeFaults();

  private:
    struct Target {
        int weight;
        std::string what;
        QPointer<QWidget> widget;  // what is clicked or typed into
        std::function<void()> act;
    };

    int below(int bound);
    const Target& pick(const std::vector<Target>& targets);

    Action key(Session& session);
    Action closeBox(Session& session);
    Action click(Session& session);
    std::vector<Target> clickTargets(ProgramWindow& window);
    // Does `act`; answers the About box, should it come up.
    void answeringModals(const std::function<void()>& act);

    std::mt19937 random_;
    std::vector<std::string> faults_;
};
