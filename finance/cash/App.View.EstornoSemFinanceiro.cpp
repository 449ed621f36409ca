#include "App.View.EstornoSemFinanceiro.h"

#include "App.Lib.Exception.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "Layouts.h"
#include "MemTable.h"
#include "ScrollBox.h"

#include <QDate>

ZUNTA_REGISTER_FORM(TFormViewEstornoSemFinanceiro)

TFormViewEstornoSemFinanceiro::TFormViewEstornoSemFinanceiro(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormViewEstornoSemFinanceiro"), AParent)
{
    setWindowTitle(QStringLiteral("ESTORNAR PARCELAS BONIFICADAS/CANCELADAS"));
    ToolBarFiltros->setHeight(72);
    const TPlacement filtros(ToolBarFiltros, 20, 30);
    filtros.Field(LabelFilterListaTipoTitulo,
                  EditFilterListaTipoTitulo,
                  u"FilterListaTipoTitulo",
                  16,
                  8,
                  220);
    filtros.Field(
        LabelFilterDataInicial, DateEditFilterDataInicial, u"FilterDataInicial", 246, 8, 140);
    filtros.Field(LabelFilterDataFinal, DateEditFilterDataFinal, u"FilterDataFinal", 396, 8, 140);
    filtros.Field(LabelFilterPessoa, EditFilterPessoa, u"FilterPessoa", 546, 8, 300);
    filtros.Field(LabelFilterEmpresa, EditFilterEmpresa, u"FilterEmpresa", 856, 8, 290);
}

TFormViewEstornoSemFinanceiro::~TFormViewEstornoSemFinanceiro() = default;

void TFormViewEstornoSemFinanceiro::fillListFilterControl()
{
    TFormBaseViewEstornoMovimentacao::fillListFilterControl();
    const QDate hoje = QDate::currentDate();
    bindFiltrosPeriodo(QDate(hoje.year(), hoje.month(), 1));
    bindFiltroEmpresa();
}

void TFormViewEstornoSemFinanceiro::connectRow(TEstornoSemFinanceiroFrameAdapter &ARow, TMemTable &)
{
    ARow.ProcEstornar = [this](TFrameBaseAdapter *ARow) { ProcEstornar(ARow); };
}

void TFormViewEstornoSemFinanceiro::ProcEstornar(TFrameBaseAdapter *AFrame)
{
    TDravikHandleException::Guard([this, AFrame] {
        requireMovimentar();
        estornarMovimentacaoFinanceira(idMovimentacaoOf(AFrame));
    });
}
