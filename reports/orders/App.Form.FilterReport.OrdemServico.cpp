#include "App.Form.FilterReport.OrdemServico.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "CheckBox.h"
#include "DateEdit.h"
#include "Edit.h"
#include "Label.h"
#include "Layouts.h"

ZUNTA_REGISTER_FORM(TFormOrdemServicoFilterReport)

TFormOrdemServicoFilterReport::TFormOrdemServicoFilterReport(QWidget *AParent)
    : TFilterReportOf(QStringLiteral("TFormOrdemServicoFilterReport"), AParent)
{
    setWindowTitle(QStringLiteral("ORDEM DE SERVIÇO"));
    const auto line = [this](int ANumber) { return TPlacement(AddLayoutLine(ANumber), 18, 30); };
    line(1).Field(LabelOrdemServico, EditOrdemServico, u"OrdemServico", 8, 4, 520);
    line(2).Field(LabelListaStatus, EditListaStatus, u"ListaStatus", 8, 4, 520);
    line(3).Field(LabelFalecido, EditFalecido, u"Falecido", 8, 4, 520);
    line(4).Field(LabelContratante, EditContratante, u"Contratante", 8, 4, 520);
    const TPlacement periodo = line(5);
    // The initial date spans x 8 to 158, and the final date starts at 170, which leaves 12 between
    // them.
    periodo.Field(
        LabelPeriodoDataInicial, DateEditPeriodoDataInicial, u"PeriodoDataInicial", 8, 4, 150);
    periodo.Field(
        LabelPeriodoDataFinal, DateEditPeriodoDataFinal, u"PeriodoDataFinal", 170, 4, 150);
    TPlacement(AddLayoutLine(6, 40), 18, 30)
        .Control(CheckBoxMostrarServicos, u"MostrarServicos", 8, 8, 240, 24);
    // The text is set after Control has placed the box, because a check box has no separate
    // caption label.
    CheckBoxMostrarServicos->setText(QStringLiteral("Mostrar Serviços?"));
}

void TFormOrdemServicoFilterReport::CreateFilterControls()
{
    // Each Bind takes a control and the name shown for it, and the chained calls add settings to
    // the same item. Falecido and Contratante use the same person lookup with the same "NEP"
    // argument, so they differ only in name and caption.
    TManagerControl &manager = PresenterReport().ManagerFilterControls();
    manager.Bind(EditOrdemServico, QStringLiteral("Ordem de Serviço"))
        .Upper()
        .MaxLength(200)
        .Caption(LabelOrdemServico)
        .Lookup(QStringLiteral("TPesquisaOrdemServico"));
    manager.Bind(EditListaStatus, QStringLiteral("Status da O.S."))
        .Upper()
        .MaxLength(100)
        .Caption(LabelListaStatus)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("STATUS_ORDEM_SERVICO"));
    manager.Bind(EditFalecido, QStringLiteral("Falecido"))
        .Upper()
        .MaxLength(100)
        .Caption(LabelFalecido)
        .Lookup(QStringLiteral("TPesquisaPessoa"), QStringLiteral("NEP"));
    manager.Bind(EditContratante, QStringLiteral("Contratante"))
        .Upper()
        .MaxLength(100)
        .Caption(LabelContratante)
        .Lookup(QStringLiteral("TPesquisaPessoa"), QStringLiteral("NEP"));
    // Unlike the title window, the period dates get no Required or Default calls, only their
    // captions.
    manager.Bind(DateEditPeriodoDataInicial, QStringLiteral("Período Inicial"))
        .Caption(LabelPeriodoDataInicial);
    manager.Bind(DateEditPeriodoDataFinal, QStringLiteral("Período Final"))
        .Caption(LabelPeriodoDataFinal);
    manager.Bind(CheckBoxMostrarServicos, QStringLiteral("Mostrar Serviços?"))
        .Default(QStringLiteral("TRUE"));
}
