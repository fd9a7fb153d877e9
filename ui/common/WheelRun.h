#pragma once

#include <QKeySequence>

#include "wording/Words.h"
#include <QString>
#include <chrono>
#include <optional>

#include "design/HobDesign.h"
#include "sheets/WheelSheet.h"

class QWidget;

// The wheel the hob cuts, generated for a window: the entry that opens its window and the
// run of the generation off the interface thread.

inline constexpr wording::Words WheelEntryText = wording::words("WheelRun", "Нарезаемое колесо...");
inline const QKeySequence WheelWindowKey{Qt::CTRL | Qt::Key_K};

// A run shorter than this shows no progress.
inline constexpr std::chrono::milliseconds QuietGeneration{100};

// Whether the record's profile is calculated, so that the wheel can be generated.
bool wheelAvailable(const design::HobDesign& record);

// Generates both models of the record's wheel on a worker thread while the interface
// waits; a run that takes longer than QuietGeneration shows its progress over `parent`
// with a cancel button. Nothing when it is cancelled.
std::optional<GeneratedWheels> generateWheelsWithProgress(QWidget& parent,
                                                          const design::HobDesign& record);

// Test seam: how long a run stays without its progress shown; QuietGeneration again with
// nothing.
void setQuietGenerationForTests(std::optional<std::chrono::milliseconds> quiet);
