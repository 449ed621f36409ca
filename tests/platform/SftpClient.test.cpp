/*
 * Exercises TSftpClient against a local SFTP test server started per test, with a real loopback
 * connection rather than a fake. The fixture starts the server in SetUp and points the client at
 * its port, credentials and known-hosts file, so each test only calls Connect and then the file
 * operations. The server's Outbox folder is the local side of the remote /SAÍDA, which lets tests
 * seed and inspect remote files directly. Standalone tests build their own server when they need a
 * different login mode or a cut-off upload, and a raw socket when the peer must stay silent.
 */
#include "SftpClient.h"

#include "SysUtils.h"

#include "support/SftpTestServer.h"
#include "support/FailureOf.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace {

// Each test gets a fresh server and client; a test that connects must call Connect itself, since
// SetUp only configures.
class SftpClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip or fatal assertion inside a helper only leaves that helper, so SetUp checks both
        // and returns before configuring the client against a server that never started.
        StartSftpTestServer(server);
        if (IsSkipped() || HasFatalFailure())
            return;
        client.HostName = QStringLiteral("127.0.0.1");
        client.Port = server.Port();
        client.UserName = QLatin1String(TSftpTestServer::kUser);
        client.Password = QLatin1String(TSftpTestServer::kPassword);
        client.KnownHostsFile = server.KnownHostsFile();
        client.TimeoutMs = 10000;
    }

    // Yields an empty string when the file cannot be opened, so a missing file compares like an
    // empty one.
    QString knownHosts() const
    {
        QFile file(server.KnownHostsFile());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Declared before client, so the client is destroyed first, while the server it may still be
    // connected to is alive.
    TSftpTestServer server;
    TSftpClient client;
};

TEST_F(SftpClientTest, TrustsAHostKeyOnFirstUseAndRefusesItOnceChanged)
{
    client.Connect();
    ASSERT_TRUE(client.Connected()) << server.log().toStdString();
    // The bracketed host:port form is how OpenSSH records hosts on a non-default port.
    const QString server_ = QStringLiteral("[127.0.0.1]:%1").arg(server.Port());
    // Kept as OpenSSH prints the key's fingerprint.
    EXPECT_EQ(knownHosts(), server_ + u' ' + server.Fingerprint() + u'\n');
    client.Disconnect();
    EXPECT_FALSE(client.Connected());

    // A second connection with the key now on file must succeed without asking anything.
    client.Connect();
    EXPECT_TRUE(client.Connected());
    client.Disconnect();

    // Another key at the same host and port: refused, and nothing else is learnt.
    const QString otherKey = QStringLiteral("SHA256:") + QString(43, u'A');
    {
        // Opening WriteOnly truncates, so the file then holds only the foreign key.
        QFile file(server.KnownHostsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((server_ + u' ' + otherKey + u'\n').toUtf8());
    }
    const QString refusal = FailureOf([&] { client.Connect(); });
    EXPECT_TRUE(refusal.startsWith(QStringLiteral("ERROR:A identificação do servidor SFTP ")))
        << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(server.Fingerprint())) << refusal.toStdString();
    EXPECT_FALSE(client.Connected());
    // The known-hosts file is unchanged after the refusal: the server's real key was not added.
    EXPECT_EQ(knownHosts(), server_ + u' ' + otherKey + u'\n');
}

TEST_F(SftpClientTest, UploadReplacesDownloadReadsAndDeleteRemovesAFile)
{
    client.Connect();
    ASSERT_TRUE(client.Connected()) << server.log().toStdString();
    // The older content is longer than the new one, so an upload that overwrote without truncating
    // would leave a tail behind.
    ASSERT_TRUE(server.writeRemote(QStringLiteral("AÇÃO.txt"),
                                   QByteArray("an older and much longer content\r\n")));
    client.ChangeDir(QStringLiteral("/SAÍDA"));
    EXPECT_EQ(client.CurrentDir(), QStringLiteral("/SAÍDA"));

    // CR LF pairs and a byte that is not valid UTF-8 check the bytes travel unchanged, with no
    // line-ending or text conversion.
    const QByteArray bytes("new\r\n\xC7\r\n", 7);
    client.UploadStream(QStringLiteral("AÇÃO.txt"), bytes);
    EXPECT_EQ(server.readRemote(QStringLiteral("AÇÃO.txt")), bytes);
    EXPECT_EQ(client.DownloadStream(QStringLiteral("AÇÃO.txt")), bytes);
    // An absolute path gives the same file as the name taken relative to the current folder.
    EXPECT_EQ(client.DownloadStream(QStringLiteral("/SAÍDA/AÇÃO.txt")), bytes);

    client.DeleteFile(QStringLiteral("AÇÃO.txt"));
    EXPECT_FALSE(QFile::exists(server.Outbox() + QStringLiteral("/AÇÃO.txt")));
    const QString missing = FailureOf([&] { client.DownloadStream(QStringLiteral("AÇÃO.txt")); });
    EXPECT_TRUE(
        missing.startsWith(QStringLiteral("ERROR:Falha na comunicação com o servidor SFTP: ")))
        << missing.toStdString();
    // The server's own reason is carried inside the client's message.
    EXPECT_TRUE(missing.contains(QStringLiteral("No such file"))) << missing.toStdString();
}

