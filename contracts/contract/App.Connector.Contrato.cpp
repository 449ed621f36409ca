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
#include "App.Presenter.PlanoPeriodoContrato.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

TBaseSubCadastroPresenter *presenterOf(const TFormBaseSubCadastro *AForm)
{
    return AForm ? AForm->PresenterSubCadastro() : nullptr;
}

void entregarListRemove(const TFormBaseSubCadastro *AForm, QStringList *AList)
{
    if (TBaseSubCadastroPresenter *presenter = presenterOf(AForm))
        presenter->SetListRemove(AList);
}

TDependenteContratoPresenter *presenterDependente(const TFormSubCadastroDependenteContrato *AForm)
{
    return AForm ? AForm->PresenterDependente() : nullptr;
}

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
    return [janela = QPointer<QWidget>(AJanela->asWidget()), AJanela, APasso] {
        if (janela)
            (AJanela->*APasso)();
    };
}

} // namespace

TContratoConnector TContratoConnector::New(const TContratoSubCadastros &ASubCadastros)
{
    TContratoConnector connector;
    connector.m_forms = ASubCadastros;
    return connector;
}

TContratoConnector &
TContratoConnector::SetPresenterContrato(TContratoPresenter *AValue,
                                         TFormBaseSubCadastro *AFormEndereco,
                                         TFormBaseSubCadastro *AFormContato,
                                         TFormBaseSubCadastro *AFormPessoaIntegracaoApi,
                                         IFormCadastroContrato *AFormCadastroContrato)
{
    Presenter = AValue;
    if (!Presenter)
        return *this;
    TContratoPresenter &contrato = *Presenter;
    TDependenteContratoPresenter *dependente = presenterDependente(m_forms.Dependente);
    TPeriodoContratoPresenter *periodo = presenterPeriodo(m_forms.PeriodoContrato);

    if (dependente)
        dependente->ListRemoveBeneficiarioDependenteContrato
            = &contrato.ListRemoveBeneficiarioDependenteContrato;
    entregarListRemove(m_forms.BeneficiarioDependenteContrato,
                       &contrato.ListRemoveBeneficiarioDependenteContrato);
    entregarListRemove(m_forms.ServicoDependente, &contrato.ListRemoveServicoDependente);
    if (dependente)
        dependente->ListRemoveServicoDependente = &contrato.ListRemoveServicoDependente;
    entregarListRemove(m_forms.PlanoPeriodoContrato, &contrato.ListRemovePlanoPeriodoContrato);
    if (periodo)
        periodo->SetListRemovePlanoPeriodoContrato(&contrato.ListRemovePlanoPeriodoContrato);
    entregarListRemove(AFormEndereco, &contrato.ListRemoveEndereco);
    entregarListRemove(AFormContato, &contrato.ListRemoveContato);
    entregarListRemove(AFormPessoaIntegracaoApi, &contrato.ListRemovePessoaIntegracaoApi);
    entregarListRemove(m_forms.Dependente, &contrato.ListRemoveDependenteContrato);
    if (dependente)
        dependente->ListResetarSenhasWebContatos = &contrato.ListResetarSenhasWebContatos;
    entregarListRemove(m_forms.PeriodoContrato, &contrato.ListRemovePeriodoContrato);
    entregarListRemove(m_forms.ServicoContrato, &contrato.ListRemoveServicoContrato);
    entregarListRemove(m_forms.AssinaturaContratoIntegracao,
                       &contrato.ListRemoveAssinaturaContratoIntegracao);
    if (m_forms.Dependente)
        m_forms.Dependente->SetListPlanoDependenteContratoRemove(
            &contrato.ListRemovePlanoDependenteContrato);
    if (m_forms.PlanoPeriodoContrato)
        m_forms.PlanoPeriodoContrato->SetListPlanoDependenteContratoRemove(
            &contrato.ListRemovePlanoDependenteContrato);

    if (AFormCadastroContrato)
        instalarCallbacks(AFormCadastroContrato);
    return *this;
}

