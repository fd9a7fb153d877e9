#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <optional>

#include "app/DesignCalculation.h"
#include "app/RecentDesigns.h"

class ProgramWindow;
class QMenu;
class QSettings;
class QWidget;
struct Program;
struct ProgramWindows;

// The design as a document: opened from a design file into the windows, as a user would
// fill and confirm them, saved from what the windows hold, the main menu's title naming the
// file with the mark of unsaved changes, the question before unsaved changes are given up,
// and the last designs. Every window's context menu holds its entries with their keys.
class DesignDocument : public QObject {
    Q_OBJECT
  public:
    DesignDocument(Program& program, ProgramWindows& windows, QSettings& settings);

    // Opens the design file at `path`, after the question about unsaved changes. A file that
    // cannot be read or whose design the windows would refuse is reported and leaves the
    // current design as it was. True when the design was opened.
    bool open(const QString& path);
    // "Открыть расчет...": the open dialog, then open.
    void chooseAndOpen(QWidget& window);
    // "Сохранить расчет": to the design's file, or as "Сохранить расчет как..." when it has
    // none. True when written.
    bool save(QWidget& window);
    bool saveAs(QWidget& window);
    // Before the design is given up: with unsaved changes to a design that came from or went
    // to a file, asks whether to save them. True when the design may go.
    bool mayDiscard(QWidget& window);

    // The design's file; empty for a design never opened or saved.
    const QString& path() const { return path_; }
    bool isModified() const;
    RecentDesigns& recent() { return recent_; }

  private:
    bool load(const QString& path);
    void openRecent(const QString& path);
    bool writeTo(const QString& path);
    // The options of the design the windows hold: the input window's texts and the stored
    // choices; none while no type is stored.
    std::optional<DesignOptions> heldOptions() const;
    // The same for a save: none, with the reason shown, while the input is not confirmed or
    // no type is stored.
    std::optional<DesignOptions> saveableOptions() const;
    void showState();
    // Every window says what its context menu holds, in the language of the run.
    void showToolTips();
    std::array<ProgramWindow*, 7> windowsWithEntries() const;
    void showRecent();
    void remember(const QString& path);
    void addEntries(QWidget& window);
    void closeDesignWindows();
    void watchDrops();

    Program& program_;
    ProgramWindows& windows_;
    RecentDesigns recent_;
    QMenu* recentMenu_ = nullptr;
    QString path_;
    DesignOptions saved_;  // the options of the file, as opened or saved
};
