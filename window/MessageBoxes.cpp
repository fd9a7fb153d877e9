#include "window/MessageBoxes.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

#include "print/ProgramTitle.h"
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
    CentredBox box(icon, caption, text, QMessageBox::Ok);
    // In the face of the program's windows, with a plain "OK" as theirs are.
    box.setFont(pixelFont(WindowFace, 11));
    box.button(QMessageBox::Ok)->setIcon(QIcon());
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
    showBox(QMessageBox::Critical, print::ProgramTitle, text);
}

QString errorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + u'.';
    return message;
}

void setMessageBoxHookForTests(MessageBoxHook newHook) {
    hook() = std::move(newHook);
}
