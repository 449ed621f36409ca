/*
 * A blocking SFTP client over libssh2. Connect opens the TCP socket, runs the SSH handshake,
 * checks the server's key against the known-hosts file before any password is sent, logs in, and
 * starts the SFTP subsystem; TSession owns the socket and both libssh2 handles, and releasing it
 * tears all three down. Every later operation needs Connected() to be true, resolves its name
 * against m_currentDir through remotePath, and reports failure by throwing Exception with text
 * built by libraryErrorText from the session's last error. Uploads go to a hidden part file that
 * is renamed over the target only when complete.
 */
#include "SftpClient.h"

#include "SysUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <libssh2.h>
#include <libssh2_sftp.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// libssh2_init must run once per process before any session; call_once makes that hold even when
// several threads connect at once.
void sftpClientInitLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] { libssh2_init(0); });
}

// Opens a TCP connection within the time-out; -1 when nothing answers.
int sftpClientOpenSocket(const QString &host, int port, int timeoutMs)
{
    // AF_UNSPEC asks for IPv4 and IPv6 addresses alike; each is tried in the resolver's order
    // until one connects.
    addrinfo hints {};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (getaddrinfo(host.toUtf8().constData(), QByteArray::number(port).constData(), &hints, &found)
        != 0)
        return -1;
    // One deadline covers every address, so the whole attempt is bounded by timeoutMs: with 30000
    // ms, if the first address uses it all, the next ones find no time left and fail at once.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int connected = -1;
    for (addrinfo *address = found; address && connected < 0; address = address->ai_next) {
        const int sock
            = socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, address->ai_protocol);
        if (sock < 0)
            continue;
        const int flags = fcntl(sock, F_GETFL);
        // Non-blocking so that connect returns EINPROGRESS and poll can bound the wait, instead of
        // the system's own connect time-out.
        fcntl(sock, F_SETFL, flags | O_NONBLOCK);
        int result = ::connect(sock, address->ai_addr, address->ai_addrlen);
        // Any other immediate failure leaves result below zero, and the socket is closed.
        if (result < 0 && errno == EINPROGRESS) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd waiting { sock, POLLOUT, 0 };
            // Preset to ETIMEDOUT so that no time left, or poll returning without the socket
            // writable, counts as failure; once writable, SO_ERROR gives the real outcome, 0
            // meaning connected.
            int error = ETIMEDOUT;
            if (left.count() > 0 && poll(&waiting, 1, int(left.count())) == 1) {
                socklen_t length = sizeof error;
                getsockopt(sock, SOL_SOCKET, SO_ERROR, &error, &length);
            }
            result = error == 0 ? 0 : -1;
        }
        if (result == 0) {
            // The original blocking flags come back, as the libssh2 session is run in blocking
            // mode.
            fcntl(sock, F_SETFL, flags);
            connected = sock;
        } else {
            ::close(sock);
        }
    }
    freeaddrinfo(found);
    return connected;
}

// A peer that accepted the connection but never spoke SSH, within the time-out or at all.
bool sftpClientNoAnswer(int handshake)
{
    // These results make Connect leave the client unconnected and return without raising; every
    // other handshake failure raises.
    switch (handshake) {
    case LIBSSH2_ERROR_TIMEOUT:
    case LIBSSH2_ERROR_BANNER_RECV:
    case LIBSSH2_ERROR_SOCKET_RECV:
    case LIBSSH2_ERROR_SOCKET_DISCONNECT:
    case LIBSSH2_ERROR_SOCKET_TIMEOUT:
        return true;
    default:
        return false;
    }
}

// Turns an SFTP status code into English text appended to an error message; codes not listed give
// "Error".
const char *sftpClientStatusText(unsigned long status)
{
    switch (status) {
    case LIBSSH2_FX_EOF:
        return "End of file";
    case LIBSSH2_FX_NO_SUCH_FILE:
        return "No such file";
    case LIBSSH2_FX_PERMISSION_DENIED:
        return "Permission denied";
    case LIBSSH2_FX_FAILURE:
        return "Failure";
    case LIBSSH2_FX_BAD_MESSAGE:
        return "Bad message";
    case LIBSSH2_FX_NO_CONNECTION:
        return "No connection";
    case LIBSSH2_FX_CONNECTION_LOST:
        return "Connection lost";
    case LIBSSH2_FX_OP_UNSUPPORTED:
        return "Operation unsupported";
    case LIBSSH2_FX_NO_SUCH_PATH:
        return "No such path";
    case LIBSSH2_FX_FILE_ALREADY_EXISTS:
        return "File already exists";
    case LIBSSH2_FX_WRITE_PROTECT:
        return "Write protected";
    case LIBSSH2_FX_NO_SPACE_ON_FILESYSTEM:
        return "No space on file system";
    case LIBSSH2_FX_QUOTA_EXCEEDED:
        return "Quota exceeded";
    case LIBSSH2_FX_NOT_A_DIRECTORY:
        return "Not a directory";
    default:
        return "Error";
    }
}

