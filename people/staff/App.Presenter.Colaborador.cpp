/*
 * Wires the staff member's aggregate. The employments are its child, and the function and team
 * histories are children of the employments; each child is tied to a remove list and to the
 * complex-post members it fills. After the children connect, the employments presenter is handed
 * the history tables and remove lists, so that removing an employment takes its history rows
 * along.
 */
#include "App.Presenter.Colaborador.h"

#include "App.Presenter.ColaboradorEmpresa.h"
#include "App.Presenter.EquipeColaboradorEmpresa.h"
#include "App.Presenter.FuncaoColaboradorEmpresa.h"
#include "Common.Entity.Colaborador.h"

ZUNTA_REGISTER_PRESENTER(TColaboradorPresenter)

TColaboradorPresenter::TColaboradorPresenter()
    : TAggregatePresenterOf(QStringLiteral("TColaboradorPresenter"),
                            { { "COLABORADOR", 100 },
                              { "FUNCAO", 100 },
                              { "EMPRESA", 100 },
                              { "DATA_ADMISSAO", 0, "dd/mm/yyyy" },
                              { "DATA_DEMISSAO", 0, "dd/mm/yyyy" } })
{
    using E = TColaboradorEmpresaComplexPost;
    // The employments presenter is kept in empresas so that the two history presenters are
    // attached under the employments rather than under the staff member.
    auto &empresas
        = Child<TColaboradorEmpresaPresenter>(ListRemoveColaboradorEmpresa,
                                              &TColaboradorComplexPost::ColaboradorEmpresas,
                                              &TColaboradorComplexPost::RemoveColaboradorEmpresas);
    empresas.Child<TFuncaoColaboradorEmpresaPresenter>(ListRemoveFuncaoColaboradorEmpresa,
                                                       &E::FuncaoColaboradorEmpresas,
                                                       &E::RemoveFuncaoColaboradorEmpresas);
    empresas.Child<TEquipeColaboradorEmpresaPresenter>(ListRemoveEquipeColaboradorEmpresa,
                                                       &E::EquipeColaboradorEmpresas,
                                                       &E::RemoveEquipeColaboradorEmpresas);
}

std::unique_ptr<TSerializeObject> TColaboradorPresenter::getById(std::int64_t AId)
{
    return service().findById<TColaboradorEntity>(AId);
}

void TColaboradorPresenter::afterConnectChildren()
{
    // Without an employments child there is nothing to hand over. Its pointers then stay null, and
    // deleteChildRecords skips both histories.
    if (auto *empresas = ChildPresenter<TColaboradorEmpresaPresenter>()) {
        empresas->ListRemoveFuncaoColaboradorEmpresa = &ListRemoveFuncaoColaboradorEmpresa;
        empresas->ListRemoveEquipeColaboradorEmpresa = &ListRemoveEquipeColaboradorEmpresa;
        empresas->DataSetFuncaoColaboradorEmpresa
            = ChildDataSet<TFuncaoColaboradorEmpresaPresenter>();
        empresas->DataSetEquipeColaboradorEmpresa
            = ChildDataSet<TEquipeColaboradorEmpresaPresenter>();
    }
}
