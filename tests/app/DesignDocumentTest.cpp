// The design as a document in the windows: opened, saved, the title, the question before
// changes are lost, the recent designs, a dropped file, the keys.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <cerrno>

#include "app/DesignFile.h"
#include "app/DesignFileWriter.h"
#include "app/DocumentEntries.h"
#include "app/ProgramWindows.h"
#include "app/SaveQuestion.h"
#include "files/WriteFaults.h"
#include "support/ContextMenu.h"
#include "support/MessageBoxRecorder.h"
#include "support/ModalAnswer.h"
#include "support/QStringPrinting.h"
#include "support/RecordingCanvas.h"
#include "ui/common/WheelRun.h"
#include "wording/Catalogue.h"
#include "window/Program.h"

namespace {

// Sends a real press and release, so a disabled button does not react as it would to a direct
// click() call. A failed ASSERT leaves only this helper, not the test that called it.
void click(QWidget& window, const char* name) {
    auto* button = window.findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

// Choosing an item from a combo's list, as the mouse does.
void choose(QWidget& window, const char* name, const QString& item) {
    auto* box = window.findChild<QComboBox*>(QString::fromLatin1(name));
    ASSERT_NE(box, nullptr) << name;
    // findText gives -1 for an unknown item, and setCurrentIndex(-1) would quietly clear the
    // choice, so the item is checked first.
    ASSERT_GE(box->findText(item), 0) << name << " " << item.toStdString();
    box->setCurrentIndex(box->findText(item));
}

// Typed key by key into an emptied field.
void type(QLineEdit* field, const QString& text) {
    // Key events pass through the field's validator and its editing signals, which setText would
    // not do in the same way.
    field->setFocus();
    field->clear();
    QTest::keyClicks(field, text);
}

// What a design is given as: the input window's texts and the hob type window's choices.
struct TypedDesign {
    // Shown by SCOPED_TRACE, to tell which design of the table failed.
    const char* name;
    const char* degree;
    const char* module;
    const char* teeth;
    const char* material;
    const char* height;
    // A number, as it serves twice: 2 becomes the button name "RB2" in typeAndClick() and the
    // option text "2" in optionsOf().
    int type;
    const char* relief;
    const char* hand;     // the window's text
    const char* profile;  // the window's text
};

// Each type, both hands and profiles, both height factors, 60 minutes of lead angle.
const TypedDesign Typed[] = {
    {"type 1", "7", "1", "17", "Сталь 20 Х", "1", 1, "9", "Правозаходная", "Шлифованный"},
    {"type 2, left, unground", "8", "1.125", "40", "Сталь 45", "0,8", 2, "11", "Левозаходная",
     "Не шлифованный"},
    {"type 3", "9", "25", "150", "Сталь 35 Х", "0,8", 3, "12", "Правозаходная", "Шлифованный"},
    {"60 minutes", "7", "1", "17", "Сталь 30", "0,8", 2, "9", "Правозаходная", "Шлифованный"},
};

// Translates the windows' texts into the options of the command line, so that a file can be
// computed without any window. The hand and the profile are compared as std::string, since
// comparing the char pointers would compare addresses. A hand other than the left one's text
// becomes "right", and a profile other than the ground one's text "unground", so a misspelt text
// in the table goes unnoticed here.
DesignOptions optionsOf(const TypedDesign& d) {
    return {{Option::Degree, d.degree},     {Option::Module, d.module},
            {Option::Teeth, d.teeth},       {Option::Material, d.material},
            {Option::Height, d.height},     {Option::Type, std::to_string(d.type)},
            {Option::Relief, d.relief},     {Option::Hand, d.hand == std::string("Левозаходная")
                                                                ? "left"
                                                                : "right"},
            {Option::Profile, d.profile == std::string("Шлифованный") ? "ground" : "unground"}};
}

// One run of the program with all its windows, its printing sent to a recording canvas. Tests make
// several of these to compare two runs, or to see what a later run remembers.
struct Session {
    Session() {
        auto recording = std::make_unique<print::RecordingCanvas>();
        program.printer = std::move(recording);
        windows.form1.showWindow();
    }
    // Runs before the members are destroyed, so events still waiting are delivered while the
    // windows and the program exist.
    ~Session() { QApplication::processEvents(); }

    // The design typed and clicked through the windows' own controls.
    void typeAndClick(const TypedDesign& d) {
        // The order is that of the steps: B1 opens the input window, its Button2 confirms the
        // input, B2 opens the hob type window and its Button1 stores the choices. It ends with
        // form3 and form4 still open, so a test that goes on from the main menu closes them first.
        click(windows.form1, "B1");
        TForm2& input = windows.form2;
        choose(input, "BoxST", d.degree);
        // The module's box is editable, so its text is typed into the inner line edit; choose()
        // would accept nothing but items of the list.
        type(input.findChild<QComboBox*>("BoxMk")->lineEdit(), d.module);
        type(input.findChild<QLineEdit*>("EdZk"), d.teeth);
        choose(input, "Box", d.material);
        choose(input, "BoxKv", d.height);
        click(input, "Button2");
        click(windows.form1, "B2");
        click(windows.form3, ("RB" + std::to_string(d.type)).c_str());
        choose(windows.form3, "Box1", d.relief);
        choose(windows.form3, "Box2", d.hand);
        choose(windows.form3, "Box3", d.profile);
        click(windows.form3, "Button1");
    }

    // Every step from the main menu, each window computing as it becomes active.
    void visitEveryWindow() {
        // Needs a design whose input is confirmed and type stored, either by opening a file or by
        // typeAndClick().
        click(windows.form1, "B2");
        click(windows.form3, "Button1");
        click(windows.form4, "Button1");
        click(windows.form3, "Button4");
        click(windows.form1, "B3");
    }

    // What every control of every window shows.
    QStringList shown() {
        // Gives one line for each control, as class.object=value. Children are listed in the order
        // of the object tree, which is the same for two sessions built alike, so the lists can be
        // compared directly. The window form6 is not among those visited.
        QStringList state;
        for (QWidget* window :
             std::initializer_list<QWidget*>{&windows.form1, &windows.form2, &windows.form3,
                                             &windows.form4, &windows.form5, &windows.form7,
                                             &windows.form8}) {
            for (QWidget* c : window->findChildren<QWidget*>()) {
                QString value;
                if (auto* label = qobject_cast<QLabel*>(c)) {
                    value = label->text();
                } else if (auto* button = qobject_cast<QAbstractButton*>(c)) {
                    // The enabled and checked states are part of the text, so a button left
                    // disabled after opening a file makes a difference even when its caption
                    // agrees.
                    value = QStringLiteral("%1 enabled %2 checked %3")
                                .arg(button->text())
                                .arg(button->isEnabled())
                                .arg(button->isChecked());
                } else if (auto* combo = qobject_cast<QComboBox*>(c)) {
                    // The index is added because the same text may be a chosen item in one session
                    // and typed text in the other. An editable box also appears a second time
                    // through its inner line edit, which findChildren finds as well.
                    value = combo->currentText() + QStringLiteral(" #%1").arg(combo->currentIndex());
                } else if (auto* edit = qobject_cast<QLineEdit*>(c)) {
                    value = edit->text();
                } else {
                    // Frames, containers and other widgets have no value of their own to compare.
                    continue;
                }
                state << QString::fromLatin1(window->metaObject()->className()) + u'.' +
                             c->objectName() + u'=' + value;
            }
        }
        return state;
    }

    // Declared before the windows, which refer to it: members are built in this order and
    // destroyed in reverse, so the program outlives its windows. The two references below need the
    // windows to exist already.
    Program program;
    ProgramWindows windows{program};
    DesignDocument& document = windows.document;
    TForm1& menu = windows.form1;
};

class DesignDocumentTest : public ::testing::Test {
  protected:
    DesignDocumentTest() {
        // Answers the dialogs for saving and for opening alike. An empty answer acts as a
        // cancelled dialog; the number of suggestions tells whether a dialog was asked for at all.
        setSaveDialogHookForTests([this](const QString& suggested) {
            suggestions << suggested;
            return answer;
        });
        // The recent designs survive from one run to the next, so those left by an earlier test
        // are removed before the test counts its own.
        for (const QString& path : session.document.recent().paths())
            session.document.recent().remove(path);
    }
    // The hook holds a pointer to this fixture and would call into a destroyed object if it stayed
    // set.
    ~DesignDocumentTest() override { setSaveDialogHookForTests({}); }

    // Writes the file without the windows, through the same calculation as the command line, so
    // the windows are tested against an independent source. A second call with the same name
    // replaces the file.
    QString file(const TypedDesign& d, const QString& name) {
        const QString path = dir.filePath(name);
        writeDesignFile(path, calculateDesign(optionsOf(d)));
        return path;
    }
    QString text(const QString& path) {
        QFile f(path);
        // EXPECT and not ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that gives one.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll());
    }
    void setTeeth(const QString& teeth) {
        // Changes the field without confirming the input; that alone is enough to mark the
        // document as modified.
        session.windows.form2.findChild<QLineEdit*>("EdZk")->setText(teeth);
    }

    // The folder and the dialog's answer are declared before the session, so they still exist
    // while its windows are being destroyed.
    QTemporaryDir dir;
    QString answer;
    QStringList suggestions;
    Session session;
    DesignDocument& document = session.document;
    TForm1& menu = session.menu;
};

// Opening is what a user's typing and clicking does: every window shows the same.
TEST_F(DesignDocumentTest, OpeningLeavesTheWindowsAsTypingAndClickingDoes) {
    for (const TypedDesign& d : Typed) {
        SCOPED_TRACE(d.name);
        const QString path = file(d, QStringLiteral("design.hob.json"));
        // Two fresh sessions for each design, so nothing chosen for the previous one can make them
        // agree.
        Session opened;
        MessageBoxRecorder boxes;
        ASSERT_TRUE(opened.document.open(path));
        EXPECT_TRUE(boxes.boxes().empty());
        EXPECT_TRUE(opened.menu.findChild<QWidget*>("B2")->isEnabled());
        EXPECT_TRUE(opened.menu.findChild<QWidget*>("B3")->isEnabled());
        // Opening fills the input and type windows without showing them; the user stays at the
        // main menu.
        EXPECT_FALSE(opened.windows.form2.isVisible());
        EXPECT_FALSE(opened.windows.form3.isVisible());
        opened.visitEveryWindow();

        Session typed;
        typed.typeAndClick(d);
        // Closes what typeAndClick() left open, so that both sessions walk through the windows
        // from the same starting point.
        typed.windows.form4.closeWindow();
        typed.windows.form3.closeWindow();
        typed.visitEveryWindow();

        EXPECT_EQ(opened.shown(), typed.shown());
        // The controls show rounded or formatted texts; the records of the two programs are
        // compared as well, to catch a difference that no window displays.
        EXPECT_EQ(designJson({}, opened.program.design, {}, {}),
                  designJson({}, typed.program.design, {}, {}));
        EXPECT_EQ(opened.document.path(), path);
    }
}

TEST_F(DesignDocumentTest, TheTitleNamesTheFileAndMarksUnsavedChanges) {
    EXPECT_EQ(menu.windowTitle(), CalculatorCaption.text());
    const QString path = file(Typed[1], QStringLiteral("gear.hob.json"));
    ASSERT_TRUE(document.open(path));
    // "[*]" is Qt's placeholder: it is shown as an asterisk while the window is modified and as
    // nothing otherwise, and windowTitle() returns it unreplaced.
    EXPECT_EQ(menu.windowTitle(), QStringLiteral("gear.hob.json[*] - ") + CalculatorCaption.text());
    EXPECT_FALSE(menu.isWindowModified());

    // The input changed: modified; changed back: the file's design again.
    setTeeth("41");
    EXPECT_TRUE(menu.isWindowModified());
    // 40 is the file's own number of teeth. The mark must go out again, so it depends on comparing
    // the design with the file and not on a flag set at the first edit.
    setTeeth("40");
    EXPECT_FALSE(menu.isWindowModified());

    // A choice stored with "Далее >>" is a change; one only shown is not.
    click(menu, "B2");
    // The file has relief 11, so 12 is a real difference, which counts once Button1 stores it.
    choose(session.windows.form3, "Box1", "12");
    EXPECT_FALSE(menu.isWindowModified());
    click(session.windows.form3, "Button1");
    EXPECT_TRUE(menu.isWindowModified());

    // Saved: the file holds the design, the mark is gone.
    ASSERT_TRUE(document.save(menu));
    EXPECT_FALSE(menu.isWindowModified());
    EXPECT_TRUE(suggestions.isEmpty()) << "a file of its own needs no dialog";
    // Read back from the disk: the file's design with the relief alone changed to 12, the teeth
    // being 40 again.
    EXPECT_EQ(openDesignFile(path.toStdString()).design.input,
              calculateDesign([] {
                  DesignOptions o = optionsOf(Typed[1]);
                  o[Option::Relief] = "12";
                  return o;
              }())
                  .input);
}

TEST_F(DesignDocumentTest, SaveAsAsksForTheFileAndReopensAsSaved) {
    session.typeAndClick(Typed[2]);
    MessageBoxRecorder boxes;
    // Given without an extension on purpose; the file expected below is series.hob.json.
    answer = dir.filePath("series");
    ASSERT_TRUE(document.save(menu));  // never saved: as "Сохранить расчет как..."
    ASSERT_EQ(suggestions.size(), 1);
    // A design never saved is offered under its own name.
    EXPECT_EQ(QFileInfo(suggestions[0]).fileName(),
              QStringLiteral("Фреза m 25 z 150 класс B.hob.json"));
    const QString saved = dir.filePath("series.hob.json");
    EXPECT_EQ(document.path(), saved);
    EXPECT_EQ(menu.windowTitle(), QStringLiteral("series.hob.json[*] - ") + CalculatorCaption.text());
    // Compared as text with the file computed without windows, so a design that was typed and one
    // given by options must be written byte for byte the same.
    EXPECT_EQ(text(saved).toStdString(), designFileText(calculateDesign(optionsOf(Typed[2]))));
    EXPECT_TRUE(boxes.boxes().empty());

    // Another name offers the file's own.
    answer = dir.filePath("copy.hob.json");
    // The document has a file by now, so the dialog starts from that name and no longer from one
    // made up of the design's data.
    ASSERT_TRUE(document.saveAs(menu));
    EXPECT_EQ(QFileInfo(suggestions[1]).fileName(), QStringLiteral("series.hob.json"));
    EXPECT_EQ(text(answer), text(saved));
}

TEST_F(DesignDocumentTest, SavingNeedsConfirmedInputAndAStoredType) {
    MessageBoxRecorder boxes;
    answer = dir.filePath("never.hob.json");
    // Nothing is confirmed yet, so the first refusal is about the input. Confirming it without
    // storing a type brings up the second reason.
    EXPECT_FALSE(document.save(menu));
    click(menu, "B1");
    click(session.windows.form2, "Button2");
    EXPECT_FALSE(document.save(menu));
    // The count is asserted first, as the lines below index into the list.
    ASSERT_EQ(boxes.warnings().size(), 2);
    EXPECT_TRUE(boxes.warnings()[0].contains(QStringLiteral("исходные данные не подтверждены")));
    EXPECT_TRUE(boxes.warnings()[1].contains(QStringLiteral("не выбран тип фрезы")));
    // The refusal comes before the dialog: the user is not asked for a name that could not be
    // used.
    EXPECT_TRUE(suggestions.isEmpty());
    EXPECT_FALSE(QFile::exists(answer));
}

// A file refused, for whatever reason, leaves the open design as it was.
TEST_F(DesignDocumentTest, AFileThatIsRefusedLeavesTheDesignUntouched) {
    const QString good = file(Typed[1], QStringLiteral("good.hob.json"));
    ASSERT_TRUE(document.open(good));
    // Both the record and what the controls show are kept, since a refused file could spoil either
    // of them without the other.
    const Json before = designJson({}, session.program.design, {}, {});
    const QStringList shownBefore = session.shown();

    Json newer = designFileJson(calculateDesign(optionsOf(Typed[0])));
    // A version newer than the program can read; the rest of the file is a valid design, so the
    // version alone causes the refusal.
    newer["version"] = 7;
    const QString newerPath = dir.filePath("newer.hob.json");
    QFile out(newerPath);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray::fromStdString(newer.dump()));
    out.close();

    MessageBoxRecorder boxes;
    // The two failures use different boxes: a file that is read but refused gives a warning, one
    // that cannot be read gives an error.
    EXPECT_FALSE(document.open(newerPath));
    EXPECT_FALSE(document.open(dir.filePath("missing.hob.json")));
    ASSERT_EQ(boxes.warnings().size(), 1);
    EXPECT_TRUE(boxes.warnings()[0].startsWith("файл " + newerPath + ": версия файла 7 новее"))
        << boxes.warnings()[0].toStdString();
    ASSERT_EQ(boxes.errors().size(), 1);
    EXPECT_TRUE(boxes.errors()[0].startsWith(
        "Не удается прочитать файл «" + dir.filePath("missing.hob.json") + "»"));
    EXPECT_EQ(document.path(), good);
    EXPECT_EQ(designJson({}, session.program.design, {}, {}), before);
    EXPECT_EQ(session.shown(), shownBefore);
    // Neither refused file enters the list of recent designs.
    EXPECT_EQ(document.recent().paths(), QStringList{good});
}

TEST_F(DesignDocumentTest, StoredResultsThatDifferOpenWithAWarning) {
    Json spoiled = designFileJson(calculateDesign(optionsOf(Typed[1])));
    // Puts a wrong result beside correct input. The input still suffices to compute the design, so
    // the file opens and the warning names the value that disagrees.
    spoiled["Dm0"] = 1.0;
    const QString path = dir.filePath("spoiled.hob.json");
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray::fromStdString(spoiled.dump()));
    out.close();
    MessageBoxRecorder boxes;
    ASSERT_TRUE(document.open(path));
    ASSERT_EQ(boxes.warnings().size(), 1);
    EXPECT_TRUE(boxes.warnings()[0].contains(QStringLiteral("сохраненное значение Dm0")));
    // 40 teeth show that the design was really taken over despite the warning.
    EXPECT_EQ(session.program.design.Zk, 40);
}