// Keyboard-interactive: hidden prompts are password prompts; any other prompt gets an empty
// answer. libssh2 frees the answers with free().
void sftpClientKeyboardInteractive(const char *,
                                   int,
                                   const char *,
                                   int,
                                   int promptCount,
                                   const LIBSSH2_USERAUTH_KBDINT_PROMPT *prompts,
                                   LIBSSH2_USERAUTH_KBDINT_RESPONSE *responses,
                                   void **abstract)
{
    // The abstract pointer is the one given to libssh2_session_init_ex in Connect, the session's
    // own Password; it lives as long as the session, since TSession frees the session in its
    // destructor body before its members go.
    const QByteArray *password = static_cast<const QByteArray *>(*abstract);
    for (int i = 0; i < promptCount; ++i) {
        // A prompt that echoes is taken as not asking for a secret and gets an empty answer.
        const QByteArray answer = prompts[i].echo ? QByteArray() : *password;
        // One byte more for the terminating NUL, so an empty answer still allocates one byte.
        char *text = static_cast<char *>(std::malloc(size_t(answer.size()) + 1));
        if (!text) {
            // When allocation fails that prompt is answered with nothing, and the loop goes on
            // with the rest.
            responses[i].text = nullptr;
            responses[i].length = 0;
            continue;
        }
        std::memcpy(text, answer.constData(), size_t(answer.size()));
        text[answer.size()] = '\0';
        responses[i].text = text;
        responses[i].length = unsigned(answer.size());
    }
}

// The ways the server offers, as libssh2 lists them ("password,keyboard-interactive").
bool sftpClientOffers(const char *methods, const char *method)
{
    // The list is split on commas and compared whole, so "password" matches only that exact
    // method; a null list offers nothing.
    return methods && QByteArray(methods).split(',').contains(QByteArray(method));
}

} // namespace

// Owns one connection's resources. All start empty, so the destructor releases only what Connect
// managed to create, in the reverse order: SFTP, then the SSH session, then the socket.
struct TSftpClient::TSession
{
    int Socket = -1;
    LIBSSH2_SESSION *Session = nullptr;
    LIBSSH2_SFTP *Sftp = nullptr;
    // Read by the keyboard-interactive answer through the session's abstract pointer.
    QByteArray Password;

    ~TSession()
    {
        if (Sftp)
            libssh2_sftp_shutdown(Sftp);
        if (Session) {
            libssh2_session_disconnect(Session, "Normal shutdown");
            libssh2_session_free(Session);
        }
        if (Socket >= 0)
            ::close(Socket);
    }
};

TSftpClient::TSftpClient() = default;
TSftpClient::~TSftpClient() = default;

// A SHA-256 hash is 32 bytes, which base64 writes as 43 characters once the single padding sign is
// dropped, giving a 50-character text with the prefix.
QString TSftpClient::fingerprintText(const QByteArray &sha256)
{
    return QStringLiteral("SHA256:")
        + QString::fromLatin1(sha256.toBase64(QByteArray::OmitTrailingEquals));
}

