// The design files' MIME type as a file manager sees it: the package's shared-mime-info
// file compiled into a database of its own, read by Qt's MIME database (the same
// shared-mime-info rules: globs, then the magic of the content).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QTemporaryDir>

#include "app/DesignFile.h"
#include "support/QStringPrinting.h"

namespace {

const QString DesignType = QStringLiteral("application/x-hob-calculator-design");

void write(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

TEST(DesignFileMimeType, IsKnownByItsNameAndByItsContent) {
    QMimeDatabase database;
    const QMimeType type = database.mimeTypeForName(DesignType);
    ASSERT_TRUE(type.isValid()) << "the package's MIME file was not compiled";
    EXPECT_TRUE(type.inherits(QStringLiteral("application/json")));
    EXPECT_EQ(type.comment(), QStringLiteral("Hob design"));

    QTemporaryDir dir;
    const QByteArray design =
        QByteArray::fromStdString(designFileText(calculateDesign(DesignOptions{})));
    const QString named = dir.filePath("gear.hob.json");
    // A name no glob knows leaves the content to decide; "*.json" would decide by itself.
    const QString other = dir.filePath("gear");
    const QString plain = dir.filePath("other.json");
    write(named, "{}");
    write(other, design);
    write(plain, "{\"format\": \"something else\"}");
    EXPECT_EQ(database.mimeTypeForFile(named).name(), DesignType);
    EXPECT_EQ(database.mimeTypeForFile(other).name(), DesignType);
    EXPECT_EQ(database.mimeTypeForData(design).name(), DesignType);
    EXPECT_EQ(database.mimeTypeForFile(plain).name(), QStringLiteral("application/json"));
}

}  // namespace

int main(int argc, char** argv) {
    // Before Qt reads the MIME database: the system's, and the package's file in one of
    // its own.
    QTemporaryDir data;
    QDir(data.path()).mkpath(QStringLiteral("mime/packages"));
    QFile::copy(QStringLiteral(MIME_PACKAGE),
                data.filePath(QStringLiteral("mime/packages/design.xml")));
    if (QProcess::execute(QStringLiteral("update-mime-database"), {data.filePath("mime")}) != 0) {
        return 1;
    }
    qputenv("XDG_DATA_DIRS", (data.path() + QStringLiteral(":/usr/local/share:/usr/share")).toUtf8());
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
