/*
 * Lets the clerk build, edit and remove the new instalments of a renegotiation and confirm them
 * with a description. The form owns a TRenegociacaoRecebimentoParcelaPresenter whose table a
 * TFrameList draws, one row adapter per instalment with edit and remove callbacks. The "+" button
 * either rewrites the row being edited or appends one instalment or a generated series, then
 * redraws and clears the inputs. FIdRegistro ties an edit started by editar to the next "+" until
 * resetInputs clears it, and FSalvo records whether "Gravar" ran since the last accepted change.
 * Saving and closing compare this table with the receipt screen's renegotiation presenter, which
 * the caller passes through the chained setters.
 */
#include "App.View.Sub.RecebimentoContrato.RenegociacaoParcela.h"

#include "App.Adapter.Frame.RenegociacaoRecebimentoParcela.h"
#include "App.Lib.Centavos.h"
#include "App.Presenter.BaixaFinanceira.h"
#include "App.Presenter.RecebimentoContrato.RenegociacaoParcela.h"
#include "App.Presenter.RenegociacaoRecebimentoParcela.h"

#include "App.Lib.Exception.h"
#include "App.Lib.FrameList.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Message.Form.h"
#include "App.Lib.Placement.h"
#include "App.Lib.Utils.h"
#include "Common.Lib.Utils.h"

#include "Align.h"
#include "AniIndicator.h"
#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "SpeedButton.h"
#include "SysUtils.h"

ZUNTA_REGISTER_FORM(TFormSubViewRenegociacaoParcela)

namespace {

const QString kPreencha = QStringLiteral("WARNING:Preencha corretamente as informações.");

} // namespace

TFormSubViewRenegociacaoParcela::TFormSubViewRenegociacaoParcela(QWidget *AParent)
    : TFormSubViewRenegociacaoParcela(false, AParent)
{ }

// AMovimentar is kept until ApplyThemeApp applies it; the controls are built and the frame list
// wired to the presenter here, so Execute can draw as soon as the setters have run.
TFormSubViewRenegociacaoParcela::TFormSubViewRenegociacaoParcela(bool AMovimentar, QWidget *AParent)
    : TFormBaseView(QStringLiteral("TFormSubViewRenegociacaoParcela"), AParent)
    , FPresenter(TBasePresenter::Create<TRenegociacaoRecebimentoParcelaPresenter>())
    , FFrameList(std::make_unique<TFrameList>())
    , FMovimentar(AMovimentar)
{
    setWindowTitle(QStringLiteral("RENEGOCIAÇÃO DE PARCELAS"));
    resize(900, 600);
    RectangleGravar = AddGravarButton(LabelGravar, [this] { RectangleGravarClick(); });
    SpeedButtonClose->OnClick
        = [this](QObject *) { TDravikHandleException::Guard([this] { SpeedButtonCloseClick(); }); };

    auto *entradas = new TRectangle(LayoutControlsForm, QStringLiteral("RectangleEntradas"));
    entradas->setAlign(TAlignLayout::Top);
    entradas->setHeight(150);
    entradas->setStrokeColor(TAlphaColors::Null);
    LabelTitular = new TLabel(entradas, QStringLiteral("LabelTitular"));
    LabelTitular->setGeometry(16, 6, 820, 22);
    LabelTitular->setFontBold(true);
    const TPlacement place(entradas, 18, 30);
    place.Field(LabelDiaVencimento,
                EditDiaVencimento,
                u"DiaVencimento",
                16,
                34,
                150,
                QStringLiteral("Dia do Vencimento"));
    place.Field(LabelQuantidadeMeses,
                EditQuantidadeMeses,
                u"QuantidadeMeses",
                182,
                34,
                170,
                QStringLiteral("Quantidade de Meses"));
    place.Field(LabelValor, EditValor, u"Valor", 368, 34, 150, QStringLiteral("Valor"));
    place.Field(LabelVencimento,
                DateEditVencimento,
                u"Vencimento",
                534,
                34,
                150,
                QStringLiteral("Vencimento"));
    place.Field(
        LabelDescricao, EditDescricao, u"Descricao", 16, 92, 668, QStringLiteral("Descrição"));
    EditDiaVencimento->setMaxLength(2);
    EditQuantidadeMeses->setMaxLength(3);
    // The binding runs when the presenter fills its list controls: EditValor is then handled as
    // money and captioned by LabelValor.
    FPresenter->SetProcFillListControl([this] {
        FPresenter->ManagerControls()
            .Bind(EditValor, QStringLiteral("Valor"))
            .Money()
            .Caption(LabelValor);
    });
    SpeedButtonSalvar = new TSpeedButton(entradas, QStringLiteral("SpeedButtonSalvar"));
    SpeedButtonSalvar->setStyleLookup(QStringLiteral("additembutton"));
    SpeedButtonSalvar->setToolTip(QStringLiteral("Gerar parcelas"));
    SpeedButtonSalvar->setGeometry(700, 52, 34, 32);
    SpeedButtonSalvar->OnClick = [this](QObject *) {
        TDravikHandleException::Guard([this] { SpeedButtonSalvarClick(); });
    };
    VertScrollBoxDados
        = new TVertScrollBox(LayoutControlsForm, QStringLiteral("VertScrollBoxDados"));
    VertScrollBoxDados->setAlign(TAlignLayout::Client);
    AniIndicatorLoading->raise();
    AniIndicatorLoading->setVisible(false);

    FFrameList->SetVertScroll(VertScrollBoxDados);
    FFrameList->SetPresenter(FPresenter);
    FFrameList->SetIsFillIds(false);
    FFrameList->SetLoading(AniIndicatorLoading);
    // Each table row gets its own frame adapter; its edit and remove callbacks pass that frame,
    // whose IdRegistro editar and remover use to look the row up.
    FFrameList->SetProcFillFrameItem([this](TMemTable &ADataSet, TFrameBaseAdapter *&AFrame) {
        auto *row = TFrameBaseAdapter::New<TRenegociacaoRecebimentoParcelaFrameAdapter>(
            VertScrollBoxDados, ADataSet);
        row->ProcEdit = [this](TFrameBaseAdapter *AFrame) {
            TDravikHandleException::Guard([this, AFrame] { editar(AFrame); });
        };
        row->ProcRemove = [this](TFrameBaseAdapter *AFrame) {
            TDravikHandleException::Guard([this, AFrame] { remover(AFrame); });
        };
        AFrame = row;
    });
    // The table is kept in due-date order, so the list shows the instalments chronologically;
    // resetInputs sets the same index again after each change.
    FPresenter->DataSetInfo().SetIndexFieldNames(QStringLiteral("VENCIMENTO"));
}

