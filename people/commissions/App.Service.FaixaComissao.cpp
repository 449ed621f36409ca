/*
 * Reads the commission bands by the commission-table id, not by the time-band id.
 */
#include "App.Service.FaixaComissao.h"

ZUNTA_REGISTER_SERVICE(TFaixaComissaoService)

TFaixaComissaoService::TFaixaComissaoService()
    : TBaseService(QStringLiteral("TFaixaComissaoService"))
{ }

std::optional<TObjectList<TFaixaComissaoDto>>
TFaixaComissaoService::fillFaixaComissao(std::int64_t AIdComissao)
{
    // Rows for every time band of the table come back together.
    return findListByParent<TFaixaComissaoDto>(QStringLiteral("comissao"), AIdComissao);
}
