/*
 * Presents the kinships allowed as dependents of a plan, on the sub-form base that can carry a
 * grandchild table. It loads the plan's dependents through the service. After a kinship is picked,
 * it copies the kinship's text into PARENTESCO.
 */
#include "App.Presenter.DependentePlano.h"

ZUNTA_REGISTER_PRESENTER(TDependentePlanoPresenter)

TDependentePlanoPresenter::TDependentePlanoPresenter()
    : TSubCadastroPresenterWithGrandchildOf(QStringLiteral("TDependentePlanoPresenter"),
                                            { { "PARENTESCO", 100 },
                                              { "LISTA_PARENTESCO", 0, "0000000000" },
                                              { "FAIXA_ETARIA", 0, "000" } })
{ }

QString TDependentePlanoPresenter::GetFieldsSearch()
{
    return QStringLiteral("LISTA_PARENTESCO;PARENTESCO;FAIXA_ETARIA");
}

void TDependentePlanoPresenter::loadRows()
{
    // If the service returns no list, fillDataSetInfo receives a null pointer.
    const auto rows = service().fillDependentePlano(IdPrincipal);
    fillDataSetInfo(rows ? &*rows : nullptr);
}

void TDependentePlanoPresenter::afterUpdateInfoRegistroFK()
{
    fillColumnFromControl(QStringLiteral("PARENTESCO"), QStringLiteral("EditListaParentesco"));
}
