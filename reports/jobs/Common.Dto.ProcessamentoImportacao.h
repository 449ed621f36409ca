#pragma once

#include "Common.Base.Dto.h"

#include <cstdint>

// The request of the import processing: which side of the imported instalments the back end
// turns into settlements (clients in credit, in debit) and, optionally, for one contract only
// (0: every contract). This client sends 0 for the credit side's account and payment method.
class TProcessamentoImportacaoDto final : public TBaseDto
{
    ZUNTA_CLASS(TProcessamentoImportacaoDto)

    bool ProcessarParcelasEmCredito = false;
    bool ProcessarParcelasEmDebito = false;
    std::int64_t IdContaSaldoCredito = 0;
    std::int64_t ListaFormaPagamentoSaldoCredito = 0;
    std::int64_t IdContrato = 0;
};
BOOST_DESCRIBE_STRUCT(TProcessamentoImportacaoDto,
                      (TBaseDto),
                      (ProcessarParcelasEmCredito,
                       ProcessarParcelasEmDebito,
                       IdContaSaldoCredito,
                       ListaFormaPagamentoSaldoCredito,
                       IdContrato))
