/*
 * Reads a model's functions through the base's parent-list lookup, keyed by the model id.
 */
#include "App.Service.ComissaoFuncao.h"

ZUNTA_REGISTER_SERVICE(TComissaoFuncaoService)

TComissaoFuncaoService::TComissaoFuncaoService()
    : TBaseService(QStringLiteral("TComissaoFuncaoService"))
{ }

std::optional<TObjectList<TComissaoFuncaoDto>>
TComissaoFuncaoService::fillComissaoFuncao(std::int64_t AIdModeloComissao)
{
    // The "modelo-comissao" segment selects the lookup by model.
    return findListByParent<TComissaoFuncaoDto>(QStringLiteral("modelo-comissao"),
                                                AIdModeloComissao);
}
