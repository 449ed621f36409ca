/*
 * Runs the dialog that adds one payment line to a settlement: date, method, account and amount,
 * plus a cheque, card or Pix panel chosen by the method's code. SetPresenter binds the controls,
 * clears them and proposes an account once. The proposal comes from the session's
 * TPropostaFormaBaixa when FPropostaDaSessao is set, from a read started ahead for the user's own
 * account when its key matches, or otherwise from a read run off the main thread. Gravar confirms
 * pending lookups, checks the fields in verificar and writes the line in gravar through BeginSave,
 * the panel's Post… call and EndSave, and cancels the line on any failure.
 */
#include "App.View.Sub.FormaBaixaFinanceira.h"

#include "App.Lib.Application.h"
#include "App.Lib.Exception.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Pesquisa.h"
#include "App.Lib.Placement.h"
#include "App.Lib.PropostaFormaBaixa.h"
#include "App.Lib.ReadAhead.h"
#include "App.Lib.Theme.h"
#include "App.Lib.Utils.h"
#include "App.Presenter.FormaBaixaFinanceira.h"
#include "App.Service.UsuarioFormaBaixaConta.h"
#include "Common.Dto.ListaSistema.h"
#include "Common.Dto.Usuario.h"
#include "Common.Dto.UsuarioFormaBaixaConta.h"
#include "Common.Lib.Formatter.Edit.h"
#include "Common.Lib.Utils.h"
#include "Common.Lib.Validate.h"

#include "AniIndicator.h"
#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "Layouts.h"
#include "Shapes.h"
#include "SysUtils.h"

#include <QScopeGuard>

#include <memory>
#include <optional>
#include <utility>

ZUNTA_REGISTER_FORM(TFormSubViewFormaBaixaFinanceira)

namespace {

// A panel of the method's own data, with its heading; every panel takes the same place.
TRectangle *painelFormaBaixa(QWidget *AParent, const QString &AName, const QString &AHeading)
{
    // Every panel takes the same rectangle. The method's code shows at most one of them at a time,
    // so they never appear together.
    auto *panel = new TRectangle(AParent, AName);
    panel->setGeometry(16, 130, 690, 200);
    panel->setStrokeThickness(0);
    // The heading's name reuses AName past its first nine characters, so "RectangleCartao" gives
    // "LabelTitleCartao".
    auto *heading = new TLabel(panel, QStringLiteral("LabelTitle") + AName.mid(9));
    heading->setText(AHeading);
    heading->setGeometry(0, 0, 400, 20);
    return panel;
}

} // namespace

namespace {

// A proposal by the user's account (true) or by a method (false), and that id.
using TChaveProposta = std::pair<bool, std::int64_t>;

// The key's flag picks the service call: by the user's account when true, by the method's row id
// when false.
std::unique_ptr<TUsuarioFormaBaixaContaDto> lerProposta(const TChaveProposta &AChave)
{
    TUsuarioFormaBaixaContaService service;
    if (AChave.first)
        return service.findFormaBaixaByIdConta(AChave.second);
    return service.findIdContaByFormaBaixa(AChave.second);
}

} // namespace

// The user's own proposal (by the user's account), which needs nothing the method's default
// brings: it goes out beside that read while the dialog is bound.
struct TFormSubViewFormaBaixaFinanceira::TPropostaAdiantada
{
    // The key the read was started for. pesquisarConta takes the read only when its own key equals
    // this one.
    TChaveProposta Chave;
    // The read started at binding; Take hands over its result.
    TValueReadAhead<std::unique_ptr<TUsuarioFormaBaixaContaDto>> Leitura;
};

