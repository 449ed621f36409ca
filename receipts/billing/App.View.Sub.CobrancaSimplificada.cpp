/*
 * Builds the simplified-charge dialog's two fields in code, binds them through the generation
 * presenter's control manager and acts on "Gerar" in one of two modes. The setters return the
 * dialog so a caller can chain them and end with Execute, which fits the value field to the mode.
 * In count mode the click only stores the month count and runs the caller's callback. In
 * generation mode it writes the months and value into the caller's body and posts a JSON copy of
 * it on a worker.
 */
#include "App.View.Sub.CobrancaSimplificada.h"

#include "App.Presenter.GeradorCobranca.h"
#include "Common.ComplexPost.GeradorCobranca.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Message.Form.h"
#include "App.Lib.Placement.h"
#include "App.Lib.Utils.h"
#include "Common.Lib.JSON.h"
#include "Common.Lib.Utils.h"

#include "AniIndicator.h"
#include "Edit.h"
#include "Label.h"
#include "Layouts.h"
#include "SysUtils.h"

ZUNTA_REGISTER_FORM(TFormSubViewCobrancaSimplificada)

TFormSubViewCobrancaSimplificada::TFormSubViewCobrancaSimplificada(QWidget *AParent)
    : TFormBaseView(QStringLiteral("TFormSubViewCobrancaSimplificada"), AParent)
{
    setWindowTitle(QStringLiteral("COBRANÇA SIMPLIFICADA"));
    resize(420, 260);
    RectangleGerar
        = AddBottomButton(QStringLiteral("Gerar"), QStringLiteral("Gerar"), LabelGerar, [this] {
              RectangleGerarClick();
          });
    auto *campos = new TLayout(LayoutControlsForm, QStringLiteral("LayoutCampos"));
    campos->setAlign(TAlignLayout::Client);
    const TPlacement place(campos, 18, 30);
    place.Field(LabelQuantidadeMeses, EditQuantidadeMeses, u"QuantidadeMeses", 16, 12, 180);
    place.Field(LabelValor, EditValor, u"Valor", 212, 12, 180);
    // The loading indicator is lifted above the fields just added so it is not hidden behind them,
    // and it stays invisible until needed.
    AniIndicatorLoading->raise();
    AniIndicatorLoading->setVisible(false);
}

TFormSubViewCobrancaSimplificada::~TFormSubViewCobrancaSimplificada()
{
    // The bindings give the controls their own handlers back while the controls still exist.
    FPresenter.reset();
}

void TFormSubViewCobrancaSimplificada::FormCreate()
{
    TFormBaseView::FormCreate();
    // The presenter is created here rather than in the constructor, so fillListControl and the
    // click can only rely on it after FormCreate.
    FPresenter = TBasePresenter::Create<TGeradorCobrancaPresenter>();
    FPresenter->SetProcFillListControl([this] { fillListControl(); });
    // The manager starts empty; the bindings come only from fillListControl, handed over as the
    // presenter's fill callback.
    FPresenter->ManagerControls().Clear();
}

void TFormSubViewCobrancaSimplificada::fillListControl()
{
    TManagerControl &manager = FPresenter->ManagerControls();
    // The month count accepts at most five characters, so 99999 is its largest entry.
    manager.Bind(EditQuantidadeMeses, QStringLiteral("Quantidade de meses"))
        .Required()
        .Format(TFormatterEdit::Personalizado)
        .MaxLength(5)
        .Caption(LabelQuantidadeMeses);
    manager.Bind(EditValor, QStringLiteral("Valor")).Required().Money().Caption(LabelValor);
}

void TFormSubViewCobrancaSimplificada::ApplyThemeApp()
{
    TFormBaseView::ApplyThemeApp();
    AddPermissionMovimentar(RectangleGerar);
}

void TFormSubViewCobrancaSimplificada::SetFocusedPrincipalComponent()
{
    EditQuantidadeMeses->setFocus();
}

TFormSubViewCobrancaSimplificada &
TFormSubViewCobrancaSimplificada::SetIsQuantidadeParcela(bool AValue)
{
    FIsQuantidadeParcela = AValue;
    return *this;
}

TFormSubViewCobrancaSimplificada &TFormSubViewCobrancaSimplificada::SetIsPorValor(bool AValue)
{
    FIsPorValor = AValue;
    return *this;
}

TFormSubViewCobrancaSimplificada &
TFormSubViewCobrancaSimplificada::SetProcBeforeClose(std::function<void()> AValue)
{
    FProcBeforeClose = std::move(AValue);
    return *this;
}

TFormSubViewCobrancaSimplificada &
TFormSubViewCobrancaSimplificada::SetGeradorCobranca(TGeradorCobrancaComplexPost *AValue)
{
    FGeradorCobranca = AValue;
    return *this;
}

TFormSubViewCobrancaSimplificada &TFormSubViewCobrancaSimplificada::Execute()
{
    // For example, SetApenasQuantidadeParcelas(true) hides both the value field and its label,
    // leaving only the month count.
    EditValor->setVisible(!FIsQuantidadeParcela);
    LabelValor->setVisible(!FIsQuantidadeParcela);
    return *this;
}

void TFormSubViewCobrancaSimplificada::SetApenasQuantidadeParcelas(bool AValue)
{
    // Chained so that the value field follows the new mode at once.
    SetIsQuantidadeParcela(AValue).Execute();
}

void TFormSubViewCobrancaSimplificada::RectangleGerarClick()
{
    if (FIsQuantidadeParcela) {
        // An empty or unreadable field gives 0, which is handed back as it is.
        FQuantidadeParcela = TUtils::StrEmptyToInteger(EditQuantidadeMeses->text());
        // The callback runs before closing, so the caller can still read QuantidadeParcela from
        // the live dialog.
        if (FProcBeforeClose)
            FProcBeforeClose();
        ExecuteProcCloseForm();
        return;
    }
    if (!FGeradorCobranca)
        throw Exception(QStringLiteral("ERROR:Objeto não está carregado."));
    FGeradorCobranca->QuantidadeMesesCobrancaSimplificada
        = TUtils::StrEmptyToInteger(EditQuantidadeMeses->text());
    FGeradorCobranca->ValorCobrancaSimplificada = ValueFloat(EditValor);
    // The worker posts a copy of its own: the caller's body may go with the dialog.
    std::shared_ptr<const TGeradorCobrancaComplexPost> body
        = TDravikJson::JsonToObject<TGeradorCobrancaComplexPost>(
            TDravikJson::ObjectToJson(*FGeradorCobranca));
    // The same charge whose reply never came is asked about before it goes again.
    if (!TGeradorCobrancaPresenter::AcaoCobrancaSimplificada(*body).Liberar())
        return;
    // The worker captures only the shared copy and builds its own presenter, so it never touches
    // the dialog's members or its FPresenter.
    RunLongAction(
        [body] {
            TBasePresenter::Create<TGeradorCobrancaPresenter>()->gerarCobrancaSimplificada(*body);
        },
        [] { TAppUtils::MessageSystem(QStringLiteral("SUCCESSOperação realizada com sucesso.")); });
}
