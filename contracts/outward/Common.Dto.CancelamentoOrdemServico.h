#pragma once

#include "Common.Base.Dto.h"

#include <cstdint>

// The cancellation of a funeral service order: the order, its justification and whether its
// payment lines go too; when a holder replaced the deceased, that holder (IdPessoaTitularAnterior)
// and the kinship row it takes back (0 when none was chosen).
class TCancelamentoOrdemServicoDto final : public TBaseDto
{
    ZUNTA_CLASS(TCancelamentoOrdemServicoDto)

    std::int64_t ListaParentesco = 0;
    std::int64_t IdOrdemServico = 0;
    // Kept only when the back end reports that a holder replaced the deceased; otherwise 0.
    std::int64_t IdPessoaTitularFalecido = 0;
    std::int64_t IdPessoaTitularAnterior = 0;
    bool CancelarFinanceiro = false;
    QString Justificativa;
};
BOOST_DESCRIBE_STRUCT(TCancelamentoOrdemServicoDto,
                      (TBaseDto),
                      (ListaParentesco,
                       IdOrdemServico,
                       IdPessoaTitularFalecido,
                       IdPessoaTitularAnterior,
                       CancelarFinanceiro,
                       Justificativa))