TFormSubViewFormaBaixaFinanceira::TFormSubViewFormaBaixaFinanceira(QWidget *AParent)
    : TFormBaseView(QStringLiteral("TFormSubViewFormaBaixaFinanceira"), AParent)
{
    setWindowTitle(QStringLiteral("Forma de Baixa Financeira"));
    resize(730, 470);
    // A click on Gravar runs RectangleButtonGravarClick.
    RectangleButtonGravar = AddGravarButton(LabelGravar, [this] { RectangleButtonGravarClick(); });
    RectangleButtonGravar->setObjectName(QStringLiteral("RectangleButtonGravar"));

    auto *campos = new TLayout(LayoutControlsForm, QStringLiteral("LayoutCampos"));
    campos->setAlign(TAlignLayout::Client);
    const TPlacement place(campos, 18, 30);
    place.Field(LabelData, DateEditData, u"Data", 16, 12, 150);
    place.Field(
        LabelListaFormaPagamento, EditListaFormaPagamento, u"ListaFormaPagamento", 180, 12, 250);
    place.Field(LabelConta, EditConta, u"Conta", 444, 12, 262);
    place.Field(LabelValor, EditValor, u"Valor", 16, 72, 180);

    RectangleChequePagamento = painelFormaBaixa(
        campos, QStringLiteral("RectangleChequePagamento"), QStringLiteral("CHEQUE PAGAMENTO"));
    const TPlacement pagamento(RectangleChequePagamento, 18, 30);
    pagamento.Field(LabelNumeroChequePagamento,
                    EditNumeroChequePagamento,
                    u"NumeroChequePagamento",
                    0,
                    28,
                    160,
                    QStringLiteral("Número Cheque"));
    pagamento.Field(LabelVencimentoChequePagamento,
                    DateEditVencimentoChequePagamento,
                    u"VencimentoChequePagamento",
                    174,
                    28,
                    150,
                    QStringLiteral("Vencimento"));
    pagamento.Field(LabelNominal, EditNominal, u"Nominal", 338, 28, 340, QStringLiteral("Nominal"));

    RectangleChequeRecebimento = painelFormaBaixa(
        campos, QStringLiteral("RectangleChequeRecebimento"), QStringLiteral("CHEQUE RECEBIMENTO"));
    const TPlacement recebimento(RectangleChequeRecebimento, 18, 30);
    recebimento.Field(LabelBanco, EditBanco, u"Banco", 0, 28, 300, QStringLiteral("Banco"));
    recebimento.Field(
        LabelAgencia, EditAgencia, u"Agencia", 314, 28, 110, QStringLiteral("Código Agência"));
    recebimento.Field(LabelContaChequeRecebimento,
                      EditContaChequeRecebimento,
                      u"ContaChequeRecebimento",
                      438,
                      28,
                      150,
                      QStringLiteral("Conta Bancária"));
    recebimento.Field(LabelNumeroChequeRecebimento,
                      EditNumeroChequeRecebimento,
                      u"NumeroChequeRecebimento",
                      0,
                      88,
                      160,
                      QStringLiteral("Número Cheque"));
    recebimento.Field(LabelDataChequeRecebimento,
                      DateEditDataChequeRecebimento,
                      u"DataChequeRecebimento",
                      174,
                      88,
                      150,
                      QStringLiteral("Data Cheque"));
    recebimento.Field(LabelVencimentoChequeRecebimento,
                      DateEditVencimentoChequeRecebimento,
                      u"VencimentoChequeRecebimento",
                      338,
                      88,
                      150,
                      QStringLiteral("Vencimento"));
    recebimento.Field(LabelNomeChequeRecebimento,
                      EditNomeChequeRecebimento,
                      u"NomeChequeRecebimento",
                      0,
                      148,
                      488,
                      QStringLiteral("Proprietário Cheque"));

    RectangleCartao
        = painelFormaBaixa(campos, QStringLiteral("RectangleCartao"), QStringLiteral("CARTÕES"));
    const TPlacement cartao(RectangleCartao, 18, 30);
    cartao.Field(LabelNumeroCartao,
                 EditNumeroCartao,
                 u"NumeroCartao",
                 0,
                 28,
                 220,
                 QStringLiteral("Número Cartão"));
    cartao.Field(LabelNomeImpresso,
                 EditNomeImpresso,
                 u"NomeImpresso",
                 234,
                 28,
                 300,
                 QStringLiteral("Nome Impresso"));
    cartao.Field(LabelCpfCnpj, EditCpfCnpj, u"CpfCnpj", 0, 88, 220, QStringLiteral("CPF/CNPJ"));
    cartao.Field(LabelVencimentoCartao,
                 EditVencimentoCartao,
                 u"VencimentoCartao",
                 234,
                 88,
                 100,
                 QStringLiteral("Vencimento"));
    cartao.Field(LabelCvv, EditCvv, u"Cvv", 348, 88, 80, QStringLiteral("CVV"));

    RectanglePix = painelFormaBaixa(campos, QStringLiteral("RectanglePix"), QStringLiteral("PIX"));
    auto *chave = new TLabel(RectanglePix, QStringLiteral("LabelChavePix"));
    chave->setText(QStringLiteral("Chave Pix"));
    chave->setGeometry(0, 28, 300, 20);

    // The loading indicator is raised above the panels and starts hidden.
    AniIndicatorLoading->raise();
    AniIndicatorLoading->setVisible(false);
    // No method is chosen yet, so every panel starts hidden.
    ocultarPaineis();
}

