#pragma once

#include "App.Base.ServiceReport.h"

// The members' documents, under "/dependente-contrato" of the report base address: the discount
// cards, the card receipt, the agreement guide and the proposal or certificate. A failed download
// is shown to the user and marked in IsError; nothing is raised.
class TDependenteContratoServiceReport final : public TBaseServiceReport
{
public:
    TDependenteContratoServiceReport();

    // Whether the latest request failed; cleared as each request starts.
    bool IsError = false;

    // "recibo-cartao" when AIsReciboCartao, else "cartao-pvc" when AIsCartaoPvc, else
    // "guia-convenio" when AIsGuiaConvenio, else "proposta-adesao-certificado".
    static QString ResourceOf(bool AIsCartaoPvc, bool AIsReciboCartao, bool AIsGuiaConvenio);
    void PrintReport(const TBaseFilterClass &AFilter,
                     bool AIsCartaoPvc,
                     bool AIsReciboCartao,
                     bool AIsGuiaConvenio);
};
