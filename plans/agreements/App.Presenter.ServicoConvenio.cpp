/*
 * Backs the agreement window's service sub-grid. loadRows loads the services of agreement
 * IdPrincipal. afterUpdateInfoRegistroFK fills SERVICO from the service lookup and VALOR_SERVICO
 * from the value control.
 */
#include "App.Presenter.ServicoConvenio.h"

#include "Common.Lib.Utils.h"

#include "MemTable.h"

ZUNTA_REGISTER_PRESENTER(TServicoConvenioPresenter)

TServicoConvenioPresenter::TServicoConvenioPresenter()
    : TSubCadastroPresenterOf(QStringLiteral("TServicoConvenioPresenter"),
                              { { "ID_CONVENIO", 0, "0000000000" },
                                { "ID_SERVICO", 0, "0000000000" },
                                { "SERVICO", 100 },
                                { "VALOR_SERVICO", 0, ",0.00" } })
{ }

QString TServicoConvenioPresenter::GetFieldsSearch()
{
    // The grid search matches the service description only.
    return QStringLiteral("SERVICO");
}

void TServicoConvenioPresenter::loadRows()
{
    const auto rows = service().fillServicoConvenio(IdPrincipal);
    fillDataSetInfo(rows ? &*rows : nullptr);
}

void TServicoConvenioPresenter::afterUpdateInfoRegistroFK()
{
    fillColumnFromControl(QStringLiteral("SERVICO"), QStringLiteral("EditServico"));
    // The value is read from the EditValorServico control, not from the lookup, so the row holds
    // whatever that control shows at the pick.
    DataSetInfo()
        .FieldByName(QStringLiteral("VALOR_SERVICO"))
        ->SetAsFloat(ControlValue(QStringLiteral("EditValorServico")));
}