// Ends the test process, saying why, when the scope it guards lasts longer than the time given:
// a call that would otherwise go on until the memory runs out.
class TAbortAfter
{
public:
    // The watcher thread waits up to ATime for m_finished; the predicate form ignores spurious
    // wake-ups, and only a real time-out aborts. The thread starts in the initializer list, which
    // is safe only because the mutex, condition and flag are declared, and so built, before
    // m_thread.
    TAbortAfter(std::chrono::seconds ATime, const char *AWhy)
        : m_thread([this, ATime, AWhy] {
            std::unique_lock lock(m_mutex);
            if (!m_done.wait_for(lock, ATime, [this] { return m_finished; })) {
                std::fprintf(stderr, "Aborted: %s\n", AWhy);
                std::abort();
            }
        })
    { }
    // The flag is set under the lock so the watcher cannot test it and then miss the notification;
    // join waits for the thread before its members go away.
    ~TAbortAfter()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_one();
        m_thread.join();
    }
    // The thread holds this, so a copy would leave it pointing at the wrong object.
    TAbortAfter(const TAbortAfter &) = delete;
    TAbortAfter &operator=(const TAbortAfter &) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_thread;
};

// A remote file longer than the client keeps in memory is refused with the bound's message: before
// it is read when its size says so, at the bound when it goes on (a device that never ends, as a
// file that grows would); nothing of it is kept, and the connection still serves. One at the bound
// is read whole. Before, every byte was kept until the memory ran out.
TEST_F(SftpClientTest, AFileLongerThanTheBoundIsRefusedAndNothingOfItKept)
{
    // 1024 × 1024 = 1,048,576 bytes, which the message shows as 1 MB.
    constexpr qsizetype bound = 1024 * 1024;
    client.MaxDownloadBytes = bound;
    ASSERT_TRUE(server.writeRemote(QStringLiteral("CHEIO.TXT"), QByteArray(bound, 'x')));
    // One byte over the bound, with a size the client can see before reading.
    ASSERT_TRUE(server.writeRemote(QStringLiteral("MAIOR.TXT"), QByteArray(bound + 1, 'x')));
    const QByteArray semFim = (server.Outbox() + QStringLiteral("/SEMFIM.TXT")).toUtf8();
    // A character device node whose reads, per the comment above, never end, so no size tells the
    // client to stop early.
    ASSERT_EQ(::mknod(semFim.constData(), S_IFCHR | 0644, makedev(1, 5)), 0)
        << std::strerror(errno);
    client.Connect();
    ASSERT_TRUE(client.Connected()) << server.log().toStdString();
    client.ChangeDir(QStringLiteral("/SAÍDA"));

    // Exactly at the bound is accepted and read whole.
    EXPECT_EQ(client.DownloadStream(QStringLiteral("CHEIO.TXT")), QByteArray(bound, 'x'));
    EXPECT_EQ(
        FailureOf([&] { client.DownloadStream(QStringLiteral("MAIOR.TXT")); }),
        QStringLiteral("ERROR:O arquivo /SAÍDA/MAIOR.TXT excede o tamanho permitido (1 MB)."));
    {
        // If DownloadStream never returns, the guard's destructor is never reached and the process
        // aborts after 60 s instead of hanging.
        const TAbortAfter guard(std::chrono::seconds(60),
                                "DownloadStream kept reading a remote file that never ends");
        EXPECT_EQ(
            FailureOf([&] { client.DownloadStream(QStringLiteral("SEMFIM.TXT")); }),
            QStringLiteral("ERROR:O arquivo /SAÍDA/SEMFIM.TXT excede o tamanho permitido (1 MB)."));
    }
    // The same connection still serves after both refusals.
    EXPECT_EQ(client.DownloadStream(QStringLiteral("CHEIO.TXT")).size(), bound);
    // 64 × 1024 × 1024 = 67,108,864 bytes.
    EXPECT_EQ(client.DefaultMaxDownloadBytes, 64 * 1024 * 1024);
}

