/*
 * Gives the instalment lists the open-instalment columns, a date setter and a total of the
 * instalment values.
 */
#include "App.Base.Presenter.ParcelaLista.h"

#include "App.Lib.Centavos.h"
#include "App.Lib.ParcelaBaixa.h"

#include "MemTable.h"

void TParcelaListaPresenter::createColumns()
{
    AddParcelaBaixaColumns(DataSetInfo(), ClassName());
}

void TParcelaListaPresenter::PostDataSet(std::int64_t AIdParcela, TDateTime AData)
{
    TMemTable &table = DataSetInfo();
    // Looks up by ID, the instalment's id, and not by ID_REGISTRO as Delete does.
    if (!table.Active() || !table.Locate(QStringLiteral("ID"), TFieldValue(AIdParcela)))
        return;
    table.Edit();
    table.FieldByName(QStringLiteral("DATA"))->SetAsDateTime(AData);
    table.Post();
}

double TParcelaListaPresenter::totalValorParcela()
{
    return SomaColuna(DataSetInfo(), QStringLiteral("VALOR_PARCELA"));
}
