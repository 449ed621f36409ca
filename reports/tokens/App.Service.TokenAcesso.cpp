#include "App.Service.TokenAcesso.h"

#include "Common.Dto.TokenAcesso.h"
#include "Common.Lib.JSON.h"

#include "RestRequest.h"

#include <QRegularExpression>

ZUNTA_REGISTER_SERVICE(TTokenAcessoService)

TTokenAcessoService::TTokenAcessoService()
    : TBaseService(QStringLiteral("TTokenAcessoService"))
{ }

std::unique_ptr<TTokenAcessoDto> TTokenAcessoService::getAppAssociado()
{
    ClearRequest();
    SetTimeOut(AppAssociadoTimeOut);
    ExecuteGetWithFilter(ResourceName() + QStringLiteral("/app-associado"), nullptr);
    // A read that failed is no missing record: its own message is raised.
    if (StatusCode() >= 400 && StatusCode() != 404)
        raiseReply();
    if (StatusCode() != 200 || !ResponseJson().IsObject())
        return nullptr;
    return TDravikJson::JsonToObject<TTokenAcessoDto>(ResponseJson());
}

QString TTokenAcessoService::getTokenUser(const TTokenAcessoDto &ATokenAcesso)
{
    ClearRequest();
    Request().AddBody(TDravikJson::ObjectToJson(ATokenAcesso), QStringLiteral("application/json"));
    ExecutePost(ResourceName() + QStringLiteral("/token-user"));
    if (StatusCode() == 304)
        return QString();
    if (StatusCode() != 200)
        raiseReply();
    // An empty reply, or a page of markup (a gateway's on the way), carries no token: told as
    // what it is, never shown, handed on or saved as one.
    const QString resposta = readReplyText();
    if (resposta.isEmpty())
        raiseReply();
    return TokenDaResposta(resposta);
}

QString TTokenAcessoService::TokenDaResposta(const QString &AResposta)
{
    // Lines as a text list reads them: a final line break ends the last line, it opens none.
    static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
    QStringList linhas = AResposta.split(quebra);
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    if (!linhas.isEmpty() && linhas.last().left(9).toUpper() == QStringLiteral("FILE LOG:"))
        linhas.removeLast();
    return linhas.join(QString());
}
