/*
 * Loads the order window's services block row from the back end by the order's id (IdPrincipal).
 * When that row is removed, it also removes the row's item rows from the items table the order
 * presenter handed in.
 */
#include "App.Presenter.ServicoOrdemServico.h"

ZUNTA_REGISTER_PRESENTER(TServicoOrdemServicoPresenter)

TServicoOrdemServicoPresenter::TServicoOrdemServicoPresenter()
    : TSubCadastroPresenterOf(QStringLiteral("TServicoOrdemServicoPresenter"),
                              { { "ID_ORDEM_SERVICO", 0, "0000000000" },
                                { "VALOR_DESCONTO", 0, ",0.00" },
                                { "BASE_CALCULO_CARENCIA", 0, ",0.00" } })
{ }

void TServicoOrdemServicoPresenter::loadRows()
{
    // With no list (a 304 reply or one without JSON), fillDataSetInfo receives a null pointer.
    const std::optional<TObjectList<TServicoOrdemServicoDto>> rows
        = service().fillServicoOrdemServico(IdPrincipal);
    fillDataSetInfo(rows ? &*rows : nullptr);
}

QString TServicoOrdemServicoPresenter::GetFieldsSearch()
{
    return QStringLiteral("VALOR_DESCONTO");
}

void TServicoOrdemServicoPresenter::deleteChildRecords(std::int64_t AId)
{
    // Nothing is removed while the items table has not been handed in.
    if (DataSetItemOrdemServico)
        deleteRecordsRegistroFK(AId, *DataSetItemOrdemServico, ListRemoveItemOrdemServico);
}
