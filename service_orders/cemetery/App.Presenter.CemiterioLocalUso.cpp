/*
 * Use presenter: loadRows reads the uses of the plot in IdPrincipal, and afterUpdateInfoRegistroFK
 * copies control texts into the row's display columns.
 */
#include "App.Presenter.CemiterioLocalUso.h"

ZUNTA_REGISTER_PRESENTER(TCemiterioLocalUsoPresenter)

TCemiterioLocalUsoPresenter::TCemiterioLocalUsoPresenter()
    : TSubCadastroPresenterOf(QStringLiteral("TCemiterioLocalUsoPresenter"),
                              { { "ID_CEMITERIO_LOCAL", 0, "0000000000" },
                                { "ID_PESSOA", 0, "0000000000" },
                                { "FALECIDO", 100 },
                                { "DATA_INICIO", 0, "dd/mm/yyyy" },
                                { "DATA_LIBERACAO", 0, "dd/mm/yyyy" },
                                { "IDENTIFICACAO", 10 } })
{ }

void TCemiterioLocalUsoPresenter::loadRows()
{
    const std::optional<TObjectList<TCemiterioLocalUsoDto>> rows
        = service().fillCemiterioLocalUso(IdPrincipal);
    // An empty optional from the service reaches fillDataSetInfo as null.
    fillDataSetInfo(rows ? &*rows : nullptr);
}

void TCemiterioLocalUsoPresenter::afterUpdateInfoRegistroFK()
{
    // The controls are found by these names, so the strings must follow any renaming of the use
    // window's edits.
    fillColumnFromControl(QStringLiteral("FALECIDO"), QStringLiteral("EditPessoa"));
    fillColumnFromControl(QStringLiteral("DATA_INICIO"), QStringLiteral("EditDataInicio"));
    fillColumnFromControl(QStringLiteral("DATA_LIBERACAO"), QStringLiteral("EditDataLiberacao"));
    fillColumnFromControl(QStringLiteral("IDENTIFICACAO"), QStringLiteral("EditIdentificacao"));
}
