#pragma once

#include "App.Base.Presenter.Of.h"
#include "App.Lib.AcaoSemResposta.h"
#include "App.Service.RenegociacaoParcela.h"
#include "Common.Dto.RenegociacaoParcela.h"
#include "Common.Entity.RenegociacaoParcela.h"

#include <cstdint>

// The receipt screen has a presenter of the same class name (its renegotiation list); this one
// lives in a namespace of its own.
namespace ListagemRenegociacao {

// The renegotiations: the renegotiation list shows TRenegociacaoParcelaDto rows through it and
// cancels one. The window creates it itself; it is not registered by name, where the receipt
// screen's namesake could be meant.
class TRenegociacaoParcelaPresenter final : public TCadastroPresenterOf<TRenegociacaoParcelaEntity,
                                                                        TRenegociacaoParcelaDto,
                                                                        TRenegociacaoParcelaService>
{
public:
    TRenegociacaoParcelaPresenter();

    // That cancellation as an action whose reply may never come: the window asks Liberar first.
    static TAcaoSemResposta AcaoCancelamento(std::int64_t AId);
    // The service's cancellation of the renegotiation whose title is AId; a refusal raises the
    // reply's text. Any thread.
    void Cancelamento(std::int64_t AId, const QString &AMotivo);
};

} // namespace ListagemRenegociacao
