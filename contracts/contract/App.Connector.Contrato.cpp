/*
 * Connects the contract window's sub-registration forms to the contract presenter and, when a
 * window is given, gives those forms callbacks into it. Connect hands the ten form presenters to
 * the contract presenter as its children and passes the member-plan table. It then links the
 * members, periods and plans presenters to each other and to the contract presenter's removal
 * lists and data sets. Last, it calls instalarCallbacks. Any form or presenter may be null: the
 * helpers turn a null form into a null presenter, and each link is made only when both of its ends
 * exist.
 */
#include "App.Connector.Contrato.h"

#include "App.Form.SubCadastro.AssinaturaContratoIntegracao.h"
#include "App.Form.SubCadastro.BeneficiarioDependenteContrato.h"
#include "App.Form.SubCadastro.DependenteContrato.h"
#include "App.Form.SubCadastro.PeriodoContrato.h"
#include "App.Form.SubCadastro.PlanoPeriodoContrato.h"
#include "App.Form.SubCadastro.ServicoContrato.h"
#include "App.Form.SubCadastro.ServicoDependente.h"
#include "App.Interf.Form.CadastroContrato.h"
#include "App.Presenter.Contrato.h"
#include "App.Presenter.DependenteContrato.h"
#include "App.Presenter.PeriodoContrato.h"
#include "App.Presenter.PlanoDependenteContrato.h"
#include "App.Presenter.PlanoPeriodoContrato.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

// A null form gives a null presenter, so a missing sub-registration still fills its slot in the
// children list, as a null entry.
TBaseSubCadastroPresenter *presenterOf(const TFormBaseSubCadastro *AForm)
{
    return AForm ? AForm->PresenterSubCadastro() : nullptr;
}

TDependenteContratoPresenter *presenterDependente(const TFormSubCadastroDependenteContrato *AForm)
{
    return AForm ? AForm->PresenterDependente() : nullptr;
}

// The period presenter is reached through the base accessor and a dynamic_cast, which yields null
// both for a null form and for a presenter of another type.
TPeriodoContratoPresenter *presenterPeriodo(const TFormSubCadastroPeriodoContrato *AForm)
{
    return dynamic_cast<TPeriodoContratoPresenter *>(presenterOf(AForm));
}

TPlanoPeriodoContratoPresenter *presenterPlano(const TFormSubCadastroPlanoPeriodoContrato *AForm)
{
    return AForm ? AForm->PresenterPlano() : nullptr;
}

// A step of the contract window, run only while the window lives.
std::function<void()> passoJanela(IFormCadastroContrato *AJanela,
                                  void (IFormCadastroContrato::*APasso)())
{
    // The QPointer is captured beside the raw interface pointer: Qt clears it when the window's
    // widget is destroyed, and only then is the raw pointer left unused. The interface is
    // dereferenced here, when the step is built, so AJanela must be non-null; instalarCallbacks is
    // reached only with a window.
    return [janela = QPointer<QWidget>(AJanela->asWidget()), AJanela, APasso] {
        if (janela)
            (AJanela->*APasso)();
    };
}

} // namespace