void TSftpClient::Connect()
{
    // A second Connect drops the existing session first, so at most one is open.
    Disconnect();
    sftpClientInitLibrary();
    auto session = std::make_unique<TSession>();
    session->Socket = sftpClientOpenSocket(HostName, Port, TimeoutMs);
    // Nothing reachable: the client stays unconnected and no exception is raised.
    if (session->Socket < 0)
        return;
    // The password is copied into the session before the session is created, because the
    // keyboard-interactive answer reads it through the session's abstract pointer.
    session->Password = Password.toUtf8();
    session->Session = libssh2_session_init_ex(nullptr, nullptr, nullptr, &session->Password);
    if (!session->Session)
        throw Exception(
            QStringLiteral("ERROR:Não foi possível abrir a sessão SSH com o servidor SFTP."));
    // Blocking mode with a time-out makes every later libssh2 call wait at most TimeoutMs.
    libssh2_session_set_blocking(session->Session, 1);
    libssh2_session_set_timeout(session->Session, TimeoutMs);
    // The session becomes m_session before the handshake so that raiseLibraryError can read its
    // last error; the catch below discards it on any failure, so a half-built session never stays.
    m_session = std::move(session);
    try {
        const int handshake = libssh2_session_handshake(m_session->Session, m_session->Socket);
        if (sftpClientNoAnswer(handshake)) {
            m_session.reset();
            return;
        }
        if (handshake != 0)
            raiseLibraryError(QString());
        // The host key is checked before authenticate, so a server whose key changed never
        // receives the password.
        checkHostKey();
        authenticate();
        m_session->Sftp = libssh2_sftp_init(m_session->Session);
        if (!m_session->Sftp)
            raiseLibraryError(QString());
    } catch (...) {
        m_session.reset();
        throw;
    }
    // Each new connection starts at the remote root.
    m_currentDir = QStringLiteral("/");
}

bool TSftpClient::Connected() const
{
    // A session whose SFTP subsystem has not started counts as not connected.
    return m_session && m_session->Sftp;
}

void TSftpClient::Disconnect()
{
    m_session.reset();
}

void TSftpClient::checkHostKey()
{
    // The SHA-256 hash libssh2 returns is 32 bytes long, which is how many are read from it.
    const char *hash = libssh2_hostkey_hash(m_session->Session, LIBSSH2_HOSTKEY_HASH_SHA256);
    if (!hash)
        throw Exception(
            QStringLiteral("ERROR:Não foi possível ler a identificação do servidor SFTP."));
    const QString fingerprint = fingerprintText(QByteArray(hash, 32));
    // Servers are keyed by lower-cased host and port, so host "Files" on port 22 gives
    // "[files]:22".
    const QString server = QStringLiteral("[%1]:%2").arg(HostName.toLower()).arg(Port);
    if (KnownHostsFile.isEmpty())
        throw Exception(QStringLiteral(
            "ERROR:Não há arquivo onde guardar as identificações dos servidores SFTP."));

    QStringList lines;
    QFile known(KnownHostsFile);
    // A file that is missing or cannot be read counts as empty, so every server is then taken as a
    // first connection.
    if (known.open(QIODevice::ReadOnly | QIODevice::Text)) {
        lines = QString::fromUtf8(known.readAll()).split(u'\n', Qt::SkipEmptyParts);
        known.close();
    }
    for (const QString &line : std::as_const(lines)) {
        const QStringList fields = line.trimmed().split(u' ', Qt::SkipEmptyParts);
        // Lines of fewer than two fields and lines for other servers are skipped; the first line
        // for this server decides.
        if (fields.size() < 2 || fields.at(0) != server)
            continue;
        if (fields.at(1) == fingerprint)
            return;
        throw Exception(
            QStringLiteral("ERROR:A identificação do servidor SFTP %1 mudou desde a primeira "
                           "conexão (agora %2); a conexão foi recusada e a senha não foi enviada."
                           "\r\nConfirme a troca com o responsável pelo servidor e, se for "
                           "legítima, remova a linha de %1 do arquivo %3.")
                .arg(server, fingerprint, QDir::toNativeSeparators(KnownHostsFile)));
    }
    // First connection to this server: its key is trusted from now on.
    lines << server + u' ' + fingerprint;
    // The file's folder is created if needed; QSaveFile writes to a temporary file and replaces
    // the known-hosts file only on commit, so a failed write leaves the old list whole.
    QDir().mkpath(QFileInfo(KnownHostsFile).absolutePath());
    QSaveFile out(KnownHostsFile);
    if (!out.open(QIODevice::WriteOnly) || out.write((lines.join(u'\n') + u'\n').toUtf8()) < 0
        || !out.commit())
        throw Exception(
            QStringLiteral("ERROR:Não foi possível gravar a identificação do servidor SFTP %1 no "
                           "arquivo %2; a conexão foi recusada e a senha não foi enviada.\r\n"
                           "Verifique se o arquivo e a sua pasta permitem gravação.")
                .arg(server, QDir::toNativeSeparators(KnownHostsFile)));
}

