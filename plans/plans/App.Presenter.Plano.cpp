/*
 * Presents the plans and assembles a plan's aggregate save. The constructor defines the plan's own
 * columns. It then ties each sub-form presenter to a removed-id list on this presenter and to the
 * pair of TPlanoComplexPost members it fills: the rows and the removed ids. getById reads the plan
 * entity alone, and the sub-forms load the children. Once the children are connected, the
 * dependents' presenter is given the extra services' table so that it can remove them with a
 * dependent.
 */
#include "App.Presenter.Plano.h"

#include "App.Presenter.AdicionalContratoPlano.h"
#include "App.Presenter.CarenciaPlano.h"
#include "App.Presenter.ConvenioPlano.h"
#include "App.Presenter.DependentePlano.h"
#include "App.Presenter.FaixaEtariaPlano.h"
#include "App.Presenter.ServicoDependentePlano.h"
#include "App.Presenter.ServicoPlano.h"
#include "App.Presenter.ValorPlano.h"
#include "App.Presenter.VendedorPlano.h"
#include "Common.Entity.Plano.h"

ZUNTA_REGISTER_PRESENTER(TPlanoPresenter)

TPlanoPresenter::TPlanoPresenter()
    : TAggregatePresenterOf(QStringLiteral("TPlanoPresenter"),
                            { { "DESCRICAO", 100 },
                              { "PARCELAS" },
                              { "ID_RELATORIO" },
                              { "VALOR", 0, ",0.00" },
                              { "VALOR_PARCELA", 0, ",0.00" },
                              { "QUANTIDADE_DEPENDENTES", 0, "000" },
                              { "FORMA_COBRANCA", 100 },
                              { "IS_PLANO_SEGURADORA" },
                              { "CONTEM_ADICIONAL_CONTRATO" },
                              { "DATA_ATUALIZACAO", 0, "dd/mm/yyyy" },
                              { "DATA_FINAL", 0, "dd/mm/yyyy" },
                              { "ID_MOTIVO" },
                              { "MOTIVO", 200 },
                              { "IS_CANCELADO" },
                              { "LISTA_TIPO_SEQUENCIA_PARCELAS", 0, "000" },
                              { "TIPO_SEQUENCIA_PARCELAS", 100 } })
{
    using P = TPlanoComplexPost;
    // Each Child call names the presenter type, the QStringList that collects the ids of its
    // removed stored rows, and the two aggregate members its rows and removed ids go into.
    Child<TValorPlanoPresenter>(ListRemoveValorPlano, &P::ValorPlanos, &P::RemoveValorPlanos);
    // The nested Child hangs the extra services under the dependents. They fill
    // TDependentePlanoComplexPost's members, not the plan's, while their removed ids all go into
    // the one plan-level list.
    Child<TDependentePlanoPresenter>(
        ListRemoveDependentePlano, &P::DependentePlanos, &P::RemoveDependentePlanos)
        .Child<TServicoDependentePlanoPresenter>(
            ListRemoveServicoDependentePlano,
            &TDependentePlanoComplexPost::ServicoDependentePlanos,
            &TDependentePlanoComplexPost::RemoveServicoDependentePlanos);
    Child<TCarenciaPlanoPresenter>(
        ListRemoveCarenciaPlano, &P::CarenciaPlanos, &P::RemoveCarenciaPlanos);
    Child<TServicoPlanoPresenter>(
        ListRemoveServicoPlano, &P::ServicoPlanos, &P::RemoveServicoPlanos);
    Child<TFaixaEtariaPlanoPresenter>(
        ListRemoveFaixaEtariaPlano, &P::FaixaEtariaPlanos, &P::RemoveFaixaEtariaPlanos);
    Child<TAdicionalContratoPlanoPresenter>(ListRemoveAdicionalContratoPlano,
                                            &P::AdicionalContratoPlanos,
                                            &P::RemoveAdicionalContratoPlanos);
    Child<TConvenioPlanoPresenter>(
        ListRemoveConvenioPlano, &P::ConvenioPlanos, &P::RemoveConvenioPlanos);
    Child<TVendedorPlanoPresenter>(
        ListRemoveVendedorPlano, &P::VendedorPlanos, &P::RemoveVendedorPlanos);
}

std::unique_ptr<TSerializeObject> TPlanoPresenter::getById(std::int64_t AId)
{
    // Reads a TPlanoEntity, not the aggregate type, so the reply carries none of the child lists.
    return service().findById<TPlanoEntity>(AId);
}

void TPlanoPresenter::afterConnectChildren()
{
    // If no dependents' presenter is found, no grandchild table is set, and removing a dependent
    // leaves its extra services in place.
    if (TDependentePlanoPresenter *dependentes = ChildPresenter<TDependentePlanoPresenter>())
        dependentes->SetGrandchildTable(ChildDataSet<TServicoDependentePlanoPresenter>(),
                                        &ListRemoveServicoDependentePlano);
}
