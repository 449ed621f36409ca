#include "App.Form.FilterReport.Cobranca.h"

#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "CheckBox.h"
#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "Layouts.h"
#include "SysUtils.h"

#include <QButtonGroup>

ZUNTA_REGISTER_FORM(TFormCobrancaFilterReport)

namespace {

constexpr int kCobrancaLookupWidth = 520;

// One inner layout of line 5: a caption and its edit.
TLayout *cobrancaReportInner(QWidget *ALine, const QString &AName, TLabel *&ACaption, TEdit *&AEdit)
{
    // Named "Layout" plus AName, so the four results are LayoutDiaInicial, LayoutDiaFinal,
    // LayoutCompetencia and LayoutStatusCobranca.
    auto *inner = new TLayout(ALine, QStringLiteral("Layout") + AName);
    inner->setAlign(TAlignLayout::Left);
    // 170 leaves room for the 150-wide edit placed at x 8 (8 + 150 = 158); the status layout is
    // widened after creation.
    inner->setWidth(170);
    const TPlacement place(inner, 18, 30);
    // Only the status field takes a different control name, ListaStatusCobranca, which matches its
    // members LabelListaStatusCobranca and EditListaStatusCobranca; the other fields use AName as
    // given.
    place.Field(ACaption,
                AEdit,
                AName == u"StatusCobranca" ? QStringLiteral("ListaStatusCobranca") : AName,
                8,
                4,
                150);
    return inner;
}

} // namespace