// Closing with unsaved changes asks; each answer does what it says.
TEST_F(DesignDocumentTest, TheQuestionBeforeChangesAreLost) {
    struct Case {
        const char* answer;
        bool ended;
        bool saved;
    };
    // A cancelled question leaves the program running and the file alone; refusing to save ends
    // the program with the old file; saving ends it with the new one.
    for (const Case& c : {Case{"Отмена", false, false}, Case{"Не сохранять", true, false},
                          Case{"Сохранить", true, true}}) {
        SCOPED_TRACE(c.answer);
        // A session for each answer, because two of the three end the program and hide its menu.
        Session run;
        const QString path = file(Typed[0], QStringLiteral("asked.hob.json"));
        ASSERT_TRUE(run.document.open(path));
        const QString before = text(path);
        // 18 teeth in place of the file's 17. The clicks that follow confirm the input and store
        // the type, without which the answer "Сохранить" would meet the refusal to save an
        // unfinished design.
        run.windows.form2.findChild<QLineEdit*>("EdZk")->setText("18");
        click(run.menu, "B1");
        click(run.windows.form2, "Button2");
        click(run.menu, "B2");
        click(run.windows.form3, "Button1");
        run.windows.form4.closeWindow();
        run.windows.form3.closeWindow();

        QSignalSpy ended(&run.menu, &TForm1::programEnded);
        QStringList asked;
        // The click does not return while the question is open, so the second function is what
        // answers it, from inside the box's own event loop. The result tells whether a box
        // appeared.
        const bool came = answerModal([&] { click(run.menu, "B5"); }, [&](QWidget& box) {
            // "qt_msgbox_label" is the object name Qt itself gives to the text of a message box.
            asked << box.findChild<QLabel*>("qt_msgbox_label")->text();
            for (QAbstractButton* button : box.findChildren<QAbstractButton*>()) {
                if (button->text() == QString::fromUtf8(c.answer)) button->click();
            }
        });
        ASSERT_TRUE(came);
        EXPECT_EQ(asked, QStringList{SaveChangesQuestion.text()});
        EXPECT_EQ(ended.count(), c.ended ? 1 : 0);
        EXPECT_EQ(run.menu.isVisible(), !c.ended);
        // True for a changed file, so the comparison also proves that the other two answers left
        // the file as it was.
        EXPECT_EQ(text(path) != before, c.saved);
        if (c.saved) EXPECT_EQ(openDesignFile(path.toStdString()).design.record.Zk, 18);
    }
}