TFormSubViewFormaBaixaFinanceira::~TFormSubViewFormaBaixaFinanceira()
{
    // The presenter outlives the dialog: it lets go of the dialog's controls.
    if (FPresenter)
        FPresenter->ClearListControls();
}

void TFormSubViewFormaBaixaFinanceira::ApplyThemeApp()
{
    // The base theme is applied first, then Gravar's own colours override it.
    TFormBaseView::ApplyThemeApp();
    // The dialog asks for no permissions (the settlement its lines pay is guarded where it is
    // generated): "Gravar" only takes the look of the theme's action buttons.
    const TThemeApp &theme = TApplicationZunta::GetInstance().ThemeApp();
    RectangleButtonGravar->setFillColor(theme.ColorApp().SecondaryColor);
    LabelGravar->setTextFont(theme.FontApp().SecondaryFont());
    LabelGravar->setFontColor(theme.ColorApp().TextSecondaryColor);
}

void TFormSubViewFormaBaixaFinanceira::FormCreate()
{
    TFormBaseView::FormCreate();
    // Each new dialog starts as a manual save, so the success message shows unless
    // addFormaBaixaAutomaticamente sets the flag.
    FIsBaixaAutomatica = false;
    // The line's date starts at today; SetData can replace it with the settlement's date.
    DateEditData->setDate(Date());
}

void TFormSubViewFormaBaixaFinanceira::SetFocusedPrincipalComponent()
{
    // The amount is what the clerk usually types first.
    EditValor->setFocus();
}

