#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

// A small blocking SFTP client over libssh2: one connection, the current folder kept on our side,
// whole files moved to and from memory. Host keys are trusted on first use: the fingerprint of
// each host and port is kept in KnownHostsFile, and a server whose key has changed is refused
// before the password leaves. Every text reaches the server as UTF-8. A failing operation raises
// Exception with the library's text; Connect alone leaves the client unconnected, without raising,
// when nothing at HostName and Port answers as an SSH server within the time-out.
class TSftpClient final
{
public:
    TSftpClient();
    ~TSftpClient();
    TSftpClient(const TSftpClient &) = delete;
    TSftpClient &operator=(const TSftpClient &) = delete;

    QString HostName;
    QString UserName;
    QString Password;
    int Port = 22;
    // Bounds the connection and every later exchange with the server.
    int TimeoutMs = 30000;
    // One "host:port SHA256:fingerprint" line per server ever accepted.
    QString KnownHostsFile;
    // The most of a remote file DownloadStream keeps in memory. The insurer's return file is some
    // thousands of fixed-width lines, well under a megabyte; 64 MB leaves it ample room, while a
    // file at the bound, with its lines read from it, still fits an office PC.
    static constexpr qsizetype DefaultMaxDownloadBytes = qsizetype(64) * 1024 * 1024;
    qsizetype MaxDownloadBytes = DefaultMaxDownloadBytes;

    // Connects, checks the host key and logs in with the password (or, where the server asks
    // for it, keyboard-interactive, answering hidden prompts with the password).
    void Connect();
    bool Connected() const;
    void Disconnect();

    // Relative folders are taken from the current one; the folder must exist.
    void ChangeDir(const QString &folder);
    QString CurrentDir() const { return m_currentDir; }

    // The names of the regular files in the folder (empty: the current one).
    QStringList ListDir(const QString &folder = QString());
    // Writes the file whole, replacing one of the same name. The bytes go to a hidden name of
    // their own in the same folder ("." + name + ".<random>.part") and take the file's name only
    // once all of them are written: an upload broken off part-way (the link, the server's disk
    // or quota) leaves the name as it was, and its part is removed when the link still serves.
    // Where the server does not rename over a file, the old one is removed just before.
    void UploadStream(const QString &fileName, const QByteArray &bytes);
    // Whether a name in a folder is the part of an upload of this client not (yet) put in place
    // under its own name: one under way, or one a link broken off left behind.
    static bool IsUploadPart(const QString &name);
    // The file whole. One longer than MaxDownloadBytes (by its size, or read past the bound, as a
    // file that grows or never ends is) is refused with DownloadTooLargeText, and nothing of it
    // is kept.
    QByteArray DownloadStream(const QString &fileName);
    void DeleteFile(const QString &fileName);

    // "ERROR:O arquivo <path> excede o tamanho permitido (<bound> MB)."
    static QString DownloadTooLargeText(const QString &path, qsizetype maxBytes);
    // "SHA256:" and the unpadded base64 of the key's SHA-256 hash, as OpenSSH writes it.
    static QString fingerprintText(const QByteArray &sha256);

private:
    struct TSession;
    QString remotePath(const QString &name) const;
    [[noreturn]] void raiseLibraryError(const QString &what) const;
    // The client's words with the library's account of its last failure.
    QString libraryErrorText(const QString &what) const;
    void checkHostKey();
    void authenticate();

    std::unique_ptr<TSession> m_session;
    QString m_currentDir = QStringLiteral("/");
};