// A design that never came from a file ends without a question, as it always did; so does
// one without changes.
TEST_F(DesignDocumentTest, NoQuestionWithoutAFileOrWithoutChanges) {
    session.typeAndClick(Typed[1]);
    QSignalSpy ended(&menu, &TForm1::programEnded);
    // Here false is the wanted result: no box came. The function closing the box is there so that
    // an unexpected question fails the test and does not leave it waiting.
    EXPECT_FALSE(answerModal([&] { click(menu, "B5"); }, [](QWidget& box) { box.close(); }));
    EXPECT_EQ(ended.count(), 1);

    Session other;
    ASSERT_TRUE(other.document.open(file(Typed[0], QStringLiteral("same.hob.json"))));
    QSignalSpy otherEnded(&other.menu, &TForm1::programEnded);
    EXPECT_FALSE(
        answerModal([&] { click(other.menu, "B5"); }, [](QWidget& box) { box.close(); }));
    EXPECT_EQ(otherEnded.count(), 1);
}

TEST_F(DesignDocumentTest, OpeningAnotherDesignAsksToo) {
    ASSERT_TRUE(document.open(file(Typed[0], QStringLiteral("first.hob.json"))));
    setTeeth("30");
    const QString second = file(Typed[1], QStringLiteral("second.hob.json"));
    // Escape counts as cancelling, so open() gives false and the first design stays, its unsaved
    // change included.
    EXPECT_TRUE(answerModal([&] { EXPECT_FALSE(document.open(second)); }, [](QWidget& box) {
        QTest::keyClick(&box, Qt::Key_Escape);
    }));
    EXPECT_EQ(document.path(), dir.filePath("first.hob.json"));
    // Still modified after the cancelled attempt, hence the question comes again. Discarding the
    // change lets the second design in.
    EXPECT_TRUE(answerModal([&] { EXPECT_TRUE(document.open(second)); }, [](QWidget& box) {
        for (QAbstractButton* button : box.findChildren<QAbstractButton*>())
            if (button->text() == QStringLiteral("Не сохранять")) button->click();
    }));
    EXPECT_EQ(document.path(), second);
}