void TContratoConnector::Connect(const TContratoSubCadastros &ASubCadastros,
                                 TContratoPresenter *APresenter,
                                 TMemTable *APlanoDependenteContrato,
                                 IFormCadastroContrato *AFormCadastroContrato)
{
    // The early return skips the callbacks as well, even when a window is given.
    if (!APresenter)
        return;
    TContratoPresenter &contrato = *APresenter;
    const TContratoSubCadastros &forms = ASubCadastros;
    // Ten slots in a fixed order, one per form, each null where the form or its presenter is
    // missing.
    std::vector<TBaseSubCadastroPresenter *> children;
    for (const TFormBaseSubCadastro *form :
         std::initializer_list<const TFormBaseSubCadastro *> { forms.Endereco,
                                                               forms.Contato,
                                                               forms.PessoaIntegracaoApi,
                                                               forms.Dependente,
                                                               forms.ServicoDependente,
                                                               forms.BeneficiarioDependenteContrato,
                                                               forms.PeriodoContrato,
                                                               forms.PlanoPeriodoContrato,
                                                               forms.ServicoContrato,
                                                               forms.AssinaturaContratoIntegracao })
        children.push_back(presenterOf(form));
    contrato.ConnectChildren(children);
    contrato.SetChildDataSet<TPlanoDependenteContratoPresenter>(APlanoDependenteContrato);

    TDependenteContratoPresenter *dependente = presenterDependente(forms.Dependente);
    TPeriodoContratoPresenter *periodo = presenterPeriodo(forms.PeriodoContrato);
    // The member presenter gets pointers to lists owned by the contract presenter, so removals it
    // records land in the lists the contract save reads; the pointers stay valid only while the
    // contract presenter lives.
    if (dependente) {
        dependente->ListRemoveBeneficiarioDependenteContrato
            = &contrato.ListRemoveBeneficiarioDependenteContrato;
        dependente->ListRemoveServicoDependente = &contrato.ListRemoveServicoDependente;
        dependente->ListResetarSenhasWebContatos = &contrato.ListResetarSenhasWebContatos;
        dependente->DataSetBeneficiarioDependenteContrato
            = contrato.DataSetBeneficiarioDependenteContrato();
        dependente->DataSetServicoDependente = contrato.DataSetServicoDependente();
        // May be null when the period form or its presenter is missing; the member presenter then
        // holds no period presenter.
        dependente->PeriodoContratoPresenter = periodo;
    }
    if (periodo) {
        periodo->SetListRemovePlanoPeriodoContrato(&contrato.ListRemovePlanoPeriodoContrato);
        periodo->SetDataSetPlanoPeriodoContrato(contrato.DataSetPlanoPeriodoContrato());
    }
    // Members, periods and plans removed take their links from the member-plan table.
    const TVinculosPlanoDependenteContrato vinculos { APlanoDependenteContrato,
                                                      &contrato.ListRemovePlanoDependenteContrato };
    // The members, periods and plans presenters each get the same table and the same removal list.
    if (dependente)
        dependente->VinculosPlanoDependente = vinculos;
    if (periodo)
        periodo->VinculosPlanoDependente = vinculos;
    // The plans presenter knows both the periods and the members presenters, and the period
    // presenter knows the plans presenter back only when both exist.
    if (TPlanoPeriodoContratoPresenter *plano = presenterPlano(forms.PlanoPeriodoContrato)) {
        plano->PeriodoContratoPresenter = periodo;
        plano->DependenteContratoPresenter = dependente;
        if (periodo)
            periodo->PlanoPeriodoContratoPresenter = plano;
        plano->VinculosPlanoDependente = vinculos;
    }
    // The forms themselves, not only their presenters, get the removal list and the contract
    // presenter.
    if (forms.Dependente) {
        forms.Dependente->SetListPlanoDependenteContratoRemove(
            &contrato.ListRemovePlanoDependenteContrato);
        forms.Dependente->SetContratoPresenter(&contrato);
    }
    if (forms.PlanoPeriodoContrato) {
        forms.PlanoPeriodoContrato->SetListPlanoDependenteContratoRemove(
            &contrato.ListRemovePlanoDependenteContrato);
        forms.PlanoPeriodoContrato->SetContratoPresenter(&contrato);
    }

    // Runs after every presenter link is made.
    if (AFormCadastroContrato)
        instalarCallbacks(forms, AFormCadastroContrato);
}

void TContratoConnector::instalarCallbacks(const TContratoSubCadastros &AForms,
                                           IFormCadastroContrato *AJanela)
{
    // One totalizing step, shared by the plans, members and both services forms.
    const std::function<void()> totalizar
        = passoJanela(AJanela, &IFormCadastroContrato::totalizarValorContrato);
    // Held as a QPointer because the closures below run later and must find out then whether the
    // services form still exists; the null test at the next uses is taken now, once.
    const QPointer<TFormSubCadastroServicoContrato> servicos = AForms.ServicoContrato;

    // Removing services reads the plan form's IdPlano when the callback runs, not when it is
    // installed.
    if (TFormSubCadastroPlanoPeriodoContrato *planos = AForms.PlanoPeriodoContrato) {
        planos->SetProcTotalizadorContrato(totalizar);
        planos->SetProcAdicionarServicosContrato(
            passoJanela(AJanela, &IFormCadastroContrato::adicionarServicosContrato));
        if (servicos)
            planos->SetProcExcluirServicosContrato(
                [servicos, planos = QPointer<TFormSubCadastroPlanoPeriodoContrato>(planos)] {
                    if (servicos && planos)
                        servicos->excluirServicosComPlanoVinculado(planos->IdPlano());
                });
    }
    // Installed only when both the period form and the services form exist now; each run checks
    // them again.
    if (TFormSubCadastroPeriodoContrato *periodos = AForms.PeriodoContrato; periodos && servicos)
        periodos->SetProcExcluirServicosContrato(
            [servicos, periodos = QPointer<TFormSubCadastroPeriodoContrato>(periodos)] {
                if (!servicos || !periodos)
                    return;
                // A copy: removing services may rebuild the period's list of plans.
                const std::vector<std::int64_t> idsPlanos = periodos->ListIdsPlanos();
                // With a period whose plans are {7, 9}, services linked to plan 7 are removed,
                // then those linked to plan 9.
                for (const std::int64_t idPlano : idsPlanos)
                    servicos->excluirServicosComPlanoVinculado(idPlano);
            });
    // Changes to the members reach the window's total and its three holder lists: address, contact
    // and API person.
    if (TFormSubCadastroDependenteContrato *dependentes = AForms.Dependente) {
        dependentes->SetProcTotalizadorContrato(totalizar);
        dependentes->SetProcChangeInfoEndereco(
            passoJanela(AJanela, &IFormCadastroContrato::changeInfoEndereco));
        dependentes->SetProcChangeInfoContato(
            passoJanela(AJanela, &IFormCadastroContrato::changeInfoContato));
        dependentes->SetProcChangeInfoPessoaIntegracaoApi(
            passoJanela(AJanela, &IFormCadastroContrato::changeInfoPessoaIntegracaoApi));
    }
    // Both services forms recompute the window's total after their own changes.
    if (servicos)
        servicos->SetProcTotalizadorContrato(totalizar);
    if (AForms.ServicoDependente)
        AForms.ServicoDependente->SetProcTotalizadorContrato(totalizar);
}
