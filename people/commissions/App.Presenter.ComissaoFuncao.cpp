/*
 * Presenter for the functions of a commission model. loadRows reads the functions of the model in
 * IdPrincipal, and the search runs on FUNCAO. Deleting a function first removes the instalment
 * bands of its types, then runs the base removal. After the foreign key is updated, the FUNCAO
 * column is refilled from the edit.
 */
#include "App.Presenter.ComissaoFuncao.h"

#include "MemTable.h"

#include <vector>

ZUNTA_REGISTER_PRESENTER(TComissaoFuncaoPresenter)

TComissaoFuncaoPresenter::TComissaoFuncaoPresenter()
    : TSubCadastroPresenterWithGrandchildOf(QStringLiteral("TComissaoFuncaoPresenter"),
                                            { { "ID_MODELO_COMISSAO", 0, "0000000000" },
                                              { "ID_FUNCAO", 0, "0000000000" },
                                              { "FUNCAO", 100 } })
{ }

QString TComissaoFuncaoPresenter::GetFieldsSearch()
{
    return QStringLiteral("FUNCAO");
}

void TComissaoFuncaoPresenter::loadRows()
{
    const auto rows = service().fillComissaoFuncao(IdPrincipal);
    fillDataSetInfo(rows ? &*rows : nullptr);
}

void TComissaoFuncaoPresenter::deleteChildRecords(std::int64_t AId)
{
    // Without a grandchild table nothing is removed, not even by the base deletion.
    if (!grandchildTable())
        return;
    TMemTable &tipos = *grandchildTable();
    // A type's instalment bands hang under the type's row, not the function's: without this
    // step they would stay behind, tied to no row, and stored ones would never be removed.
    if (m_dataSetFaixaParcelaTipoComissao && tipos.Active()) {
        std::vector<std::int64_t> tiposDaFuncao;
        {
            // The keeper puts back the types' filter when the block ends. Filtering is switched
            // off before the new filter is set, and the ids are all collected before any band is
            // removed.
            const TDataSetFilterKeeper keeper(tipos);
            tipos.SetFiltered(false);
            tipos.SetFilter(QStringLiteral("ID_REGISTRO_FK = ") + QString::number(AId));
            tipos.SetFiltered(true);
            for (tipos.First(); !tipos.Eof(); tipos.Next())
                tiposDaFuncao.push_back(CurrentIdRegistro(tipos));
        }
        for (const std::int64_t idRegistroTipo : tiposDaFuncao)
            deleteRecordsRegistroFK(idRegistroTipo,
                                    *m_dataSetFaixaParcelaTipoComissao,
                                    m_listRemoveFaixaParcelaTipoComissao);
    }
    // This runs after the types' ids were read, while their rows are still in the table.
    TSubCadastroPresenterWithGrandchildOf::deleteChildRecords(AId);
}

void TComissaoFuncaoPresenter::afterUpdateInfoRegistroFK()
{
    fillColumnFromControl(QStringLiteral("FUNCAO"), QStringLiteral("EditFuncao"));
}
