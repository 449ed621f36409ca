#pragma once

#include "App.Base.Service.h"

#include <cstdint>

// The renegotiations (/renegociacao-parcela): the base calls list them; the back end undoes one
// on its cancellation.
class TRenegociacaoParcelaService final : public TBaseService
{
public:
    // The back end undoes the whole renegotiation in that one call.
    static constexpr int CancelamentoTimeOut = 30000000;

    TRenegociacaoParcelaService();

    // POST …/cancelamento with a TMensagemDto holding only the title id (Id) and the reason
    // (Descricao). Any status but 204 raises the reply's text. Any thread.
    void Cancelamento(std::int64_t AId, const QString &AMotivo);
};
