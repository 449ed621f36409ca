/*
 * Moves one insurer file over SFTP: a setter picks the mode and the list to read or fill, Execute
 * copies the connection settings into the client, connects and runs upload or download, and
 * RemoveFile and Disconnect then act on the still-open session. Both transfers first change into
 * one fixed folder, so later calls that use FileName resolve it there. The object only points at
 * the caller's list and does not own it. FileName is given by the upload setter or found by
 * download.
 */
#include "App.Lib.MapfreCapFTP.h"

#include "AppPaths.h"
#include "SftpClient.h"
#include "SysUtils.h"
#include "Windows1252.h"

namespace {

// The folder both transfers change into; GetPathFileName also uses it as the prefix of the full
// path.
const QString kMapfreCapFTPFolder = QStringLiteral("/SAÍDA");

} // namespace

TMapfreCapFTP::TMapfreCapFTP()
    : SFTP(std::make_unique<TSftpClient>())
    , KnownHostsFile(ExecutableFolder() + QStringLiteral("zunta_known_hosts"))
{ }

TMapfreCapFTP::~TMapfreCapFTP() = default;

std::unique_ptr<TMapfreCapFTP> TMapfreCapFTP::New()
{
    return std::make_unique<TMapfreCapFTP>();
}

TMapfreCapFTP &TMapfreCapFTP::SetUploadFile(const QStringList &AFile, const QString &AFileName)
{
    // Only the address is kept, so the list must stay alive until Execute has run. Clearing the
    // other pointer leaves a single mode active.
    m_uploadFile = &AFile;
    m_downloadFile = nullptr;
    FileName = AFileName;
    IsUpLoad = true;
    return *this;
}

// FileName is not touched here, because download replaces it with the name it finds on the server.
TMapfreCapFTP &TMapfreCapFTP::SetDownloadFile(QStringList &AFile)
{
    m_downloadFile = &AFile;
    m_uploadFile = nullptr;
    IsUpLoad = false;
    return *this;
}

QString TMapfreCapFTP::GetPathFileName() const
{
    // FileName "X.TXT" gives "/SAÍDA/X.TXT".
    return kMapfreCapFTPFolder + u'/' + FileName;
}

TMapfreCapFTP &TMapfreCapFTP::Execute(const QString &AHost,
                                      int APort,
                                      const QString &ALogin,
                                      const QString &APassword)
{
    Host = AHost;
    Port = APort;
    Login = ALogin;
    Password = APassword;
    // Every Execute pushes all settings into the client again, so a second call may target another
    // server.
    SFTP->HostName = Host;
    SFTP->Port = Port;
    SFTP->UserName = Login;
    SFTP->Password = Password;
    SFTP->KnownHostsFile = KnownHostsFile;
    SFTP->Connect();
    // Connect alone is not trusted; a client that returns without a session stops the call here,
    // before any transfer.
    if (!SFTP->Connected())
        throw Exception(QStringLiteral("ERROR:Sem resposta do servidor."));
    if (IsUpLoad)
        upload();
    else
        download();
    return *this;
}

void TMapfreCapFTP::upload()
{
    QByteArray bytes;
    // With no list set, an empty file is still uploaded under FileName.
    if (m_uploadFile) {
        for (const QString &line : *m_uploadFile) {
            // Each line, the last one included, is followed by CR LF: ["A","B"] becomes
            // "A\r\nB\r\n".
            bytes += ToWindows1252(line);
            bytes += "\r\n";
        }
    }
    SFTP->ChangeDir(kMapfreCapFTPFolder);
    SFTP->UploadStream(FileName, bytes);
}

void TMapfreCapFTP::download()
{
    SFTP->ChangeDir(kMapfreCapFTPFolder);
    // The part of an upload not put in place (a shipment broken off part-way) is no file of the
    // insurer's to integrate.
    QStringList names = SFTP->ListDir();
    names.removeIf([](const QString &AName) { return TSftpClient::IsUploadPart(AName); });
    if (names.isEmpty())
        throw Exception(QStringLiteral("WARNING:Nenhum arquivo encontrato para integrar."));
    // With two or more files there is no way to tell which to read, so the call stops and asks for
    // the old ones to be removed.
    if (names.size() > 1)
        throw Exception(QStringLiteral("WARNING:Só pode existir um arquivos para integração.\r\n"
                                       "Solicite a remoção os antigos."));
    FileName = names.constFirst();
    if (FileName.isEmpty())
        throw Exception(QStringLiteral("WARNING:O arquivo não foi localizado."));
    // The whole file is read into memory. Without a destination list the lines are dropped, but
    // FileName still names the file, so RemoveFile can delete it.
    QStringList lines = MapfreFileLines(SFTP->DownloadStream(FileName));
    if (m_downloadFile)
        *m_downloadFile = lines;
}

TMapfreCapFTP &TMapfreCapFTP::RemoveFile()
{
    // The name is relative, so it resolves in the folder Execute changed into; call this only
    // after Execute.
    SFTP->DeleteFile(FileName);
    return *this;
}

TMapfreCapFTP &TMapfreCapFTP::Disconnect()
{
    SFTP->Disconnect();
    return *this;
}
