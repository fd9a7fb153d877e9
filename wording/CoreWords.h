#pragma once

#include <string>

#include "design/HobDesign.h"
#include "design/InputRules.h"
#include "design/Outcome.h"
#include "design/ProfileGeometry.h"
#include "generation/WheelGeneration.h"
#include "profile/ProfileFile.h"

// The words of the core's named outcomes, in the language of the run (UTF-8, no toolkit).
namespace wording {

// The text of an input rule's warning or conversion error, as its box or the command line
// shows it (a conversion error without the box's closing point).
std::string outcomeWords(const design::Outcome& outcome);

// The label of a module series: "Модуль - стандартный, 1-го ряда", ...
std::string moduleSeriesWords(design::ModuleSeries series);

// Why a tooth outline cannot be drawn, with its measures.
std::string outlineProblemWords(const design::OutlineProblem& problem);

// What a failed profile save says; empty when it was saved.
std::string saveOutcomeWords(const profile::SaveOutcome& outcome);

// Why the generating simulation gave no wheel; empty when it gave one.
std::string wheelProblemWords(const generation::WheelResult& wheel);
std::string wheelProblemWords(generation::WheelProblem problem, const design::OutlineProblem& outline);

// The line of text the wheel's drawing carries: module, teeth and the section.
std::string wheelNote(const design::HobDesign& design);

// The line of text the profile drawing carries: module, class, hand and section.
std::string profileNote(const design::HobDesign& design, design::ProfileSection section);

// A section as the user reads it: "нормальное сечение", "осевое сечение".
std::string sectionWords(design::ProfileSection section);

// "<number> мм" with three places cut, as the profile messages write lengths.
std::string millimetres(double value);

}  // namespace wording
