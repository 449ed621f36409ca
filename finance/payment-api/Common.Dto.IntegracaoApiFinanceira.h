/*
 * Holds one payment-API integration as the list and lookup receive it. The numeric ids
 * ListaTipoApiFinanceira and ListaStatusGeral sit beside their text descriptions TipoApiFinanceira
 * and StatusGeral. Numbers default to 0 and strings start empty.
 */
#pragma once

#include "Common.Base.Dto.h"

#include <cstdint>

// One payment-API integration of the list and lookup, with the descriptions of its list rows.
class TIntegracaoApiFinanceiraDto final : public TBaseDto
{
    ZUNTA_CLASS(TIntegracaoApiFinanceiraDto)

    std::int64_t ListaTipoApiFinanceira = 0;
    // The id whose description is StatusGeral.
    std::int64_t ListaStatusGeral = 0;
    QString Descricao;
    QString BaseUrl;
    QString Login;
    QString Senha;
    QString Token;
    QString StatusGeral;
    QString TipoApiFinanceira;
    QString TipoValorDesconto;
    // Each amount (ValorDesconto, ValorMulta, ValorJuros) has its own Tipo… text declared beside
    // it.
    double ValorDesconto = 0;
    QString TipoValorMulta;
    QString TipoValorJuros;
    double ValorMulta = 0;
    double ValorJuros = 0;
    QString VersaoApiWebhook;
    QString TokenWebhook;
    QString UrlWebhook;
    QString CodigoApiFinanceira;
    QString Email;
    QString CodigoIntegracaoFinanceira;
};
// Boost.Describe lists the fields with TBaseDto as the base. A new field must be added here as
// well, or it is not described.
BOOST_DESCRIBE_STRUCT(TIntegracaoApiFinanceiraDto,
                      (TBaseDto),
                      (ListaTipoApiFinanceira,
                       ListaStatusGeral,
                       Descricao,
                       BaseUrl,
                       Login,
                       Senha,
                       Token,
                       StatusGeral,
                       TipoApiFinanceira,
                       TipoValorDesconto,
                       ValorDesconto,
                       TipoValorMulta,
                       TipoValorJuros,
                       ValorMulta,
                       ValorJuros,
                       VersaoApiWebhook,
                       TokenWebhook,
                       UrlWebhook,
                       CodigoApiFinanceira,
                       Email,
                       CodigoIntegracaoFinanceira))
