/*
 * Writes a calculated design as JSON text and reads it back by computing it again from its input.
 * Reading passes a size limit, a depth limit, the format and version check and the collection of
 * options before calculateDesign runs. Results stored in the file are not taken over, just
 * compared with the new ones: a difference gives a warning, whereas a failed check throws
 * DesignFileFault.
 */
#include "app/DesignFile.h"

#include "wording/Say.h"

#include "app/JsonReading.h"
#include "files/BoundedRead.h"

namespace {

const char* const FormatKey = "format";
const char* const VersionKey = "version";

[[noreturn]] void refuse(const std::string& path, const std::string& message) {
    throw DesignFileFault{DesignFileFault::Refused,
                          wording::arg(wording::say("DesignFile", "файл %1: %2"), {path, message})};
}

// The design's JSON, the file's bytes as they are: the first fault refused with its place.
Json parsed(const std::string& text, const std::string& path) {
    try {
        return readBoundedJson(text, MaxDesignFileDepth);
    } catch (const JsonFault& fault) {
        if (fault.kind == JsonFault::TooDeep) {
            refuse(path, wording::arg(wording::say("DesignFile",
                                                   "вложенность JSON глубже %1 уровней: это не файл расчета"),
                                      {std::to_string(MaxDesignFileDepth)}));
        }
        refuse(path, wording::arg(wording::say("DesignFile", "ошибка JSON %1: %2"),
                                  {placeInText(text, fault.byte), fault.reason}));
    }
}

void checkFormat(const Json& json, const std::string& path) {
    if (!json.is_object()) refuse(path, wording::say("DesignFile", "это не файл расчета: нет объекта JSON"));
    if (!json.contains(FormatKey)) return;  // version 0, the earlier --json output
    // Indexing a const Json needs the key to exist, so contains comes first.
    const Json& format = json[FormatKey];
    if (!format.is_string() || format.get<std::string>() != DesignFormatName) {
        refuse(path,
               wording::arg(wording::say("DesignFile",
                                         "это не файл расчета червячной фрезы: \"format\" не \"%1\""),
                            {DesignFormatName}));
    }
    // A missing version becomes a null value, which the next test refuses together with -1, 1.5
    // and "1".
    const Json& version = json.contains(VersionKey) ? json[VersionKey] : Json();
    if (!version.is_number_unsigned()) {
        refuse(path, wording::say("DesignFile", "\"version\" должно быть целым числом не меньше 0"));
    }
    // Compared in 64 bits, so a huge number is not cut down to a small one. If DesignFormatVersion
    // were 3, a file of version 3 would go on and one of 4 would be refused.
    if (version.get<std::uint64_t>() > static_cast<std::uint64_t>(DesignFormatVersion)) {
        refuse(path, wording::arg(wording::say("DesignFile",
                                               "версия файла %1 новее, чем читает эта программа "
                                               "(%2); откройте его более новой версией программы"),
                                  {version.dump(), std::to_string(DesignFormatVersion)}));
    }
}

}  // namespace

// Also gives storedResultsWarning its computed side, so both sides of that comparison have the
// file's layout.
Json designFileJson(const CalculatedDesign& d) {
    Json json = Json::object();
    json[FormatKey] = DesignFormatName;
    json[VersionKey] = DesignFormatVersion;
    json.update(designJson(d.input, d.record, d.roughness, d.tolerances));
    return json;
}

std::string designFileText(const CalculatedDesign& design) {
    return designFileJson(design).dump(2) + '\n';
}

DesignFileContent parseDesignFile(const std::string& text, const std::string& path) {
    // The whole JSON is kept beside the options for the later comparison of results.
    DesignFileContent content{{}, parsed(text, path)};
    const Json& json = content.stored;
    checkFormat(json, path);
    if (!json.contains(InputKey) || !json[InputKey].is_object()) {
        refuse(path, wording::say("DesignFile", "нет объекта \"input\" с параметрами расчета"));
    }
    // An unknown name is refused, as skipping a misspelt one would quietly leave a default in
    // force. Absent options get their defaults in calculateDesign, which also judges the values.
    for (const auto& [name, value] : json[InputKey].items()) {
        const std::optional<Option> option = designOption(name);
        if (!option)
            refuse(path, wording::arg(wording::say("DesignFile", "в \"input\" неизвестный параметр \"%1\""),
                                      {name}));
        if (!value.is_string()) {
            refuse(path, wording::arg(wording::say("DesignFile",
                                                   "в \"input\" значение \"%1\" должно быть текстом"),
                                      {name}));
        }
        content.options[*option] = value.get<std::string>();
    }
    return content;
}

DesignFileContent readDesignFile(const std::string& path) {
    // A pipe or a device would be read for ever, or not at all: only a regular file is read.
    const files::ReadOutcome read = files::ReadBoundedFile(path, MaxDesignFileBytes);
    // Tested before read, so that an oversized file is Refused and not Unreadable. The shift turns
    // bytes into MiB: 4194304 gives 4.
    if (read.tooLarge) {
        refuse(path,
               wording::arg(wording::say("DesignFile", "больше %1 МиБ: это не файл расчета"),
                            {std::to_string(MaxDesignFileBytes >> 20)}));
    }
    if (!read.read) throw DesignFileFault{DesignFileFault::Unreadable, read.message};
    return parseDesignFile(read.bytes, path);
}

// Walks the stored side only: a result the file lacks is no difference, one the calculation lacks
// is. Stored {"a":{"x":1,"y":2}} against a computed y of 3 gives "a.y".
std::optional<std::string> firstDifference(const Json& stored, const Json& computed) {
    for (const auto& [name, value] : stored.items()) {
        if (name == FormatKey || name == VersionKey || name == InputKey || name == WheelKey)
            continue;
        if (!computed.contains(name)) return name;
        const Json& own = computed[name];
        // Objects are opened one level deep; whatever lies deeper is compared whole under its
        // inner name.
        if (value.is_object() && own.is_object()) {
            for (const auto& [inner, innerValue] : value.items()) {
                if (!own.contains(inner) || own[inner] != innerValue) return name + "." + inner;
            }
        } else if (value != own) {
            return name;
        }
    }
    return std::nullopt;
}

OpenedDesign openDesignFile(const std::string& path) {
    DesignFileContent content = readDesignFile(path);
    OpenedDesign opened;
    // A refusal by the calculation becomes a DesignFileFault naming the file, the one type
    // DesignDocument::load catches.
    try {
        opened.design = calculateDesign(content.options);
    } catch (const DesignRefused& refused) {
        refuse(path, wording::arg(wording::say("DesignFile", "расчет не принят: %1"), {refused.message}));
    }
    opened.warning = storedResultsWarning(content.stored, opened.design, path);
    return opened;
}

std::string storedResultsWarning(const Json& stored, const CalculatedDesign& design,
                                 const std::string& path) {
    const auto differs = firstDifference(stored, designFileJson(design));
    // An empty text stands for no difference, and load then shows no warning.
    if (!differs) return {};
    return wording::arg(wording::say("DesignFile",
                                     "файл %1: сохраненное значение %2 не совпадает с расчетом по "
                                     "исходным данным; результаты рассчитаны заново"),
                        {path, *differs});
}
