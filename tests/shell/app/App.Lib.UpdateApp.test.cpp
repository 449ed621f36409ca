/*
 * Tests TUpdateApp::VerificaAtualizacoes against a fake HTTP backend and a temporary shared
 * folder. A temporary home named by ZUNTA_HOME holds the installed program and its zunta_conf.ini.
 * SetUp points ZUNTA_HOME at that home, swaps the restart for a recorder and writes a dated local
 * build. Each test writes a configuration, publishes a build on the server or in the folder, and
 * runs the check. It then inspects the result, the recorded restarts, the installed bytes, date
 * and mode, and what is left in the home's temp folder. Helpers build valid and altered ELF images
 * from /bin/true, so the tests can tell a runnable program of this machine from bytes that only
 * look like one.
 */
#include "App.Lib.UpdateApp.h"
#include "App.View.UpdateApp.h"

#include "ApplicationGuard.h"
#include "FakeBackend.h"
#include "FileDate.h"
#include "HeldReply.h"
#include "Label.h"
#include "MainThreadRequests.h"
#include "SysUtils.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <elf.h>

#include <cstring>

namespace {

// A real program of this machine, small: what the update server publishes when all is well.
QByteArray programOfThisMachine()
{
    // Reads the host's /bin/true, so the bytes are a native executable for whatever machine runs
    // the tests. An unreadable file yields an empty array, which the parameterized test rejects
    // before using it.
    QFile file(QStringLiteral("/bin/true"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The same program as though built for another machine.
QByteArray programOfAnotherMachine()
{
    // Only the ELF e_machine field changes, so size, layout and interpreter stay those of a
    // working program and only a machine check can reject it.
    QByteArray bytes = programOfThisMachine();
    Elf64_Half machine = EM_NONE;
    // e_machine sits right after the 16-byte e_ident and the 2-byte e_type, at byte 18. memcpy
    // avoids an unaligned read from the array.
    std::memcpy(&machine, bytes.constData() + EI_NIDENT + 2, sizeof machine);
    // Picks an architecture the test host is not: an AArch64 host gets x86-64, and any other host
    // gets AArch64.
    machine = machine == EM_AARCH64 ? EM_X86_64 : EM_AARCH64;
    std::memcpy(bytes.data() + EI_NIDENT + 2, &machine, sizeof machine);
    return bytes;
}

// The same program with its program interpreter taken out: a library, which runs nothing.
QByteArray libraryOfThisMachine()
{
    QByteArray bytes = programOfThisMachine();
    Elf64_Ehdr header;
    std::memcpy(&header, bytes.constData(), sizeof header);
    // Walks the e_phnum program headers, each e_phentsize bytes apart from e_phoff. The index is
    // widened to qsizetype before multiplying, so the offset is not computed in int.
    for (int index = 0; index < header.e_phnum; ++index) {
        char *at = bytes.data() + header.e_phoff + qsizetype(index) * header.e_phentsize;
        Elf64_Phdr segment;
        std::memcpy(&segment, at, sizeof segment);
        if (segment.p_type == PT_INTERP) {
            // Turning PT_INTERP into PT_NOTE keeps every offset and size, so the file differs from
            // the program only in having no interpreter to load.
            segment.p_type = PT_NOTE;
            std::memcpy(at, &segment, sizeof segment);
        }
    }
    return bytes;
}

// A program installed as "<home>/ZuntaApp" whose configuration names an update server, a shared
// folder or both; the restart is recorded instead of run.
class UpdateAppTest : public ::testing::Test
{
protected:
    // Declared first, so it is built before and destroyed after every other member.
    const ApplicationGuard application;
    QTemporaryDir home;
    QTemporaryDir shared;
    FakeBackend server;
    QStringList restarts;
    // Read during member initialization, before SetUp overwrites ZUNTA_HOME, so TearDown can put
    // the outer value back. An empty value is restored as unset.
    QByteArray previousHome = qgetenv("ZUNTA_HOME");
    // The local build's modification time, which the tests expecting no replacement compare the
    // installed file against.
    const TDateTime localDate = EncodeDateTime(2026, 1, 10, 10, 0, 0, 0);

    void SetUp() override
    {
        qputenv("ZUNTA_HOME", home.path().toUtf8());
        // Restarts are recorded as the executable path instead of being run.
        TUpdateApp::SetRestartProc([this](const QString &AExecutable) { restarts << AExecutable; });
        writeFile(local(), "local build");
        // Every check compares a published date against this one, so a failure here ends the test
        // before any check runs.
        ASSERT_TRUE(FileSetDate(local(), localDate));
    }
    void TearDown() override
    {
        // Cleared so that no later code calls a recorder bound to this destroyed fixture.
        TUpdateApp::SetRestartProc(nullptr);
        if (previousHome.isEmpty())
            qunsetenv("ZUNTA_HOME");
        else
            qputenv("ZUNTA_HOME", previousHome);
    }

    QString local() const { return home.filePath(QStringLiteral("ZuntaApp")); }
    QString published() const { return shared.filePath(QStringLiteral("ZuntaApp")); }

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        // Creates missing folders such as temp/ for the leftover files the tests plant.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // Inside a void helper, a failed ASSERT only returns from writeFile; the calling test goes
        // on with the file unwritten.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        // A missing file reads as empty, which never equals "local build" or a program image.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void writeConfig(const QString &host, const QString &port, const QString &path)
    {
        // Only Host, Port and Path vary. An empty Host and Port with a Path gives a folder-only
        // configuration, and an empty Path a server-only one.
        writeFile(home.filePath(QStringLiteral("zunta_conf.ini")),
                  QStringLiteral("[API-UPDATE]\nHost=%1\nPort=%2\nBase_URI=/api\nPath=%3\n")
                      .arg(host, port, path)
                      .toUtf8());
    }
    void useServer()
    {
        writeConfig(QStringLiteral("http://127.0.0.1"), QString::number(server.port()), QString());
    }
    // The build, dated by the fifth header of the reply, unless the program already has it.
    void publishOnServer(const QByteArray &build, const std::string &date)
    {
        // The lambda keeps copies of build and date because it answers after this call returns.
        // When date_file_local already equals the build's date it answers 304, so after one update
        // the next check gets nothing new.
        server.on("GET", "/api/update-app", [build, date](const RecordedRequest &request) {
            if (request.param("date_file_local") == date)
                return FakeReply::empty(304);
            FakeReply reply = FakeReply::text(build.toStdString());
            reply.contentType = "application/octet-stream";
            reply.headers
                = { { "Cache-Control", "no-store" }, { "X-Build", "ZuntaApp" }, { "Data", date } };
            return reply;
        });
    }
    // FileAge is read back as a QDateTime, so it compares directly with QDate/QTime values and
    // with other files' dates.
    static QDateTime modified(const QString &path) { return DateTimeToQDateTime(FileAge(path)); }
};

TEST_F(UpdateAppTest, ServerWithoutNewBuildLeavesTheProgram)
{
    useServer();
    // 304: the server has no build newer than the date sent.
    server.on("GET", "/api/update-app", FakeReply::empty(304));
    EXPECT_FALSE(TUpdateApp().VerificaAtualizacoes());
    EXPECT_TRUE(restarts.isEmpty());
    EXPECT_EQ(readFile(local()), "local build");
    const auto request = server.last("GET", "/api/update-app");
    ASSERT_TRUE(request);
    // The local clock time written as if it were UTC.
    EXPECT_EQ(request->param("date_file_local"), "2026-01-10T10:00:00.000Z");
    EXPECT_FALSE(request->hasHeader("Authorization"));
}

// A slow update server never freezes the start: the reply is awaited on a worker while the
// "please wait" screen's events go on.
TEST_F(UpdateAppTest, TheServerIsAskedFromAWorkerWhileThePleaseWaitScreenRuns)
{
    useServer();
    // The reply is held until release(), so VerificaAtualizacoes is still waiting when the timer
    // looks at the screen.
    HeldReply resposta(
        server, "GET", "/api/update-app", FakeReply::empty(304), HeldReply::TOthers::Answered);
    const MainThreadRequests requests;
    QString aviso;
    QTimer vigia;
    vigia.setInterval(5);
    // The timer runs on the main thread, so it fires only if the event loop turns while the check
    // waits. Once the server has the request, it copies the text of the visible TFormViewUpdateApp
    // and releases the reply. Without turns, aviso stays empty and the check below fails.
    vigia.callOnTimeout([&] {
        if (server.count("GET", "/api/update-app") == 0)
            return;
        for (QWidget *janela : QApplication::topLevelWidgets())
            if (auto *tela = dynamic_cast<TFormViewUpdateApp *>(janela); tela && tela->isVisible())
                aviso = tela->LabelInformativo->text();
        resposta.release();
        vigia.stop();
    });
    vigia.start();

    EXPECT_FALSE(TUpdateApp().VerificaAtualizacoes());

    EXPECT_EQ(aviso,
              QStringLiteral("Por favor, aguarde enquanto é verificado se existe alguma "
                             "atualização do sistema."));
    EXPECT_EQ(requests.Made(), QStringList());
    EXPECT_EQ(server.count("GET", "/api/update-app"), 1u);
}

TEST_F(UpdateAppTest, ServerBuildReplacesTheProgramOnceAndKeepsItsDate)
{
    useServer();
    // What an earlier update left behind goes before the download.
    writeFile(home.filePath(QStringLiteral("temp/EZC1A2B.tmp")), "old");
    writeFile(home.filePath(QStringLiteral("temp/EZC1A2B.bat")), "old");
    writeFile(home.filePath(QStringLiteral("temp/ZuntaApp.anterior")), "old");
    publishOnServer(programOfThisMachine(), "2026-03-05T14:30:41.000Z");

    EXPECT_TRUE(TUpdateApp().VerificaAtualizacoes());
    EXPECT_EQ(restarts, QStringList { local() });
    EXPECT_EQ(readFile(local()), programOfThisMachine());
    EXPECT_TRUE(QFileInfo(local()).isExecutable());
    // The Data header's time is applied as local time: "…T14:30:41.000Z" gives a local 14:30:41,
    // the converse of how the local date is sent.
    EXPECT_EQ(modified(local()), QDateTime(QDate(2026, 3, 5), QTime(14, 30, 41), Qt::LocalTime));
    EXPECT_EQ(QDir(home.filePath(QStringLiteral("temp"))).entryList(QDir::Files), QStringList());

    // The next start sends the build's own date, which the server has nothing newer for.
    EXPECT_FALSE(TUpdateApp().VerificaAtualizacoes());
    EXPECT_EQ(restarts.size(), 1);
    EXPECT_EQ(server.last("GET", "/api/update-app")->param("date_file_local"),
              "2026-03-05T14:30:41.000Z");
}

// The update server moved its builds: a redirect on the web is followed, one off it (ftp, where
// the build would come without a status and from anyone on the way) is never taken.
TEST_F(UpdateAppTest, ABuildIsFetchedOnlyOverTheWeb)
{
    useServer();
    FakeBackend ftp;
    // A 302 to an ftp URL on a live fake server. Its zero accepted connections show the redirect
    // was not even tried.
    FakeReply offTheWeb = FakeReply::empty(302);
    offTheWeb.headers
        = { { "Location", "ftp://127.0.0.1:" + std::to_string(ftp.port()) + "/ZuntaApp" } };
    server.on("GET", "/api/update-app", offTheWeb);
    EXPECT_FALSE(TUpdateApp().VerificaAtualizacoes());
    EXPECT_TRUE(restarts.isEmpty());
    EXPECT_EQ(readFile(local()), "local build");
    EXPECT_EQ(ftp.acceptedConnections(), 0);

    // A 301 with a relative Location resolves against the same server, where the build is served
    // under the new path.
    FakeReply moved = FakeReply::empty(301);
    moved.headers = { { "Location", "/api/update-app-novo" } };
    server.on("GET", "/api/update-app", moved);
    FakeReply build = FakeReply::text(programOfThisMachine().toStdString());
    build.contentType = "application/octet-stream";
    build.headers = { { "Cache-Control", "no-store" },
                      { "X-Build", "ZuntaApp" },
                      { "Data", "2026-03-05T14:30:41.000Z" } };
    server.on("GET", "/api/update-app-novo", build);
    EXPECT_TRUE(TUpdateApp().VerificaAtualizacoes());
    EXPECT_EQ(readFile(local()), programOfThisMachine());
}

struct NoUpdateCase
{
    const char *name;
    const char *config; // %1 the server's port
    FakeReply reply;
};

// Lets gtest print each case by its name.
void PrintTo(const NoUpdateCase &c, std::ostream *os)
{
    *os << c.name;
}

class UpdateAppNoUpdateTest : public UpdateAppTest,
                              public ::testing::WithParamInterface<NoUpdateCase>
{
};

TEST_P(UpdateAppNoUpdateTest, LeavesTheProgramAsItIs)
{
    // arg fills %1 with the server's port. The HostWithoutPort config keeps %1 inside a ";"
    // comment line, so the substitution has a target while Port stays empty.
    writeFile(home.filePath(QStringLiteral("zunta_conf.ini")),
              QString::fromUtf8(GetParam().config).arg(server.port()).toUtf8());
    server.on("GET", "/api/update-app", GetParam().reply);
    EXPECT_FALSE(TUpdateApp().VerificaAtualizacoes());
    EXPECT_TRUE(restarts.isEmpty());
    EXPECT_EQ(readFile(local()), "local build");
}

FakeReply buildWithoutDate()
{
    FakeReply reply = FakeReply::text(programOfThisMachine().toStdString());
    reply.headers = { { "X-Build", "ZuntaApp" } };
    return reply;
}

// Each case has a server that would answer, so the false result comes from the configuration or
// the reply. The causes are a section other than API-UPDATE, no Host and no Path, an empty Port,
// an empty 200 body, a 500 error, or a build without the Data header.
INSTANTIATE_TEST_SUITE_P(
    Configurations,
    UpdateAppNoUpdateTest,
    ::testing::Values(
        NoUpdateCase { "NoUpdateSection",
                       "[WEBSERVICE]\nHost=http://127.0.0.1\nPort=%1\n",
                       FakeReply::text("new build") },
        NoUpdateCase { "NeitherHostNorPath",
                       "[API-UPDATE]\nPort=%1\nBase_URI=/api\n",
                       FakeReply::text("new build") },
        NoUpdateCase { "HostWithoutPort",
                       "; %1\n[API-UPDATE]\nHost=http://127.0.0.1\nPort=\nBase_URI=/api\n",
                       FakeReply::text("new build") },
        NoUpdateCase { "EmptyBody",
                       "[API-UPDATE]\nHost=http://127.0.0.1\nPort=%1\nBase_URI=/api\n",
                       FakeReply::empty(200) },
        NoUpdateCase { "ServerError",
                       "[API-UPDATE]\nHost=http://127.0.0.1\nPort=%1\nBase_URI=/api\n",
                       FakeReply::text("ERROR:falha", 500) },
        NoUpdateCase { "TooFewHeadersForTheDate",
                       "[API-UPDATE]\nHost=http://127.0.0.1\nPort=%1\nBase_URI=/api\n",
                       buildWithoutDate() }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(UpdateAppTest, ProgramInstalledUnderAnotherNameIsNotUpdated)
{
    useServer();
    publishOnServer("new build", "2026-03-05T14:30:41.000Z");
    // With no program at the installed path, the check sends nothing and creates nothing there.
    QFile::remove(local());
    EXPECT_FALSE(TUpdateApp().VerificaAtualizacoes());
    EXPECT_EQ(server.count("GET", "/api/update-app"), 0u);
    EXPECT_FALSE(QFile::exists(local()));
}

TEST_F(UpdateAppTest, SharedFolderBuildReplacesTheProgramEvenWhenOlderAndOnlyOnce)
{
    // Both set: the folder wins and the server is not asked.
    writeConfig(QStringLiteral("http://127.0.0.1"), QString::number(server.port()), shared.path());
    writeFile(published(), programOfThisMachine());
    const TDateTime sharedDate = EncodeDateTime(2025, 12, 24, 18, 45, 13, 250);
    // The shared date is earlier than the local one, so replacement here does not depend on the
    // folder's build being newer.
    ASSERT_TRUE(FileSetDate(published(), sharedDate));
    // A leftover of an interrupted update must not be what gets installed.
    writeFile(home.filePath(QStringLiteral("temp/ZuntaApp")), "stale build");

    EXPECT_TRUE(TUpdateApp().VerificaAtualizacoes());
    EXPECT_EQ(restarts, QStringList { local() });
    EXPECT_EQ(readFile(local()), programOfThisMachine());
    EXPECT_EQ(modified(local()), modified(published()));
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("temp/ZuntaApp"))));

    EXPECT_FALSE(TUpdateApp().VerificaAtualizacoes());
    EXPECT_EQ(restarts.size(), 1);
    // Neither call reached the server, including the second, which found the dates equal.
    EXPECT_EQ(server.requests().size(), 0u);
}

struct PublishedBuild
{
    const char *name;
    // A function rather than bytes, so each image is built when its test runs.
    QByteArray (*bytes)();
    bool replaces;
};

void PrintTo(const PublishedBuild &c, std::ostream *os)
{
    *os << c.name;
}

// Of the seven entries, only the program of this machine is expected to replace the build. The
// others are a web page, a JSON error, a foreign machine's program, half a program, a program
// without interpreter and a shell script.
const PublishedBuild kPublishedBuilds[] = {
    { "MaintenancePage",
      [] { return QByteArray("<html><body><h1>Sistema em manutenção</h1></body></html>"); },
      false },
    { "JsonError", [] { return QByteArray(R"({"message":"ERROR:Falha interna."})"); }, false },
    { "ProgramOfAnotherMachine", programOfAnotherMachine, false },
    { "CutDownload",
      [] { return programOfThisMachine().left(programOfThisMachine().size() / 2); },
      false },
    { "Library", libraryOfThisMachine, false },
    // Runnable where it lies, but no program of this machine's own kind.
    { "ScriptWithAShebang", [] { return QByteArray("#!/bin/sh\nexec true\n"); }, false },
    { "ProgramOfThisMachine", programOfThisMachine, true },
};

enum class UpdateSource { Server, SharedFolder };

class UpdateAppPublishedBuildTest
    : public UpdateAppTest,
      public ::testing::WithParamInterface<std::tuple<UpdateSource, PublishedBuild>>
{
};

// Whatever the server answers or the folder holds, only a program this machine can run replaces
// the working build; for anything else it stays as it was, started as usual, and nothing of the
// published file is left in "temp".
TEST_P(UpdateAppPublishedBuildTest, OnlyAProgramOfThisMachineReplacesTheWorkingBuild)
{
    const auto &[source, build] = GetParam();
    const QByteArray bytes = build.bytes();
    ASSERT_FALSE(bytes.isEmpty());
    if (source == UpdateSource::Server) {
        useServer();
        publishOnServer(bytes, "2026-03-05T14:30:41.000Z");
    } else {
        // Empty Host and Port make the folder the only source.
        writeConfig(QString(), QString(), shared.path());
        writeFile(published(), bytes);
        ASSERT_TRUE(FileSetDate(published(), EncodeDateTime(2026, 3, 5, 14, 30, 41, 0)));
    }

    EXPECT_EQ(TUpdateApp().VerificaAtualizacoes(), build.replaces);
    EXPECT_EQ(restarts, build.replaces ? QStringList { local() } : QStringList());
    EXPECT_EQ(readFile(local()), build.replaces ? bytes : QByteArray("local build"));
    // A rejected build leaves the local file's date untouched as well as its bytes.
    EXPECT_EQ(modified(local()),
              build.replaces ? QDateTime(QDate(2026, 3, 5), QTime(14, 30, 41), Qt::LocalTime)
                             : DateTimeToQDateTime(localDate));
    EXPECT_EQ(QDir(home.filePath(QStringLiteral("temp"))).entryList(QDir::Files), QStringList());
}

// Combine yields 2 sources × 7 builds = 14 tests.
INSTANTIATE_TEST_SUITE_P(Builds,
                         UpdateAppPublishedBuildTest,
                         ::testing::Combine(::testing::Values(UpdateSource::Server,
                                                              UpdateSource::SharedFolder),
                                            ::testing::ValuesIn(kPublishedBuilds)),
                         [](const auto &info) {
                             // Names join source and build, e.g. "SharedFolderCutDownload".
                             return std::string(std::get<0>(info.param) == UpdateSource::Server
                                                    ? "Server"
                                                    : "SharedFolder")
                                 + std::get<1>(info.param).name;
                         });

// A new build that cannot be started gives the working build its place back.
TEST_F(UpdateAppTest, ABuildThatCannotStartLeavesTheWorkingBuildInPlace)
{
    useServer();
    publishOnServer(programOfThisMachine(), "2026-03-05T14:30:41.000Z");
    // Replaces SetUp's recorder with one that records the path and then throws, as a failed start
    // would.
    TUpdateApp::SetRestartProc([this](const QString &AExecutable) {
        restarts << AExecutable;
        throw Exception(QStringLiteral("ERROR:Não foi possível reiniciar o sistema atualizado."));
    });

    // The exception leaves VerificaAtualizacoes rather than becoming a false result.
    EXPECT_THROW(TUpdateApp().VerificaAtualizacoes(), Exception);
    EXPECT_EQ(restarts, QStringList { local() });
    // The old bytes and date are back in place after the new build was installed and its start
    // tried once.
    EXPECT_EQ(readFile(local()), "local build");
    EXPECT_EQ(modified(local()), DateTimeToQDateTime(localDate));
}

// The shared folder's build may be a link to the real file, or a file nobody may run: what the
// link names is installed, and installed runnable; an empty file is nothing to install.
TEST_F(UpdateAppTest, ASharedBuildIsTakenThroughItsLinkMadeRunnableAndAnEmptyOneIsNone)
{
    writeConfig(QString(), QString(), shared.path());
    const QString real = shared.filePath(QStringLiteral("builds/ZuntaApp-2"));
    writeFile(real, programOfThisMachine());
    // Owner read and write only: the source is not executable, yet the installed copy must be.
    ASSERT_TRUE(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(FileSetDate(real, EncodeDateTime(2026, 3, 5, 14, 30, 41, 0)));
    // published() becomes a symbolic link to the real file in a subfolder.
    ASSERT_TRUE(QFile::link(real, published()));

    EXPECT_TRUE(TUpdateApp().VerificaAtualizacoes());
    EXPECT_EQ(restarts, QStringList { local() });
    EXPECT_EQ(readFile(local()), programOfThisMachine());
    // The copy is a regular file holding the target's bytes, and the target stays where it was.
    EXPECT_FALSE(QFileInfo(local()).isSymLink());
    EXPECT_TRUE(QFileInfo(local()).isExecutable());
    EXPECT_TRUE(QFileInfo(real).exists());

    QFile::remove(published());
    // An empty file with a newer date still gives no update and leaves the installed program as it
    // was.
    writeFile(published(), QByteArray());
    ASSERT_TRUE(FileSetDate(published(), EncodeDateTime(2026, 4, 1, 8, 0, 0, 0)));
    EXPECT_FALSE(TUpdateApp().VerificaAtualizacoes());
    EXPECT_EQ(restarts.size(), 1);
    EXPECT_EQ(readFile(local()), programOfThisMachine());
    EXPECT_EQ(QDir(home.filePath(QStringLiteral("temp"))).entryList(QDir::Files), QStringList());
}

TEST_F(UpdateAppTest, SharedFolderDatesAreComparedToTheSecond)
{
    writeConfig(QString(), QString(), shared.path());
    writeFile(published(), "shared build");
    // 900 ms past the local build's 10:00:00.000 is the same second, so no update.
    ASSERT_TRUE(FileSetDate(published(), EncodeDateTime(2026, 1, 10, 10, 0, 0, 900)));
    EXPECT_FALSE(TUpdateApp().VerificaAtualizacoes());

    // A shared folder without the build: nothing to compare with.
    QFile::remove(published());
    // With the folder empty, the check returns false and nothing restarts.
    EXPECT_FALSE(TUpdateApp().VerificaAtualizacoes());
    EXPECT_TRUE(restarts.isEmpty());
}

} // namespace
