#pragma once

#include "Common.Base.Entity.h"

#include <cstdint>

// The record of an instalment charge issued through the payment API. Registered by name; no
// window of this client reads or writes it.
class TParcelaCobrancaApiEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TParcelaCobrancaApiEntity)

    std::int64_t IdPessoaIntegracaoApi = 0;
    QString CodigoCobrancaApi;
    TDateTime Vencimento;
    double Valor = 0;
    QString QrCodePix;
    QString LinhaDigitavel;
    QString LinkBoleto;
    QString LinkFatura;
    QString LinkCarne;
};
BOOST_DESCRIBE_STRUCT(TParcelaCobrancaApiEntity,
                      (TBaseEntity),
                      (IdPessoaIntegracaoApi,
                       CodigoCobrancaApi,
                       Vencimento,
                       Valor,
                       QrCodePix,
                       LinhaDigitavel,
                       LinkBoleto,
                       LinkFatura,
                       LinkCarne))
