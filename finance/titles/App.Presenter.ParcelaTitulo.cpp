/*
 * Presenter for a title's instalments. It declares their columns, loads the rows of the title
 * given by IdPrincipal, and checks each save against the instalment's settlement flag. The check
 * uses the stored row that the ID control points to.
 */
#include "App.Presenter.ParcelaTitulo.h"

#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Centavos.h"

#include "MemTable.h"

ZUNTA_REGISTER_PRESENTER(TParcelaTituloPresenter)

TParcelaTituloPresenter::TParcelaTituloPresenter()
    : TSubCadastroPresenterOf(QStringLiteral("TParcelaTituloPresenter"),
                              { { "ID_TITULO", 0, "0000000000" },
                                { "PARCELA" },
                                { "NUMERO_DOCUMENTO", 30 },
                                { "VENCIMENTO", 0, "dd/mm/yyyy" },
                                { "VALOR", 0, ",0.00" },
                                { "CODIGO_BARRAS", 50 },
                                { "ID_PARCELA_COBRANCA_API" },
                                { "POSSUI_BAIXA" } })
{
    // This runs with the other checks made before a save. A message added to AErrors blocks the
    // save.
    ManagerControls().ProcConsistSave = [this](QStringList &AErrors) {
        TMemTable &table = DataSetInfo();
        const TItemControl *id = FindItemControl(QStringLiteral("EditID"));
        // When the table is closed or there is no ID control, there is nothing to check.
        if (!table.Active() || !id)
            return;
        const std::int64_t idParcela = TUtils::StrEmptyToInt64(id->ValueControl());
        // An id of 0, or an empty ID field, means the instalment is new. Such a row is not
        // checked.
        if (idParcela == 0)
            return;
        TDataSetFilterKeeper keeper(table);
        // With the filter off, Locate can find the row even when the list's search hides it.
        table.SetFiltered(false);
        // Only a POSSUI_BAIXA of exactly 1 refuses the save. A row that is not found passes.
        if (table.Locate(QStringLiteral("ID"), TFieldValue(idParcela))
            && table.FieldByName(QStringLiteral("POSSUI_BAIXA"))->AsInteger() == 1)
            AErrors.append(
                QStringLiteral("WARNING:A parcela possui baixa(s) e não pode ser alterada."));
    };
}

double TParcelaTituloPresenter::findValorInDataSet()
{
    return SomaColuna(DataSetInfo(), QStringLiteral("VALOR"));
}

QString TParcelaTituloPresenter::GetFieldsSearch()
{
    // The fields the list searches, separated by semicolons.
    return QStringLiteral("PARCELA;NUMERO_DOCUMENTO;VENCIMENTO;VALOR");
}

void TParcelaTituloPresenter::loadRows()
{
    const auto rows = service().fillParcelaTitulo(IdPrincipal);
    fillDataSetInfo(rows ? &*rows : nullptr);
}
