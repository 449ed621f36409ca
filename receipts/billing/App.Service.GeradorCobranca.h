#pragma once

#include "App.Base.Service.h"
#include "App.Interf.Service.GeradorCobranca.h"

#include <QString>

class TGeradorCobrancaComplexPost;

// The charge generation (/gerador-cobranca): the back end creates the charges of contracts for
// competence months. Both posts may wait for hours: each takes a new token first and keeps its
// connection alive with TCP keep-alive probes. Also the contract window's portfolio forecast,
// which reaches this service by its class name.
class TGeradorCobrancaService final : public TBaseService, public IGeradorCobrancaPrevisao
{
public:
    static constexpr int GerarCobrancaTimeOut = 999999999;
    static constexpr int GerarCobrancaSimplificadaTimeOut = 360000000;

    TGeradorCobrancaService();

    // POST /gerador-cobranca. Returns what the back end left out of the generation (a message's
    // CorpoMensagem), empty when it answers "OK" in any letter case or anything else that is no
    // message; a status other than 200 raises the reply's text.
    QString gerarCobranca(const TGeradorCobrancaComplexPost &AGeradorCobranca);
    // POST /gerador-cobranca/simplificada; a status other than 200 raises the reply's text and a
    // successful reply is not read.
    void gerarCobrancaSimplificada(const TGeradorCobrancaComplexPost &AGeradorCobranca);

    // The contract's forecast: its one contract with PrevisaoCalculoFinanceiroCarteira set, posted
    // as gerarCobranca. Failures raise.
    void gerarCobrancasPrevisaoCalculoCarteira(std::int64_t AIdContrato) override;

private:
    void postGeracao(const QString &AResource,
                     int ATimeOut,
                     const TGeradorCobrancaComplexPost &AGeradorCobranca);
};
