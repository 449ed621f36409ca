#pragma once

#include "App.Base.Form.Of.h"
#include "App.Base.Form.SubCadastro.VinculoPlano.h"
#include "App.Presenter.DependenteContrato.h"
#include "App.Adapter.Frame.DependenteContrato.h"

#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class TBaseDto;
class TCheckBox;
class TDateEdit;
class TDependenteContratoPresenter;
class TEdit;
class TFormSubCadastroBeneficiarioDependenteContrato;
class TFormSubCadastroServicoDependente;
class TLabel;
class TRectangle;
class TTabItem;
enum class TTypeEventProc;

// "Segurados": the holder and dependents of the contract open in the contract window, each with
// kinship, membership and leave dates and leave reason; inside a member's record tab its
// beneficiaries, its additional services and, in "Vincular Planos", the plans of the contract
// that cover it. Members are kept in the member table and reach the back end with the contract
// save. From a row the clerk opens the member's contacts, marks the member deceased or prints the
// term of change or inclusion of members.
class TFormSubCadastroDependenteContrato final : public TFormOf<TFormBaseSubCadastroVinculoPlano,
                                                                TDependenteContratoPresenter,
                                                                TDependenteContratoFrameAdapter>
{
public:
    // AServicos, ABeneficiarios: the member-services and beneficiary windows the contract window
    // creates before this one (not owned); both are registered as this window's children.
    TFormSubCadastroDependenteContrato(
        TFormSubCadastroServicoDependente *AServicos,
        TFormSubCadastroBeneficiarioDependenteContrato *ABeneficiarios,
        QWidget *AParent = nullptr);
    ~TFormSubCadastroDependenteContrato() override;

    TLabel *LabelPessoa;
    TEdit *EditPessoa;
    TLabel *LabelIdade;
    TEdit *EditIdade;
    TLabel *LabelListaParentesco;
    TEdit *EditListaParentesco;
    TLabel *LabelNumeroSorteio;
    TEdit *EditNumeroSorteio;
    TLabel *LabelDataFiliacao;
    TDateEdit *DateEditDataFiliacao;
    TCheckBox *CheckBoxIsEnviaEmail;
    TCheckBox *CheckBoxIsPoliticamenteExposto;
    TLabel *LabelDataBaixa;
    TDateEdit *DateEditDataBaixa;
    TLabel *LabelListaBaixaContrato;
    TEdit *EditListaBaixaContrato;
    TRectangle *RectangleHeaderPlanoPeriodoContrato;
    TFormSubCadastroServicoDependente *const FormServicoDependente;
    TFormSubCadastroBeneficiarioDependenteContrato *const FormBeneficiarioDependenteContrato;

    // Set by the contract connector; each runs only when set.
    void SetProcTotalizadorContrato(std::function<void()> AValue)
    {
        m_procTotalizadorContrato = std::move(AValue);
    }
    void SetProcChangeInfoEndereco(std::function<void()> AValue)
    {
        m_procChangeInfoEndereco = std::move(AValue);
    }
    void SetProcChangeInfoContato(std::function<void()> AValue)
    {
        m_procChangeInfoContato = std::move(AValue);
    }
    void SetProcChangeInfoPessoaIntegracaoApi(std::function<void()> AValue)
    {
        m_procChangeInfoPessoaIntegracaoApi = std::move(AValue);
    }
    // True while the rows are rebuilt after a member is stored.
    bool ReloadDadosSubCadastros() const { return m_reloadDadosSubCadastros; }
    TDependenteContratoPresenter *PresenterDependente() const;
    // The person and member of the row whose side menu was opened last.
    std::int64_t IdPessoaSelecionada() const { return m_idPessoaSelecionada; }
    std::int64_t IdDependenteContratoSelecionado() const { return m_idDependenteSelecionado; }

    // "Vincular Planos": the member's links (from the contract's table, else read by member),
    // then a row per plan of the contract not linked yet, on from today for a new member or a
    // new plan; builds the rows.
    void prepararPlanoDependenteContrato() override;

    // The row's side menu: "Falecer Pessoa" and "Termo de Alteração/Inclusão".
    void procMenuLateral(TFrameBaseAdapter *AFrame);
    // Asks, then gives the selected row today's leave date and the death reason.
    void falecerPessoa();
    // Prints the term of change or inclusion of the selected member through the contract report
    // window.
    void imprimirTermoAlteracao();
    // The member's contacts view, modal; failures are shown and leave the window as it was.
    void procAbrirContatosFrame(TFrameBaseAdapter *AFrame);

    void afterNovo() override;
    void executeRemover(QObject *Sender) override;
    void beforeSave() override;
    void afterSave() override;
    void afterClearForm() override;
    void sendOwnDefaultsAhead(TDefaultPesquisas &ADefaults) override;
    void updateAfterSave() override;
    void fillPaginate() override;

protected:
    void fillListControl() override;
    void connectRow(TDependenteContratoFrameAdapter &ARow, TMemTable &ADataSet) override;
    void fillTopText() override;
    void changeListMenuGrupo() override;
    void FormCreate() override;
    // The member saved again as another person: the plan links its last save wrote follow it.
    // The holder's lists follow the holder after the save (the contract window's holder steps).
    void beforeSaveStoredRow(const TMemTable &ARow) override;

private:
    void procPesquisaPessoa(TBaseDto *ARecord, TTypeEventProc AEvent);
    void gravarPlanoDependenteContrato();
    void rebuildRows();
    std::int64_t idPessoa() const;

    std::function<void()> m_procTotalizadorContrato;
    std::function<void()> m_procChangeInfoEndereco;
    std::function<void()> m_procChangeInfoContato;
    std::function<void()> m_procChangeInfoPessoaIntegracaoApi;
    std::int64_t m_idPessoaSelecionada = 0;
    // The ID_REGISTRO of that row.
    std::int64_t m_idRegistroSelecionado = 0;
    std::int64_t m_idDependenteSelecionado = 0;
    bool m_reloadDadosSubCadastros = false;
};
