/*
 * Lists the contract report kinds and creates the service and filter object that a contract report
 * window works with. Each kind pairs a caption and a resource name with the numbers of the filter
 * lines it shows, in order, and with extras: check boxes that are set and shown or hidden, and
 * other named controls that are only shown or hidden. Clearing the filters runs the base clear
 * first and then puts the logged-in user's staff member back into the seller lookup, so that
 * default is restored by each clear.
 */
#include "App.Presenter.Report.Contrato.h"

#include "App.ServiceReport.Contrato.h"
#include "Common.FilterClass.Contrato.h"

#include "App.Lib.ItemControl.h"
#include "App.Lib.Service.Connection.h"
#include "Common.Dto.Usuario.h"

namespace {

// A check box set to the value and shown or hidden.
TReportExtra contratoReportCheck(const char *AName, const char *AValue, bool AVisible)
{
    // The control name is "CheckBox" followed by AName. For example,
    // contratoReportCheck("MostrarFinanceiro", "TRUE", true) names CheckBoxMostrarFinanceiro,
    // shows it and, when the base window's ApplyKindLayout finds it as a filter control, sets it
    // to "TRUE".
    return { QStringLiteral("CheckBox") + QLatin1String(AName), AVisible, QLatin1String(AValue) };
}

// These shared extras show or hide the period group and the receipt-forms edit. Their value is
// empty, so ApplyKindLayout changes only their visibility and never their content.
const TReportExtra kBaixaShown { QStringLiteral("GroupBoxPeriodoBaixaContrato"), true, {} };
const TReportExtra kBaixaHidden { QStringLiteral("GroupBoxPeriodoBaixaContrato"), false, {} };
const TReportExtra kFormaShown { QStringLiteral("EditListaFormaRecebimento"), true, {} };
const TReportExtra kFormaHidden { QStringLiteral("EditListaFormaRecebimento"), false, {} };

} // namespace

