#pragma once

#include "App.Lib.Contrato.Acoes.h"
#include "App.Lib.Contrato.PrevisaoCobranca.h"

#include "App.Adapter.Frame.Contrato.h"
#include "App.Base.Form.Cadastro.h"
#include "App.Lib.ReadAhead.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.Contrato.h"
#include "App.Interf.Form.CadastroContrato.h"

#include <QHash>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

class TCheckBox;
class TDateEdit;
class TEdit;
class TLabel;
class TMemo;
class TRectangle;
class TTabItem;
class TFormSubCadastroAssinaturaContratoIntegracao;
class TFormSubCadastroBeneficiarioDependenteContrato;
class TFormSubCadastroContato;
class TFormSubCadastroDependenteContrato;
class TFormSubCadastroEndereco;
class TFormSubCadastroPeriodoContrato;
class TFormSubCadastroPessoaIntegracaoApi;
class TFormSubCadastroPlanoPeriodoContrato;
class TFormSubCadastroServicoContrato;
class TFormSubCadastroServicoDependente;
class TFrameList;
class TItemListFillDados;
class TLegendaStatus;
class TPlanoDependenteContratoPresenter;
class TResumoContratoView;

// "Cadastro de Contratos de Clientes": where a contract is sold and kept. Its own fields are few;
// members, periods with their plans, addresses, contacts, contract services, payment-API links
// and the card subscription live in embedded sub-registrations, each created once while the
// window lives, and the contract presenter posts all of them as one aggregate. The addresses,
// contacts and payment-API links belong to the holder's person, not to the contract.
class TFormCadastroContrato final
    : public TFormOf<TFormBaseCadastro, TContratoPresenter, TContratoFrameAdapter>,
      public IFormCadastroContrato
{
public:
    explicit TFormCadastroContrato(QWidget *AParent = nullptr);
    ~TFormCadastroContrato() override;

    TLabel *LabelCodigo;
    TEdit *EditCodigo;
    TLabel *LabelDiaVencimento;
    TEdit *EditDiaVencimento;
    TLabel *LabelHorarioCobranca;
    TEdit *EditHorarioCobranca;
    TLabel *LabelListaFormaRecebimento;
    TEdit *EditListaFormaRecebimento;
    TLabel *LabelCarteira;
    TEdit *EditCarteira;
    TVertScrollBox *VertScrollBoxDependente;
    TLabel *LabelInformacaoCarencia;
    TRectangle *RectangleFundoTotalizadorContrato;
    TRectangle *RectangleTotalizadorContrato;
    TLabel *LabelValorTotalContrato;
    TLabel *LabelTotalizadorContrato;
    TRectangle *RectangleGeradorNumeroSorteio;
    TLabel *LabelGeradorNumeroSorteio;
    // The legend of the list's status colours: "Legenda" in the list's footer, its box of eight
    // samples shown while the pointer is over it.
    TRectangle *RectangleAbreLegenda;
    TRectangle *RectangleHelpLegenda;
    TTabItem *TabItemObservacaoAlerta;
    TVertScrollBox *VertScrollBoxObservacaoAlerta;
    TLabel *LabelObservacao;
    TMemo *MemoObservacao;
    TLabel *LabelAviso;
    TMemo *MemoAviso;
    TTabItem *TabItemResumo;
    TVertScrollBox *VertScrollBoxResumoContrato;
    TTabItem *TabItemOcorrencias;
    TVertScrollBox *VertScrollBoxOcorrencias;
    TMemo *MemoOcorrencias;

    TLabel *LabelFilterPlano;
    TEdit *EditFilterPlano;
    TLabel *LabelFilterCarteira;
    TEdit *EditFilterCarteira;
    TLabel *LabelFilterMotivo;
    TEdit *EditFilterMotivo;
    TLabel *LabelFilterListaFormaRecebimento;
    TEdit *EditFilterListaFormaRecebimento;
    TLabel *LabelFilterDiaVencimentoInicial;
    TEdit *EditFilterDiaVencimentoInicial;
    TLabel *LabelFilterDiaVencimentoFinal;
    TEdit *EditFilterDiaVencimentoFinal;
    TLabel *LabelFilterPeriodoDataCadastroInicial;
    TDateEdit *DateEditFilterPeriodoDataCadastroInicial;
    TLabel *LabelFilterPeriodoDataCadastroFinal;
    TDateEdit *DateEditFilterPeriodoDataCadastroFinal;
    TCheckBox *CheckBoxFilterPesquisarPorDependentes;
    TCheckBox *CheckBoxFilterApenasContratosAtivos;
    TLabel *LabelFilterEmpresa;
    TEdit *EditFilterEmpresa;
    TLabel *LabelFilterVendedor;
    TEdit *EditFilterVendedor;

    // The sub-registrations, one of each while the window lives; the window frees them.
    TFormSubCadastroBeneficiarioDependenteContrato *FormBeneficiarioDependenteContrato = nullptr;
    TFormSubCadastroServicoDependente *FormServicoDependente = nullptr;
    TFormSubCadastroPlanoPeriodoContrato *FormPlanoPeriodoContrato = nullptr;
    TFormSubCadastroEndereco *FormEndereco = nullptr;
    TFormSubCadastroContato *FormContato = nullptr;
    TFormSubCadastroPessoaIntegracaoApi *FormPessoaIntegracaoApi = nullptr;
    TFormSubCadastroDependenteContrato *FormDependenteContrato = nullptr;
    TFormSubCadastroPeriodoContrato *FormPeriodoContrato = nullptr;
    TFormSubCadastroServicoContrato *FormServicoContrato = nullptr;
    TFormSubCadastroAssinaturaContratoIntegracao *FormAssinaturaContratoIntegracao = nullptr;

    TPlanoDependenteContratoPresenter *PlanoDependentePresenter() const
    {
        return FPlanoDependentePresenter.get();
    }
    std::int64_t IdPessoaTitular() const { return FIdPessoaTitular; }
    double ValorContrato() const { return FValorContrato; }

    // The holder's name among the members: PESSOA of the holder row; empty without one.
    QString NomeTitular() const;

    // --- Called back by the sub-registrations -------------------------------------------------
    QWidget *asWidget() override { return this; }
    void totalizarValorContrato() override;
    // The baseline the save compares the price with (FValorContrato), read if it could not be.
    double valorContratoInicial();
    void adicionarServicosContrato() override;
    void changeInfoEndereco() override;
    void changeInfoContato() override;
    void changeInfoPessoaIntegracaoApi() override;

    void beforeNovo() override;
    void afterNovo() override;
    void beforeAbrirRegistro(QObject *Sender) override;
    void afterFillForm() override;
    void afterClearForm() override;
    // Beside the record: its lists by the contract, the death information, the waiting-period
    // text and the members' plan links, taken where they were read before; the price as soon as
    // the plans are in; the holder's lists once the record is (readAheadTitular).
    void readAheadRegistro(std::int64_t AId) override;
    void dropReadAheadRegistro() override;
    void enablePanelFilter() override;
    void fillListFilterControl() override;

protected:
    void ApplyThemeApp() override;
    void FormCreate() override;
    void SetInfoPresenter() override;
    void changeListMenuGrupo() override;
    void fillListControl() override;
    void connectRow(TContratoFrameAdapter &ARow, TMemTable &ADataSet) override;
    void afterEnabledControls() override;
    void afterChangeTab() override;
    void fillTopText() override;

    // The save flow's steps; the contract's own additions before and after a save go here.
    void beforeSave() override;
    void afterSave() override;
    void returnListSubForm() override;

private:
    // One of the three lists of the holder's person: takes the holder's rows into an empty list
    // and, after a member was saved, reads the list again (ARemovidos: the ids removed from it).
    // A list read for a person who is no longer the holder follows the holder (trocarListaTitular).
    void changeInfoPessoaTitular(TFormBaseMetodoCadastro *AForm,
                                 TMemTable *ALista,
                                 QStringList &ARemovidos,
                                 bool AIsEndereco);
    // The holder's list read again by the person it was read for, its unsaved work kept.
    void lerListaTitularDeNovo(TFormBaseMetodoCadastro *AForm,
                               TMemTable &ALista,
                               const QStringList &ARemovidos);
    // The rows the list's presenter reads for the person AIdPessoa, read beside the list.
    static std::unique_ptr<TBasePresenter> lerListaDaPessoa(const TFormBaseMetodoCadastro *AForm,
                                                            std::int64_t AIdPessoa);
    // The list was read for another person than the holder AIdTitular: the rows read for that
    // one and its removed ids go (they are that person's, and stay so on the back end), the
    // holder's rows come in beside the rows typed. A failed read changes nothing.
    void trocarListaTitular(TFormBaseMetodoCadastro *AForm,
                            TMemTable &ALista,
                            QStringList &ARemovidos,
                            std::int64_t AIdTitular);
    void RectangleGeradorNumeroSorteioClick();
    void dropReadAheadContrato();
    // The record AId is in: the holder's lists of the row opened go out, beside the reads of its
    // fields' lookups.
    void readAheadTitular(std::int64_t AId);
    // The three steps of the holder's lists (contacts, addresses, payment-API links), the reads
    // they make sent together first (readAheadListasTitular), each taken at its step.
    void changeInfoListasTitular();
    void readAheadListasTitular();
    // The loader of that holder's list.
    TItemListFillDados &leituraDaLista(const TFormBaseMetodoCadastro *AForm) const;
    void mostrarAlerta();
    void mostrarTextoCarencia();
    void listarPlanosDependentes();
    void mostrarOcorrencias();
    // The loaders of the holder's lists read by the holder's person, the others by the contract.
    bool isListaPessoaTitular(const TFrameList *AFrameList) const;

    std::int64_t FIdPessoaTitular = 0;
    // The person whose rows each of the holder's lists was read with since the record was
    // cleared (0, or none, for a list not read).
    QHash<const TFrameList *, std::int64_t> m_listaTitularLidaPara;
    // The portfolio a new contract took from the holder's address; 0 when none was taken.
    std::int64_t FIdCarteiraDoTitular = 0;
    std::int64_t FIdContrato = 0;
    std::int64_t FNumeroContrato = 0;
    QString FNomeTitular;
    double FValorContrato = 0;
    // The plan of the baseline (FValorContrato) whose price could not be read; none once it is
    // known.
    std::optional<std::int64_t> m_planoDoValorNaoLido;
    bool FIsInitialDados = false;
    // The charge forecast after each save, one at a time.
    TPrevisaoCobrancaContrato FPrevisaoCobranca;
    // The contract just saved and its occurrence marks, for the questions that follow the save
    // (the blank new contract after it has forgotten them).
    TContratoAcoesContexto FContratoSalvo;
    bool FIsMotivoCancelamentoSalvo = false;
    bool FIsMotivoSuspensaoSalvo = false;
    bool FIsExecuteNew = false;
    std::shared_ptr<TPlanoDependenteContratoPresenter> FPlanoDependentePresenter;
    // The contract's reads sent beside its record's, for that contract only.
    std::int64_t m_readAheadId = 0;
    std::unique_ptr<TValueReadAhead<QString>> m_obitoAhead;
    std::unique_ptr<TValueReadAhead<std::optional<QString>>> m_carenciaAhead;
    std::unique_ptr<TReadAhead> m_planosDependentesAhead;
    // Builds the "Resumo do Contrato" blocks from the contract presenter's tables.
    std::unique_ptr<TResumoContratoView> FResumoContratoView;
    std::unique_ptr<TLegendaStatus> m_legenda;
};