TFormSubViewRenegociacaoParcela::~TFormSubViewRenegociacaoParcela()
{
    // The callbacks handed to the presenter capture this; detaching them keeps the presenter, held
    // through a shared pointer, from reaching the destroyed form.
    FPresenter->DetachWindowCallbacks();
}

void TFormSubViewRenegociacaoParcela::ApplyThemeApp()
{
    TFormBaseView::ApplyThemeApp();
    // Every flag of its own is granted; "Gravar" answers the opening screen's instead.
    FPermissionMovimentar = FMovimentar;
    AddPermissionMovimentar(RectangleGravar);
}

TFormSubViewRenegociacaoParcela &TFormSubViewRenegociacaoParcela::SetIdContrato(std::int64_t AValue)
{
    FIdContrato = AValue;
    return *this;
}

TFormSubViewRenegociacaoParcela &TFormSubViewRenegociacaoParcela::SetIdPessoa(std::int64_t AValue)
{
    FIdPessoa = AValue;
    return *this;
}

TFormSubViewRenegociacaoParcela &
TFormSubViewRenegociacaoParcela::SetNomeTitular(const QString &AValue)
{
    // Reads FIdContrato as it stands, so SetIdContrato must run before this setter for the label
    // to show the right contract.
    LabelTitular->setText(QString::number(FIdContrato) + QStringLiteral(" - ") + AValue);
    return *this;
}

TFormSubViewRenegociacaoParcela &TFormSubViewRenegociacaoParcela::SetPresenterRenegociacaoParcela(
    RecebimentoContrato::TRenegociacaoParcelaPresenter *AValue)
{
    FPresenterRenegociacaoParcela = AValue;
    return *this;
}

TFormSubViewRenegociacaoParcela &
TFormSubViewRenegociacaoParcela::SetBaixaFinanceiraPresenter(TBaixaFinanceiraPresenter *AValue)
{
    FBaixaFinanceiraPresenter = AValue;
    return *this;
}

TFormSubViewRenegociacaoParcela &TFormSubViewRenegociacaoParcela::Execute()
{
    drawList();
    return *this;
}

