// The context menu entries that save the tooth profile, answered through the dialog seam.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <vector>

#include "../../profile/DxfReadBack.h"
#include "../../profile/ScratchFolder.h"
#include "ToothProfileFixture.h"
#include "support/MessageBoxRecorder.h"
#include "support/QStringPrinting.h"
#include "ui/Unit5/ProfileSaveDialog.h"
#include "ui/common/SheetSaving.h"
#include "window/Fonts.h"

namespace {

// One call of the save question as the window made it: the widget it gave as parent and the format
// of the chosen entry.
struct Asked {
    QWidget* parent;
    profile::ProfileFormat format;
};

// Puts a prepared answer in place of the save dialogs. Choosing an entry makes the window ask, the
// hook notes the question in asked and returns answer, and the window then writes the file or
// shows an error. Files go to the scratch folder and message boxes to the recorder, so a test can
// check both what was written and what was said.
class ProfileSaveEntries : public ToothProfileFixture {
  protected:
    ProfileSaveEntries() {
        window.showWindow();  // computes the profile
        setProfileSaveAnswerForTests([this](QWidget* parent, profile::ProfileFormat format) {
            asked.push_back({parent, format});
            return answer;
        });
    }
    // The hook is global and its lambda holds this fixture's address, so it must be removed before
    // the fixture goes away.
    ~ProfileSaveEntries() override { setProfileSaveAnswerForTests({}); }

    QAction* entry(const QString& text) {
        for (QAction* action : window.actions()) {
            if (action->text() == text) return action;
        }
        return nullptr;
    }
    void choose(const char* entryText) {
        QAction* action = entry(QString::fromUtf8(entryText));
        // A missing entry ends this helper but not the test that called it, so the tests also
        // check the questions asked or the results.
        ASSERT_NE(action, nullptr) << entryText;
        action->trigger();
    }
    QString inFolder(const char* name) { return QString::fromStdString(folder.file(name)); }

    // Empty means that the user cancelled, which is also the state at the start of each test.
    std::optional<ProfileSaveChoice> answer;
    std::vector<Asked> asked;
    ScratchFolder folder;
    MessageBoxRecorder boxes;
};

TEST_F(ProfileSaveEntries, StandInTheWindowsContextMenu) {
    EXPECT_EQ(window.contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_NE(entry(QStringLiteral("Сохранить профиль в DXF...")), nullptr);
    EXPECT_NE(entry(QStringLiteral("Сохранить профиль в CSV...")), nullptr);
}

TEST_F(ProfileSaveEntries, SaveTheChosenSectionAndTeeth) {
    answer = ProfileSaveChoice{inFolder("профиль.dxf"), design::ProfileSection::Axial, 2};
    choose("Сохранить профиль в DXF...");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].parent, &window);
    EXPECT_EQ(asked[0].format, profile::ProfileFormat::Dxf);
    DxfReadBack read;
    ASSERT_TRUE(ReadDxf(folder.file("профиль.dxf"), read));
    // Each tooth adds 8 entities, so two teeth give 16, and with the 6 others the file holds 22.
    EXPECT_EQ(read.entities.size(), 2u * 8 + 1 + 3 + 2);  // two teeth, ends, body, pitch, note

    answer = ProfileSaveChoice{inFolder("points.csv"), design::ProfileSection::Normal, 1};
    choose("Сохранить профиль в CSV...");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].format, profile::ProfileFormat::Csv);
    QFile csv(inFolder("points.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.readLine(), QByteArray("x (normal section, mm);y (normal section, mm)\n"));
    // The points start half a pitch left of the middle: for module 1 the pitch is 3.141593, and
    // half of it is 1.570796. The 1.25 below zero is the depth of the root.
    EXPECT_EQ(csv.readLine(), QByteArray("-1.570796;-1.250000\n"));  // module 1, one tooth
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(ProfileSaveEntries, CancelledWriteNothing) {
    answer.reset();
    choose("Сохранить профиль в DXF...");
    choose("Сохранить профиль в CSV...");
    // Shows that both entries did ask, so the empty folder comes from the cancelled answers and
    // not from entries that did nothing.
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_TRUE(folder.names().empty());
    EXPECT_TRUE(boxes.boxes().empty());
}

// The first save fails on the path, the second on the profile itself. Both messages must appear in
// that order, and the second failure must leave no started file behind.
TEST_F(ProfileSaveEntries, ShowWhyASaveFailed) {
    answer = ProfileSaveChoice{inFolder("missing/p.csv"), design::ProfileSection::Normal, 3};
    choose("Сохранить профиль в CSV...");
    // Set after the window has computed its profile; choosing an entry does not activate the
    // window again, so the 2 is still there for the save.
    program.design.Rf0 = 2;  // a root radius wider than the space
    answer = ProfileSaveChoice{inFolder("p.dxf"), design::ProfileSection::Normal, 3};
    choose("Сохранить профиль в DXF...");
    const QStringList shown = boxes.errors();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown, (QStringList{
                         QStringLiteral("Не удается записать файл «") + inFolder("missing/p.csv") +
                             QStringLiteral("»: нет такого файла или папки."),
                         QStringLiteral("Радиус закругления ножки 2 мм не помещается во впадине "
                                        "шириной 0,560 мм.")}));
    EXPECT_TRUE(folder.names().empty());
}

// The option dialog as it opens: in the windows' face, plain buttons, wide enough for its
// title; Enter takes its choice, and the file is offered under a Russian name of the section
// and the design.
TEST_F(ProfileSaveEntries, TheOptionDialogHasTheWindowsLookAndNamesTheFileByTheDesign) {
    // Removes the prepared answer, so the real option dialog opens in this test.
    setProfileSaveAnswerForTests({});
    program.design.Degree = 8;  // class A
    QStringList suggested;
    // Notes the suggested path and returns an empty one, as a cancelled file dialog would, so
    // nothing is written and askProfileSave gives no choice.
    setSaveDialogHookForTests([&](const QString& path) {
        suggested << path;
        return QString();
    });
    bool seen = false;
    // Queued before the call because the modal dialog blocks it; the timer fires inside the
    // dialog's own event loop. Its last step presses Enter, which closes the dialog and lets the
    // call return.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        EXPECT_EQ(dialog->font().family(), pixelFont(WindowFace, 11).family());
        EXPECT_EQ(dialog->font().pixelSize(), 11);
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            EXPECT_TRUE(button->icon().isNull()) << button->text().toStdString();
        }
        QFont titleFont = QApplication::font();
        titleFont.setBold(true);
        // The title is measured in bold, with 100 pixels on top for the rest of the title bar.
        const int title = QFontMetrics(titleFont).horizontalAdvance(dialog->windowTitle());
        EXPECT_GE(dialog->width(), title + 100) << dialog->windowTitle().toStdString();
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    EXPECT_FALSE(askProfileSave(&window, profile::ProfileFormat::Dxf, program.design));
    setSaveDialogHookForTests({});
    // Without this, a timer that found no dialog would leave its checks unrun.
    EXPECT_TRUE(seen);
    ASSERT_EQ(suggested.size(), 1);
    EXPECT_EQ(QFileInfo(suggested[0]).fileName(),
              QStringLiteral("Профиль зубьев, нормальное сечение, Фреза m 1 z 17 класс A.dxf"));
}

}  // namespace