void TSftpClient::authenticate()
{
    // The user's name goes to the server as UTF-8 with its byte length.
    LIBSSH2_SESSION *session = m_session->Session;
    const QByteArray user = UserName.toUtf8();
    const char *methods = libssh2_userauth_list(session, user.constData(), unsigned(user.size()));
    // A null list means an error, or that the server already accepted the user without a password,
    // which userauth_authenticated tells apart.
    if (!methods) {
        if (libssh2_userauth_authenticated(session))
            return;
        raiseLibraryError(QString());
    }
    bool tried = false;
    // Password comes first; when it fails, keyboard-interactive is still tried if offered.
    if (sftpClientOffers(methods, "password")) {
        tried = true;
        if (libssh2_userauth_password_ex(session,
                                         user.constData(),
                                         unsigned(user.size()),
                                         m_session->Password.constData(),
                                         unsigned(m_session->Password.size()),
                                         nullptr)
            == 0)
            return;
    }
    if (sftpClientOffers(methods, "keyboard-interactive")) {
        tried = true;
        if (libssh2_userauth_keyboard_interactive_ex(
                session, user.constData(), unsigned(user.size()), &sftpClientKeyboardInteractive)
            == 0)
            return;
    }
    // Neither method offered gets its own message naming what the server does offer; otherwise the
    // last attempt's library error is raised.
    if (!tried)
        throw Exception(
            QStringLiteral("ERROR:O servidor SFTP não aceita autenticação por senha nem "
                           "interativa (oferece: %1).")
                .arg(QString::fromUtf8(methods)));
    raiseLibraryError(QString());
}

void TSftpClient::raiseLibraryError(const QString &what) const
{
    throw Exception(libraryErrorText(what));
}

// Without a session there is no library text, and the fallback words stand in its place.
QString TSftpClient::libraryErrorText(const QString &what) const
{
    char *text = nullptr;
    int length = 0;
    const int code = m_session && m_session->Session
        ? libssh2_session_last_error(m_session->Session, &text, &length, 0)
        : 0;
    // The library's own account follows the client's words.
    QString message = QStringLiteral("ERROR:Falha na comunicação com o servidor SFTP: ")
        + (text && length > 0 ? QString::fromUtf8(text, length) : QStringLiteral("não conectado"));
    // An SFTP protocol error carries the server's status code, added as text after the library's
    // own.
    if (code == LIBSSH2_ERROR_SFTP_PROTOCOL && m_session->Sftp)
        message += QStringLiteral(": ")
            + QLatin1String(sftpClientStatusText(libssh2_sftp_last_error(m_session->Sftp)));
    // The path or name the operation worked on goes last, in parentheses.
    if (!what.isEmpty())
        message += QStringLiteral(" (") + what + u')';
    return message;
}

// Absolute names ignore the current folder; both are normalised, so from "/in" the name
// "../out/a.txt" gives "/out/a.txt".
QString TSftpClient::remotePath(const QString &name) const
{
    if (name.startsWith(u'/'))
        return QDir::cleanPath(name);
    return QDir::cleanPath(m_currentDir + u'/' + name);
}

void TSftpClient::ChangeDir(const QString &folder)
{
    // Not connected, the raised text is the fallback one followed by the folder.
    if (!Connected())
        raiseLibraryError(folder);
    const QString path = remotePath(folder);
    const QByteArray utf8 = path.toUtf8();
    LIBSSH2_SFTP_ATTRIBUTES attributes {};
    // STAT follows links, so a link to a folder is accepted as a folder.
    if (libssh2_sftp_stat_ex(m_session->Sftp,
                             utf8.constData(),
                             unsigned(utf8.size()),
                             LIBSSH2_SFTP_STAT,
                             &attributes)
        != 0)
        raiseLibraryError(path);
    // A server that reports no permissions gives no way to tell, and the path is accepted.
    if ((attributes.flags & LIBSSH2_SFTP_ATTR_PERMISSIONS)
        && !LIBSSH2_SFTP_S_ISDIR(attributes.permissions))
        throw Exception(QStringLiteral("ERROR:%1 não é uma pasta do servidor SFTP.").arg(path));
    m_currentDir = path;
}

