#pragma once

#include <functional>

class QKeyEvent;
class QWidget;

// What a field does with the keys, split into the three events of the platform, in its
// order: the key-down and then the character in the field the key was pressed in, the
// key-up in the field that has the focus when the key is released.
struct FieldKeyHandlers {
    // A key pressed down; true stops the key there, so it never reaches the field.
    std::function<bool(const QKeyEvent&)> keyDown;
    // The character the key types (Enter 13, Backspace 8); true lets it reach the field.
    // Runs as an event handler: an error raised in it reaches the error box, and the
    // character is then dropped.
    std::function<bool(char32_t)> keyPress;
    // A key released in the field.
    std::function<void()> keyUp;
};

// The longest text a field holds: far beyond any value the program reads, and short
// enough that every character of a text put into it can meet the field's rule at once.
inline constexpr int FieldCapacity = 255;

// Puts the handlers between the keys and the field, which then holds FieldCapacity
// characters at most. A combo is watched together with
// its text field, which can receive keys of its own.
void watchFieldKeys(QWidget* field, const FieldKeyHandlers& handlers);
