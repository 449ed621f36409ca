/*
 * Reads the time bands of a commission table through the base's parent-list lookup.
 */
#include "App.Service.FaixaHorarioComissao.h"

ZUNTA_REGISTER_SERVICE(TFaixaHorarioComissaoService)

TFaixaHorarioComissaoService::TFaixaHorarioComissaoService()
    : TBaseService(QStringLiteral("TFaixaHorarioComissaoService"))
{ }

std::optional<TObjectList<TFaixaHorarioComissaoDto>>
TFaixaHorarioComissaoService::fillFaixaHorarioComissao(std::int64_t AIdComissao)
{
    // The parent segment is "comissao", keyed by the table id.
    return findListByParent<TFaixaHorarioComissaoDto>(QStringLiteral("comissao"), AIdComissao);
}