bool TFormSubViewRenegociacaoParcela::ExistsRenegociacoesGeradas() const
{
    TMemTable &table = FPresenter->DataSetInfo();
    return table.Active() && table.RecordCount() > 0;
}

void TFormSubViewRenegociacaoParcela::drawList()
{
    drawRows();
    resetInputs();
}

void TFormSubViewRenegociacaoParcela::drawRows()
{
    // The frames are dropped and built again from the whole table, so the list always mirrors the
    // table's current rows and order.
    FFrameList->ClearList();
    FFrameList->fillDadosSubCadastro(true, false, nullptr, QString(), 0, nullptr);
}

void TFormSubViewRenegociacaoParcela::resetInputs()
{
    // An edit the clerk left ends with its inputs: the next "+" adds an instalment.
    FIdRegistro = 0;
    // The day and count inputs, which editar disables because an edit changes only the value and
    // due date, are enabled again; the date returns to today.
    EditDiaVencimento->setEnabled(true);
    EditQuantidadeMeses->setEnabled(true);
    DateEditVencimento->setDate(Date());
    EditDiaVencimento->clear();
    EditValor->clear();
    EditQuantidadeMeses->clear();
    FPresenter->DataSetInfo().SetIndexFieldNames(QStringLiteral("VENCIMENTO"));
}

bool TFormSubViewRenegociacaoParcela::localizar(std::int64_t AIdRegistro)
{
    TMemTable &table = FPresenter->DataSetInfo();
    // Locate also makes the found row current, which editar reads, remover deletes and
    // SpeedButtonSalvarClick edits; a closed table finds nothing.
    return table.Active() && table.Locate(QStringLiteral("ID_REGISTRO"), TFieldValue(AIdRegistro));
}

void TFormSubViewRenegociacaoParcela::editar(TFrameBaseAdapter *AFrame)
{
    // An instalment not found leaves the inputs as they were.
    if (!localizar(AFrame->IdRegistro()))
        throw Exception(Format(QStringLiteral("WARNING:A informação de %s não foi localizada."),
                               { QStringLiteral("parcela") }));
    // From here the next "+" rewrites this row instead of adding one, until resetInputs clears the
    // id.
    FIdRegistro = AFrame->IdRegistro();
    EditDiaVencimento->setEnabled(false);
    EditQuantidadeMeses->setEnabled(false);
    const TMemTable &table = FPresenter->DataSetInfo();
    EditValor->setText(FormatFloat(QStringLiteral(",0.00"),
                                   table.FieldByName(QStringLiteral("VALOR"))->AsFloat()));
    DateEditVencimento->setDate(table.FieldByName(QStringLiteral("VENCIMENTO"))->AsDateTime());
}

void TFormSubViewRenegociacaoParcela::remover(TFrameBaseAdapter *AFrame)
{
    if (!localizar(AFrame->IdRegistro()))
        throw Exception(Format(QStringLiteral("WARNING:A informação de %s não foi localizada."),
                               { QStringLiteral("parcela") }));
    // Delete acts on the row that localizar made current.
    FPresenter->DataSetInfo().Delete();
    // An edit left open ends with the removal, its inputs with it (the next "+" adds an
    // instalment, never rewrites the one left); what the clerk is typing for a new instalment
    // stays his.
    if (FIdRegistro != 0)
        drawList();
    else
        drawRows();
}

