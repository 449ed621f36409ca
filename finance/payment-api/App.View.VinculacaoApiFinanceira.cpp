/*
 * Lays out the linking form's fields on a rectangle. FormCreate creates the form's own presenter
 * and hands it the columns and the fill callback before Clear. The presenter then calls
 * fillListControl to bind each control. On save, the form reads the controls into a
 * TVinculacaoApiFinanceiraComplexPost on the main thread. A worker, using a fresh presenter, sends
 * that copy, and the completion clears the form if it is still open.
 */
#include "App.View.VinculacaoApiFinanceira.h"

#include "App.Lib.Application.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Message.Form.h"
#include "App.Lib.Placement.h"
#include "App.Lib.Theme.h"
#include "App.Lib.Utils.h"
#include "App.Presenter.VinculacaoApiFinanceira.h"
#include "Common.ComplexPost.VinculacaoApiFinanceira.h"

#include "Align.h"
#include "AniIndicator.h"
#include "CheckBox.h"
#include "DateEdit.h"
#include "Edit.h"
#include "Label.h"
#include "Layouts.h"
#include "Shapes.h"
#include "SysUtils.h"

#include <QPointer>

ZUNTA_REGISTER_FORM(TFormViewVinculacaoApiFinanceira)

namespace {

// Shown before the question whenever the checkbox is ticked, because that option searches the
// whole database regardless of the chosen portfolio.
const QString VinculacaoClientesCadastradosAviso = QStringLiteral(
    "WARNING:Ao selecionar a opção para vincular os clientes cadastrados, será feito uma "
    "pesquisa geral na base de dados (independente da carteira selecionada) para verificar os "
    "clientes que não possuem integração mas estão cadastrados na API e fazer a vinculação dos "
    "mesmos.");

} // namespace

TFormViewVinculacaoApiFinanceira::TFormViewVinculacaoApiFinanceira(QWidget *AParent)
    : TFormBaseView(QStringLiteral("TFormViewVinculacaoApiFinanceira"), AParent)
{
    setWindowTitle(QStringLiteral("VINCULAÇÃO DA API FINANCEIRA NO CONTRATO"));
    resize(640, 420);

    RectangleDados = new TRectangle(LayoutControlsForm, QStringLiteral("RectangleDados"));
    RectangleDados->setAlign(TAlignLayout::Client);
    RectangleDados->setMargins(8, 8, 8, 8);
    RectangleDados->setStrokeColor(TAlphaColors::Null);
    RectangleDados->setRadius(5, 5);
    // Minimum size for the area holding the fixed-position fields placed below.
    RectangleDados->setMinimumSize(QSize(600, 300));

    const TPlacement place(RectangleDados, 18, 30);
    place.Field(LabelCarteira, EditCarteira, u"Carteira", 16, 8, 569);
    place.Field(LabelIntegracaoApiFinanceira,
                EditIntegracaoApiFinanceira,
                u"IntegracaoApiFinanceira",
                16,
                66,
                569);
    place.Field(LabelDataInicial, DateEditDataInicial, u"DataInicial", 16, 124, 150);
    place.Control(
        CheckBoxVincularClientesCadastrados, u"VincularClientesCadastrados", 182, 142, 403);
    place.Field(LabelMotivo, EditMotivo, u"Motivo", 16, 182, 569);

    // The base creates the save button; its click runs RectangleGravarClick.
    RectangleGravar = AddGravarButton(LabelGravar, [this] { RectangleGravarClick(); });

    // Raised so that the rectangle added above does not cover the indicator, and hidden at the
    // start.
    AniIndicatorLoading->raise();
    AniIndicatorLoading->setVisible(false);
}

TFormViewVinculacaoApiFinanceira::~TFormViewVinculacaoApiFinanceira()
{
    // The principal is released while the presenter still exists; the presenter is reset after it.
    ReleasePrincipal();
    FPresenter.reset();
}

void TFormViewVinculacaoApiFinanceira::FormCreate()
{
    TFormBaseView::FormCreate();
    // The form's own presenter holds the bindings; the save action creates a separate one on the
    // worker.
    FPresenter = TBasePresenter::Create<TVinculacaoApiFinanceiraPresenter>();
    // The column info goes to the manager before anything is bound or cleared.
    FPresenter->ManagerControls().SetColumns(&FPresenter->DataSetInfo());
    FPresenter->SetProcFillListControl([this] { fillListControl(); });
    // Runs last, once the columns and the fill callback are in place. The same call resets the
    // form after a successful save.
    FPresenter->Clear(false, true);
}

