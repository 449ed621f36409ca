#pragma once

#include "App.Base.Service.h"

class TCancelamentoOrdemServicoDto;
class TFechamentoOrdemServicoDto;

// The service orders (/ordem-servico) with their closing and cancellation.
class TOrdemServicoService final : public TBaseService
{
public:
    static constexpr int OperacaoTimeOut = 300000;

    TOrdemServicoService();

    // POST /ordem-servico/cancelamento and /ordem-servico/fechamento (300000 ms) with the body.
    // Each shows its outcome itself: "SUCCESSOperação realizada com sucesso." for status 200,
    // else the reply's text or the failure's; only a request that got no reply
    // (EPostOutcomeUnknown) reaches the caller. True when the back end accepted it. Callable
    // from a worker thread (the messages wait for the main thread).
    bool CancelarOrdemServico(const TCancelamentoOrdemServicoDto &ACancelamentoDto);
    bool FecharOrdemServico(const TFechamentoOrdemServicoDto &AFechamentoDto);

private:
    bool postOperacao(const QString &AAction, const QString &ABody);
};