QStringList TSftpClient::ListDir(const QString &folder)
{
    if (!Connected())
        raiseLibraryError(folder);
    // An empty folder lists the current one without going through remotePath.
    const QString path = folder.isEmpty() ? m_currentDir : remotePath(folder);
    const QByteArray utf8 = path.toUtf8();
    LIBSSH2_SFTP_HANDLE *handle = libssh2_sftp_open_ex(
        m_session->Sftp, utf8.constData(), unsigned(utf8.size()), 0, 0, LIBSSH2_SFTP_OPENDIR);
    if (!handle)
        raiseLibraryError(path);
    QStringList names;
    char name[1024];
    // Reads entries until the library returns zero; a negative length closes the handle before the
    // error is raised.
    for (;;) {
        LIBSSH2_SFTP_ATTRIBUTES attributes {};
        const int length
            = libssh2_sftp_readdir_ex(handle, name, sizeof name, nullptr, 0, &attributes);
        if (length == 0)
            break;
        if (length < 0) {
            libssh2_sftp_closedir(handle);
            raiseLibraryError(path);
        }
        // Only regular files: the folder's own entries, sub-folders and links are not files to
        // take or give.
        if ((attributes.flags & LIBSSH2_SFTP_ATTR_PERMISSIONS)
            && LIBSSH2_SFTP_S_ISREG(attributes.permissions))
            names << QString::fromUtf8(name, length);
    }
    libssh2_sftp_closedir(handle);
    return names;
}

// Matches the names UploadStream gives its parts, such as ".a.txt.k3j9x.part".
bool TSftpClient::IsUploadPart(const QString &name)
{
    return name.startsWith(u'.') && name.endsWith(QLatin1String(".part"));
}

void TSftpClient::UploadStream(const QString &fileName, const QByteArray &bytes)
{
    if (!Connected())
        raiseLibraryError(fileName);
    const QString path = remotePath(fileName);
    const qsizetype slash = path.lastIndexOf(u'/');
    // Beside the file, so that putting it in place is a rename within one folder; a name of its
    // own each time, so that no other transfer's part is written into or taken for this one.
    const QString partPath = path.left(slash + 1) + u'.' + path.mid(slash + 1) + u'.'
        + QString::number(QRandomGenerator::global()->generate64(), 36) + QStringLiteral(".part");
    const QByteArray part = partPath.toUtf8();
    // Takes the part away and raises the failure that stopped the upload, told before the removal
    // changes the library's last error. Where the server answers no more (the link gone, the
    // time-out run out) the part stays: a removal would only wait out the time-out again.
    const auto abandon = [&](LIBSSH2_SFTP_HANDLE *AHandle, const QString &AFailure) {
        const auto answering = [this] {
            LIBSSH2_CHANNEL *channel = libssh2_sftp_get_channel(m_session->Sftp);
            return libssh2_session_last_errno(m_session->Session) == LIBSSH2_ERROR_SFTP_PROTOCOL
                && !(channel && libssh2_channel_eof(channel));
        };
        const bool closed = AHandle && libssh2_sftp_close(AHandle) == 0;
        if (closed || answering())
            libssh2_sftp_unlink_ex(m_session->Sftp, part.constData(), unsigned(part.size()));
        throw Exception(AFailure);
    };

    // EXCL makes the open fail if the name already exists, so no other file is written into; the
    // mode gives the owner read and write and everyone else read.
    LIBSSH2_SFTP_HANDLE *handle = libssh2_sftp_open_ex(
        m_session->Sftp,
        part.constData(),
        unsigned(part.size()),
        LIBSSH2_FXF_WRITE | LIBSSH2_FXF_CREAT | LIBSSH2_FXF_EXCL,
        LIBSSH2_SFTP_S_IRUSR | LIBSSH2_SFTP_S_IWUSR | LIBSSH2_SFTP_S_IRGRP | LIBSSH2_SFTP_S_IROTH,
        LIBSSH2_SFTP_OPENFILE);
    // Nothing has been created yet, so there is nothing to remove.
    if (!handle)
        raiseLibraryError(path);
    qsizetype sent = 0;
    // Writes repeat until every byte is sent, as one call may take fewer; empty bytes write
    // nothing and still put an empty file in place.
    while (sent < bytes.size()) {
        const ssize_t written
            = libssh2_sftp_write(handle, bytes.constData() + sent, size_t(bytes.size() - sent));
        if (written < 0)
            abandon(handle, libraryErrorText(path));
        sent += written;
    }
    // The server reports a failed write at the latest when the file is closed.
    if (libssh2_sftp_close(handle) != 0)
        abandon(nullptr, libraryErrorText(path));

    const QByteArray utf8 = path.toUtf8();
    const auto rename = [&] {
        return libssh2_sftp_rename_ex(m_session->Sftp,
                                      part.constData(),
                                      unsigned(part.size()),
                                      utf8.constData(),
                                      unsigned(utf8.size()),
                                      LIBSSH2_SFTP_RENAME_OVERWRITE | LIBSSH2_SFTP_RENAME_ATOMIC
                                          | LIBSSH2_SFTP_RENAME_NATIVE)
            == 0;
    };
    if (rename())
        return;
    // Servers of the protocol's version 3 (OpenSSH among them) ignore the overwrite flag and
    // refuse to rename over a file: the one there is removed first, which leaves the name empty
    // for the moment between the two steps, never holding part of a file.
    const QString refused = libraryErrorText(path);
    LIBSSH2_SFTP_ATTRIBUTES attributes {};
    // LSTAT looks at the name itself, not at a link's target; when nothing is there the rename
    // failed for another reason, and that refusal is what gets raised.
    if (libssh2_sftp_stat_ex(m_session->Sftp,
                             utf8.constData(),
                             unsigned(utf8.size()),
                             LIBSSH2_SFTP_LSTAT,
                             &attributes)
        != 0)
        abandon(nullptr, refused);
    // The old file goes and the rename is tried once more; between the two steps the name is
    // absent, never partly written.
    if (libssh2_sftp_unlink_ex(m_session->Sftp, utf8.constData(), unsigned(utf8.size())) != 0
        || !rename())
        abandon(nullptr, libraryErrorText(path));
}

