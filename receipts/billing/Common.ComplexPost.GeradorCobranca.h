#pragma once

#include "Common.Base.Serialize.h"
#include "Common.Base.Types.h"

#include <memory>

// A charge generation (POST /gerador-cobranca, or ".../simplificada" for fees by month count and
// value): the contracts, portfolios and plans to generate, the competence months ("mmyyyy", month
// first, in calendar order) and how. An operation body with no id of its own. The four
// generate-values flags travel under their field names, without the "Is" of their properties;
// each list travels as {"listHelper":[...]}, also when empty.
class TGeradorCobrancaComplexPost final : public TSerializeObject
{
    ZUNTA_CLASS(TGeradorCobrancaComplexPost)

    std::unique_ptr<TListInt64> Contratos = std::make_unique<TListInt64>();
    std::unique_ptr<TListInt64> Carteiras = std::make_unique<TListInt64>();
    std::unique_ptr<TListInt64> Planos = std::make_unique<TListInt64>();
    bool IsGenerateValoresParcelaPlano = true;
    bool IsGenerateValoresServicoContrato = true;
    bool IsGenerateValoresDependenteContrato = true;
    bool IsGenerateValoresDependentePlano = true;
    std::unique_ptr<TListString> PeriodoCompetencia = std::make_unique<TListString>();
    QString DescricaoCobranca;
    // Due days of the month to include; 0 when not given.
    int DiaFinal = 0;
    int DiaInicial = 0;
    // No caller fills it: it travels empty.
    QString CodigoCobrancaApiFinanceira;
    // Set when more than one competence is generated.
    bool GerarCarne = false;
    double ValorCobrancaSimplificada = 0;
    int QuantidadeMesesCobrancaSimplificada = 0;
    bool GerarComValoresAtualizados = false;
    // Set only by the contract window's forecast, with its one contract.
    bool PrevisaoCalculoFinanceiroCarteira = false;
};
BOOST_DESCRIBE_STRUCT(TGeradorCobrancaComplexPost,
                      (TSerializeObject),
                      (Contratos,
                       Carteiras,
                       Planos,
                       IsGenerateValoresParcelaPlano,
                       IsGenerateValoresServicoContrato,
                       IsGenerateValoresDependenteContrato,
                       IsGenerateValoresDependentePlano,
                       PeriodoCompetencia,
                       DescricaoCobranca,
                       DiaFinal,
                       DiaInicial,
                       CodigoCobrancaApiFinanceira,
                       GerarCarne,
                       ValorCobrancaSimplificada,
                       QuantidadeMesesCobrancaSimplificada,
                       GerarComValoresAtualizados,
                       PrevisaoCalculoFinanceiroCarteira))
