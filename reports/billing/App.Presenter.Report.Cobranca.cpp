/*
 * Gives the billing presenter its report kinds, its service report and its filter, and sets the
 * filter's print switches before each change of report. ReportKinds returns one static table of
 * fifteen kinds built on first use; each entry holds a title, a resource name, a list of numbers
 * and pairs that name a widget by object name with a flag for it. BeforeChangeReport looks at the
 * active button's resource. The two receipts reload the switches from the configuration file
 * beside the executable, and any other kind has them cleared with PrintTXT turned off.
 */
#include "App.Presenter.Report.Cobranca.h"

#include "App.ServiceReport.Cobranca.h"
#include "Common.FilterClass.Cobranca.h"

#include "App.Lib.Button.h"

#include "AppPaths.h"
#include "IniFile.h"

#include <QFileInfo>

namespace {

// These strings are matched against widget object names, so renaming one of these widgets in the
// form means changing it here too.
const QString kRadioAbertas = QStringLiteral("RadioButtonSomenteCobrancasAbertas");
const QString kCompetencia = QStringLiteral("LayoutCompetencia");
const QString kStatus = QStringLiteral("LayoutStatusCobranca");

// A Boolean set by code, on both sides of "#".
QString cobrancaReportBoolean(bool AValue)
{
    // true gives "-1#-1" and false gives "0#0"; a cleared filter field is a third state, used
    // where no switch is sent.
    return AValue ? QStringLiteral("-1#-1") : QStringLiteral("0#0");
}

// A switch is on when the trimmed value of its key in section API-REPORT holds a capital S
// anywhere, so "S" and "SIM" are on while "s" and "N" are off.
bool cobrancaReportSwitchOn(const TIniFile &AIni, const QString &AKey)
{
    return AIni.ReadString(QStringLiteral("API-REPORT"), AKey)
        .trimmed()
        .contains(u'S', Qt::CaseSensitive);
}

} // namespace

// Built once, on first call, and then shared by every caller. "Recibo do Borderô" and "Recibo de
// Cobrança" set LayoutCompetencia and LayoutStatusCobranca to true, "Cobranças Geradas" sets the
// two layouts to false and the open-charges radio to true, and "Histórico de Recebimento" sets no
// flags at all.
const std::vector<TReportKind> &TCobrancaPresenterReport::ReportKinds() const
{
    static const std::vector<TReportKind> kinds = {
        { QStringLiteral("Borderô"),
          QStringLiteral("bordero"),
          { 2, 3, 4, 10 },
          { { kRadioAbertas, false } } },
        { QStringLiteral("Carnê"),
          QStringLiteral("carne"),
          { 1, 2, 3, 4, 10 },
          { { kRadioAbertas, false } } },
        { QStringLiteral("Recibo Avulso"),
          QStringLiteral("recibo-avulso"),
          { 1, 10 },
          { { kRadioAbertas, false } } },
        { QStringLiteral("Recibo do Borderô"),
          QStringLiteral("recibo-bordero"),
          { 1, 2, 3, 4, 5 },
          { { kCompetencia, true }, { kStatus, true } } },
        { QStringLiteral("Cobranças Geradas"),
          QStringLiteral("cobranca-gerada"),
          { 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 13 },
          { { kCompetencia, false }, { kStatus, false }, { kRadioAbertas, true } } },
        { QStringLiteral("Recibo de Cobrança"),
          QStringLiteral("recibo-cobranca"),
          { 1, 2 },
          { { kCompetencia, true }, { kStatus, true } } },
        { QStringLiteral("Dia de Pagamento"),
          QStringLiteral("dia-pagamento"),
          { 2, 3, 4, 5, 7, 12 },
          { { kCompetencia, false }, { kStatus, false } } },
        { QStringLiteral("Ordenação de Rotas"),
          QStringLiteral("ordem-rota"),
          { 2, 3, 5, 7 },
          { { kCompetencia, false }, { kStatus, false } } },
        { QStringLiteral("Bairros de Cobrança"),
          QStringLiteral("bairro-cobranca"),
          { 2, 5, 10, 7 },
          { { kCompetencia, false }, { kStatus, false }, { kRadioAbertas, false } } },
        { QStringLiteral("Cobranças Não Geradas"),
          QStringLiteral("cobranca-nao-gerada"),
          { 1, 2, 3, 4, 10, 13 },
          { { kRadioAbertas, false } } },
        { QStringLiteral("Cancelamento de Parcelas"),
          QStringLiteral("cancelamento-parcela"),
          { 1, 10 },
          { { kRadioAbertas, false } } },
        { QStringLiteral("Histórico de Recebimento"),
          QStringLiteral("historico-recebimento"),
          { 1, 2, 3, 4, 6, 9, 10, 11 },
          {} },
        { QStringLiteral("Histórico de Recebimento (Importação)"),
          QStringLiteral("historico-recebimento-selbra"),
          { 1 },
          { { kRadioAbertas, false } } },
        { QStringLiteral("Histórico de Agendamento"),
          QStringLiteral("historico-agendamento"),
          { 1, 2, 3, 10 },
          { { kRadioAbertas, false } } },
        { QStringLiteral("Detalhamento do Histórico de Recebimento"),
          QStringLiteral("detalhamento-historico"),
          { 1, 2, 10 },
          { { kRadioAbertas, false } } },
    };
    return kinds;
}