TEST_F(SftpClientTest, ListingGivesOnlyRegularFiles)
{
    ASSERT_TRUE(server.writeRemote(QStringLiteral("A.TXT"), "a"));
    ASSERT_TRUE(server.writeRemote(QStringLiteral("B.TXT"), "b"));
    // A folder and a symbolic link sit beside the two regular files, and the listing must leave
    // both out.
    ASSERT_TRUE(QDir(server.Outbox()).mkdir(QStringLiteral("antigos")));
    ASSERT_TRUE(
        QFile::link(QStringLiteral("A.TXT"), server.Outbox() + QStringLiteral("/LINK.TXT")));
    client.Connect();
    ASSERT_TRUE(client.Connected()) << server.log().toStdString();

    // A relative folder name is taken from the folder the session starts in.
    QStringList names = client.ListDir(QStringLiteral("SAÍDA"));
    names.sort();
    EXPECT_EQ(names, QStringList({ QStringLiteral("A.TXT"), QStringLiteral("B.TXT") }));
    client.ChangeDir(QStringLiteral("SAÍDA"));
    // With no argument the current folder is listed.
    EXPECT_EQ(client.ListDir().size(), 2);
}

TEST_F(SftpClientTest, AMissingFolderIsRefusedAndTheCurrentOneKept)
{
    client.Connect();
    ASSERT_TRUE(client.Connected()) << server.log().toStdString();
    client.ChangeDir(QStringLiteral("/SAÍDA"));
    // The refusal text is not checked, only that there is one.
    EXPECT_FALSE(FailureOf([&] { client.ChangeDir(QStringLiteral("nada")); }).isEmpty());
    EXPECT_EQ(client.CurrentDir(), QStringLiteral("/SAÍDA"));
    // ".." from /SAÍDA gives the root as "/".
    client.ChangeDir(QStringLiteral(".."));
    EXPECT_EQ(client.CurrentDir(), QStringLiteral("/"));
}

TEST_F(SftpClientTest, AWrongPasswordGivesTheLibrarysTextAndAClosedPortNoConnection)
{
    client.Password = QStringLiteral("errada");
    // The failure text carries the library's own wording.
    const QString refused = FailureOf([&] { client.Connect(); });
    EXPECT_TRUE(refused.contains(QStringLiteral("Authentication failed"))) << refused.toStdString();
    EXPECT_FALSE(client.Connected());

    client.Password = QLatin1String(TSftpTestServer::kPassword);
    client.Port = TSftpTestServer::closedPort();
    // A closed port gives no failure text from Connect, only an unconnected client; the next call,
    // ListDir, is what fails.
    EXPECT_TRUE(FailureOf([&] { client.Connect(); }).isEmpty());
    EXPECT_FALSE(client.Connected());
    EXPECT_FALSE(FailureOf([&] { client.ListDir(); }).isEmpty());
}

// Builds its own server in keyboard-interactive mode, so the skip for missing server tools, done
// by the fixture's helper elsewhere, is done here by hand.
TEST(SftpClientLoginTest, KeyboardInteractiveAnswersThePasswordPrompt)
{
    const QString missing = TSftpTestServer::missing();
    if (!missing.isEmpty())
        GTEST_SKIP() << missing.toStdString();
    TSftpTestServer server(TSftpTestServer::TLogin::KeyboardInteractive);
    const QString failure = server.start();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    TSftpClient client;
    client.HostName = QStringLiteral("127.0.0.1");
    client.Port = server.Port();
    client.UserName = QLatin1String(TSftpTestServer::kUser);
    client.KnownHostsFile = server.KnownHostsFile();

    client.Password = QStringLiteral("errada");
    EXPECT_FALSE(FailureOf([&] { client.Connect(); }).isEmpty());
    EXPECT_FALSE(client.Connected());
    client.Password = QLatin1String(TSftpTestServer::kPassword);
    client.Connect();
    ASSERT_TRUE(client.Connected()) << server.log().toStdString();
    // An absolute path works without ChangeDir.
    client.UploadStream(QStringLiteral("/SAÍDA/K.TXT"), "k");
    EXPECT_EQ(server.readRemote(QStringLiteral("K.TXT")), "k");
}