void TFormViewVinculacaoApiFinanceira::fillListControl()
{
    TManagerControl &manager = FPresenter->ManagerControls();
    // The portfolio, integration and reason are lookups whose ids SetObjectFromValueControl reads
    // at save time.
    manager.Bind(EditCarteira, QStringLiteral("Carteira"))
        .Lookup(QStringLiteral("TPesquisaCarteira"))
        .Upper()
        .MaxLength(100)
        .Required()
        .Caption(LabelCarteira);
    manager.Bind(EditIntegracaoApiFinanceira, QStringLiteral("API Financeira"))
        .Lookup(QStringLiteral("TPesquisaIntegracaoApiFinanceira"))
        .Upper()
        .MaxLength(100)
        .Required()
        .Caption(LabelIntegracaoApiFinanceira);
    // MaxLength(10) fits a ten-character date such as dd/mm/yyyy.
    manager.Bind(DateEditDataInicial, QStringLiteral("Data Inicial"))
        .MaxLength(10)
        .Required()
        .Caption(LabelDataInicial);
    // The checkbox starts unchecked.
    manager
        .Bind(CheckBoxVincularClientesCadastrados,
              QStringLiteral("Vincular Cliente(s) Cadastradado(s) na API"))
        .Default(QStringLiteral("FALSE"));
    manager
        .Bind(EditMotivo,
              QStringLiteral("Caso haja um contrato que esteja inserido em uma integração, é "
                             "necessário preencher o motivo."))
        .Lookup(QStringLiteral("TPesquisaMotivo"), QStringLiteral("08"))
        .Upper()
        .MaxLength(100)
        .Required()
        .Caption(LabelMotivo);
}

void TFormViewVinculacaoApiFinanceira::ApplyThemeApp()
{
    TFormBaseView::ApplyThemeApp();
    // Saving is tied to the AddPermissionMovimentar permission on the save button.
    AddPermissionMovimentar(RectangleGravar);
    // The rectangle takes the theme's background colour each time the theme is applied.
    RectangleDados->setFillColor(
        TApplicationZunta::GetInstance().ThemeApp().ColorApp().BackgroundColor);
}

void TFormViewVinculacaoApiFinanceira::SetFocusedPrincipalComponent()
{
    EditCarteira->setFocus();
}

void TFormViewVinculacaoApiFinanceira::RectangleGravarClick()
{
    // A portfolio, integration or reason typed without Enter is looked up now: never sent as
    // none (an empty one still goes as 0, for the back end to refuse).
    FPresenter->ManagerControls().ConfirmPesquisas();
    // This warning only informs; it cannot cancel the save, which the question below decides.
    if (CheckBoxVincularClientesCadastrados->isChecked())
        TAppUtils::MessageSystem(VinculacaoClientesCadastradosAviso);
    if (TAppUtils::MessageSystem(
            Format(QStringLiteral("QUESTION:Confirma gerar %s?"),
                   { QStringLiteral(
                       "a(s) integração(es) financeira(s) no(s) contrato(s) da(s) carteira(s)") }))
        != mrYes)
        return;

    // The values are read here, on the main thread; an empty lookup gives 0 and an empty date
    // the zero date.
    auto valores = std::make_shared<TVinculacaoApiFinanceiraComplexPost>();
    // The values must be read here, before the worker starts, because the worker sees only this
    // copy.
    FPresenter->ManagerControls().SetObjectFromValueControl(*valores);
    // The same linking whose reply never came is asked about before it goes again.
    if (!TVinculacaoApiFinanceiraPresenter::AcaoVinculacao(valores->IdIntegracaoApiFinanceira,
                                                           valores->IdCarteira)
             .Liberar())
        return;
    // Shown only after Liberar agrees, when the send really goes ahead.
    TAppUtils::MessageSystem(
        QStringLiteral("WARNING:ATENÇÃO: ESSE PROCESSO PODE DEMORAR UM POUCO."));
    // The QPointer becomes null if the window closes while the worker runs, so the completion then
    // skips the clear.
    const QPointer<TFormViewVinculacaoApiFinanceira> self(this);
    RunLongAction(
        [valores] {
            // A fresh presenter on the worker, so the form's presenter is never used off the main
            // thread.
            TBasePresenter::Create<TVinculacaoApiFinanceiraPresenter>()
                ->GravarVinculacaoApiFinanceira(valores->IdIntegracaoApiFinanceira,
                                                valores->IdCarteira,
                                                valores->IdMotivo,
                                                valores->DataInicial,
                                                valores->VincularClientesCadastrados);
        },
        [self] {
            // Shown even if the window has closed; only the clear needs the form.
            TAppUtils::MessageSystem(QStringLiteral("SUCCESSOperação realizada com sucesso."));
            if (self)
                self->FPresenter->Clear(false, true);
        });
}