void TFormSubViewFormaBaixaFinanceira::fillListControl()
{
    TManagerControl &manager = FPresenter->ManagerControls();
    manager.Bind(DateEditData, QStringLiteral("Data"))
        .MaxLength(10)
        .Default(TValueDefault::Today())
        .Caption(LabelData);
    // The method's lookup defaults to code "01", and each pick or clearing of it reaches
    // formaPagamentoEscolhida.
    manager.Bind(EditListaFormaPagamento, QStringLiteral("Forma da Movimentação"))
        .Upper()
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("FORMA_BAIXA_FINANCEIRA"))
        .Default(QStringLiteral("01"))
        .Caption(LabelListaFormaPagamento)
        .OnPesquisa([this](TBaseDto *ARecord, TTypeEventProc AEvent) {
            // A record that is not a system-list row counts as no method: an empty code, and not
            // chosen.
            const auto *forma = dynamic_cast<const TListaSistemaDto *>(ARecord);
            // Only a search event that found a row counts as chosen. Any other event hides the
            // panels and proposes nothing.
            formaPagamentoEscolhida(forma ? forma->Codigo : QString(),
                                    AEvent == TTypeEventProc::epSearch && forma);
        });
    // The account has no default of its own; pesquisarConta proposes it after the clearing.
    manager.Bind(EditConta, QStringLiteral("Conta Movimentação"))
        .Upper()
        .Lookup(QStringLiteral("TPesquisaConta"))
        .Caption(LabelConta);
    // The amount is bound as money; verificar and gravar read it back with ValueFloat.
    manager.Bind(EditValor, QStringLiteral("Valor")).Money().Caption(LabelValor);
    manager.Bind(EditNumeroChequePagamento, QStringLiteral("Número Cheque")).MaxLength(11);
    manager.Bind(DateEditVencimentoChequePagamento, QStringLiteral("Vencimento"))
        .MaxLength(10)
        .Default(TValueDefault::Today());
    manager.Bind(EditNominal, QStringLiteral("Nominal")).Upper().MaxLength(100);
    manager.Bind(EditBanco, QStringLiteral("Banco"))
        .Upper()
        .Lookup(QStringLiteral("TPesquisaBanco"))
        .MaxLength(50);
    // The agency takes at most four characters, masked as four digits.
    manager.Bind(EditAgencia, QStringLiteral("Código Agência"))
        .Upper()
        .MaxLength(4)
        .Format(TFormatterEdit::Personalizado, QStringLiteral("####"));
    // The bank account takes at most ten characters, masked as ten digits.
    manager.Bind(EditContaChequeRecebimento, QStringLiteral("Conta Bancária"))
        .Upper()
        .MaxLength(10)
        .Format(TFormatterEdit::Personalizado, QStringLiteral("##########"));
    manager.Bind(EditNumeroChequeRecebimento, QStringLiteral("Número Cheque")).MaxLength(11);
    manager.Bind(DateEditDataChequeRecebimento, QStringLiteral("Data Cheque"))
        .MaxLength(10)
        .Default(TValueDefault::Today());
    manager.Bind(EditNomeChequeRecebimento, QStringLiteral("Proprietário Cheque"))
        .Upper()
        .MaxLength(100);
    // Unlike the other date fields, the received cheque's due date has no default.
    manager.Bind(DateEditVencimentoChequeRecebimento, QStringLiteral("Vencimento")).MaxLength(10);
    manager.Bind(EditNumeroCartao, QStringLiteral("Número Cartão")).MaxLength(16);
    manager.Bind(EditNomeImpresso, QStringLiteral("Nome Impresso")).Upper().MaxLength(100);
    manager.Bind(EditCpfCnpj, QStringLiteral("CPF/CNPJ"))
        .Upper()
        .MaxLength(20)
        .Format(TFormatterEdit::CNPJorCPF);
    // The card's expiry is kept as text in the two-digit-pairs mask and is never read as a date.
    manager.Bind(EditVencimentoCartao, QStringLiteral("Vencimento"))
        .Upper()
        .MaxLength(5)
        .Format(TFormatterEdit::Personalizado, QStringLiteral("##/##"));
    // The CVV is limited to three characters, although its column holds five.
    manager.Bind(EditCvv, QStringLiteral("CVV")).Upper().MaxLength(3);
}

void TFormSubViewFormaBaixaFinanceira::SetPresenter(TFormaBaixaFinanceiraPresenter *AValue)
{
    FPresenter = AValue;
    // Drops the controls of any earlier binding before fillListControl binds this dialog's
    // controls.
    FPresenter->ClearListControls();
    // The presenter calls back fillListControl when it fills its list of controls.
    FPresenter->SetProcFillListControl([this] { fillListControl(); });
    // A read sent ahead and not taken (the binding failed first) is let go.
    const auto fim = qScopeGuard([this] { FPropostaAdiantada.reset(); });
    // The session's proposal: what it sent ahead is waited for here, and the lookups of the
    // method and the account take what it keeps.
    std::optional<TDefaultPesquisas::TScope> sessao;
    // Pesquisas waits for the session's reads sent ahead and keeps them. The scope lets the
    // lookups run below take from them until the scope ends with this method.
    if (FPropostaDaSessao)
        sessao.emplace(TPropostaFormaBaixa::Sessao().Pesquisas());
    // pesquisarConta checks this flag to propose the account through SetValueSentAhead instead of
    // a fresh lookup.
    FEscopoDaSessao = sessao.has_value();
    // The flag is cleared on any exit, including a throw from the clearing.
    const auto foraDoEscopo = qScopeGuard([this] { FEscopoDaSessao = false; });
    const TUsuarioDto *usuario = TApplicationZunta::GetInstance().UsuarioLogado();
    // The own-account read is started ahead only without the session proposal, since the session
    // answers that key itself.
    if (const std::int64_t contaUsuario = usuario ? usuario->IdConta : 0;
        contaUsuario != 0 && !FPropostaDaSessao) {
        const TChaveProposta chave { true, contaUsuario };
        // The read begins here, before Clear, and pesquisarConta takes it only if it asks for the
        // same key. The guard above drops it if nothing takes it.
        FPropostaAdiantada.reset(new TPropostaAdiantada {
            chave, TValueReadAhead<std::unique_ptr<TUsuarioFormaBaixaContaDto>>([chave] {
                return lerProposta(chave);
            }) });
    }
    {
        // The account follows the method in the clearing, which empties it again: the method's
        // default proposes no account there, the binding proposes it once, afterwards.
        FLimpando = true;
        const auto limpo = qScopeGuard([this] { FLimpando = false; });
        // Clear applies the defaults, including method "01". Its pick reaches
        // formaPagamentoEscolhida while FLimpando is set, so no account is proposed from there.
        FPresenter->ManagerControls().Clear();
    }
    // The binding's single proposal, made with the method's default now in place.
    pesquisarConta();
    // Hides every panel, whatever the default's pick showed.
    ocultarPaineis();
}