// The button group is parented to the form, so Qt deletes it together with the form.
TFormCobrancaFilterReport::TFormCobrancaFilterReport(QWidget *AParent)
    : TFilterReportOf(QStringLiteral("TFormCobrancaFilterReport"), AParent)
    , m_groupCobrancas(new QButtonGroup(this))
{
    setWindowTitle(QStringLiteral("IMPRESSÕES DA COBRANÇA"));

    const auto field = [this](int ALine) { return TPlacement(AddLayoutLine(ALine), 18, 30); };
    field(1).Field(LabelPessoa, EditPessoa, u"Pessoa", 8, 4, kCobrancaLookupWidth);
    field(2).Field(LabelCarteira, EditCarteira, u"Carteira", 8, 4, kCobrancaLookupWidth);
    field(3).Field(LabelColaborador, EditColaborador, u"Colaborador", 8, 4, kCobrancaLookupWidth);
    field(4).Field(LabelVendedor, EditVendedor, u"Vendedor", 8, 4, kCobrancaLookupWidth);

    TLayout *linha5 = AddLayoutLine(5);
    LayoutDiaInicial = cobrancaReportInner(
        linha5, QStringLiteral("DiaInicial"), LabelDiaInicial, EditDiaInicial);
    LayoutDiaFinal
        = cobrancaReportInner(linha5, QStringLiteral("DiaFinal"), LabelDiaFinal, EditDiaFinal);
    LayoutCompetencia = cobrancaReportInner(
        linha5, QStringLiteral("Competencia"), LabelCompetencia, EditCompetencia);
    LayoutStatusCobranca = cobrancaReportInner(linha5,
                                               QStringLiteral("StatusCobranca"),
                                               LabelListaStatusCobranca,
                                               EditListaStatusCobranca);
    // The status list gets a 250-wide edit in a 270-wide layout, keeping the 12-pixel right margin
    // of the other inner layouts (8 + 250 = 258 of 270).
    EditListaStatusCobranca->setWidth(250);
    LayoutStatusCobranca->setWidth(270);
    // All four are passed in both lists, so all four start shown; statusPesquisa later passes the
    // same four with a shorter second list.
    ShowLeftInOrder({ LayoutDiaInicial, LayoutDiaFinal, LayoutCompetencia, LayoutStatusCobranca },
                    { LayoutDiaInicial, LayoutDiaFinal, LayoutCompetencia, LayoutStatusCobranca });

    TLayout *linha6 = AddLayoutLine(6, 40);
    // The three flags sit 248 apart (x 8, 256, 504): each is 240 wide with an 8-pixel gap, and the
    // last is 250 wide.
    CheckBoxSomenteCobrancasBonificadas
        = NewCheck<TCheckBox>(linha6,
                              QStringLiteral("CheckBoxSomenteCobrancasBonificadas"),
                              QStringLiteral("Somente Cobranças Bonificadas"),
                              8,
                              8,
                              240);
    CheckBoxSomenteCobrancasCanceladas
        = NewCheck<TCheckBox>(linha6,
                              QStringLiteral("CheckBoxSomenteCobrancasCanceladas"),
                              QStringLiteral("Somente Cobranças Canceladas"),
                              256,
                              8,
                              240);
    CheckBoxSomenteCobrancasRenegociadas
        = NewCheck<TCheckBox>(linha6,
                              QStringLiteral("CheckBoxSomenteCobrancasRenegociadas"),
                              QStringLiteral("Somente Cobranças Renegociadas"),
                              504,
                              8,
                              250);

    const TPlacement linha7 = field(7);
    linha7.Field(LabelMunicipio, EditMunicipio, u"Municipio", 8, 4, 300);
    linha7.Field(LabelBairro, EditBairro, u"Bairro", 320, 4, 300);

    const TPlacement linha8 = field(8);
    linha8.Field(LabelEmpresa, EditEmpresa, u"Empresa", 8, 4, 300);
    // A single caption serves both count edits at x 320 and 420, and quantidade later binds both
    // edits to that same label.
    LabelQuantidadeCobrancasAbertas
        = linha8.Caption(QStringLiteral("LabelQuantidadeCobrancasAbertas"), 320, 4);
    linha8.Control(
        EditQuantidadeCobrancasAbertasInicial, u"QuantidadeCobrancasAbertasInicial", 320, 22, 90);
    linha8.Control(
        EditQuantidadeCobrancasAbertasFinal, u"QuantidadeCobrancasAbertasFinal", 420, 22, 90);

    const TPlacement linha9 = field(9);
    // The radio goes on the line that field(9) already created and is then moved from y 8 to 26.
    // This puts it lower in the line, level with the date edits beside it rather than with their
    // captions.
    RadioButtonSomenteCobrancasPagas
        = NewCheck<TRadioButton>(LayoutLine(9),
                                 QStringLiteral("RadioButtonSomenteCobrancasPagas"),
                                 QStringLiteral("Somente Cobranças Pagas"),
                                 8,
                                 8,
                                 240);
    RadioButtonSomenteCobrancasPagas->move(8, 26);
    linha9.Field(LabelPeriodoRecebimentoInicial,
                 DateEditPeriodoRecebimentoInicial,
                 u"PeriodoRecebimentoInicial",
                 256,
                 4,
                 150);
    linha9.Field(LabelPeriodoRecebimentoFinal,
                 DateEditPeriodoRecebimentoFinal,
                 u"PeriodoRecebimentoFinal",
                 420,
                 4,
                 150);

    const TPlacement linha10 = field(10);
    RadioButtonSomenteCobrancasAbertas
        = NewCheck<TRadioButton>(LayoutLine(10),
                                 QStringLiteral("RadioButtonSomenteCobrancasAbertas"),
                                 QStringLiteral("Somente Cobranças Abertas"),
                                 8,
                                 8,
                                 240);
    RadioButtonSomenteCobrancasAbertas->move(8, 26);
    linha10.Field(LabelPeriodoInicial, DateEditPeriodoInicial, u"PeriodoInicial", 256, 4, 150);
    linha10.Field(LabelPeriodoFinal, DateEditPeriodoFinal, u"PeriodoFinal", 420, 4, 150);

    RadioButtonTodasCobrancas = NewCheck<TRadioButton>(AddLayoutLine(11, 40),
                                                       QStringLiteral("RadioButtonTodasCobrancas"),
                                                       QStringLiteral("Todas as Cobranças"),
                                                       8,
                                                       8,
                                                       240);
    CheckBoxIncluirSituacaoFinanceira
        = NewCheck<TCheckBox>(AddLayoutLine(12, 40),
                              QStringLiteral("CheckBoxIncluirSituacaoFinanceira"),
                              QStringLiteral("Incluir Situação Financeira?"),
                              8,
                              8,
                              300);
    CheckBoxVerificarApiFinanceiraGerada
        = NewCheck<TCheckBox>(AddLayoutLine(13, 40),
                              QStringLiteral("CheckBoxVerificarApiFinanceiraGerada"),
                              QStringLiteral("Verificar API Financeira Gerada?"),
                              8,
                              8,
                              300);

    // The group "cobrancas": the three lie on lines of their own.
    m_groupCobrancas->setObjectName(QStringLiteral("cobrancas"));
    // QButtonGroup is exclusive by default, so checking one radio unchecks the other two even
    // though each lies in a different layout.
    for (TRadioButton *radio : { RadioButtonSomenteCobrancasPagas,
                                 RadioButtonSomenteCobrancasAbertas,
                                 RadioButtonTodasCobrancas })
        m_groupCobrancas->addButton(radio);
}

void TFormCobrancaFilterReport::RegisterLayoutLines()
{
    TFormBaseFilterReport::RegisterLayoutLines();
    for (QWidget *inner :
         { LayoutDiaFinal, LayoutDiaInicial, LayoutCompetencia, LayoutStatusCobranca })
        PresenterReport().ListContainer.append(inner);
}

