/*
 * Button captions held as catalogue entries rather than finished text, so setWords can show them
 * in whichever language is current.
 */
#pragma once

#include "wording/Words.h"

// The captions the step windows' buttons share.
inline constexpr wording::Words PrintWords = wording::words("Buttons", "Печать");
inline constexpr wording::Words CancelWords = wording::words("Buttons", "Отмена");
inline constexpr wording::Words NextWords = wording::words("Buttons", "Далее >>");
inline constexpr wording::Words BackWords = wording::words("Buttons", "<< Назад");