const std::vector<TReportKind> &TContratoPresenterReport::ReportKinds() const
{
    // This is built on every call, but only the first call reads it, because the static list below
    // is initialised just once.
    const auto pagamentoDiaOculto = contratoReportCheck("ApenasPagamentoDia", "FALSE", false);
    // As a function-local static, the list is built on the first call and the same object is
    // returned afterwards, so references to it stay valid. The third field of each kind holds
    // filter line numbers in the order they are stacked from the top. The fourth holds its extras,
    // applied after the lines. A kind with no extras, such as "Listagem de Contratos em Carência",
    // sets no check box and leaves every other control as restoreWholeLayout put it.
    static const std::vector<TReportKind> kinds = {
        { QStringLiteral("Listagem Simples"),
          QStringLiteral("listagem-simples"),
          { 1, 2, 3, 4, 5, 6, 7, 9, 11, 17, 18, 19 },
          { contratoReportCheck("IncluirTextoCarencia", "FALSE", true),
            contratoReportCheck("ContratosComServicosAdicionais", "FALSE", true),
            contratoReportCheck("ApenasTitularContrato", "TRUE", true),
            contratoReportCheck("MostrarFinanceiro", "TRUE", true),
            contratoReportCheck("ApenasTitularesFalecidos", "FALSE", true),
            contratoReportCheck("ApenasObservacaoAviso", "FALSE", true),
            contratoReportCheck("ApenasContratosAtivos", "TRUE", true),
            contratoReportCheck("ApenasPagamentoDia", "FALSE", true),
            contratoReportCheck("IncluirFalecidosNaPesquisa", "FALSE", true),
            kBaixaShown,
            kFormaShown } },
        { QStringLiteral("Cadastros Incompletos"),
          QStringLiteral("cadastro-incompleto"),
          { 1, 2, 3, 4, 5, 6, 7, 11 },
          { contratoReportCheck("IncluirTextoCarencia", "FALSE", false),
            contratoReportCheck("IncluirFalecidosNaPesquisa", "FALSE", false),
            contratoReportCheck("ContratosComServicosAdicionais", "FALSE", false),
            contratoReportCheck("MostrarFinanceiro", "FALSE", false),
            contratoReportCheck("ApenasTitularesFalecidos", "FALSE", false),
            contratoReportCheck("ApenasObservacaoAviso", "FALSE", false),
            contratoReportCheck("ApenasContratosAtivos", "TRUE", true),
            contratoReportCheck("ApenasPagamentoDia", "FALSE", true),
            kBaixaShown,
            kFormaShown } },
        { QStringLiteral("Vendas de Contratos"),
          QStringLiteral("contrato-vendas"),
          { 1, 5, 6, 7, 11, 12, 15, 20, 21 },
          { contratoReportCheck("IncluirTextoCarencia", "FALSE", false),
            contratoReportCheck("IncluirFalecidosNaPesquisa", "FALSE", false),
            contratoReportCheck("ContratosComServicosAdicionais", "FALSE", false),
            contratoReportCheck("ApenasTitularContrato", "FALSE", false),
            contratoReportCheck("IgnorarIdadeMenor1Ano", "FALSE", false),
            contratoReportCheck("ApenasObservacaoAviso", "FALSE", false),
            kBaixaHidden,
            kFormaHidden } },
        { QStringLiteral("Listagem de Contratos em Carência"),
          QStringLiteral("listagem-carencia"),
          { 5, 12, 16 },
          {} },
        { QStringLiteral("Informações de Contato"),
          QStringLiteral("informacoes-contato"),
          { 1, 3, 5, 7, 9, 11 },
          { contratoReportCheck("IncluirTextoCarencia", "FALSE", false),
            contratoReportCheck("IncluirFalecidosNaPesquisa", "FALSE", false),
            contratoReportCheck("ApenasContratosAtivos", "TRUE", true),
            contratoReportCheck("ApenasPagamentoDia", "FALSE", true),
            kBaixaShown,
            kFormaHidden } },
        { QStringLiteral("Listagem de Segurados"),
          QStringLiteral("listagem-segurados"),
          { 1, 5, 7, 8, 9, 11 },
          { contratoReportCheck("IncluirTextoCarencia", "FALSE", false),
            contratoReportCheck("IncluirFalecidosNaPesquisa", "FALSE", false),
            contratoReportCheck("ApenasContratosAtivos", "FALSE", false),
            contratoReportCheck("ApenasPagamentoDia", "FALSE", false),
            kBaixaShown,
            kFormaHidden } },
        { QStringLiteral("Listagem View MAPFRE"),
          QStringLiteral("layout-mapfre"),
          { 2 },
          { { QStringLiteral("DateEditDataContratoFinal"), false, {} },
            { QStringLiteral("DateEditDataContratoInicial"), false, {} } } },
        { QStringLiteral("Adicionais de Contrato"),
          QStringLiteral("adicionais-contrato"),
          { 1, 3, 5 },
          { pagamentoDiaOculto } },
        { QStringLiteral("Serviços Adicionais Gerados"),
          QStringLiteral("adicionais-gerados"),
          { 1, 5, 13, 14 },
          { pagamentoDiaOculto, kFormaHidden } },
        { QStringLiteral("Ficha Cadastral"),
          QStringLiteral("ficha-cadastral"),
          { 1 },
          { pagamentoDiaOculto } },
        { QStringLiteral("Emissão de Cartões"),
          QStringLiteral("emissao-cartao"),
          { 5, 10, 22 },
          { kFormaHidden } },
        { QStringLiteral("Termo de Carência"),
          QStringLiteral("termo-carencia"),
          { 1 },
          { pagamentoDiaOculto } },
        { QStringLiteral("Termo de Suspensão"), QStringLiteral("termo-suspensao"), { 10 }, {} },
        { QStringLiteral("Termo de Alteração de Dependentes"),
          QStringLiteral("alteracao-dependentes"),
          { 1 },
          { pagamentoDiaOculto } },
        { QStringLiteral("Termo de Cancelamento do Contrato"),
          QStringLiteral("cancelamento-contrato"),
          { 10 },
          {} },
    };
    return kinds;
}

// These factory overrides give the base presenter its contract-specific service and filter object.
std::unique_ptr<TBaseServiceReport> TContratoPresenterReport::CreateServiceReport()
{
    return std::make_unique<TContratoServiceReport>();
}

std::unique_ptr<TBaseFilterClass> TContratoPresenterReport::CreateFilterReport()
{
    return std::make_unique<TContratoFilterClass>();
}

// The order matters. The base clear resets every filter control, including EditVendedor, and
// SetVendedorPadrao fills it afterwards; the reverse order would wipe the default.
void TContratoPresenterReport::ClearFilters()
{
    TBasePresenterReport::ClearFilters();
    SetVendedorPadrao();
}

void TContratoPresenterReport::SetVendedorPadrao()
{
    // The seller stays as the clear left it when any of these is missing: there is no logged-in
    // user, the user's IdColaborador is 0 or less, or the window has no EditVendedor control. With
    // IdColaborador 42, the lookup receives the text "42".
    const TUsuarioDto *usuario = TServiceConnection::GetInstance().UsuarioLogado();
    TItemControl *vendedor = FindItemFilterControl(QStringLiteral("EditVendedor"));
    if (usuario && usuario->IdColaborador > 0 && vendedor)
        vendedor->SetValueControl(QString::number(usuario->IdColaborador));
}