TEST_F(DesignDocumentTest, RecentDesignsKeepTheLastEightNewestFirst) {
    QStringList opened;
    // Ten files for a list of eight, so the two oldest must drop out. Prepending keeps the
    // expected list newest first, from d9 down to d0.
    for (int i = 0; i < 10; ++i) {
        const QString path = file(Typed[i % 2], QStringLiteral("d%1.hob.json").arg(i));
        ASSERT_TRUE(document.open(path));
        opened.prepend(path);
    }
    // opened[5] is d4, which is still in the list. Opened again it moves to the front, giving d4,
    // d9, d8, d7, d6, d5, d3, d2 with no second entry for it.
    ASSERT_TRUE(document.open(opened[5]));  // again: to the front, once
    opened.move(5, 0);
    EXPECT_EQ(document.recent().paths(), opened.mid(0, 8));

    // The entries of the submenu, in the same order; a missing file is said and forgotten.
    auto* recentMenu = menu.findChild<QMenu*>("RecentDesigns");
    ASSERT_NE(recentMenu, nullptr);
    ASSERT_EQ(recentMenu->actions().size(), 8);
    // The ampersand makes the digit the entry's access key, and the numbering starts from 1, so
    // index 1 reads "&2". The entry is d9.
    EXPECT_EQ(recentMenu->actions()[1]->text(), QStringLiteral("&2 ") + opened[1]);
    QFile::remove(opened[1]);
    MessageBoxRecorder boxes;
    recentMenu->actions()[1]->trigger();
    EXPECT_EQ(boxes.warnings(),
              QStringList{QStringLiteral("Файл %1 не найден; он убран из списка последних "
                                         "расчетов.")
                              .arg(opened[1])});
    // The failed choice does not disturb the open design, which is still d4.
    EXPECT_EQ(document.path(), opened[0]);
    opened.removeAt(1);
    EXPECT_EQ(document.recent().paths(), opened.mid(0, 7));
    // The submenu was rebuilt without d9, so index 2 now means d7, in step with the shortened
    // list.
    recentMenu->actions()[2]->trigger();
    EXPECT_EQ(document.path(), opened[2]);

    // Kept between runs of the program.
    Session next;
    // A new session stands for the next start of the program; it finds d7 in front, the design
    // opened last.
    EXPECT_EQ(next.document.recent().paths().front(), opened[2]);
}

