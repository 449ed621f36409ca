#pragma once

class IFormCadastroContrato;
class TContratoPresenter;
class TFormBaseSubCadastro;
class TFormSubCadastroAssinaturaContratoIntegracao;
class TFormSubCadastroBeneficiarioDependenteContrato;
class TFormSubCadastroDependenteContrato;
class TFormSubCadastroPeriodoContrato;
class TFormSubCadastroPlanoPeriodoContrato;
class TFormSubCadastroServicoContrato;
class TFormSubCadastroServicoDependente;
class TMemTable;

// The contract window's own sub-registrations, one of each (not owned; any may be missing).
struct TContratoSubCadastros
{
    TFormSubCadastroDependenteContrato *Dependente = nullptr;
    TFormSubCadastroServicoDependente *ServicoDependente = nullptr;
    TFormSubCadastroBeneficiarioDependenteContrato *BeneficiarioDependenteContrato = nullptr;
    TFormSubCadastroPeriodoContrato *PeriodoContrato = nullptr;
    TFormSubCadastroPlanoPeriodoContrato *PlanoPeriodoContrato = nullptr;
    TFormSubCadastroServicoContrato *ServicoContrato = nullptr;
    TFormSubCadastroAssinaturaContratoIntegracao *AssinaturaContratoIntegracao = nullptr;
};

// Wires the contract window's sub-registrations to the contract presenter, used once as a chain
// while the window sets up its presenter and dropped right after: the presenter's lists of
// removed ids go to the sub-registrations' presenters, so every removal lands where the save
// reads it; the sub-registrations' tables go to the presenter; the members, periods and plans
// presenters get each other; the sub-registrations that change values get callbacks into the
// window. The callbacks hold the window and the sub-registrations (guarded, so a callback run
// after either is gone does nothing), never the connector.
class TContratoConnector final
{
public:
    static TContratoConnector New(const TContratoSubCadastros &ASubCadastros);

    // Stores the presenter; with none nothing is wired. Otherwise hands its remove lists to the
    // sub-registrations' presenters and, when AFormCadastroContrato is given, installs the
    // callbacks into the window.
    TContratoConnector &SetPresenterContrato(TContratoPresenter *AValue,
                                             TFormBaseSubCadastro *AFormEndereco,
                                             TFormBaseSubCadastro *AFormContato,
                                             TFormBaseSubCadastro *AFormPessoaIntegracaoApi,
                                             IFormCadastroContrato *AFormCadastroContrato);
    // Each hands the table of the sub-registration of that name to the contract presenter (and,
    // for members' children and plans, to the presenters that read it); nothing without a
    // presenter.
    TContratoConnector &SetDataSetBeneficiarioDependenteContrato(TMemTable *ADataSet);
    TContratoConnector &SetDataSetServicoDependente(TMemTable *ADataSet);
    TContratoConnector &SetDataSetPlanoPeriodoContrato(TMemTable *ADataSet);
    TContratoConnector &SetDataSetDependenteContrato(TMemTable *ADataSet);
    TContratoConnector &SetDataSetEndereco(TMemTable *ADataSet);
    TContratoConnector &SetDataSetContato(TMemTable *ADataSet);
    TContratoConnector &SetDataSetPessoaIntegracaoApi(TMemTable *ADataSet);
    TContratoConnector &SetDataSetPeriodoContrato(TMemTable *ADataSet);
    TContratoConnector &SetDataSetServicoContrato(TMemTable *ADataSet);
    TContratoConnector &SetDataSetPlanoDependenteContrato(TMemTable *ADataSet);
    TContratoConnector &SetDataSetAssinaturaContratoIntegracao(TMemTable *ADataSet);

    TContratoPresenter *Presenter = nullptr;

private:
    TContratoConnector() = default;

    void instalarCallbacks(IFormCadastroContrato *AFormCadastroContrato);

    TContratoSubCadastros m_forms;
};
