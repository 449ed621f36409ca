/*
 * Builds the import processing window: two checkboxes for the sides, a contract lookup, a hidden
 * credit group and a Gerar button. The presenter is created in FormCreate, so SetIdContrato and
 * Presenter() need FormCreate to have run first. Picking a contract in the lookup, or calling
 * SetIdContrato, sets FIdContrato, and that value goes into the request. Gerar checks that a side
 * is ticked, confirms the typed lookups, asks, and checks the pending action with Liberar. It then
 * posts on a worker that uses its own presenter and only reports success.
 */
#include "App.View.ProcessamentoImportacao.h"

#include "App.Lib.Application.h"
#include "App.Lib.Contrato.Lookup.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Message.Form.h"
#include "App.Lib.PainelView.h"
#include "App.Lib.Placement.h"
#include "App.Lib.Service.Connection.h"
#include "App.Lib.Theme.h"
#include "App.Lib.Utils.h"
#include "App.Presenter.ProcessamentoImportacao.h"
#include "Common.Dto.Usuario.h"

#include "Align.h"
#include "AniIndicator.h"
#include "CheckBox.h"
#include "Edit.h"
#include "Label.h"
#include "Shapes.h"
#include "SysUtils.h"

#include <QGroupBox>

ZUNTA_REGISTER_FORM(TFormViewProcessamentoImportacao)

TFormViewProcessamentoImportacao::TFormViewProcessamentoImportacao(QWidget *AParent)
    : TFormBaseView(QStringLiteral("TFormViewProcessamentoImportacao"), AParent)
{
    setWindowTitle(QStringLiteral("PROCESSAR DADOS DE IMPORTAÇÃO"));
    resize(640, 420);

    // Holds every control of the window; its fill colour is set from the theme in ApplyThemeApp.
    Rectangle1 = NewPainelView(LayoutControlsForm, QSize(600, 310));

    const TPlacement place(Rectangle1, 18, 30);
    place.Control(CheckBoxProcessarParcelasEmDebito, u"ProcessarParcelasEmDebito", 16, 16, 400, 22);
    place.Control(
        CheckBoxProcessarParcelasEmCredito, u"ProcessarParcelasEmCredito", 16, 44, 400, 22);
    // The contract field starts at 16 and is 569 wide, so it ends at 585, as does the credit group
    // below it.
    place.Field(LabelContrato, EditContrato, u"Contrato", 16, 80, 569);

    GroupBoxParcelasEmCredito = new QGroupBox(
        QStringLiteral("Insira as informações de conta e recebimento para o processamento em "
                       "crédito"),
        Rectangle1);
    GroupBoxParcelasEmCredito->setObjectName(QStringLiteral("GroupBoxParcelasEmCredito"));
    // Placed below the Gerar button, whose rectangle ends at 146 plus 51, that is 197.
    GroupBoxParcelasEmCredito->setGeometry(16, 214, 569, 84);
    const TPlacement credito(GroupBoxParcelasEmCredito, 18, 30);
    credito.Field(LabelContaEntrada, EditContaEntrada, u"ContaEntrada", 8, 24, 270);
    credito.Field(
        LabelListaFormaPagamento, EditListaFormaPagamento, u"ListaFormaPagamento", 290, 24, 270);

    RectangleGerar = NewBotaoView(Rectangle1,
                                  QStringLiteral("Gerar"),
                                  QStringLiteral("Gerar"),
                                  LabelGerar,
                                  QRect(436, 146, 149, 51),
                                  18);
    RectangleGerar->OnClick = [this](QObject *) { RectangleGerarClick(); };

    // Raised above the controls built before it and hidden from the start.
    AniIndicatorLoading->raise();
    AniIndicatorLoading->setVisible(false);
}

TFormViewProcessamentoImportacao::~TFormViewProcessamentoImportacao()
{
    // ReleasePrincipal runs first; the presenter is then destroyed here rather than with the other
    // members after this body.
    ReleasePrincipal();
    FPresenter.reset();
}

void TFormViewProcessamentoImportacao::FormCreate()
{
    TFormBaseView::FormCreate();
    FPresenter = TBasePresenter::Create<TProcessamentoImportacaoPresenter>();
    // The presenter calls fillListControl when it binds the window's controls.
    FPresenter->SetProcFillListControl([this] { fillListControl(); });
    ClearOnOpening(FPresenter->ManagerControls(), [this] { FPresenter->Clear(false, true); });
    // The credit side's account and payment method are not sent: their group stays hidden.
    GroupBoxParcelasEmCredito->setVisible(false);
}

