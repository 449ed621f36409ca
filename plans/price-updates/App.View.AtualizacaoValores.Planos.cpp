/*
 * Adds the plan fields to the bulk update window: a plan percentage and three flag check boxes in
 * the header, their bindings, and the frame and table columns that carry them. The global plan
 * percentage and flags are copied into each record added afterwards and into the record for those
 * not listed. fillFrameColumns and saveFrameColumns move the plan values between a table row and
 * its frame.
 */
#include "App.View.AtualizacaoValores.Planos.h"

#include "App.Adapter.Frame.AtualizacaoValores.Planos.h"
#include "App.Lib.AtualizacaoValores.Calculo.h"
#include "App.Presenter.AtualizacaoValores.Planos.h"
#include "Common.Dto.AtualizacaoValores.Planos.h"

#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"
#include "App.Lib.Utils.h"

#include "CheckBox.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "Shapes.h"

ZUNTA_REGISTER_FORM(TFormViewAtualizacaoValoresPlanos)

TFormViewAtualizacaoValoresPlanos::TFormViewAtualizacaoValoresPlanos(QWidget *AParent)
    : TFormViewAtualizacaoValores(QStringLiteral("TFormViewAtualizacaoValoresPlanos"), AParent)
{
    setWindowTitle(QStringLiteral("ATUALIZAÇÃO DE VALORES DE PLANOS"));
    // The header grows from the base 72 to 100 to make room for the check boxes placed at y 72.
    RectangleHeader->setHeight(100);
    const TPlacement place(RectangleHeader, 18, 30);
    place.Field(LabelTitlePercentualValorPlano,
                EditPercentualValorPlano,
                u"PercentualValorPlano",
                796,
                10,
                140);
    LabelTitlePercentualValorPlano->setObjectName(QStringLiteral("LabelTitlePercentualValorPlano"));
    // Each check box is 220 wide on the header's second line at y 72; x 58, 290 and 522 step by
    // 232.
    const auto check = [this](const char *AName, const QString &ACaption, int x) {
        auto *box = new TCheckBox(RectangleHeader, QLatin1String(AName));
        box->setText(ACaption);
        box->setGeometry(x, 72, 220, 19);
        return box;
    };
    CheckBoxAtualizarParcelasVencidas = check(
        "CheckBoxAtualizarParcelasVencidas", QStringLiteral("Atualizar Parcelas Vencidas"), 58);
    CheckBoxAtualizarParcelasFuturas = check(
        "CheckBoxAtualizarParcelasFuturas", QStringLiteral("Atualizar Parcelas Futuras"), 290);
    CheckBoxAtualizarVinculacaoAPI
        = check("CheckBoxAtualizarVinculacaoAPI", QStringLiteral("Atualizar Vinculações API"), 522);
}

void TFormViewAtualizacaoValoresPlanos::SetInfoPresenter()
{
    // The presenter must exist before the base SetInfoPresenter, which uses FPresenter at once.
    SetPresenter(TBasePresenter::Create<TPlanosAtualizacaoValoresPresenter>());
    TFormViewAtualizacaoValores::SetInfoPresenter();
}

void TFormViewAtualizacaoValoresPlanos::fillListControl()
{
    TManagerControl &manager = FPresenter->ManagerControls();
    // The description edit looks up plans; a picked record goes to pesquisaRegistro, and other
    // lookup events are ignored.
    manager.Bind(EditDescricao, QStringLiteral("Plano"))
        .Upper()
        .IgnoreSave()
        .Caption(LabelDescricao)
        .Lookup(QStringLiteral("TPesquisaPlano"), QStringLiteral("PLA"))
        .OnPesquisa([this](TBaseDto *ARecord, TTypeEventProc AEvent) {
            if (AEvent == TTypeEventProc::epSearch)
                pesquisaRegistro(ARecord);
        });
    // The base comes after this binding: it finds the description's item control to attach its
    // empty-search hook, then binds the shared percentage and validity.
    TFormViewAtualizacaoValores::fillListControl();
    manager.Bind(EditPercentualValorPlano, QStringLiteral("(%) Pct. Vl. Plano "))
        .Format(TFormatterEdit::Valor)
        .Decimals(1)
        .MaxLength(4)
        .Default(QStringLiteral("0"))
        .IgnoreSave()
        .Caption(LabelTitlePercentualValorPlano);
    // Each box's caption doubles as its binding label; all default to "FALSE".
    for (TCheckBox *box : { CheckBoxAtualizarParcelasVencidas,
                            CheckBoxAtualizarParcelasFuturas,
                            CheckBoxAtualizarVinculacaoAPI })
        manager.Bind(box, box->text()).IgnoreSave().Default(QStringLiteral("FALSE"));
}

void TFormViewAtualizacaoValoresPlanos::RectangleAtualizarClick()
{
    // The global values are checked before the warning, so a refused value never shows it; the
    // base checks them again before its question.
    verificarGlobais();
    TAppUtils::MessageSystem(QStringLiteral(
        "WARNING:Caso haja assinatura de cartão de crédito vinculada, somente serão afetadas "
        "mensalidades futuras.\r\nAtualização de parcelas vencidas só serão alteradas no "
        "sistema, não sendo possível atualizar na API financeira.\r\n\r\nATENÇÃO: ESSE PROCESSO "
        "PODE DEMORAR UM POUCO."));
    TFormViewAtualizacaoValores::RectangleAtualizarClick();
}

