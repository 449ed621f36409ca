/*
 * Class definition plus reset and total of the contract price DTO.
 */
#include "Common.Dto.SimuladorCalculo.h"

#include "Common.Base.ClassInfo.Build.h"

ZUNTA_DEFINE_CLASS(TSimuladorCalculoDto)

void TSimuladorCalculoDto::Clear()
{
    ValorServicosAdicionaisDependentesContrato = 0;
    DescricaoFormaCobranca.clear();
    ValorPlano = 0;
    DescricaoPlano.clear();
    ValorDependentesAdicionais = 0;
    QuantidadeParcelasPlano = 0;
    ValorServicosAdicionaisContrato = 0;
    QuantidadeDependenteContrato = 0;
}

// Plain sum with no rounding: plan 100.00, members 25.50 and services 10.00 and 4.50 give 140.00.
double TSimuladorCalculoDto::ValorTotal() const
{
    return ValorPlano + ValorDependentesAdicionais + ValorServicosAdicionaisContrato
        + ValorServicosAdicionaisDependentesContrato;
}
