/*
 * Turns a service's last reply into a message or an exception. ShowResultado and RaiseUnless200
 * count only status 200 as success; for any other status they use the reply's message if it has
 * one, else a fixed problem text. ShowAceito ignores the status and shows the reply text, or the
 * success message when that text is empty.
 */
#include "App.Lib.Service.Resultado.h"

#include "App.Base.Service.h"
#include "App.Lib.Utils.h"

#include "SysUtils.h"

namespace {

// A reply with nothing but blanks says nothing either.
bool resultadoReplyIsEmpty(const TBaseService &service)
{
    // The content is trimmed first, so a reply of only spaces or line breaks counts as empty and
    // falls back to the problem text.
    return service.ResponseContent().trimmed().isEmpty();
}

} // namespace

const QString &TServiceResultado::ProblemaText()
{
    static const QString text = QStringLiteral(
        "ERROR:Houve um problema e não foi possível retornar a requisição solicitada.");
    return text;
}

bool TServiceResultado::ShowResultado(const TBaseService &AService, bool AShowReply)
{
    if (AService.StatusCode() == 200) {
        TAppUtils::MessageSystem(QStringLiteral("SUCCESSOperação realizada com sucesso."));
        return true;
    }
    // When AShowReply is false, the reply is never shown, even if it has text.
    TAppUtils::MessageSystem(
        AShowReply && !resultadoReplyIsEmpty(AService) ? AService.replyMessage() : ProblemaText());
    return false;
}

void TServiceResultado::ShowAceito(const TBaseService &AService)
{
    const QString mensagem = AService.replyText();
    TAppUtils::MessageSystem(
        mensagem.isEmpty() ? QStringLiteral("SUCCESSOperação realizada com sucesso.") : mensagem);
}

void TServiceResultado::RaiseUnless200(const TBaseService &AService)
{
    if (AService.StatusCode() == 200)
        return;
    throw Exception(resultadoReplyIsEmpty(AService) ? ProblemaText() : AService.replyMessage());
}
