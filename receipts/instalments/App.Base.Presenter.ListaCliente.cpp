/*
 * Gives the client-filled lists a table that is open from creation and a delete by ID_REGISTRO.
 */
#include "App.Base.Presenter.ListaCliente.h"

#include "MemTable.h"
#include "SysUtils.h"

void TListaClientePresenter::CreateFieldsDataSet()
{
    TBaseCadastroPresenter::CreateFieldsDataSet();
    createColumns();
    // Opened here, after both the base and the descendant columns exist, so rows can be appended
    // before any load.
    DataSetInfo().CreateDataSet();
}

bool TListaClientePresenter::Delete(std::int64_t AIdRegistro)
{
    TMemTable &table = DataSetInfo();
    if (!table.Active() || !table.Locate(QStringLiteral("ID_REGISTRO"), TFieldValue(AIdRegistro)))
        throw Exception(QStringLiteral("WARNING:Informações não localizadas."));
    table.Delete();
    if (ProcReloadDados)
        ProcReloadDados();
    return true;
}