QByteArray TSftpClient::DownloadStream(const QString &fileName)
{
    if (!Connected())
        raiseLibraryError(fileName);
    const QString path = remotePath(fileName);
    const QByteArray utf8 = path.toUtf8();
    LIBSSH2_SFTP_HANDLE *handle = libssh2_sftp_open_ex(m_session->Sftp,
                                                       utf8.constData(),
                                                       unsigned(utf8.size()),
                                                       LIBSSH2_FXF_READ,
                                                       0,
                                                       LIBSSH2_SFTP_OPENFILE);
    // Nothing is opened yet when the open fails, so the error is raised without closing anything.
    if (!handle)
        raiseLibraryError(path);
    // Closes the handle and throws, so nothing read so far is returned.
    const auto refuse = [&] {
        libssh2_sftp_close(handle);
        throw Exception(DownloadTooLargeText(path, MaxDownloadBytes));
    };
    // A file that says it is longer is not read at all.
    LIBSSH2_SFTP_ATTRIBUTES attributes {};
    // A server that gives no size skips the early check; the bound is then kept while reading.
    const bool sized = libssh2_sftp_fstat(handle, &attributes) == 0
        && (attributes.flags & LIBSSH2_SFTP_ATTR_SIZE) != 0;
    if (sized && attributes.filesize > libssh2_uint64_t(MaxDownloadBytes))
        refuse();
    QByteArray bytes;
    if (sized)
        bytes.reserve(qsizetype(attributes.filesize));
    char buffer[32768];
    for (;;) {
        const ssize_t read = libssh2_sftp_read(handle, buffer, sizeof buffer);
        if (read == 0)
            break;
        if (read < 0) {
            libssh2_sftp_close(handle);
            raiseLibraryError(path);
        }
        // One that goes on past the bound (it grows, or never ends) is broken off there.
        if (read > MaxDownloadBytes - bytes.size())
            refuse();
        bytes.append(buffer, read);
    }
    libssh2_sftp_close(handle);
    return bytes;
}

// The bound is shown in whole mebibytes, rounded up: 64 MiB gives 64, one byte gives 1, 1.5 MiB
// gives 2.
QString TSftpClient::DownloadTooLargeText(const QString &path, qsizetype maxBytes)
{
    constexpr qsizetype mebibyte = 1024 * 1024;
    return QStringLiteral("ERROR:O arquivo %1 excede o tamanho permitido (%2 MB).")
        .arg(path)
        .arg((maxBytes + mebibyte - 1) / mebibyte);
}

// Removes one remote file, named relative to the current folder, and raises on any failure.
void TSftpClient::DeleteFile(const QString &fileName)
{
    if (!Connected())
        raiseLibraryError(fileName);
    const QString path = remotePath(fileName);
    const QByteArray utf8 = path.toUtf8();
    if (libssh2_sftp_unlink_ex(m_session->Sftp, utf8.constData(), unsigned(utf8.size())) != 0)
        raiseLibraryError(path);
}