void TFormSubViewFormaBaixaFinanceira::SetData(TDateTime AValue)
{
    // A zero date counts as none and leaves the current date in place.
    if (AValue.Value() != 0)
        DateEditData->setDate(AValue);
}

void TFormSubViewFormaBaixaFinanceira::SetValor(double AValue)
{
    // The amount goes in as text with grouped thousands and two decimals, so the money binding
    // reads it like typed input.
    FPresenter->ItemControl(QStringLiteral("EditValor"))
        ->SetValueControl(FormatFloat(QStringLiteral(",0.00"), AValue));
}

void TFormSubViewFormaBaixaFinanceira::pesquisarConta()
{
    const TUsuarioDto *usuario = TApplicationZunta::GetInstance().UsuarioLogado();
    const std::int64_t contaUsuario = usuario ? usuario->IdConta : 0;
    TItemControl *forma = FPresenter->ItemControl(QStringLiteral("EditListaFormaPagamento"));
    TItemControl *conta = FPresenter->ItemControl(QStringLiteral("EditConta"));
    // Proposes by account only when the user has one and the call does not come from a method
    // pick; a pick proposes by the method's row.
    const bool porConta = contaUsuario != 0 && !FPesquisarPorFormaBaixa;
    const std::int64_t idForma = forma->Id;

    // The proposal is read off the main thread (the one sent ahead, when it is this one); a read
    // that failed is told, and nothing is proposed.
    const TChaveProposta chave { porConta, porConta ? contaUsuario : idForma };
    std::unique_ptr<TUsuarioFormaBaixaContaDto> proposta;
    TPropostaFormaBaixa *sessao = FPropostaDaSessao ? &TPropostaFormaBaixa::Sessao() : nullptr;
    try {
        // The session answers first with a kept or read-ahead proposal, or with none, or it
        // rethrows a failed read. False means it has neither, and the later branches read it.
        if (sessao && sessao->Tomar(chave, proposta)) {
        } else if (FPropostaAdiantada && FPropostaAdiantada->Chave == chave) {
            // Moved out so it is taken only once; a later call with the same key reads afresh.
            const std::unique_ptr<TPropostaAdiantada> adiantada = std::move(FPropostaAdiantada);
            proposta = adiantada->Leitura.Take();
        } else {
            // The read runs off the main thread, and the lambda fills proposta by reference.
            TBasePresenter::runOffMainThread([&proposta, chave] { proposta = lerProposta(chave); });
            // Only a proposal that was found is kept in the session; a key that found none is read
            // again next time.
            if (sessao && proposta)
                sessao->Guardar(chave, *proposta);
        }
    } catch (...) {
        // Any partly set proposal is dropped, so nothing is proposed after a failure.
        proposta.reset();
        // The failure is reported and the binding carries on without a proposal.
        TPesquisa::TellFailure(std::current_exception());
    }
    // The account's name as the session keeps it, when it does.
    const auto proporConta = [this, conta](std::int64_t AIdConta) {
        conta->Propose([&] {
            // Inside the session scope, the account's lookup takes the row the session kept
            // instead of reading it again.
            if (FEscopoDaSessao)
                conta->SetValueSentAhead(QString::number(AIdConta));
            else
                conta->SetValueControl(QString::number(AIdConta));
        });
    };
    if (proposta) {
        // The method is set only when it differs, so a proposal naming the method already shown
        // does not trigger a new pick.
        if (forma->Id != proposta->ListaFormaPagamento)
            forma->SetValueControl(QString::number(proposta->ListaFormaPagamento));
        // An account the clerk chose since the last proposal stays his.
        if (conta->Id != proposta->IdConta)
            proporConta(proposta->IdConta);
    }
    // The user's own account stands in for none, never over one the clerk typed.
    if (contaUsuario != 0 && conta->Id == 0)
        proporConta(contaUsuario);
}

