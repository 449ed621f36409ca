/*
 * Lays out the filter bar shared by the collection windows: holder, collector and portfolio edits,
 * two period dates and a button that sets both dates to today. fillListFilterControl binds those
 * controls as filters with lookups. It gives the dates the first and last day of the current month
 * as defaults, under the period titles each subclass passes to the constructor. abrirMenuLateral
 * records the clicked row's holder before opening the scheduling-history popup, so
 * IdPessoaMenuLateral names that holder.
 */
#include "App.Base.Form.FiltroCobranca.h"

#include "App.Lib.HistoricoAgendamento.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "Layouts.h"
#include "SpeedButton.h"

#include <QDate>

TFormBaseFiltroCobranca::TFormBaseFiltroCobranca(const QString &AClassName,
                                                 QWidget *AParent,
                                                 QString ATituloPeriodoInicial,
                                                 QString ATituloPeriodoFinal)
    : TFormBaseCadastro(AClassName, AParent)
    , m_tituloPeriodoInicial(std::move(ATituloPeriodoInicial))
    , m_tituloPeriodoFinal(std::move(ATituloPeriodoFinal))
{
    ToolBarFiltros->setHeight(72);
    const TPlacement filtros(ToolBarFiltros, 20, 30);
    filtros.Field(LabelFilterPessoa, EditFilterPessoa, u"FilterPessoa", 16, 8, 240);
    filtros.Field(LabelFilterColaborador, EditFilterColaborador, u"FilterColaborador", 266, 8, 200);
    filtros.Field(LabelFilterCarteira, EditFilterCarteira, u"FilterCarteira", 476, 8, 200);
    filtros.Field(LabelFilterPeriodoInicial,
                  DateEditFilterPeriodoInicial,
                  u"FilterPeriodoInicial",
                  686,
                  8,
                  130);
    filtros.Field(
        LabelFilterPeriodoFinal, DateEditFilterPeriodoFinal, u"FilterPeriodoFinal", 826, 8, 130);
    SpeedButtonAgendamentoDiaAtual
        = new TSpeedButton(ToolBarFiltros, QStringLiteral("SpeedButtonAgendamentoDiaAtual"));
    SpeedButtonAgendamentoDiaAtual->setText(QStringLiteral("Alterar para Data Atual"));
    SpeedButtonAgendamentoDiaAtual->setGeometry(966, 28, 160, 30);
    SpeedButtonAgendamentoDiaAtual->OnClick
        = [this](QObject *) { SpeedButtonAgendamentoDiaAtualClick(); };
}

void TFormBaseFiltroCobranca::enablePanelFilter()
{
    FEnabledPanelFilter = true;
}

void TFormBaseFiltroCobranca::fillListFilterControl()
{
    // The base filters are bound first, then these five.
    TFormBaseCadastro::fillListFilterControl();
    TManagerControl &filters = FPresenter->ManagerFilterControls();
    // Upper case, at most 100 characters, chosen through the TPesquisaPessoa lookup with "NEP" as
    // it stands; the other two text filters differ only in their lookup.
    filters.Bind(EditFilterPessoa, QStringLiteral("Titular"))
        .IgnoreSave()
        .Upper()
        .MaxLength(100)
        .Caption(LabelFilterPessoa)
        .Lookup(QStringLiteral("TPesquisaPessoa"), QStringLiteral("NEP"));
    filters.Bind(EditFilterColaborador, QStringLiteral("Cobrador"))
        .IgnoreSave()
        .Upper()
        .MaxLength(100)
        .Caption(LabelFilterColaborador)
        .Lookup(QStringLiteral("TPesquisaColaborador"));
    filters.Bind(EditFilterCarteira, QStringLiteral("Carteira"))
        .IgnoreSave()
        .Upper()
        .MaxLength(100)
        .Caption(LabelFilterCarteira)
        .Lookup(QStringLiteral("TPesquisaCarteira"));
    // Until changed, the period is the current month: its first day here, its last day below.
    filters.Bind(DateEditFilterPeriodoInicial, m_tituloPeriodoInicial)
        .IgnoreSave()
        .Default(TValueDefault::FirstDayOfMonth())
        .Caption(LabelFilterPeriodoInicial);
    filters.Bind(DateEditFilterPeriodoFinal, m_tituloPeriodoFinal)
        .IgnoreSave()
        .Default(TValueDefault::LastDayOfMonth())
        .Caption(LabelFilterPeriodoFinal);
}

void TFormBaseFiltroCobranca::SpeedButtonAgendamentoDiaAtualClick()
{
    // Set through each date's item control, found by the edit's object name; a date with no item
    // control is left as it is.
    const QString hoje = DateToStr(Date());
    for (TDateEdit *periodo : { DateEditFilterPeriodoInicial, DateEditFilterPeriodoFinal })
        if (TItemControl *item = FPresenter->FindItemFilterControl(periodo->objectName()))
            item->SetValueControl(hoje);
}

void TFormBaseFiltroCobranca::abrirMenuLateral(const QString &ATitulo, std::int64_t AIdPessoa)
{
    // Stored first, so IdPessoaMenuLateral already names this holder while the popup is open.
    m_idPessoaMenuLateral = AIdPessoa;
    AbrirMenuHistoricoAgendamento(ATitulo, m_idPessoaMenuLateral);
}