void TFormViewProcessamentoImportacao::fillListControl()
{
    TManagerControl &manager = FPresenter->ManagerControls();
    manager
        .Bind(CheckBoxProcessarParcelasEmDebito,
              QStringLiteral("Processar parcelas de clientes em débito"))
        .Default(QStringLiteral("FALSE"));
    CheckBoxProcessarParcelasEmDebito->setText(
        QStringLiteral("Processar parcelas de clientes em débito"));
    manager
        .Bind(CheckBoxProcessarParcelasEmCredito,
              QStringLiteral("Processar parcelas de clientes em crédito"))
        .Default(QStringLiteral("FALSE"));
    CheckBoxProcessarParcelasEmCredito->setText(
        QStringLiteral("Processar parcelas de clientes em crédito"));
    BindContratoLookup(manager, EditContrato, LabelContrato)
        .OnPesquisa([this](TBaseDto *ARecord, TTypeEventProc AEvent) {
            // Only a search that returns a record sets the contract; any other event, such as
            // clearing the field, sets 0, which the request sends as every contract.
            FIdContrato = AEvent == TTypeEventProc::epSearch && ARecord ? ARecord->Id : 0;
        });
    TItemControlBuilder conta
        = manager.Bind(EditContaEntrada, QStringLiteral("Conta Movimentação"));
    conta.Upper().Caption(LabelContaEntrada).Lookup(QStringLiteral("TPesquisaConta"));
    const TUsuarioDto *usuario = TServiceConnection::GetInstance().UsuarioLogado();
    // Only a logged user with a positive account id gives the account field a default; otherwise
    // none is set.
    if (usuario && usuario->IdConta > 0)
        conta.Default(QString::number(usuario->IdConta));
    manager.Bind(EditListaFormaPagamento, QStringLiteral("Forma da Movimentação"))
        .Upper()
        .Default(QStringLiteral("01"))
        .Caption(LabelListaFormaPagamento)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("FORMA_BAIXA_FINANCEIRA"));
}

void TFormViewProcessamentoImportacao::ApplyThemeApp()
{
    TFormBaseView::ApplyThemeApp();
    AddPermissionMovimentar(RectangleGerar);
    const TColorApp &colors = TApplicationZunta::GetInstance().ThemeApp().ColorApp();
    Rectangle1->setFillColor(colors.BackgroundColor);
    RectangleGerar->setFillColor(colors.PrimaryColor);
}

void TFormViewProcessamentoImportacao::SetFocusedPrincipalComponent()
{
    CheckBoxProcessarParcelasEmDebito->setFocus();
}

void TFormViewProcessamentoImportacao::SetIdContrato(std::int64_t AIdContrato)
{
    // Looked up as the window opens, under its busy sign, after the clearing of its opening.
    TItemControl *contrato = FPresenter->ItemControl(EditContrato->objectName());
    // Needs the contract control bound under EditContrato's name; the callback captures that
    // pointer and the id by value.
    LookUpOnOpening(*contrato, AIdContrato, [this, contrato, AIdContrato] {
        contrato->SetValueControl(QString::number(AIdContrato));
        FIdContrato = AIdContrato;
        // Locks the contract field, so every request from this window is for that contract alone.
        contrato->SetDesactiveEnabled(true);
    });
}

void TFormViewProcessamentoImportacao::RectangleGerarClick()
{
    const bool debito = CheckBoxProcessarParcelasEmDebito->isChecked();
    const bool credito = CheckBoxProcessarParcelasEmCredito->isChecked();
    // With neither side ticked nothing is sent and the user is warned.
    if (!debito && !credito) {
        TAppUtils::MessageSystem(QStringLiteral("WARNING:Preencha corretamente as informações."));
        return;
    }
    // A contract typed without Enter is looked up now: never sent as every contract.
    FPresenter->ManagerControls().ConfirmPesquisas();
    if (TAppUtils::MessageSystem(
            Format(QStringLiteral("QUESTION:Confirma gerar %s?"),
                   { QStringLiteral("o processamento dos dados selecionados") }))
        != mrYes)
        return;
    // The worker gets the request, filled here from the controls; it reads no widget.
    auto processamento = std::make_shared<TProcessamentoImportacaoDto>();
    // The credit account and payment method are left at 0, as their group is hidden.
    processamento->ProcessarParcelasEmDebito = debito;
    processamento->ProcessarParcelasEmCredito = credito;
    processamento->IdContrato = FIdContrato;
    // The same processing whose reply never came is asked about before it goes again.
    if (!TProcessamentoImportacaoPresenter::AcaoProcessamento(*processamento).Liberar())
        return;
    // The completion only shows a message and touches no member, so a closed window needs no guard
    // here.
    RunLongAction(
        [processamento] {
            TBasePresenter::Create<TProcessamentoImportacaoPresenter>()->executarProcessamento(
                *processamento);
        },
        [] { TAppUtils::MessageSystem(QStringLiteral("SUCCESSOperação realizada com sucesso.")); });
}
