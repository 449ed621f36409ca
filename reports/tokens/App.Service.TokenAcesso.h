#pragma once

#include "App.Base.Service.h"

#include <QString>

#include <memory>

class TTokenAcessoDto;

// The device access tokens (/token-acesso): the base calls, the member app's token record and
// the issue of a token for a user.
class TTokenAcessoService final : public TBaseService
{
public:
    static constexpr int AppAssociadoTimeOut = 30000;

    TTokenAcessoService();

    // GET /token-acesso/app-associado: the member app's token record; none for 304, 404 and any
    // other answer but a JSON object with status 200. Any other status of 400 or above raises
    // the reply's message: a failed read is not told as a missing record.
    std::unique_ptr<TTokenAcessoDto> getAppAssociado();
    // POST /token-acesso/token-user with the record: the token the back end issued, read by
    // TokenDaResposta; empty for 304. Any other status but 200 raises the reply's text, so an
    // error text never becomes a token; so does a 200 with no text or with a page of markup.
    QString getTokenUser(const TTokenAcessoDto &ATokenAcesso);

    // The token in a reply text: its lines joined without line breaks, a last line that begins
    // with "FILE LOG:" (any case) left out.
    static QString TokenDaResposta(const QString &AResposta);
};