void TFormSubViewRenegociacaoParcela::SpeedButtonSalvarClick()
{
    // Every value reads before anything changes: a number or date the field cannot hold is
    // refused, naming it.
    const int n = ValueInteger(EditQuantidadeMeses, LabelQuantidadeMeses->text());
    const int d = ValueInteger(EditDiaVencimento, LabelDiaVencimento->text());
    const TDateTime vencimento = DateEditVencimento->date();
    const double valor = valorInformado();
    const bool temVencimento = vencimento.Value() != 0;
    // An edit holds only while its row still exists: with FIdRegistro set but the row gone, the
    // input is handled as a new instalment.
    const bool editando = FIdRegistro != 0 && localizar(FIdRegistro);
    // For new input this reduces to a positive value plus either a due date or both a day and a
    // count: count 3, day 10, no date and 300,00 is valid and generates three instalments, while a
    // date and 300,00 alone store one instalment on that date.
    const bool valido = editando
        // An edit takes a value and a due date: it never stores an empty one.
        ? temVencimento && valor > 0
        // No instalment is worth less than nothing.
        : ((d != 0 || temVencimento) && valor > 0 && n != 0) || (temVencimento && valor > 0);
    if (!valido)
        throw Exception(kPreencha);
    // Cleared only once the input is accepted, so a refused click keeps the saved state, while any
    // accepted change makes closing ask again.
    FSalvo = false;

    if (editando) {
        TMemTable &table = FPresenter->DataSetInfo();
        // Edit works on the row that localizar positioned when editando was worked out.
        table.Edit();
        table.FieldByName(QStringLiteral("VALOR"))->SetAsFloat(valor);
        table.FieldByName(QStringLiteral("VENCIMENTO"))->SetAsDateTime(vencimento);
        table.Post();
    } else if (n > 0) {
        // The whole series is built first: a first due date that cannot be built adds nothing.
        for (const TParcelaRenegociada &parcela :
             GerarParcelasRenegociacao(n, d, vencimento, valor, Date()))
            FPresenter->Adicionar(FIdContrato, FIdPessoa, parcela.Valor, parcela.Vencimento);
    } else {
        // Without a positive count, the value and date typed become a single instalment.
        FPresenter->Adicionar(FIdContrato, FIdPessoa, valor, vencimento);
    }
    // Redrawing also clears the inputs and ends any edit, so the next "+" starts from empty
    // fields.
    drawList();
}

double TFormSubViewRenegociacaoParcela::valorInformado() const
{
    return ValueFloat(EditValor);
}

bool TFormSubViewRenegociacaoParcela::ambasComLinhas() const
{
    // Without the receipt screen's presenter, or with no new instalments here, the checks on
    // saving and closing are skipped.
    if (!FPresenterRenegociacaoParcela || !ExistsRenegociacoesGeradas())
        return false;
    TMemTable &renegociadas = FPresenterRenegociacaoParcela->DataSetInfo();
    return renegociadas.Active() && renegociadas.RecordCount() > 0;
}

void TFormSubViewRenegociacaoParcela::RectangleGravarClick()
{
    const QString descricao = EditDescricao->text().trimmed();
    // The checks run only when both lists hold rows; otherwise "Gravar" saves at once with
    // whatever description was typed, even an empty one.
    if (ambasComLinhas()) {
        const double renegociadas = SomaColuna(FPresenterRenegociacaoParcela->DataSetInfo(),
                                               QStringLiteral("TOTAL_BAIXA"));
        const double novas = FPresenter->GetTotalValor();
        // Both totals go through Centavos before they are compared; the question appears only when
        // the instalments being renegotiated add up to more than the new ones, and No returns with
        // nothing saved or closed.
        if (Centavos(renegociadas) > Centavos(novas)
            && TAppUtils::MessageSystem(QStringLiteral(
                   "QUESTION:O valor total de renegociação de parcelas está menor do que o valor "
                   "total das parcelas a serem renegociadas.\r\nDeseja continuar?"))
                == mrNo)
            return;
        // The description is required only in this same case; the warning is shown as a message
        // and the method returns instead of raising.
        if (descricao.isEmpty()) {
            TAppUtils::MessageSystem(
                Format(QStringLiteral("WARNING:É necessário preencher o campo %s para prosseguir."),
                       { QStringLiteral("descrição") }));
            return;
        }
    }
    // Without a settlement presenter the description is handed to no one, yet the dialog still
    // reports success and closes.
    if (FBaixaFinanceiraPresenter)
        FBaixaFinanceiraPresenter->DescricaoRenegociacao = descricao;
    TAppUtils::MessageSystem(QStringLiteral("SUCCESSOperação realizada com sucesso."));
    // Stays true until the next accepted "+", so closing right after saving asks nothing.
    FSalvo = true;
    ExecuteProcCloseForm();
}

void TFormSubViewRenegociacaoParcela::SpeedButtonCloseClick()
{
    // Asks only when both lists hold rows and "Gravar" has not run since the last accepted change;
    // No keeps the dialog open.
    if (!FSalvo && ambasComLinhas()
        && TAppUtils::MessageSystem(
               Format(QStringLiteral("QUESTION:Você não salvou %s. Confirma sair?"),
                      { QStringLiteral("a renegociação") }))
            == mrNo)
        return;
    ExecuteProcCloseForm();
}
