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

// The contract window's sub-registrations, one of each (not owned; any may be missing).
struct TContratoSubCadastros
{
    TFormSubCadastroDependenteContrato *Dependente = nullptr;
    TFormSubCadastroServicoDependente *ServicoDependente = nullptr;
    TFormSubCadastroBeneficiarioDependenteContrato *BeneficiarioDependenteContrato = nullptr;
    TFormSubCadastroPeriodoContrato *PeriodoContrato = nullptr;
    TFormSubCadastroPlanoPeriodoContrato *PlanoPeriodoContrato = nullptr;
    TFormSubCadastroServicoContrato *ServicoContrato = nullptr;
    TFormSubCadastroAssinaturaContratoIntegracao *AssinaturaContratoIntegracao = nullptr;
    TFormBaseSubCadastro *Endereco = nullptr;
    TFormBaseSubCadastro *Contato = nullptr;
    TFormBaseSubCadastro *PessoaIntegracaoApi = nullptr;
};

// Wires the contract window's sub-registrations to the contract presenter, once, while the
// window sets up its presenter: their presenters are connected to the presenter's declared
// children and the member-plan links' table is handed over; then what the declaration does not
// say: the members, periods and plans presenters get each other and the lists and tables of the
// rows they take along, and the sub-registrations that change values get callbacks into the
// window. The callbacks hold the window and the sub-registrations (guarded, so a callback run
// after either is gone does nothing).
class TContratoConnector final
{
public:
    // Nothing without a presenter; the callbacks only with a window.
    static void Connect(const TContratoSubCadastros &ASubCadastros,
                        TContratoPresenter *APresenter,
                        TMemTable *APlanoDependenteContrato,
                        IFormCadastroContrato *AFormCadastroContrato);

private:
    static void instalarCallbacks(const TContratoSubCadastros &AForms,
                                  IFormCadastroContrato *AFormCadastroContrato);
};