void TFormViewAtualizacaoValoresPlanos::fillRegistroNaoListados(TAtualizacaoValoresDto &ARegistro)
{
    auto &plano = static_cast<TPlanosAtualizacaoValoresDto &>(ARegistro);
    plano.AtualizarParcelasVencidas = CheckBoxAtualizarParcelasVencidas->isChecked();
    plano.AtualizarParcelasFuturas = CheckBoxAtualizarParcelasFuturas->isChecked();
    plano.AtualizarVinculacaoAPI = CheckBoxAtualizarVinculacaoAPI->isChecked();
    plano.PercentualValorPlano = ValueFloat(EditPercentualValorPlano);
}

void TFormViewAtualizacaoValoresPlanos::verificarGlobais() const
{
    TFormViewAtualizacaoValores::verificarGlobais();
    // Called only for its check: a refused plan percentage raises here, and the value itself is
    // dropped.
    ValueFloat(EditPercentualValorPlano);
}

void TFormViewAtualizacaoValoresPlanos::applyGlobais(TAtualizacaoValoresDto &ARegistro)
{
    // The base has already set the shared percentage, new value and validity; the plan fields then
    // follow the window's globals, as for the not-listed record.
    fillRegistroNaoListados(ARegistro);
    auto &plano = static_cast<TPlanosAtualizacaoValoresDto &>(ARegistro);
    // Plan value 80.00 at 5 % gives 84.00; at −100 % the result 0 keeps 80.00.
    plano.NovoValorPlano
        = TAtualizacaoValoresAplicarPercentual(plano.ValorPlanoAtual, plano.PercentualValorPlano);
}

TAtualizacaoValoresFrameAdapter *TFormViewAtualizacaoValoresPlanos::newFrame()
{
    return new TPlanosAtualizacaoValoresFrameAdapter(VertScrollBoxDados);
}

void TFormViewAtualizacaoValoresPlanos::fillFrameColumns(TMemTable &ADataSet,
                                                         TAtualizacaoValoresFrameAdapter &AFrame)
{
    auto &frame = static_cast<TPlanosAtualizacaoValoresFrameAdapter &>(AFrame);
    const auto field
        = [&ADataSet](const char *AName) { return ADataSet.FieldByName(QLatin1String(AName)); };
    // The current plan value goes through its item control as the column's display text, formatted
    // ",0.00".
    frame.ItemControl(frame.EditValorPlanoAtual->objectName())
        ->SetValueControl(field("VALOR_PLANO_ATUAL")->DisplayText());
    // Percentage and new value are plain "0.00" text, the picture the calculation functions also
    // return, unlike the ",0.00" display of the current value.
    frame.EditPercentualValorPlano->setText(
        FormatFloat(QStringLiteral("0.00"), field("PERCENTUAL_VALOR_PLANO")->AsFloat()));
    frame.EditNovoValorPlano->setText(
        FormatFloat(QStringLiteral("0.00"), field("NOVO_VALOR_PLANO")->AsFloat()));
    frame.CheckBoxAtualizarParcelasVencidas->setChecked(
        field("ATUALIZAR_PARCELAS_VENCIDAS")->AsBoolean());
    frame.CheckBoxAtualizarParcelasFuturas->setChecked(
        field("ATUALIZAR_PARCELAS_FUTURAS")->AsBoolean());
    frame.CheckBoxAtualizarVinculacaoAPI->setChecked(
        field("ATUALIZAR_VINCULACAO_API")->AsBoolean());
}

void TFormViewAtualizacaoValoresPlanos::saveFrameColumns(TMemTable &ADataSet,
                                                         TAtualizacaoValoresFrameAdapter &AFrame)
{
    auto &frame = static_cast<TPlanosAtualizacaoValoresFrameAdapter &>(AFrame);
    const auto field
        = [&ADataSet](const char *AName) { return ADataSet.FieldByName(QLatin1String(AName)); };
    // Only the editable plan values and flags are stored; VALOR_PLANO_ATUAL keeps what addRegistro
    // wrote.
    field("PERCENTUAL_VALOR_PLANO")->SetAsFloat(ValueFloat(frame.EditPercentualValorPlano));
    field("NOVO_VALOR_PLANO")->SetAsFloat(ValueFloat(frame.EditNovoValorPlano));
    field("ATUALIZAR_PARCELAS_VENCIDAS")
        ->SetAsBoolean(frame.CheckBoxAtualizarParcelasVencidas->isChecked());
    field("ATUALIZAR_PARCELAS_FUTURAS")
        ->SetAsBoolean(frame.CheckBoxAtualizarParcelasFuturas->isChecked());
    field("ATUALIZAR_VINCULACAO_API")
        ->SetAsBoolean(frame.CheckBoxAtualizarVinculacaoAPI->isChecked());
}