std::unique_ptr<TBaseServiceReport> TCobrancaPresenterReport::CreateServiceReport()
{
    return std::make_unique<TCobrancaServiceReport>();
}

std::unique_ptr<TBaseFilterClass> TCobrancaPresenterReport::CreateFilterReport()
{
    return std::make_unique<TCobrancaFilterClass>();
}

// The static_cast holds only because CreateFilterReport always makes a TCobrancaFilterClass;
// changing that factory breaks every caller of Filter.
TCobrancaFilterClass &TCobrancaPresenterReport::Filter() const
{
    return static_cast<TCobrancaFilterClass &>(FilterReport());
}

// The two resources tested are those of "Recibo de Cobrança" and "Recibo Avulso" in ReportKinds;
// renaming either resource there means changing it here too.
void TCobrancaPresenterReport::BeforeChangeReport()
{
    const QString resource = ResourceOf(ActiveButton);
    if (resource == u"recibo-cobranca" || resource == u"recibo-avulso") {
        applyPrintSwitches();
        return;
    }
    // What a receipt set must not reach the next kind: its PDF would be saved as text and sent
    // raw to the printer.
    TCobrancaFilterClass &filter = Filter();
    filter.ImpressaoCupomNaoFiscal.clear();
    filter.ImpressaoMatricial.clear();
    filter.VisualizacaoRegraSequencial.clear();
    ServiceReport().PrintTXT = false;
}

// Everything is reset first: matricial and sequential are emptied, PrintTXT is off and the
// non-fiscal receipt is on. When the file or its API-REPORT section is missing, this is what gets
// sent.
void TCobrancaPresenterReport::applyPrintSwitches()
{
    TCobrancaFilterClass &filter = Filter();
    // Read afresh: nothing of an earlier receipt of this window stays.
    filter.ImpressaoMatricial.clear();
    filter.VisualizacaoRegraSequencial.clear();
    ServiceReport().PrintTXT = false;
    filter.ImpressaoCupomNaoFiscal = cobrancaReportBoolean(true);
    const QString path = ExecutableFolder() + QStringLiteral("zunta_conf.ini");
    if (!QFileInfo::exists(path))
        return;
    const TIniFile ini(path);
    if (!ini.SectionExists(QStringLiteral("API-REPORT")))
        return;
    // Once the section exists, Regra_Seq is always written, as "0#0" when off; the other two
    // fields are instead left empty when their switch is off.
    filter.VisualizacaoRegraSequencial
        = cobrancaReportBoolean(cobrancaReportSwitchOn(ini, QStringLiteral("Regra_Seq")));
    // Matricial wins over Recibo_A4. With both on, the receipt goes out as text and the non-fiscal
    // field keeps "-1#-1". With only Recibo_A4 on, that field is emptied as well, leaving
    // Regra_Seq's field as the only one filled.
    if (cobrancaReportSwitchOn(ini, QStringLiteral("Matricial"))) {
        filter.ImpressaoMatricial = cobrancaReportBoolean(true);
        ServiceReport().PrintTXT = true;
    } else if (cobrancaReportSwitchOn(ini, QStringLiteral("Recibo_A4"))) {
        filter.ImpressaoCupomNaoFiscal.clear();
    }
}
