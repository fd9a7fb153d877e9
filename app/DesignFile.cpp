#include "app/DesignFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <stdexcept>

#include "numbertext/Characters.h"

namespace {

const char* const FormatKey = "format";
const char* const VersionKey = "version";
const char* const InputKey = "input";

[[noreturn]] void refuse(const std::string& path, const std::string& message) {
    throw DesignFileFault{DesignFileFault::Refused, "файл " + path + ": " + message};
}

[[noreturn]] void unreadable(const std::string& path, const QString& reason) {
    throw DesignFileFault{DesignFileFault::Unreadable,
                          "Не удается прочитать файл " + path + ": " + reason.toStdString()};
}

// Line and column (counted in characters) of a byte position in a text.
std::pair<std::size_t, std::size_t> lineAndColumn(const std::string& text, std::size_t position) {
    const std::string_view before = std::string_view(text).substr(0, position);
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t line = static_cast<std::size_t>(std::ranges::count(before, '\n')) + 1;
    const std::string_view onLine =
        lineStart == std::string_view::npos ? before : before.substr(lineStart + 1);
    return {line, numtext::CharacterCount(onLine) + 1};
}

// nlohmann's message after its own "parse error at line L, column C: ".
std::string parseReason(const std::string& what) {
    const std::size_t column = what.find("column ");
    const std::size_t colon = what.find(": ", column == std::string::npos ? 0 : column);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

struct TooDeep {};

Json parsed(const std::string& text, const std::string& path) {
    const auto at = [&](std::size_t byte) {
        // The position is that of the byte read last, counted from 1.
        const auto [line, column] = lineAndColumn(text, byte == 0 ? 0 : byte - 1);
        return "в строке " + std::to_string(line) + ", столбце " + std::to_string(column);
    };
    // The parser follows nesting by recursion: a deeper file is refused at its first
    // level too many.
    const Json::parser_callback_t watchDepth = [&](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start ||
             event == Json::parse_event_t::array_start) &&
            static_cast<std::size_t>(depth) >= MaxDesignFileDepth) {
            throw TooDeep{};
        }
        return true;
    };
    try {
        return Json::parse(text, watchDepth);
    } catch (const Json::parse_error& error) {
        refuse(path, "ошибка JSON " + at(error.byte) + ": " + parseReason(error.what()));
    } catch (const TooDeep&) {
        refuse(path, "вложенность JSON глубже " + std::to_string(MaxDesignFileDepth) +
                         " уровней: это не файл расчета");
    }
}

void checkFormat(const Json& json, const std::string& path) {
    if (!json.is_object()) refuse(path, "это не файл расчета: нет объекта JSON");
    if (!json.contains(FormatKey)) return;  // version 0, the earlier --json output
    const Json& format = json[FormatKey];
    if (!format.is_string() || format.get<std::string>() != DesignFormatName) {
        refuse(path, "это не файл расчета червячной фрезы: \"format\" не \"" + DesignFormatName +
                         "\"");
    }
    const Json& version = json.contains(VersionKey) ? json[VersionKey] : Json();
    if (!version.is_number_unsigned()) {
        refuse(path, "\"version\" должно быть целым числом не меньше 0");
    }
    if (version.get<std::uint64_t>() > static_cast<std::uint64_t>(DesignFormatVersion)) {
        refuse(path, "версия файла " + version.dump() + " новее, чем читает эта программа (" +
                         std::to_string(DesignFormatVersion) +
                         "); откройте его более новой версией программы");
    }
}

}  // namespace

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
    DesignFileContent content{{}, parsed(text, path)};
    const Json& json = content.stored;
    checkFormat(json, path);
    if (!json.contains(InputKey) || !json[InputKey].is_object()) {
        refuse(path, "нет объекта \"input\" с параметрами расчета");
    }
    for (const auto& [name, value] : json[InputKey].items()) {
        const std::optional<Option> option = designOption(name);
        if (!option) refuse(path, "в \"input\" неизвестный параметр \"" + name + "\"");
        if (!value.is_string()) {
            refuse(path, "в \"input\" значение \"" + name + "\" должно быть текстом");
        }
        content.options[*option] = value.get<std::string>();
    }
    return content;
}

DesignFileContent readDesignFile(const std::string& path) {
    const QString name = QString::fromStdString(path);
    QFile file(name);
    // A pipe or a device would be read for ever, or not at all.
    if (QFileInfo(name).exists() && !QFileInfo(name).isFile()) {
        unreadable(path, QStringLiteral("это не обычный файл"));
    }
    if (!file.open(QIODevice::ReadOnly)) unreadable(path, file.errorString());
    const QByteArray bytes = file.read(MaxDesignFileBytes + 1);
    if (file.error() != QFileDevice::NoError) unreadable(path, file.errorString());
    if (static_cast<std::size_t>(bytes.size()) > MaxDesignFileBytes) {
        refuse(path, "больше " + std::to_string(MaxDesignFileBytes / 1024) +
                         " КБ: это не файл расчета");
    }
    return parseDesignFile(bytes.toStdString(), path);
}

std::optional<std::string> firstDifference(const Json& stored, const Json& computed) {
    for (const auto& [name, value] : stored.items()) {
        if (name == FormatKey || name == VersionKey || name == InputKey) continue;
        if (!computed.contains(name)) return name;
        const Json& own = computed[name];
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
    try {
        opened.design = calculateDesign(content.options);
    } catch (const DesignRefused& refused) {
        refuse(path, "расчет не принят: " + refused.message);
    }
    opened.warning = storedResultsWarning(content.stored, opened.design, path);
    return opened;
}

std::string storedResultsWarning(const Json& stored, const CalculatedDesign& design,
                                 const std::string& path) {
    const auto differs = firstDifference(stored, designFileJson(design));
    if (!differs) return {};
    return "файл " + path + ": сохраненное значение " + *differs +
           " не совпадает с расчетом по исходным данным; результаты рассчитаны заново";
}

void writeDesignFile(const QString& path, const CalculatedDesign& design) {
    const auto notWritten = [&](const QString& reason) {
        return std::runtime_error(
            QStringLiteral("Не удается записать файл %1: %2").arg(path, reason).toStdString());
    };
    const std::string text = designFileText(design);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw notWritten(file.errorString());
    if (file.write(text.data(), static_cast<qint64>(text.size())) !=
        static_cast<qint64>(text.size())) {
        throw notWritten(file.errorString());
    }
    // A write error on the way (a full disk) shows here; the temporary file is removed.
    if (!file.commit()) throw notWritten(file.errorString());
}