TEST_F(DesignDocumentTest, ADesignFileDroppedOnTheMainMenuOpens) {
    const QString path = file(Typed[1], QStringLiteral("dropped.hob.json"));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    // The events are sent straight to the menu in the order of a real drag: entering must be
    // accepted before a drop can follow.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&menu, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&menu, &drop);
    EXPECT_TRUE(drop.isAccepted());
    // Polls because the file need not be open yet when the drop event has been handled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return document.path() == path; }));
    EXPECT_EQ(session.program.design.Zk, 40);

    // Two files, or something that is no file, are not taken.
    QMimeData two;
    // The same valid file twice, so the number of files is what causes the refusal and not their
    // contents.
    two.setUrls({QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)});
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &two, Qt::LeftButton,
                            Qt::NoModifier);
    // Starts as refused, so the check below can fail only if the menu accepts the event itself.
    refused.ignore();
    QApplication::sendEvent(&menu, &refused);
    EXPECT_FALSE(refused.isAccepted());
}

// A design file reads and writes the same in English: the windows show its Russian input
// texts in English words and save the Russian ones.
TEST_F(DesignDocumentTest, AFileOpensAndSavesTheSameInEnglish) {
    wording::useLanguage(wording::Language::English);
    // Lets the windows handle the change of language before a design is opened in them.
    QApplication::processEvents();
    for (const TypedDesign& d : Typed) {
        SCOPED_TRACE(d.name);
        const QString path = file(d, QStringLiteral("design.hob.json"));
        MessageBoxRecorder boxes;
        // The designs are opened one after another in a single session. None is changed in
        // between, so no question about saving gets in the way.
        ASSERT_TRUE(document.open(path));
        EXPECT_TRUE(boxes.boxes().empty());
        const auto shown = [&](QWidget& window, const char* name) {
            return window.findChild<QComboBox*>(QString::fromLatin1(name))->currentText();
        };
        // The expected word is looked up in the translations, not written here, so the test stays
        // right when a translation is reworded.
        EXPECT_EQ(shown(session.windows.form2, "Box"),
                  QCoreApplication::translate("DesignValues", d.material));
        EXPECT_EQ(shown(session.windows.form3, "Box2"),
                  QCoreApplication::translate("DesignValues", d.hand));
        EXPECT_EQ(shown(session.windows.form3, "Box3"),
                  QCoreApplication::translate("DesignValues", d.profile));
        answer = dir.filePath("english.hob.json");
        ASSERT_TRUE(document.saveAs(menu));
        // Saved while the windows show English, the text must still equal the one computed from
        // the Russian values.
        EXPECT_EQ(text(answer).toStdString(), designFileText(calculateDesign(optionsOf(d))));
    }
    // The language belongs to the whole process; left in English, it would break later tests that
    // compare Russian texts.
    wording::useLanguage(wording::Language::Russian);
}