void TFormSubViewFormaBaixaFinanceira::formaPagamentoEscolhida(const QString &ACodigo,
                                                               bool AEscolhida)
{
    // No row was picked: every panel hides and no account is proposed.
    if (!AEscolhida) {
        ocultarPaineis();
        return;
    }
    // The method the clerk chooses proposes its account, once the binding has cleared the
    // controls; one a save confirms keeps the account.
    if (!FPesquisarPorFormaBaixa && !FLimpando && TItemControl::PickProposes()) {
        FPesquisarPorFormaBaixa = true;
        const auto reset = qScopeGuard([this] { FPesquisarPorFormaBaixa = false; });
        pesquisarConta();
    }
    // Code 02 is a cheque. FTipoTitulo "D" shows the issued-cheque panel, "R" shows the received
    // one, and any other value shows neither.
    const bool cheque = ACodigo == QLatin1String("02");
    RectangleChequePagamento->setVisible(cheque && FTipoTitulo == QLatin1String("D"));
    RectangleChequeRecebimento->setVisible(cheque && FTipoTitulo == QLatin1String("R"));
    // Codes 03 and 04 both show the card panel and 05 shows the Pix panel; other codes, such as
    // 01, show none.
    RectangleCartao->setVisible(ACodigo == QLatin1String("03") || ACodigo == QLatin1String("04"));
    RectanglePix->setVisible(ACodigo == QLatin1String("05"));
}

void TFormSubViewFormaBaixaFinanceira::ocultarPaineis()
{
    // Hides all four panels, whichever was showing.
    for (TRectangle *panel :
         { RectangleChequePagamento, RectangleChequeRecebimento, RectangleCartao, RectanglePix })
        panel->setVisible(false);
}

void TFormSubViewFormaBaixaFinanceira::verificar()
{
    const auto vazio = [](const QString &ATitulo) {
        // For Data the message reads "WARNING:Campo Data não preenchido.", raised as an Exception.
        return Exception(Format(QStringLiteral("WARNING:Campo %s não preenchido."), { ATitulo }));
    };
    if (DateEditData->isEmpty())
        throw vazio(QStringLiteral("Data"));
    // Every date and cheque number the line carries reads before anything is kept: a date typed
    // in part is refused, and so is a cheque number that is no whole number ("123456-7", "CH1234",
    // one past the field's range), never sent as 0.
    const auto inteiro = [this](const TEdit *AEdit) {
        // ValueInteger is called only so that an invalid number throws; its result is discarded.
        FPresenter->ItemControl(AEdit->objectName())->ValueInteger();
    };
    DateEditData->date();
    // isVisibleTo the parent tests the panel's own visibility, which holds even before the dialog
    // is shown, for example during an automatic save.
    if (RectangleChequePagamento->isVisibleTo(RectangleChequePagamento->parentWidget())) {
        DateEditVencimentoChequePagamento->date();
        inteiro(EditNumeroChequePagamento);
    }
    if (RectangleChequeRecebimento->isVisibleTo(RectangleChequeRecebimento->parentWidget())) {
        DateEditDataChequeRecebimento->date();
        DateEditVencimentoChequeRecebimento->date();
        inteiro(EditAgencia);
        inteiro(EditNumeroChequeRecebimento);
    }
    // An amount that is blank or only spaces counts as empty.
    if (EditValor->text().trimmed().isEmpty())
        throw vazio(QStringLiteral("Valor"));
    // An amount the field cannot hold is refused, naming it.
    FPresenter->ItemControl(EditValor->objectName())->ValueFloat();
    // A line pays by a row of the method list: a method emptied, or whose text found no row (a
    // line saved without the dialog shown is not looked up again), is none the settlement
    // can carry.
    if (const TItemControl *forma
        = FPresenter->ItemControl(QStringLiteral("EditListaFormaPagamento"));
        forma->Id == 0)
        throw Exception(forma->ErrorMessage());
    // The card checks run only while the card panel shows; for every other method the checks end
    // here.
    if (!RectangleCartao->isVisibleTo(RectangleCartao->parentWidget()))
        return;
    const auto errado = [](const QString &ATitulo) {
        return Exception(Format(
            QStringLiteral("WARNING:Campo %s não está preenchido corretamente."), { ATitulo }));
    };
    const QString cpfCnpj = FPresenter->ItemControl(QStringLiteral("EditCpfCnpj"))->ValueControl();
    // An empty CPF/CNPJ passes; only a filled one must be valid.
    if (!cpfCnpj.isEmpty() && !TValidade::isCPForCNPJ(cpfCnpj))
        throw errado(QStringLiteral("CPF/CNPJ"));
    // The same rule holds for the card number: empty passes, and a filled one must be valid.
    const QString numero = EditNumeroCartao->text().trimmed();
    if (!numero.isEmpty() && !TValidade::isCartao(numero))
        throw errado(QStringLiteral("Número Cartão"));
}