TEST(SftpClientLoginTest, APeerThatNeverSpeaksLeavesTheClientUnconnectedAfterTheTimeOut)
{
    // Accepts connections (the kernel completes them) and never says a word.
    const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0 and the kernel picks a free one; getsockname below reads it back.
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(silent, 4), 0);
    ASSERT_EQ(::getsockname(silent, reinterpret_cast<sockaddr *>(&address), &length), 0);
    TSftpClient client;
    client.HostName = QStringLiteral("127.0.0.1");
    client.Port = ntohs(address.sin_port);
    // A path that cannot exist: the peer never sends a key, so the file is never read.
    client.KnownHostsFile = QStringLiteral("/nonexistent/known_hosts");
    client.TimeoutMs = 300;
    QElapsedTimer elapsed;
    elapsed.start();
    // The time-out ends Connect without failure text, as the closed port does.
    EXPECT_EQ(FailureOf([&] { client.Connect(); }), QString());
    EXPECT_FALSE(client.Connected());
    // A bound on hanging, not a measure of speed.
    EXPECT_LT(elapsed.elapsed(), 20000);
    ::close(silent);
}

// An upload broken off part-way (the server's disk or quota full, or the link gone) leaves the
// file's name as it was: a file there before untouched, none where there was none, never the
// first part of the new one. Where the link still serves, nothing of the broken-off upload stays
// in the folder and the next upload goes through.
TEST(SftpClientCutTest, ABrokenOffUploadLeavesTheNameAsItWas)
{
    const QString missing = TSftpTestServer::missing();
    if (!missing.isEmpty())
        GTEST_SKIP() << missing.toStdString();
    const QString name = QStringLiteral("REMESSA.TXT");
    const QByteArray before("the file sent yesterday\r\n");
    const QByteArray whole(1024 * 1024, 'D');
    // WriteFails keeps the link up after the failed write; TransferEnds ends the server's
    // transfer, so the link is gone.
    for (const auto cut :
         { TSftpTestServer::TCut::WriteFails, TSftpTestServer::TCut::TransferEnds }) {
        const bool linkServes = cut == TSftpTestServer::TCut::WriteFails;
        const char *const how = linkServes ? "the disk fills" : "the link breaks off";
        TSftpTestServer server;
        // Cut at 64 KiB of a 1 MiB upload, well part-way through.
        server.cutWritesAt(64 * 1024, cut);
        const QString failure = server.start();
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        // Each server serves both rows: over an existing file, then where there was none.
        for (const bool existed : { true, false }) {
            const std::string row = std::string(how) + (existed ? ", over a file" : ", a new file");
            QDir outbox(server.Outbox());
            // Hidden files are removed too, so a leftover part from the previous row is not
            // counted in this one.
            for (const QString &old : outbox.entryList(QDir::Files | QDir::Hidden))
                ASSERT_TRUE(outbox.remove(old)) << row;
            if (existed)
                ASSERT_TRUE(server.writeRemote(name, before)) << row;

            TSftpClient client;
            client.HostName = QStringLiteral("127.0.0.1");
            client.Port = server.Port();
            client.UserName = QLatin1String(TSftpTestServer::kUser);
            client.Password = QLatin1String(TSftpTestServer::kPassword);
            client.KnownHostsFile = server.KnownHostsFile();
            // Where the link is gone the server answers no more: the client waits out its time-out.
            client.TimeoutMs = linkServes ? 10000 : 2000;
            client.Connect();
            ASSERT_TRUE(client.Connected()) << row << server.log().toStdString();
            client.ChangeDir(QStringLiteral("/SAÍDA"));
            const QString refused = FailureOf([&] { client.UploadStream(name, whole); });
            EXPECT_TRUE(refused.startsWith(
                QStringLiteral("ERROR:Falha na comunicação com o servidor SFTP")))
                << row << ": " << refused.toStdString();
            // The name exists afterwards exactly when it existed before.
            EXPECT_EQ(QFile::exists(outbox.filePath(name)), existed) << row;
            const QByteArray left = server.readRemote(name);
            EXPECT_TRUE(left == (existed ? before : QByteArray()))
                << row << ": " << left.size() << " bytes under the name";
            // Everything in the folder except the upload's own name.
            QStringList others = outbox.entryList(QDir::Files | QDir::Hidden);
            others.removeAll(name);
            if (linkServes) {
                EXPECT_EQ(others, QStringList()) << row;
                // The link goes on serving: a file that fits goes through, over the old one.
                client.UploadStream(name, "new\r\n");
                EXPECT_EQ(server.readRemote(name), QByteArray("new\r\n")) << row;
            } else {
                // The part the server kept when its process ended lies under a hidden name.
                for (const QString &other : std::as_const(others))
                    EXPECT_TRUE(other.startsWith(u'.' + name + u'.')
                                && other.endsWith(QStringLiteral(".part")))
                        << row << ": " << other.toStdString();
            }
        }
    }
}

} // namespace