// The keys mean one thing in every window, and each window's menu and tooltip show them.
TEST_F(DesignDocumentTest, EveryWindowOffersTheDesignsEntriesWithTheirKeys) {
    // "(none)" matches no entry, so nothing is triggered and only the list comes back. Each item
    // is the text, a tab and the key; an entry without a key ends in the tab, and a separator is
    // the tab alone.
    const QStringList menuEntries = chooseFromContextMenu(menu, QPoint(5, 5), QStringLiteral("(none)"));
    EXPECT_EQ(menuEntries,
              (QStringList{"Открыть расчет...\tCtrl+O", "Сохранить расчет\tCtrl+S",
                           "Сохранить расчет как...\tCtrl+Shift+S", RecentDesignsText.text() + u'\t',
                           "\t", SaveReportText.text() + "\tCtrl+E", WheelEntryText.text() + "\tCtrl+K",
                           "Язык / Language\t"}));
    EXPECT_EQ(menu.toolTip(),
              QStringLiteral("Правая кнопка мыши - меню окна:\nОткрыть расчет... (Ctrl+O)\n"
                             "Сохранить расчет (Ctrl+S)\nСохранить расчет как... "
                             "(Ctrl+Shift+S)\nПоследние расчеты\nСохранить отчет в PDF... "
                             "(Ctrl+E)\nНарезаемое колесо... (Ctrl+K)\nЯзык / Language"));
    // A step window has neither the recent designs nor the language, and its Ctrl+E saves the
    // window's sheet where the main menu's saves the report.
    ProgramWindow& form4 = session.windows.form4;
    EXPECT_EQ(chooseFromContextMenu(form4, QPoint(5, 5), QStringLiteral("(none)")),
              (QStringList{"Открыть расчет...\tCtrl+O", "Сохранить расчет\tCtrl+S",
                           "Сохранить расчет как...\tCtrl+Shift+S", "\t",
                           SaveSheetText.text() + "\tCtrl+E"}));
    EXPECT_TRUE(form4.toolTip().endsWith(QStringLiteral("\nСохранить лист в PDF... (Ctrl+E)")));

    // Ctrl+O in a step window opens the dialog; Ctrl+S there saves the design.
    session.typeAndClick(Typed[1]);
    // Shortcuts depend on the active window, so the test waits until form4 has become active
    // before sending keys.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &form4; }));
    answer = dir.filePath("by key.hob.json");
    QTest::keyClick(&form4, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(document.path(), answer);
    // The empty answer cancels the open dialog. Only its suggestion is of interest: the folder of
    // the file just saved.
    answer.clear();
    QTest::keyClick(&form4, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(suggestions.size(), 2);
    EXPECT_EQ(suggestions[1], dir.path() + u'/');
}

// In the input window Ctrl+E reaches the window's entry also from a field.
TEST_F(DesignDocumentTest, CtrlEInAFieldSavesTheSheet) {
    click(menu, "B1");
    TForm2& input = session.windows.form2;
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &input; }));
    QLineEdit* teeth = input.findChild<QLineEdit*>("EdZk");
    teeth->setFocus();
    // With the cursor at the start, a line edit could take Ctrl+E for itself, as on some platforms
    // it moves to the end of the line. The window's entry must win.
    teeth->setCursorPosition(0);
    answer = dir.filePath("input.pdf");
    QTest::keyClick(teeth, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(suggestions.size(), 1);
    // The file on disk shows that the sheet was really written, beyond the dialog having been
    // asked.
    EXPECT_TRUE(QFile::exists(answer));
}

