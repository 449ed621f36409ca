/*
 * Runs TPrinting against a fake lp script placed first on PATH. The script writes its arguments to
 * "args" and its standard input to "input", prints a complaint to stderr and exits with a chosen
 * code. Each test can then read back what printing passed and see how a failure is reported. SetUp
 * writes a script that succeeds before changing PATH, and TearDown puts PATH back.
 */
#include "Desktop.h"
#include "SysUtils.h"

#include "support/FailureOf.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Puts a stand-in "lp" first on PATH that records its arguments and what it reads.
class FakeLpTest : public ::testing::Test
{
protected:
    QTemporaryDir folder;
    // PATH as it was before the test: kept after the folder so other commands still resolve, and
    // restored in TearDown.
    QByteArray savedPath = qgetenv("PATH");

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        writeLp(0);
        qputenv("PATH", folder.path().toLocal8Bit() + ":" + savedPath);
    }
    void TearDown() override { qputenv("PATH", savedPath); }

    // Rewrites the script: the first arg call fills in the two record files and the complaint, and
    // the second fills in the exit code.
    void writeLp(int exitCode, const char *complaint = "lp: no default destination")
    {
        QFile script(folder.filePath(QStringLiteral("lp")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write(
            QStringLiteral("#!/bin/sh\necho \"$@\" > '%1'\ncat > '%2'\nprintf '%3' >&2\nexit %4\n")
                .arg(folder.filePath(QStringLiteral("args")),
                     folder.filePath(QStringLiteral("input")),
                     QString::fromUtf8(complaint))
                .arg(exitCode)
                .toLocal8Bit());
        script.close();
        // The script must be executable by its owner for lp to start.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QByteArray recorded(const char *name)
    {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        // A file the script never wrote reads as empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(FakeLpTest, RawPrintingSendsTheBytesUntouched)
{
    TPrinting printing;
    const QByteArray bytes("LINHA \xC7\xC3O\r\n\r\n");
    printing.PrintRaw(bytes);
    // echo "$@" joins the arguments with spaces and adds a newline, so this is exactly the two
    // arguments -o and raw.
    EXPECT_EQ(recorded("args"), QByteArray("-o raw\n"));
    EXPECT_EQ(recorded("input"), bytes);
}

TEST_F(FakeLpTest, PrintingAFilePassesItsName)
{
    TPrinting printing;
    printing.PrintFile(QStringLiteral("/tmp/-relatorio.pdf"));
    // The name comes after "--", so lp reads it as a file even though the file name starts with
    // '-'.
    EXPECT_EQ(recorded("args"), QByteArray("-- /tmp/-relatorio.pdf\n"));
}

// The clerk reads the failure in Portuguese, with the printing system's own account after it.
TEST_F(FakeLpTest, AFailedPrintRaisesWithThePrintingSystemsMessage)
{
    TPrinting printing;
    writeLp(1);
    EXPECT_EQ(FailureOf([&] { printing.PrintRaw("x"); }),
              QStringLiteral("ERROR:Falha na impressão: lp: no default destination"));

    // With no complaint, the message falls back to the exit code.
    writeLp(2, "");
    EXPECT_EQ(FailureOf([&] { printing.PrintFile(QStringLiteral("/tmp/r.pdf")); }),
              QStringLiteral("ERROR:Falha na impressão: o sistema de impressão terminou com o "
                             "código 2."));

    // No printing system at all: what starting it told.
    qputenv("PATH", folder.path().toLocal8Bit() + "/nenhum");
    // PATH now names only a folder that does not exist, so lp cannot start. The test checks only
    // the prefix and that some text follows it.
    const QString missing = FailureOf([&] { printing.PrintRaw("x"); });
    EXPECT_TRUE(missing.startsWith(QStringLiteral("ERROR:Falha na impressão: ")))
        << missing.toStdString();
    EXPECT_GT(missing.size(), QStringLiteral("ERROR:Falha na impressão: ").size());
}

} // namespace
