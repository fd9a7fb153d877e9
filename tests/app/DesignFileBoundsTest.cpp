// A design file from outside read within bounds: numbers beyond a double, repeated keys,
// deep nesting, many keys, files that are not regular or too large.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <fstream>

#include "app/DesignFile.h"
#include "app/JsonReading.h"

namespace {

class DesignFileBounds : public ::testing::Test {
  protected:
    std::string write(const std::string& content) const {
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }
    QTemporaryDir dir;
    std::string file = dir.filePath("design.json").toStdString();
};

std::string Nested(int levels) {
    return "{\"input\": {}, \"a\": " + std::string(levels - 1, '[') + std::string(levels - 1, ']') +
           "}";
}

TEST_F(DesignFileBounds, RefusesWhatNoDoubleOrObjectCanHoldWithTheLineAndColumn) {
    const std::string digits400 = "1" + std::string(400, '0');
    const struct {
        const char* name;
        std::string content;
        std::string message;  // after "файл PATH: "
    } cases[] = {
        {"1e400 beside the input", "{\"input\":{},\"x\":1e400}",
         "ошибка JSON в строке 1, столбце 17: число 1e400 вне диапазона чисел double"},
        {"-1e400 in the input", "{\"input\":{\"module\":-1e400}}",
         "ошибка JSON в строке 1, столбце 20: число -1e400 вне диапазона чисел double"},
        {"401 digits deep in an array", "{\"input\":{},\n \"a\":[[" + digits400 + "]]}",
         "ошибка JSON в строке 2, столбце 8: число " + digits400 + " вне диапазона чисел double"},
        {"the input twice", "{\n\"input\":{},\n  \"input\":{}}",
         "ошибка JSON в строке 3, столбце 3: ключ \"input\" повторяется в объекте"},
        {"an option twice", "{\"input\":{\"module\":\"1\",\"module\":\"2\"}}",
         "ошибка JSON в строке 1, столбце 24: ключ \"module\" повторяется в объекте"},
        {"a key with a quote twice", "{\"input\":{},\"a\\\"b\":1,\"a\\\"b\":2}",
         "ошибка JSON в строке 1, столбце 22: ключ \"a\"b\" повторяется в объекте"},
        {"one level too deep", Nested(MaxDesignFileDepth + 1),
         "вложенность JSON глубже 16 уровней: это не файл расчета"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            openDesignFile(write(c.content));
            ADD_FAILURE() << "opened";
        } catch (const DesignFileFault& fault) {
            EXPECT_EQ(fault.kind, DesignFileFault::Refused);
            EXPECT_EQ(fault.message, "файл " + file + ": " + c.message);
        }
    }
}

// The deepest file allowed, and a million keys beside the input (read in one pass, each
// key found in a hash set: a reader that searched its keys would take hours).
TEST_F(DesignFileBounds, ReadsTheDeepestAndTheWidestFileAllowed) {
    EXPECT_NO_THROW(openDesignFile(write(Nested(MaxDesignFileDepth))));
    std::string wide = "{\"input\": {\"module\": \"2\"}";
    for (int k = 0; k < 1000000; ++k) wide += ",\"k" + std::to_string(k) + "\":0";
    wide += "}";
    ASSERT_LE(wide.size(), MaxDesignFileBytes);
    const Json json = readBoundedJson(wide, MaxDesignFileDepth);
    EXPECT_EQ(json.size(), 1000001u);
    EXPECT_EQ(json.front(), Json::parse("{\"module\": \"2\"}"));
    EXPECT_EQ(json.back(), 0);
    const OpenedDesign opened = openDesignFile(write(wide));
    EXPECT_EQ(opened.design.record.Module, 2);
    EXPECT_NE(opened.warning.find("k0"), std::string::npos) << opened.warning;
}

// Refused before a byte is read: a FIFO with no writer (which would wait for ever) and a
// file larger than the limit.
TEST_F(DesignFileBounds, RefusesAFifoAndALargeFileAtOnce) {
    const std::string fifo = dir.filePath("fifo").toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    try {
        openDesignFile(fifo);
        ADD_FAILURE() << "opened";
    } catch (const DesignFileFault& fault) {
        EXPECT_EQ(fault.kind, DesignFileFault::Unreadable);
        EXPECT_EQ(fault.message,
                  "Не удается прочитать файл «" + fifo + "»: это канал (FIFO), а не обычный файл");
    }
    // 17 MiB of blanks, a valid JSON text but for its size.
    write("{\"input\":{}}" + std::string(17 << 20, ' '));
    try {
        openDesignFile(file);
        ADD_FAILURE() << "opened";
    } catch (const DesignFileFault& fault) {
        EXPECT_EQ(fault.kind, DesignFileFault::Refused);
        EXPECT_EQ(fault.message, "файл " + file + ": больше 16 МиБ: это не файл расчета");
    }
}

}  // namespace
