/*
 * Describes the financial-title reports and sets two flags on the filter before each request.
 * BeforeChangeReport records the resource of the active button in m_resource, and
 * BeforeRequestReport reads it. The change hook must therefore run before the request hook for the
 * flags to follow the requested kind.
 */
#include "App.Presenter.Report.Titulo.h"

#include "App.ServiceReport.Titulo.h"
#include "Common.FilterClass.Titulo.h"

#include "App.Lib.Button.h"

namespace {

// Object names of the two filter-window edits that some kinds mark not visible.
const QString kTituloFormaBaixa = QStringLiteral("EditListaFormaBaixa");
const QString kTituloTipo = QStringLiteral("EditListaTipoTitulo");

// A Boolean set by code, on both sides of "#".
QString tituloReportBoolean(bool AValue)
{
    // The same value goes on both sides of "#": "-1" for true and "0" for false.
    return AValue ? QStringLiteral("-1#-1") : QStringLiteral("0#0");
}

} // namespace

const std::vector<TReportKind> &TTituloPresenterReport::ReportKinds() const
{
    // Built once, on the first call. Entries with a fourth member hide the named edits for that
    // kind only, and the other kinds rely on ClearFiltersForKind to show them again.
    static const std::vector<TReportKind> kinds = {
        { QStringLiteral("Títulos à Vencer"), QStringLiteral("pagar-receber"), { 1, 3, 4, 5, 7 } },
        { QStringLiteral("Títulos Baixados"), QStringLiteral("baixado"), { 1, 2, 4, 7, 9 } },
        { QStringLiteral("Extratos Financeiros"),
          QStringLiteral("extrato-financeiro"),
          { 2, 4 },
          { { kTituloFormaBaixa, false }, { kTituloTipo, false } } },
        { QStringLiteral("Cancelamento Financeiro"),
          QStringLiteral("cancelamento-financeiro"),
          { 1, 4 },
          { { kTituloTipo, false } } },
        { QStringLiteral("Movimentações Financeiras"),
          QStringLiteral("movimentacao-financeira"),
          { 1, 2, 4, 6, 9 } },
        { QStringLiteral("Listagem de Despesas"), QStringLiteral("listagem-despesas"), { 4, 8 } },
    };
    return kinds;
}

TTituloFilterClass &TTituloPresenterReport::Filter() const
{
    // The cast holds because CreateFilterReport always makes a TTituloFilterClass.
    return static_cast<TTituloFilterClass &>(FilterReport());
}

void TTituloPresenterReport::BeforeChangeReport()
{
    // With no active button the resource is empty. An empty resource matches neither
    // "pagar-receber" nor "movimentacao-financeira", so ApenasBaixado then becomes true.
    m_resource = ActiveButton ? ResourceOf(ActiveButton) : QString();
}

void TTituloPresenterReport::BeforeRequestReport()
{
    // Both flags are set for every kind, so the same filters give the same report whatever was
    // printed before in the window.
    Filter().ApenasBaixado = tituloReportBoolean(m_resource != u"pagar-receber"
                                                 && m_resource != u"movimentacao-financeira");
    // For example, "baixado" sends ApenasBaixado "-1#-1" and MostrarEstornos "0#0", while
    // "extrato-financeiro" sends "-1#-1" for both.
    Filter().MostrarEstornos = tituloReportBoolean(m_resource == u"extrato-financeiro");
}

std::unique_ptr<TBaseServiceReport> TTituloPresenterReport::CreateServiceReport()
{
    return std::make_unique<TTituloServiceReport>();
}

std::unique_ptr<TBaseFilterClass> TTituloPresenterReport::CreateFilterReport()
{
    return std::make_unique<TTituloFilterClass>();
}