void TFormSubViewFormaBaixaFinanceira::RectangleButtonGravarClick()
{
    // Any failure of the three steps below is handed to TDravikHandleException::Guard, and the
    // dialog stays open.
    TDravikHandleException::Guard([this] {
        // A method, account or bank typed without Enter is looked up before it is read.
        FPresenter->ManagerControls().ConfirmPesquisas();
        // verificar throws before gravar runs, so an invalid line never reaches the table.
        verificar();
        gravar();
    });
}

void TFormSubViewFormaBaixaFinanceira::gravar()
{
    const auto item
        = [this](const char *AName) { return FPresenter->FindItemControl(QLatin1String(AName)); };
    const auto visivel
        = [](TRectangle *APanel) { return APanel->isVisibleTo(APanel->parentWidget()); };
    try {
        // forma->OtherInfo is passed as the method's code, which BeginSave stores as a number.
        const TItemControl *forma = item("EditListaFormaPagamento");
        // Opens the line. Only one panel can be visible at a time, so at most one Post… call
        // follows before EndSave.
        FPresenter->BeginSave(DateEditData->date(),
                              item("EditConta")->Id,
                              forma->Id,
                              forma->OtherInfo,
                              EditListaFormaPagamento->text(),
                              EditConta->text(),
                              item("EditValor")->ValueFloat());
        if (visivel(RectangleChequePagamento))
            FPresenter->PostChequePegamento(EditNumeroChequePagamento->text().trimmed(),
                                            DateEditVencimentoChequePagamento->date(),
                                            EditNominal->text());
        if (visivel(RectangleChequeRecebimento))
            FPresenter->PostChequeRecebimento(item("EditBanco")->Id,
                                              item("EditAgencia")->ValueControl(),
                                              item("EditContaChequeRecebimento")->ValueControl(),
                                              EditNumeroChequeRecebimento->text().trimmed(),
                                              DateEditDataChequeRecebimento->date(),
                                              DateEditVencimentoChequeRecebimento->date(),
                                              EditNomeChequeRecebimento->text());
        if (visivel(RectangleCartao))
            FPresenter->PostCartao(EditNumeroCartao->text(),
                                   EditNomeImpresso->text(),
                                   item("EditCpfCnpj")->ValueControl(),
                                   EditVencimentoCartao->text(),
                                   EditCvv->text());
        // Posts the line and then reloads through ProcReloadDados.
        FPresenter->EndSave();
    } catch (...) {
        // Any failure after BeginSave cancels the half-written line and then rethrows to the
        // Guard.
        FPresenter->CancelSave();
        throw;
    }
    // Automatic saves skip the success message.
    if (!FIsBaixaAutomatica)
        TAppUtils::MessageSystem(QStringLiteral("SUCCESSOperação realizada com sucesso."));
    // Closing is reached only after a save that did not throw.
    ExecuteProcCloseForm();
}

void TFormSubViewFormaBaixaFinanceira::addFormaBaixaAutomaticamente()
{
    // Without an account, no line is saved automatically.
    if (FPresenter->ItemControl(QStringLiteral("EditConta"))->Id == 0)
        return;
    // The flag silences the success message, and the guard resets it even when the save throws.
    FIsBaixaAutomatica = true;
    const auto reset = qScopeGuard([this] { FIsBaixaAutomatica = false; });
    RectangleButtonGravarClick();
}