void TFormCobrancaFilterReport::CreateFilterControls()
{
    TManagerControl &manager = Presenter().ManagerFilterControls();
    // BindDefault supplies the control's starting value from ADefault. Only when AStatus is true
    // does a change re-run statusCheck.
    const auto check
        = [this](QWidget *AControl, const QString &ATitle, const char *ADefault, bool AStatus) {
              TItemControlBuilder builder = BindDefault(AControl, ATitle, ADefault);
              if (AStatus)
                  builder.OnChange([this](QObject *) { statusCheck(); });
          };
    // A day is a two-digit field: the "##" mask and MaxLength(2) limit it to values such as 05 or
    // 31.
    const auto dia = [&manager](TEdit *AEdit, const QString &ATitle, TLabel *ACaption) {
        manager.Bind(AEdit, ATitle)
            .Upper()
            .Format(TFormatterEdit::Personalizado, QStringLiteral("##"))
            .MaxLength(2)
            .Caption(ACaption);
    };
    // Both count edits share the title "Qtd. Cobranças Vencidas" and one caption. Three characters
    // allow counts up to 999.
    const auto quantidade = [&manager](TEdit *AEdit, TLabel *ACaption) {
        manager.Bind(AEdit, QStringLiteral("Qtd. Cobranças Vencidas"))
            .Upper()
            .Format(TFormatterEdit::Personalizado)
            .MaxLength(3)
            .Caption(ACaption);
    };

    BindLookup(EditPessoa,
               QStringLiteral("Titular"),
               LabelPessoa,
               QStringLiteral("TPesquisaPessoa"),
               QStringLiteral("NEP"));
    // Only an epSearch event counts as a found wallet. Any other event passes false, which shows
    // the collector line again.
    BindLookup(EditCarteira,
               QStringLiteral("Carteira"),
               LabelCarteira,
               QStringLiteral("TPesquisaCarteira"))
        .OnPesquisa([this](TBaseDto *, TTypeEventProc AEvent) {
            carteiraPesquisa(AEvent == TTypeEventProc::epSearch);
        });
    BindLookup(EditColaborador,
               QStringLiteral("Cobrador da Carteira"),
               LabelColaborador,
               QStringLiteral("TPesquisaColaborador"))
        .OnPesquisa([this](TBaseDto *, TTypeEventProc AEvent) {
            colaboradorPesquisa(AEvent == TTypeEventProc::epSearch);
        });
    BindLookup(EditVendedor,
               QStringLiteral("Vendedor"),
               LabelVendedor,
               QStringLiteral("TPesquisaColaborador"));
    dia(EditDiaInicial, QStringLiteral("Dia Inicial"), LabelDiaInicial);
    dia(EditDiaFinal, QStringLiteral("Dia Final"), LabelDiaFinal);
    // The default month is formatted as mm/yyyy, which is 7 characters and so matches
    // MaxLength(7).
    manager.Bind(EditCompetencia, QStringLiteral("Competência"))
        .Format(TFormatterEdit::Competencia)
        .Upper()
        .MaxLength(7)
        .Default(TValueDefault::NowAs(QStringLiteral("mm/yyyy")))
        .Caption(LabelCompetencia);
    BindLookup(EditListaStatusCobranca,
               QStringLiteral("Status das Parcelas"),
               LabelListaStatusCobranca,
               QStringLiteral("TPesquisaLista"),
               QStringLiteral("STATUS_COBRANCA"))
        .MaxLength(0)
        .OnPesquisa([this](TBaseDto *, TTypeEventProc AEvent) {
            statusPesquisa(AEvent == TTypeEventProc::epSearch);
        });
    // The three flags start unchecked, and toggling any of them re-runs statusCheck.
    check(CheckBoxSomenteCobrancasBonificadas,
          QStringLiteral("Somente Cobranças Bonificadas"),
          "FALSE",
          true);
    check(CheckBoxSomenteCobrancasCanceladas,
          QStringLiteral("Somente Cobranças Canceladas"),
          "FALSE",
          true);
    check(CheckBoxSomenteCobrancasRenegociadas,
          QStringLiteral("Somente Cobranças Renegociadas"),
          "FALSE",
          true);
    BindMunicipioBairro(EditMunicipio, LabelMunicipio, EditBairro, LabelBairro);
    BindLookup(
        EditEmpresa, QStringLiteral("Empresa"), LabelEmpresa, QStringLiteral("TPesquisaEmpresa"));
    quantidade(EditQuantidadeCobrancasAbertasInicial, LabelQuantidadeCobrancasAbertas);
    quantidade(EditQuantidadeCobrancasAbertasFinal, LabelQuantidadeCobrancasAbertas);
    // Of the three radios, only "Todas as Cobranças" defaults to TRUE, so both date ranges start
    // enabled.
    check(
        RadioButtonSomenteCobrancasPagas, QStringLiteral("Somente Cobranças Pagas"), "FALSE", true);
    BindData(DateEditPeriodoRecebimentoInicial,
             QStringLiteral("Recebimento Inicial"),
             LabelPeriodoRecebimentoInicial);
    BindData(DateEditPeriodoRecebimentoFinal,
             QStringLiteral("Recebimento Final"),
             LabelPeriodoRecebimentoFinal);
    check(RadioButtonSomenteCobrancasAbertas,
          QStringLiteral("Somente Cobranças Abertas"),
          "FALSE",
          true);
    BindData(DateEditPeriodoInicial, QStringLiteral("Período Inicial"), LabelPeriodoInicial);
    BindData(DateEditPeriodoFinal, QStringLiteral("Período Final"), LabelPeriodoFinal);
    check(RadioButtonTodasCobrancas, QStringLiteral("Todas as Cobranças"), "TRUE", true);
    // These last two checks pass false, so toggling them never re-runs statusCheck.
    check(CheckBoxIncluirSituacaoFinanceira,
          QStringLiteral("Incluir Situação Financeira?"),
          "TRUE",
          false);
    check(CheckBoxVerificarApiFinanceiraGerada,
          QStringLiteral("Verificar API Financeira Gerada?"),
          "FALSE",
          false);
}

