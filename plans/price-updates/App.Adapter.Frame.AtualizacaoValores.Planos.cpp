/*
 * Extends the base price-update row for plans: the base trio is relabelled for the instalment
 * value, and below it sit a second current, percentage and new trio for the plan value and three
 * update flags. The plan trio is linked through the base's linkPercentual and linkNovoValor with a
 * guard of its own, and its enabling follows EmEdicao like the base's.
 */
#include "App.Adapter.Frame.AtualizacaoValores.Planos.h"

#include "App.Lib.ManagerControls.h"
#include "Common.Lib.Formatter.Edit.h"

#include "CheckBox.h"
#include "Edit.h"
#include "Label.h"

// The base constructor stops short of prepareControls because fillListControl is virtual and these
// controls do not exist yet there; this constructor calls it last, once all of them are built.
TPlanosAtualizacaoValoresFrameAdapter::TPlanosAtualizacaoValoresFrameAdapter(QWidget *AOwner,
                                                                             const QString &name)
    : TAtualizacaoValoresFrameAdapter(AOwner, name)
{
    // Bindings take their titles from these labels when fillListControl runs, so the relabelling
    // must come before prepareControls.
    LabelValorAtual->setText(QStringLiteral("Valor Parcela Atual:"));
    LabelNovoValor->setText(QStringLiteral("Novo Valor Parcela:"));
    // Label names drop the first four characters of the edit name: "EditNovoValorPlano" gives
    // "LabelNovoValorPlano"; labels sit at y 84 and edits at 104, one row below the base row.
    const auto edit = [this](TLabel *&ALabel, const char *AName, const QString &ATitle, int x) {
        const QString name = QLatin1String(AName);
        ALabel = new TLabel(LayoutBackground, QStringLiteral("Label") + name.mid(4));
        ALabel->setText(ATitle);
        ALabel->setGeometry(x, 84, 140, 18);
        auto *control = new TEdit(LayoutBackground, name);
        control->setGeometry(x, 104, 130, 24);
        return control;
    };
    EditValorPlanoAtual = edit(
        LabelValorPlanoAtual, "EditValorPlanoAtual", QStringLiteral("Valor Plano Atual:"), 184);
    EditPercentualValorPlano = edit(LabelPercentualValorPlano,
                                    "EditPercentualValorPlano",
                                    QStringLiteral("Percentual (%):"),
                                    604);
    EditNovoValorPlano
        = edit(LabelNovoValorPlano, "EditNovoValorPlano", QStringLiteral("Novo Valor Plano:"), 744);
    const auto check = [this](const char *AName, const QString &ACaption, int x) {
        auto *box = new TCheckBox(LayoutBackground, QLatin1String(AName));
        box->setText(ACaption);
        box->setGeometry(x, 140, 200, 19);
        return box;
    };
    CheckBoxAtualizarParcelasVencidas = check(
        "CheckBoxAtualizarParcelasVencidas", QStringLiteral("Atualizar Parcelas Vencidas"), 184);
    CheckBoxAtualizarParcelasFuturas = check(
        "CheckBoxAtualizarParcelasFuturas", QStringLiteral("Atualizar Parcelas Futuras"), 394);
    CheckBoxAtualizarVinculacaoAPI
        = check("CheckBoxAtualizarVinculacaoAPI", QStringLiteral("Atualizar Vinculações API"), 604);
    // Doubles the base height of 84 so the second row and the check boxes, which end at 140 + 19 =
    // 159, fit.
    setSize(width(), 168);
    SetupLabels();
    prepareControls();
}

void TPlanosAtualizacaoValoresFrameAdapter::fillListControl()
{
    TAtualizacaoValoresFrameAdapter::fillListControl();
    TManagerControl &manager = *m_managerControl;
    manager.Bind(EditValorPlanoAtual, LabelValorPlanoAtual->text())
        .Format(TFormatterEdit::Valor)
        .Decimals(2)
        .Default(QStringLiteral("0"))
        .Disabled();
    // Four decimals against two for the values, and a guard separate from the base trio's
    // m_calculando, so each trio's link only blocks its own echo.
    manager.Bind(EditPercentualValorPlano, LabelPercentualValorPlano->text())
        .Format(TFormatterEdit::Valor)
        .Decimals(4)
        .Default(QStringLiteral("0"))
        .OnChange([this](QObject *) {
            linkPercentual(EditValorPlanoAtual,
                           EditPercentualValorPlano,
                           EditNovoValorPlano,
                           m_calculandoPlano);
        });
    manager.Bind(EditNovoValorPlano, LabelNovoValorPlano->text())
        .Format(TFormatterEdit::Valor)
        .Decimals(2)
        .Default(QStringLiteral("0"))
        .OnChange([this](QObject *) {
            linkNovoValor(EditValorPlanoAtual,
                          EditPercentualValorPlano,
                          EditNovoValorPlano,
                          m_calculandoPlano);
        });
    // Each flag takes its caption as title and starts unticked with the text "FALSE".
    for (TCheckBox *box : { CheckBoxAtualizarParcelasVencidas,
                            CheckBoxAtualizarParcelasFuturas,
                            CheckBoxAtualizarVinculacaoAPI })
        manager.Bind(box, box->text()).Default(QStringLiteral("FALSE"));
}

void TPlanosAtualizacaoValoresFrameAdapter::enabledControls()
{
    // The plan's current value stays read-only in any state; the base part is set last.
    EditValorPlanoAtual->setEnabled(false);
    for (QWidget *control : std::initializer_list<QWidget *> { CheckBoxAtualizarParcelasVencidas,
                                                               CheckBoxAtualizarParcelasFuturas,
                                                               CheckBoxAtualizarVinculacaoAPI,
                                                               EditNovoValorPlano,
                                                               EditPercentualValorPlano })
        control->setEnabled(EmEdicao);
    TAtualizacaoValoresFrameAdapter::enabledControls();
}
