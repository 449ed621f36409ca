#pragma once

#include "Common.Base.Dto.h"

#include <cstdint>

// An open instalment offered for settlement (Id is the instalment's): its title, due date,
// value, what is to be settled, the service it bills and the payment-API charge that covers it.
// Instalments with the same non-zero IdParcelaCobrancaApi belong to one charge.
class TParcelaBaixaDto final : public TBaseDto
{
    ZUNTA_CLASS(TParcelaBaixaDto)

    double ValorDescontos = 0;
    QString SiglaTipoDocumento;
    double ValorParcela = 0;
    QString CodigoTipoTitulo;
    TDateTime Vencimento;
    QString Favorecido;
    double ValorMulta = 0;
    double ValorJuros = 0;
    QString NumeroDocumento;
    double TotalBaixa = 0;
    std::int64_t IdParcelaCobrancaApi = 0;
    QString DescricaoServico;
    std::int64_t IdPlanoPeriodoContrato = 0;
    std::int64_t IdServicoDependente = 0;
    std::int64_t IdServicoContrato = 0;
    std::int64_t IdContrato = 0;
    QString Carteira;
    std::int64_t IdCarteira = 0;
    bool IsParcelaRenegociacao = false;
    std::int32_t NumeroSequencialParcela = 0;
};
BOOST_DESCRIBE_STRUCT(TParcelaBaixaDto,
                      (TBaseDto),
                      (ValorDescontos,
                       SiglaTipoDocumento,
                       ValorParcela,
                       CodigoTipoTitulo,
                       Vencimento,
                       Favorecido,
                       ValorMulta,
                       ValorJuros,
                       NumeroDocumento,
                       TotalBaixa,
                       IdParcelaCobrancaApi,
                       DescricaoServico,
                       IdPlanoPeriodoContrato,
                       IdServicoDependente,
                       IdServicoContrato,
                       IdContrato,
                       Carteira,
                       IdCarteira,
                       IsParcelaRenegociacao,
                       NumeroSequencialParcela))