bool TFormCobrancaFilterReport::KeepsVisibilityAcrossKinds(const QWidget *AWidget) const
{
    // Only the open-charges radio answers true; every other widget answers false.
    return AWidget == RadioButtonSomenteCobrancasAbertas;
}

void TFormCobrancaFilterReport::clearEntry(QWidget *AControl)
{
    // A control that has no bound filter item is left untouched.
    if (TItemControl *item = Presenter().FindItemFilterControl(AControl->objectName()))
        item->Clear();
}

void TFormCobrancaFilterReport::carteiraPesquisa(bool AFound)
{
    LayoutLine(3)->setVisible(!AFound);
    if (AFound)
        clearEntry(EditColaborador);
}

void TFormCobrancaFilterReport::colaboradorPesquisa(bool AFound)
{
    LayoutLine(2)->setVisible(!AFound);
    if (AFound)
        clearEntry(EditCarteira);
}

void TFormCobrancaFilterReport::statusPesquisa(bool AFound)
{
    const QList<QWidget *> all
        = { LayoutDiaInicial, LayoutDiaFinal, LayoutCompetencia, LayoutStatusCobranca };
    // With no status found, the day range and the status list are shown and the competence is left
    // out.
    if (!AFound) {
        ShowLeftInOrder(all, { LayoutDiaInicial, LayoutDiaFinal, LayoutStatusCobranca });
        return;
    }
    if (EditListaStatusCobranca->text() == u"BAIXADAS")
        ShowLeftInOrder(all, { LayoutCompetencia, LayoutStatusCobranca });
}

void TFormCobrancaFilterReport::statusCheck()
{
    const bool todas = RadioButtonTodasCobrancas->isChecked();
    const bool linha7 = LayoutLine(7)->Visible();
    if (LayoutLine(6)->Visible() && linha7) {
        for (TCheckBox *check : { CheckBoxSomenteCobrancasBonificadas,
                                  CheckBoxSomenteCobrancasCanceladas,
                                  CheckBoxSomenteCobrancasRenegociadas }) {
            check->setEnabled(todas);
            if (!todas)
                check->setChecked(false);
        }
    }
    if (!linha7)
        return;
    // For example, with "pagas" checked, periodo is false and recebimento is true. The period
    // dates are disabled and cleared, and the receipt dates stay enabled.
    const bool periodo = todas || RadioButtonSomenteCobrancasAbertas->isChecked();
    const bool recebimento = todas || RadioButtonSomenteCobrancasPagas->isChecked();
    const auto pair = [this](bool AEnabled, TDateEdit *AInicial, TDateEdit *AFinal) {
        for (TDateEdit *edit : { AInicial, AFinal }) {
            edit->setEnabled(AEnabled);
            // Clearing through the filter item leaves a disabled date holding no value that the
            // report could still read.
            if (!AEnabled)
                clearEntry(edit);
        }
    };
    pair(periodo, DateEditPeriodoInicial, DateEditPeriodoFinal);
    pair(recebimento, DateEditPeriodoRecebimentoInicial, DateEditPeriodoRecebimentoFinal);
}
