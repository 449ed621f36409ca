#include "App.Base.ServiceReport.h"

#include "App.Base.Service.h"
#include "App.Lib.Service.Connection.h"
#include "Common.Base.FilterClass.h"
#include "Common.Dto.Usuario.h"
#include "Common.Lib.JSON.h"
#include "Common.Lib.Utils.h"

#include "AppPaths.h"
#include "RestRequest.h"
#include "SysUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The class name without its "T" and without its first "ServiceReport".
QString reportNameOf(const QString &className)
{
    QString name = className.mid(1);
    const qsizetype suffix = name.indexOf(QStringLiteral("ServiceReport"), 0, Qt::CaseSensitive);
    if (suffix >= 0)
        name.remove(suffix, 13);
    return name;
}

} // namespace

TBaseServiceReport::TBaseServiceReport(const QString &AClassName)
    : m_className(AClassName)
    , m_baseResourceName(u'/' + TUtils::convertNameToResource(reportNameOf(AClassName)))
    , m_request(std::make_unique<TRestRequest>())
{
    ClearRequest();
}

TBaseServiceReport::~TBaseServiceReport()
{
    if (!m_filePath.isEmpty() && !m_keepFile)
        QFile::remove(m_filePath);
}

void TBaseServiceReport::KeepFile()
{
    m_keepFile = true;
}

void TBaseServiceReport::ClearRequest()
{
    m_timeOut = DefaultTimeOut;
    m_request->ClearBody();
    m_request->ClearHeaders();
    m_request->ClearParameters();
    m_request->SetTimeout(m_timeOut);
}

TBaseServiceReport &TBaseServiceReport::SetTimeOut(int AValue)
{
    m_timeOut = AValue;
    m_request->SetTimeout(AValue);
    return *this;
}

QString TBaseServiceReport::reportFilePath() const
{
    // The connection's user is the one the application object shows; read here directly, since
    // a download may run on a worker thread. Nobody logged in names the file after user 0.
    const TUsuarioDto *usuario = TServiceConnection::GetInstance().UsuarioLogado();
    const QString extension = PrintTXT ? QStringLiteral(".txt")
        : PrintHTML                    ? QStringLiteral(".html")
                                       : QStringLiteral(".pdf");
    return TempFolder() + reportNameOf(m_className) + u'_'
        + QString::number(usuario ? usuario->Id : 0) + extension;
}

TBaseServiceReport &TBaseServiceReport::ChangeReport(const QString &AResourceReport,
                                                     const TBaseFilterClass *AFilterReport)
{
    // A deletion that fails (the file open elsewhere) is left to the save below to report.
    if (!m_filePath.isEmpty() && !m_keepFile)
        QFile::remove(m_filePath);
    m_keepFile = false;
    m_filePath = reportFilePath();

    ClearRequest();
    m_request->SetResource(m_baseResourceName + u'/' + AResourceReport);
    TServiceConnection::GetInstance().SetInfoRequestReport(*m_request);
    const QString body = TDravikJson::ObjectToJson(AFilterReport);
    if (!body.trimmed().isEmpty())
        m_request->AddBody(body, QStringLiteral("application/json"));

    download();
    return *this;
}

void TBaseServiceReport::download()
{
    // "temp" is made on first use: nothing else creates it beside the executable.
    QDir().mkpath(QFileInfo(m_filePath).path());
    QFile file(m_filePath);
    QString fileError;
    qint64 received = 0;
    // The file is created with the first bytes of an accepted reply; a refused one never
    // reaches the sink.
    m_request->SetBodySink([&](const char *AData, qsizetype ASize) {
        if (!file.isOpen() && !file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            fileError = file.errorString();
            return false;
        }
        if (file.write(AData, ASize) != ASize) {
            fileError = file.errorString();
            return false;
        }
        received += ASize;
        // The callback runs inside libcurl's: it must not throw.
        if (ProgressReceived)
            ProgressReceived(received);
        return true;
    });
    // No half-written report is left for the window to open.
    const auto discard = [&file] {
        if (file.isOpen())
            file.close();
        QFile::remove(file.fileName());
    };

    // The sink refers to this call's file: the request forgets it however the call ends.
    const std::unique_ptr<TRestRequest, void (*)(TRestRequest *)> forgetSink(
        m_request.get(), [](TRestRequest *ARequest) { ARequest->SetBodySink({}); });

    m_response.reset();
    try {
        m_response = m_request->Get();
    } catch (const ENetHTTPClientException &) {
        discard();
        if (!fileError.isEmpty())
            raiseFileError(fileError);
        throw;
    }
    if (!m_response) {
        discard();
        throw Exception(QStringLiteral("ERROR:Servidor indisponível no momento."));
    }
    if (m_response->StatusCode != 200) {
        discard();
        throw Exception(TBaseService::MessageOfReply(m_response.get()));
    }
    // An empty report still gives its (empty) file.
    const bool saved
        = (file.isOpen() || file.open(QIODevice::WriteOnly | QIODevice::Truncate)) && file.flush();
    if (!saved) {
        const QString reason = file.errorString();
        discard();
        raiseFileError(reason);
    }
    file.close();
}

void TBaseServiceReport::raiseFileError(const QString &AReason) const
{
    throw Exception(Format(QStringLiteral("ERROR:Não foi possível criar o arquivo \"%s\".\r\n%s"),
                           { m_filePath, AReason }));
}
