#pragma once

#include "App.Adapter.Frame.OrdemServico.h"
#include "App.Base.Form.Cadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.OrdemServico.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>

class TCheckBox;
class TDateEdit;
class TEdit;
class TFormSubCadastroDeslocamentoOrdemServico;
class TFormSubCadastroFinanceiroOrdemServico;
class TFormSubCadastroItemOrdemServico;
class TFormSubCadastroObitoOrdemServico;
class TFormSubCadastroServicoOrdemServico;
class TLabel;
class TLegendaStatus;
class TMemTable;
class TMemo;
class TRectangle;
class TResumoOrdemServicoView;
class TVertScrollBox;

// "Ordem de Serviço": the funeral service orders, listed with a filter bar and coloured by
// their state. An order is edited with its header, its death record, its services block (items
// and their trips), the inspection notes and its payment lines, summarised as text, and saved as
// one body. A concluded or cancelled order opens read-only. Opened from a menu by class name.
class TFormCadastroOrdemServico final
    : public TFormOf<TFormBaseCadastro, TOrdemServicoPresenter, TOrdemServicoFrameAdapter>
{
public:
    explicit TFormCadastroOrdemServico(QWidget *AParent = nullptr);
    // The child windows outlive this part of the window: their calls into it end first.
    ~TFormCadastroOrdemServico() override;

    TLabel *LabelListaStatus;
    TEdit *EditListaStatus;
    TLabel *LabelListaTipoOrdemServico;
    TEdit *EditListaTipoOrdemServico;
    TLabel *LabelData;
    TDateEdit *DateEditData;
    TLabel *LabelHorarioAtendimento;
    TEdit *EditHorarioAtendimento;
    TLabel *LabelColaborador;
    TEdit *EditColaborador;
    TLabel *LabelPessoaContratante;
    TEdit *EditPessoaContratante;
    TLabel *LabelCpfCnpjContratante;
    TEdit *EditCpfCnpjContratante;
    TLabel *LabelListaParentescoContratante;
    TEdit *EditListaParentescoContratante;
    TLabel *LabelPessoaAutorizante;
    TEdit *EditPessoaAutorizante;
    TLabel *LabelListaParentescoAutorizante;
    TEdit *EditListaParentescoAutorizante;
    TCheckBox *CheckBoxIsSocial;
    TLabel *LabelCodigoLiberacaoPrefeitura;
    TEdit *EditCodigoLiberacaoPrefeitura;
    TLabel *LabelJustificativaCancelamento;
    TMemo *MemoJustificativaCancelamento;

    TVertScrollBox *VertScrollBoxInspecao;
    TLabel *LabelInspecaoExterna;
    TMemo *MemoInspecaoExterna;
    TLabel *LabelInspecaoInterna;
    TMemo *MemoInspecaoInterna;
    TVertScrollBox *VertScrollBoxResumoOrdemServico;

    TCheckBox *CheckBoxFilterApenasOrdensDiaAtual;
    TCheckBox *CheckBoxFilterPendenteFinanceiro;
    TLabel *LabelFilterPeriodoDataInicial;
    TDateEdit *DateEditFilterPeriodoDataInicial;
    TLabel *LabelFilterPeriodoDataFinal;
    TDateEdit *DateEditFilterPeriodoDataFinal;
    TLabel *LabelFilterListaStatus;
    TEdit *EditFilterListaStatus;
    TLabel *LabelFilterListaTipoOrdemServico;
    TEdit *EditFilterListaTipoOrdemServico;
    TLabel *LabelFilterAtendente;
    TEdit *EditFilterAtendente;
    TLabel *LabelFilterContratante;
    TEdit *EditFilterContratante;
    TLabel *LabelFilterAutorizante;
    TEdit *EditFilterAutorizante;
    TLabel *LabelFilterFalecido;
    TEdit *EditFilterFalecido;
    TCheckBox *CheckBoxFilterSomenteParticular;
    TCheckBox *CheckBoxFilterSomenteConveniado;

    TRectangle *RectangleTotalizador;
    TLabel *LabelTitleTotalizador;
    TLabel *LabelTotalizador;

    // The legend of the list's status colours: "Legenda" in the list's footer, its box of six
    // samples shown while the pointer is over it.
    TRectangle *RectangleAbreLegenda;
    TRectangle *RectangleHelpLegenda;

    TFormSubCadastroServicoOrdemServico *FormServicos = nullptr;
    TFormSubCadastroItemOrdemServico *FormItens = nullptr;
    TFormSubCadastroDeslocamentoOrdemServico *FormDeslocamentos = nullptr;
    TFormSubCadastroObitoOrdemServico *FormObito = nullptr;
    TFormSubCadastroFinanceiroOrdemServico *FormFinanceiro = nullptr;

    // The order's status code of the row opened last ("A", "C" or "X").
    const QString &StatusOrdemServico() const { return m_statusOrdemServico; }

    // The row whose side menu was opened last and what its actions take from it.
    QPointer<TOrdemServicoFrameAdapter> Frame;
    std::int64_t IdOrdemServico = 0;
    std::int64_t IdPessoaFalecido = 0;
    bool ContemFinanceiro = false;
    // From the duplication's question until the duplicate is saved, the user returns to the
    // list or opens another record: the cancelled order opens editable and is saved as a new
    // open order.
    bool DuplicarOrdemServico() const { return m_duplicarOrdemServico; }

    // The side menu of a row: the order's closing, cancellation, duplication and electronic
    // charges, and its prints. The row is kept in Frame.
    void menuLateral(TFrameBaseAdapter *AFrame);
    // Behind the wait overlay: the presenter's closing of the row's order (its questions, the
    // holder check and the post), then the list searched again. A failure before the post is
    // shown; the overlay always closes.
    void fecharOrdemServico();
    // Asks, takes the justification and, for an order with payment lines, whether they go too;
    // then, behind the wait overlay, the presenter's cancellation and the list searched again.
    void cancelarOrdemServico();
    // Only a cancelled order ("X"): asked, then opened for editing in duplicate mode.
    void duplicarOrdemServico();

    void ApplyThemeApp() override;
    void enablePanelFilter() override;
    void fillListFilterControl() override;
    void beforeNovo() override;
    void afterNovo() override;
    void fillCadastroOfBuscarRegistro(bool AClearDataSet, QObject *Sender) override;
    void afterFillForm() override;
    void afterChangeTab() override;
    void afterClearForm() override;

protected:
    void FormCreate() override;
    void fillListControl() override;
    void permissionsTaken() override;
    void fillTopText() override;
    void changeListMenuGrupo() override;
    // After every successful save: the contract's print is offered, then the order's closing
    // (its questions first). Either failing is shown and the save goes on: the order is read
    // back (or a new one started) as after any save, so a second save never stores its rows
    // twice. A duplicate, once saved, leaves duplicate mode and the new order is the one read
    // back.
    void afterSave() override;
    // The order's automatic items are those of the deceased the clerk chose (with Enter or in
    // the search): a deceased typed over another and confirmed by the save itself, or chosen
    // but whose services could not be read, is refused while the former one's automatic items
    // are still in the order.
    void checkSave() override;
    // The type the order is saved with decides whether its death record goes.
    void beforeSave() override;
    void returnListSubForm() override;
    // A row of a concluded or cancelled order opens to be seen.
    void editFrame(TFrameBaseAdapter *AFrame) override;
    // A row opened (only once the base lets it open): its status and justification, and
    // whether it opens as a duplicate.
    void beforeAbrirRegistro(QObject *Sender) override;
    // Beside the lists by the order's id: as soon as its death record is read, the records the
    // death record names (the deceased, the religion, the cemetery) and the deceased's carência
    // text, each taken at its turn by the death record's window.
    void readAheadRegistro(std::int64_t AId) override;
    void dropReadAheadRegistro() override;

private:
    // The services block computes the totals and reports its net total to the box below.
    void calcularValorTotal();
    void mostrarTotalizador();
    // The group "Inspeção" follows the order type. The type "03" chosen by the person
    // (AEscolhido) clears a death record not stored yet; a stored one goes only when the order
    // is saved as "03".
    void tipoOrdemServicoAlterado(bool AEscolhido = false);
    // The death-record table holds a row the back end stores.
    bool obitoGuardado() const;
    // The death-record window emptied, its table too (a blank order, or none read yet).
    void limparObito();
    void contratanteAlterado();
    void parentescoContratanteAlterado();
    void apenasDiaAtualAlterado();
    void socialAlterado();
    void inserirServicosFalecido();
    // The services added for a former deceased go; the carência they brought with them too.
    void removerServicosFalecido();
    // The deceased of the death record's current row; 0 without one or once the order was
    // saved as a sales order.
    std::int64_t idPessoaFalecidoObito() const;
    // A row of a concluded or cancelled order opens read-only; its justification shows.
    void abrirLinha(TFrameBaseAdapter *AFrame);
    // The order just read stays read-only, with neither Editar nor Salvar, until another record
    // is opened.
    void abrirComoFechada();

    std::unique_ptr<TResumoOrdemServicoView> m_resumo;
    std::unique_ptr<TLegendaStatus> m_legenda;
    QString m_statusOrdemServico;
    QString m_justificativaCancelamento;
    // The code of the order type chosen; empty while none is.
    QString m_codigoTipo;
    // The status code the status control shows; empty while it shows none.
    QString m_codigoStatus;

    void connectRow(TOrdemServicoFrameAdapter &ARow, TMemTable &ADataSet) override;
    // Main thread, with the wait overlay and the loading indicator shown: the presenter's
    // dialogues need the main thread, its requests run off it meanwhile.
    void executarComEspera(const std::function<void()> &AWork);
    // The cancelled order just loaded becomes a new open order of today, now, without its
    // justification; its children's rows are saved as new.
    void prepararDuplicacao();
    bool m_duplicarOrdemServico = false;
    // The deceased the order's automatic items were made for: the stored one, or the last one
    // the clerk chose; 0 for none.
    std::int64_t m_idFalecidoDosServicos = 0;
    // The deceased the clerk chose last whose services could not be read; 0 for none.
    std::int64_t m_idFalecidoSemServicos = 0;
    // Set only while the row menu's duplication opens its row.
    bool m_duplicacaoPedida = false;
    // The order whose reads went ahead; 0 once its load has ended or the window closed.
    std::int64_t m_readAheadId = 0;
    void dropLeiturasObito();
};
