#pragma once

#include "Common.Entity.DependenteLoteTitulo.h"
#include "Common.Entity.LoteEnvioSeguradora.h"
#include "Common.Entity.RequisicaoNumeroSorteio.h"

#include <memory>

// The aggregate body of a send batch (POST /lote-envio-seguradora/complex): a NEW batch's one
// draw-number request, and the batch's members (always sent empty).
class TLoteEnvioSeguradoraComplexPost final : public TLoteEnvioSeguradoraEntity
{
    ZUNTA_CLASS(TLoteEnvioSeguradoraComplexPost)

    std::unique_ptr<TObjectList<TRequisicaoNumeroSorteioEntity>> RequisicaoNumeroSorteios
        = std::make_unique<TObjectList<TRequisicaoNumeroSorteioEntity>>();
    std::unique_ptr<TObjectList<TDependenteLoteTituloEntity>> DependenteLoteTitulos
        = std::make_unique<TObjectList<TDependenteLoteTituloEntity>>();

    void AfterClear() override;
};
BOOST_DESCRIBE_STRUCT(TLoteEnvioSeguradoraComplexPost,
                      (TLoteEnvioSeguradoraEntity),
                      (RequisicaoNumeroSorteios, DependenteLoteTitulos))
