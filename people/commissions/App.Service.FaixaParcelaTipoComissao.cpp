/*
 * Reads instalment bands by the commission-model id, skipping the type and function levels, so one
 * call serves the whole model.
 */
#include "App.Service.FaixaParcelaTipoComissao.h"

ZUNTA_REGISTER_SERVICE(TFaixaParcelaTipoComissaoService)

TFaixaParcelaTipoComissaoService::TFaixaParcelaTipoComissaoService()
    : TBaseService(QStringLiteral("TFaixaParcelaTipoComissaoService"))
{ }

std::optional<TObjectList<TFaixaParcelaTipoComissaoDto>>
TFaixaParcelaTipoComissaoService::fillFaixaParcelaTipoComissao(std::int64_t AIdModeloComissao)
{
    // The segment is "modelo-comissao", not the type's own parent.
    return findListByParent<TFaixaParcelaTipoComissaoDto>(QStringLiteral("modelo-comissao"),
                                                          AIdModeloComissao);
}