void TContratoConnector::instalarCallbacks(IFormCadastroContrato *AJanela)
{
    const std::function<void()> totalizar
        = passoJanela(AJanela, &IFormCadastroContrato::totalizarValorContrato);
    const QPointer<TFormSubCadastroServicoContrato> servicos = m_forms.ServicoContrato;

    if (TFormSubCadastroPlanoPeriodoContrato *planos = m_forms.PlanoPeriodoContrato) {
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
    if (TFormSubCadastroPeriodoContrato *periodos = m_forms.PeriodoContrato; periodos && servicos)
        periodos->SetProcExcluirServicosContrato(
            [servicos, periodos = QPointer<TFormSubCadastroPeriodoContrato>(periodos)] {
                if (!servicos || !periodos)
                    return;
                // A copy: removing services may rebuild the period's list of plans.
                const std::vector<std::int64_t> idsPlanos = periodos->ListIdsPlanos();
                for (const std::int64_t idPlano : idsPlanos)
                    servicos->excluirServicosComPlanoVinculado(idPlano);
            });
    if (TFormSubCadastroDependenteContrato *dependentes = m_forms.Dependente) {
        dependentes->SetProcTotalizadorContrato(totalizar);
        dependentes->SetProcChangeInfoEndereco(
            passoJanela(AJanela, &IFormCadastroContrato::changeInfoEndereco));
        dependentes->SetProcChangeInfoContato(
            passoJanela(AJanela, &IFormCadastroContrato::changeInfoContato));
        dependentes->SetProcChangeInfoPessoaIntegracaoApi(
            passoJanela(AJanela, &IFormCadastroContrato::changeInfoPessoaIntegracaoApi));
    }
    if (servicos)
        servicos->SetProcTotalizadorContrato(totalizar);
    if (m_forms.ServicoDependente)
        m_forms.ServicoDependente->SetProcTotalizadorContrato(totalizar);
}

TContratoConnector &
TContratoConnector::SetDataSetBeneficiarioDependenteContrato(TMemTable *ADataSet)
{
    if (!Presenter)
        return *this;
    if (TDependenteContratoPresenter *dependente = presenterDependente(m_forms.Dependente))
        dependente->DataSetBeneficiarioDependenteContrato = ADataSet;
    Presenter->SetDataSetBeneficiarioDependenteContrato(ADataSet);
    return *this;
}

TContratoConnector &TContratoConnector::SetDataSetServicoDependente(TMemTable *ADataSet)
{
    if (!Presenter)
        return *this;
    if (TDependenteContratoPresenter *dependente = presenterDependente(m_forms.Dependente))
        dependente->DataSetServicoDependente = ADataSet;
    Presenter->SetDataSetServicoDependente(ADataSet);
    return *this;
}

TContratoConnector &TContratoConnector::SetDataSetPlanoPeriodoContrato(TMemTable *ADataSet)
{
    if (!Presenter)
        return *this;
    TPeriodoContratoPresenter *periodo = presenterPeriodo(m_forms.PeriodoContrato);
    if (periodo)
        periodo->SetDataSetPlanoPeriodoContrato(ADataSet);
    if (TPlanoPeriodoContratoPresenter *plano = presenterPlano(m_forms.PlanoPeriodoContrato)) {
        plano->PeriodoContratoPresenter = periodo;
        plano->DependenteContratoPresenter = presenterDependente(m_forms.Dependente);
    }
    Presenter->SetDataSetPlanoPeriodoContrato(ADataSet);
    if (m_forms.PlanoPeriodoContrato)
        m_forms.PlanoPeriodoContrato->SetContratoPresenter(Presenter);
    return *this;
}

TContratoConnector &TContratoConnector::SetDataSetDependenteContrato(TMemTable *ADataSet)
{
    if (!Presenter)
        return *this;
    if (TDependenteContratoPresenter *dependente = presenterDependente(m_forms.Dependente))
        dependente->PeriodoContratoPresenter = presenterPeriodo(m_forms.PeriodoContrato);
    Presenter->SetDataSetDependenteContrato(ADataSet);
    if (m_forms.Dependente)
        m_forms.Dependente->SetContratoPresenter(Presenter);
    return *this;
}

TContratoConnector &TContratoConnector::SetDataSetEndereco(TMemTable *ADataSet)
{
    if (Presenter)
        Presenter->SetDataSetEndereco(ADataSet);
    return *this;
}

TContratoConnector &TContratoConnector::SetDataSetContato(TMemTable *ADataSet)
{
    if (Presenter)
        Presenter->SetDataSetContato(ADataSet);
    return *this;
}

TContratoConnector &TContratoConnector::SetDataSetPessoaIntegracaoApi(TMemTable *ADataSet)
{
    if (Presenter)
        Presenter->SetDataSetPessoaIntegracaoApi(ADataSet);
    return *this;
}

TContratoConnector &TContratoConnector::SetDataSetPeriodoContrato(TMemTable *ADataSet)
{
    if (Presenter)
        Presenter->SetDataSetPeriodoContrato(ADataSet);
    return *this;
}

TContratoConnector &TContratoConnector::SetDataSetServicoContrato(TMemTable *ADataSet)
{
    if (Presenter)
        Presenter->SetDataSetServicoContrato(ADataSet);
    return *this;
}

TContratoConnector &TContratoConnector::SetDataSetPlanoDependenteContrato(TMemTable *ADataSet)
{
    if (!Presenter)
        return *this;
    Presenter->SetDataSetPlanoDependenteContrato(ADataSet);
    // Members, periods and plans removed take their links from this table.
    const TVinculosPlanoDependenteContrato vinculos {
        ADataSet, &Presenter->ListRemovePlanoDependenteContrato
    };
    if (TDependenteContratoPresenter *dependente = presenterDependente(m_forms.Dependente))
        dependente->VinculosPlanoDependente = vinculos;
    if (TPeriodoContratoPresenter *periodo = presenterPeriodo(m_forms.PeriodoContrato))
        periodo->VinculosPlanoDependente = vinculos;
    if (TPlanoPeriodoContratoPresenter *plano = presenterPlano(m_forms.PlanoPeriodoContrato))
        plano->VinculosPlanoDependente = vinculos;
    return *this;
}

TContratoConnector &TContratoConnector::SetDataSetAssinaturaContratoIntegracao(TMemTable *ADataSet)
{
    if (Presenter)
        Presenter->SetDataSetAssinaturaContratoIntegracao(ADataSet);
    return *this;
}
