/*
 * Lists the time bands of a commission table; rows come from the time-band service by the table
 * id, and the search runs over the start and end hours.
 */
#include "App.Presenter.FaixaHorarioComissao.h"

ZUNTA_REGISTER_PRESENTER(TFaixaHorarioComissaoPresenter)

TFaixaHorarioComissaoPresenter::TFaixaHorarioComissaoPresenter()
    : TSubCadastroPresenterWithGrandchildOf(QStringLiteral("TFaixaHorarioComissaoPresenter"),
                                            { { "ID_COMISSAO", 0, "0000000000" },
                                              { "HORA_INICIAL", 0, "hh:mm" },
                                              { "HORA_FINAL", 0, "hh:mm" } })
{ }

QString TFaixaHorarioComissaoPresenter::GetFieldsSearch()
{
    return QStringLiteral("HORA_INICIAL;HORA_FINAL");
}

void TFaixaHorarioComissaoPresenter::loadRows()
{
    const auto rows = service().fillFaixaHorarioComissao(IdPrincipal);
    // A missing list reaches fillDataSetInfo as null.
    fillDataSetInfo(rows ? &*rows : nullptr);
}