TEST_F(DesignDocumentTest, TheAboutBoxListsTheKeys) {
    QStringList keys;
    // The labels share one object name and are compared as an exact list, so a key added to the
    // box has to be added here in its place.
    for (QLabel* label : session.windows.form6.findChildren<QLabel*>("KeyName")) keys << label->text();
    EXPECT_EQ(keys, (QStringList{"Ctrl+O", "Ctrl+S", "Ctrl+Shift+S", "Ctrl+E"}));
    QStringList meanings;
    for (QLabel* label : session.windows.form6.findChildren<QLabel*>("KeyMeaning"))
        meanings << label->text();
    EXPECT_EQ(meanings.front(), QStringLiteral("Открыть расчет..."));
}

// A save that fails (a full disk, a FIFO at the name) shows the error box naming the file and
// the reason; the file saved before stays as it was, and so do the document's file and mark.
TEST_F(DesignDocumentTest, AFailedSaveIsShownAndLeavesTheFileAndTheDocument) {
    const QString path = file(Typed[1], QStringLiteral("gear.hob.json"));
    ASSERT_TRUE(document.open(path));
    const QString before = text(path);
    setTeeth("41");
    ASSERT_TRUE(menu.isWindowModified());

    MessageBoxRecorder boxes;
    // The hook is asked at each step of writing and returns an errno value, zero letting the step
    // go on. Failing at Write imitates a disk that fills up after the file was opened, when a
    // careless save would already have cut the old one short.
    files::SetWriteFaultForTests([](files::WriteStep step, const std::string&) {
        return step == files::WriteStep::Write ? ENOSPC : 0;
    });
    EXPECT_FALSE(document.save(menu));
    // Cleared before the next attempt, so the second error can come from the FIFO alone.
    files::SetWriteFaultForTests({});
    const QString fifo = dir.filePath("fifo.hob.json");
    // Opening a FIFO for writing normally blocks until something reads from it, so a save that did
    // not look at the kind of file would hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    answer = fifo;
    EXPECT_FALSE(document.saveAs(menu));

    EXPECT_EQ(boxes.errors(),
              (QStringList{"Не удается записать файл «" + path + "»: на диске нет места.",
                           "Не удается записать файл «" + fifo +
                               "»: это канал (FIFO), а не обычный файл."}));
    EXPECT_EQ(text(path), before);
    // Hidden and system entries are listed too: the first would reveal a temporary file left
    // behind by the failed save, the second is what makes the FIFO itself appear.
    EXPECT_EQ(QDir(dir.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{"fifo.hob.json", "gear.hob.json"}));
    // The failed attempt under another name must not move the document to that name, and the
    // change is still unsaved.
    EXPECT_EQ(document.path(), path);
    EXPECT_TRUE(menu.isWindowModified());
}

}  // namespace
