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
    // Each keeps its outcome for the caller to tell (Desfecho): "SUCCESSOperação realizada com
    // sucesso." for status 200, else the reply's text or the failure's; only a request that got
    // no reply (EPostOutcomeUnknown) reaches the caller. True when the back end accepted it.
    // Callable from a worker thread: it tells nothing itself, so that the caller tells the
    // outcome on the main thread, once its wait has ended (and not after its window closed).
    bool CancelarOrdemServico(const TCancelamentoOrdemServicoDto &ACancelamentoDto);
    bool FecharOrdemServico(const TFechamentoOrdemServicoDto &AFechamentoDto);
    // The outcome of the last operation posted; empty for none (or one that got no reply).
    const QString &Desfecho() const { return m_desfecho; }

private:
    bool postOperacao(const QString &AAction, const QString &ABody);

    QString m_desfecho;
};
