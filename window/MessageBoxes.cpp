#include "window/MessageBoxes.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

#include "numbertext/Sentences.h"
#include "print/ProgramTitle.h"
#include "print/QtText.h"
#include "window/ButtonKeys.h"
#include "window/DesktopCentre.h"
#include "window/Fonts.h"

namespace {

MessageBoxHook& hook() {
    static MessageBoxHook installed;
    return installed;
}

// Without a parent the box blocks all windows. It takes its final size only as it is
// shown, so it is centred then.
class CentredBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        centreOnDesktop(*this);
    }
};

void showBox(QMessageBox::Icon icon, const QString& caption, const QString& text) {
    CentredBox box(icon, caption, shortenedForBox(text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    // In the face of the program's windows, with a plain "OK" as theirs are.
    box.setFont(pixelFont(WindowFace, 11));
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    showFocusMarkWhenShown(box);
    box.exec();
}

}  // namespace

void showWarning(const QString& text) {
    if (hook()) return hook()(MessageBoxKind::Warning, text);
    showBox(QMessageBox::Warning, WarningCaption, text);
}

void showError(const QString& message) {
    const QString text = errorBoxText(message);
    if (hook()) return hook()(MessageBoxKind::Error, text);
    showBox(QMessageBox::Critical, print::ProgramTitleWords.text(), text);
}

// A box wraps its text at blanks only; a longer run of other characters (a pasted
// number, say) would make it wider than the screen, and a text of very many words
// taller. Both are cut in the middle: the two ends show what was wrong.
QString shortenedForBox(const QString& text) {
    constexpr qsizetype LongestRun = 60;
    constexpr qsizetype LongestText = 600;
    const auto middleCut = [](const QString& whole, qsizetype keep) {
        if (whole.size() <= 2 * keep + 1) return whole;
        return whole.left(keep) + u'…' + whole.right(keep);
    };
    QString shortened;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !text.at(i).isSpace()) continue;
        shortened += middleCut(text.mid(runStart, i - runStart), LongestRun / 2);
        if (i < text.size()) shortened += text.at(i);
        runStart = i + 1;
    }
    return middleCut(shortened, LongestText / 2);
}

QString errorBoxText(const QString& message) {
    return qt(numtext::WithFullStop(utf8(message)));
}

void setMessageBoxHookForTests(MessageBoxHook newHook) {
    hook() = std::move(newHook);
}
