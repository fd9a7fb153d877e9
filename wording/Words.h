#pragma once

#include <QCoreApplication>
#include <QString>

namespace wording {

// A text of the catalogue: its context and its Russian source text, kept so that whatever
// shows it can show it again in another language. `words` is what the catalogue's update
// (lupdate) reads as a text to translate, like QT_TRANSLATE_NOOP.
struct Words {
    const char* context = nullptr;
    const char* source = nullptr;

    // The text in the language of the run; empty for no words.
    QString text() const {
        return source == nullptr ? QString() : QCoreApplication::translate(context, source);
    }
};

constexpr Words words(const char* context, const char* source) {
    return {context, source};
}

}  // namespace wording
