/*
 * Builds the window for reversing bonified or cancelled instalments. The constructor adds the
 * company filter beside the base's period filters, and fillListFilterControl binds those filters.
 * Each row's reversal is routed to ProcEstornar, which checks the movement permission and then
 * reverses inside the exception guard, so a refusal or failure ends in the guard's handling rather
 * than escaping the click.
 */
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
    const TPlacement filtros = placeFiltrosPeriodo(72);
    filtros.Field(LabelFilterEmpresa, EditFilterEmpresa, u"FilterEmpresa", 856, 8, 290);
}

TFormViewEstornoSemFinanceiro::~TFormViewEstornoSemFinanceiro() = default;

void TFormViewEstornoSemFinanceiro::fillListFilterControl()
{
    TFormBaseViewEstornoMovimentacao::fillListFilterControl();
    // The period opens on the first day of the current month, where the movement window starts at
    // today; the base binding runs first.
    bindFiltrosPeriodo(TValueDefault::FirstDayOfMonth());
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
