#include "App.Lib.Contrato.Acoes.h"

#include "App.Adapter.Frame.Contrato.h"
#include "App.Interf.Form.CobrancaFilterReport.h"
#include "App.Interf.Form.HistoricoRecebimento.h"
#include "App.Interf.Form.ReportFilterDependenteContrato.h"
#include "App.Interf.View.Contrato.h"
#include "App.Interf.View.ProcessamentoImportacao.h"
#include "App.Presenter.Contrato.h"

#include "App.Base.Form.View.h"
#include "App.Lib.Application.h"
#include "App.Lib.Button.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.FormMenuPrint.h"
#include "App.Lib.Message.Form.Alert.h"
#include "Common.Base.ClassInfo.Build.h"
#include "Common.Base.FilterClass.h"
#include "Common.Lib.Utils.h"

#include "AniIndicator.h"
#include "Label.h"
#include "Memo.h"

#include "support/MenuPrintChoice.h"
#include "support/ApplicationGuard.h"
#include "support/FakeConnection.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMainWindow.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

// The filter of the contract and billing report windows, as much of it as the contract
// window fills.
class TAcoesContratoFilterTesteClass final : public TBaseFilterClass
{
    ZUNTA_CLASS(TAcoesContratoFilterTesteClass)

    QString IdContrato;
    QString IdPessoa;
};
// Boost.Describe lists the base class and both fields, which is what lets code that walks a
// described class find IdContrato and IdPessoa; a field added to the class but not here stays out
// of that walk.
BOOST_DESCRIBE_STRUCT(TAcoesContratoFilterTesteClass, (TBaseFilterClass), (IdContrato, IdPessoa))
ZUNTA_DEFINE_CLASS_UNREGISTERED(TAcoesContratoFilterTesteClass)

namespace {

// What the stand-ins of the neighbours' windows were told, one line per call.
QStringList &registroAcoes()
{
    static QStringList registro;
    return registro;
}

void registrar(const QString &AForm, const QString &AChamada)
{
    // Each line is the window's class name, a dot and the call, e.g.
    // TFormViewGeradorCobranca.ExecuteAndDisableControl(7), which is the exact form the expected
    // lists use.
    registroAcoes() << AForm + u'.' + AChamada;
}

QString simNao(bool AValue)
{
    // Spells booleans as words so setter lines read SetIsViewModal(true) rather than a number.
    return AValue ? QStringLiteral("true") : QStringLiteral("false");
}

// A neighbour's view as a test registers it under its class name: it closes itself as soon as
// its container shows it.
class TFormAcaoTeste : public TFormBaseView
{
public:
    TFormAcaoTeste(const QString &AClassName, QWidget *AParent)
        : TFormBaseView(AClassName, AParent)
    { }
    bool IgnorePermission() override { return true; }

protected:
    void fecharAoMostrar()
    {
        // A zero-delay timer defers the close to a later pass of the event loop, so the call that
        // is showing the view returns before the view goes away; the waitIdle in escolherNoMenu
        // then lets the close run.
        QTimer::singleShot(0, this, [this] { ExecuteProcCloseForm(); });
    }
    void anotar(const QString &AChamada) { registrar(ClassName(), AChamada); }
};

// Registered under three names (charge generator, contract receipt, financial cancellation); only
// the class name decides whether it closes itself.
class TFormViewContratoTeste final : public TFormAcaoTeste, public IViewContrato
{
public:
    using TFormAcaoTeste::TFormAcaoTeste;
    void ExecuteAndDisableControl(std::int64_t AIdContrato) override
    {
        anotar(QStringLiteral("ExecuteAndDisableControl(%1)").arg(AIdContrato));
        // The receipt screen is docked, not hosted: it stays until the clerk closes it.
        if (ClassName() != QLatin1String("TFormViewRecebimentoContrato"))
            fecharAoMostrar();
    }
    // Only logs; the financial-cancellation case expects it as the second call, with true, after
    // ExecuteAndDisableControl.
    void SetIsViewModal(bool AValue) override
    {
        anotar(QStringLiteral("SetIsViewModal(%1)").arg(simNao(AValue)));
    }
};

// Serves both receipt-history windows; Execute is the last call the menu makes to them, so it is
// the one that schedules the close.
class THistoricoRecebimentoTeste final : public TFormAcaoTeste,
                                         public IFormSubViewHistoricoRecebimento,
                                         public IFormSubViewHistoricoRecebimentoSelbra
{
public:
    using TFormAcaoTeste::TFormAcaoTeste;
    void SetIdContrato(std::int64_t AId) override
    {
        anotar(QStringLiteral("SetIdContrato(%1)").arg(AId));
    }
    void SetIdCliente(std::int64_t AId) override
    {
        anotar(QStringLiteral("SetIdCliente(%1)").arg(AId));
    }
    void SetNomeTitular(const QString &ANome) override
    {
        anotar(QStringLiteral("SetNomeTitular(%1)").arg(ANome));
    }
    void Execute() override
    {
        anotar(QStringLiteral("Execute"));
        fecharAoMostrar();
    }
};

class TProcessamentoImportacaoTeste final : public TFormAcaoTeste,
                                            public IFormViewProcessamentoImportacao
{
public:
    using TFormAcaoTeste::TFormAcaoTeste;
    // The post-import processing window gets only this call, so the close is scheduled here rather
    // than in an Execute.
    void SetIdContrato(std::int64_t AId) override
    {
        anotar(QStringLiteral("SetIdContrato(%1)").arg(AId));
        fecharAoMostrar();
    }
};

class TReportDependentesTeste final : public TFormAcaoTeste,
                                      public IFormReportFilterDependenteContrato
{
public:
    using TFormAcaoTeste::TFormAcaoTeste;
    using I = IFormReportFilterDependenteContrato;
    // Every setter returns the interface itself so the caller can chain them; the log keeps the
    // chain's order, which the cases compare line by line.
    I &SetIdContrato(std::int64_t AId) override
    {
        anotar(QStringLiteral("SetIdContrato(%1)").arg(AId));
        return *this;
    }
    I &SetIsContratoProprio(bool v) override { return flag("SetIsContratoProprio", v); }
    I &SetIsPropostaAdesao(bool v) override { return flag("SetIsPropostaAdesao", v); }
    I &SetIsContratoLGPD(bool v) override { return flag("SetIsContratoLGPD", v); }
    I &SetIsCartaoPvcModelo1(bool v) override { return flag("SetIsCartaoPvcModelo1", v); }
    I &SetIsCartaoPvcModelo2(bool v) override { return flag("SetIsCartaoPvcModelo2", v); }
    I &SetIsCartaoPvcModelo3(bool v) override { return flag("SetIsCartaoPvcModelo3", v); }
    I &SetIsCartaoPvcModelo4(bool v) override { return flag("SetIsCartaoPvcModelo4", v); }
    I &SetCertificadoSeguro(bool v) override { return flag("SetCertificadoSeguro", v); }
    I &SetIsCertificadoMapfre(bool v) override { return flag("SetIsCertificadoMapfre", v); }
    I &SetIsPropostaOrCertificado(bool v) override { return flag("SetIsPropostaOrCertificado", v); }
    I &SetIsFilterFaixaEtaria(bool v) override { return flag("SetIsFilterFaixaEtaria", v); }
    I &SetIsGuiaConvenio(bool v) override { return flag("SetIsGuiaConvenio", v); }
    I &SetIsAlteracaoDependentes(bool v) override { return flag("SetIsAlteracaoDependentes", v); }
    // Execute ends the chain: it logs the title it was given and schedules the close.
    void Execute(const QString &ATitulo) override
    {
        anotar(QStringLiteral("Execute(%1)").arg(ATitulo));
        fecharAoMostrar();
    }

private:
    // Shared body of the boolean setters: logs the setter's name with true or false and returns
    // *this for chaining.
    I &flag(const char *ASetter, bool AValue)
    {
        anotar(QLatin1String(ASetter) + u'(' + simNao(AValue) + u')');
        return *this;
    }
};

// A report window: records the report asked for and the filter it was given.
class TReportContratoTeste final : public TFormBase, public IFormCobrancaFilterReport
{
public:
    TReportContratoTeste(const QString &AClassName, QWidget *AParent)
        : TFormBase(AClassName, AParent)
    { }
    bool IgnorePermission() override { return true; }
    // Hands out the member itself, so whatever the caller writes into the filter is exactly what
    // PrintReportByResource prints afterwards.
    TBaseFilterClass &ReportFilter() override { return m_filter; }
    void PrintReportByResource(const QString &AResource) override
    {
        // Logs the resource with both filter fields as they stand; a field never written prints as
        // nothing, e.g. "IdContrato= IdPessoa=20#20" for the history report.
        registrar(ClassName(),
                  QStringLiteral("PrintReportByResource(%1) IdContrato=%2 IdPessoa=%3")
                      .arg(AResource, m_filter.IdContrato, m_filter.IdPessoa));
    }

private:
    TAcoesContratoFilterTesteClass m_filter;
};

// Captures the class name by value and passes it to the constructor, so the created form's
// ClassName() equals the name it was registered under.
template<class F>
TFormFactory fabricaAcao(const QString &AClassName)
{
    return [AClassName](QWidget *AParent) -> TFormBase * {
        return TFormBase::Create<F>(AClassName, AParent);
    };
}

// The neighbours' windows, registered for as long as the object lives.
struct TVizinhosRegistrados
{
    // Each member registers one window name for as long as this object lives; the two report names
    // share TReportContratoTeste and the two history names share THistoricoRecebimentoTeste.
    TClassRegistration Gerador { QStringLiteral("TFormViewGeradorCobranca"),
                                 fabricaAcao<TFormViewContratoTeste>(
                                     QStringLiteral("TFormViewGeradorCobranca")) };
    TClassRegistration Recebimento { QStringLiteral("TFormViewRecebimentoContrato"),
                                     fabricaAcao<TFormViewContratoTeste>(
                                         QStringLiteral("TFormViewRecebimentoContrato")) };
    TClassRegistration Cancelamento { QStringLiteral("TFormViewCancelamentoFinanceiro"),
                                      fabricaAcao<TFormViewContratoTeste>(
                                          QStringLiteral("TFormViewCancelamentoFinanceiro")) };
    TClassRegistration Historico { QStringLiteral("TFormSubViewHistoricoRecebimento"),
                                   fabricaAcao<THistoricoRecebimentoTeste>(
                                       QStringLiteral("TFormSubViewHistoricoRecebimento")) };
    TClassRegistration Selbra { QStringLiteral("TFormSubViewHistoricoRecebimentoSelbra"),
                                fabricaAcao<THistoricoRecebimentoTeste>(
                                    QStringLiteral("TFormSubViewHistoricoRecebimentoSelbra")) };
    TClassRegistration Processamento { QStringLiteral("TFormViewProcessamentoImportacao"),
                                       fabricaAcao<TProcessamentoImportacaoTeste>(
                                           QStringLiteral("TFormViewProcessamentoImportacao")) };
    TClassRegistration Dependentes { QStringLiteral("TFormReportFilterDependenteContrato"),
                                     fabricaAcao<TReportDependentesTeste>(
                                         QStringLiteral("TFormReportFilterDependenteContrato")) };
    TClassRegistration ReportContrato { QStringLiteral("TFormContratoFilterReport"),
                                        fabricaAcao<TReportContratoTeste>(
                                            QStringLiteral("TFormContratoFilterReport")) };
    TClassRegistration ReportCobranca { QStringLiteral("TFormCobrancaFilterReport"),
                                        fabricaAcao<TReportContratoTeste>(
                                            QStringLiteral("TFormCobrancaFilterReport")) };
};

// The popup currently open, or nullptr when none is; the tests and TearDown rely on that null to
// tell that a menu has closed.
TFormMenuPrint *menuAberto()
{
    TFormMenuPrint *menu = openMenuPrint();
    return menu;
}

QStringList textosMenu(const TFormMenuPrint &AMenu)
{
    QStringList textos;
    // Section headers get a "# " prefix, so one flat list shows headers and entries in their
    // on-screen order.
    for (TSimpleButton *button : AMenu.Buttons())
        textos << (button->IsTitleButton() ? QStringLiteral("# ") : QString()) + button->Text();
    return textos;
}

// Clicks the n-th button of that caption (counting from 1) of the open popup.
void escolherNoMenu(const QString &ACaption, int AOcorrencia = 1)
{
    TFormMenuPrint *menu = menuAberto();
    // An ASSERT in a void helper only returns from the helper; the calling test then goes on and
    // fails on its own checks.
    ASSERT_NE(menu, nullptr);
    for (TSimpleButton *button : menu->Buttons())
        if (button->Text() == ACaption && --AOcorrencia == 0) {
            // The window is realigned before the click so the button's rectangle has its laid-out
            // geometry and the click lands on it.
            RealignAll(button->Layout()->window());
            clickAt(button->Rectangle(), button->Rectangle()->rect().center());
            waitIdle();
            return;
        }
    // Reached only when fewer than AOcorrencia buttons carry the caption.
    FAIL() << "no choice " << ACaption.toStdString();
}

class ContratoAcoesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registroAcoes().clear();
        waitIdle();
        // The access reply is scripted before Logar, which goes through the fake backend.
        backend.on("GET", "/acesso", FakeReply::json(R"({"id":1})"));
        fake.connection().Logar(QStringLiteral("ana"), QStringLiteral("x"));
        // The main window is installed and shown before any test opens a menu or docks a view in
        // it.
        principal.Install();
        principal.show();
    }
    void TearDown() override
    {
        // Every background thread must have ended before the application state is reset below.
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
        // Closes every popup a test left open; flushing deletes after each close lets the closed
        // popup actually go before the next look.
        while (TFormMenuPrint *menu = menuAberto()) {
            menu->CloseForm();
            FlushDeletes();
        }
        // Resets the application singleton so each test starts from a fresh instance, then flushes
        // the deletes that leaves queued.
        TApplicationZunta::ResetInstance();
        FlushDeletes();
        registroAcoes().clear();
    }

    // Number 0 is what turns the holder into "0 - JOAO DA SILVA" in the history windows'
    // SetNomeTitular lines; contract 7 and person 20 are the ids the cases expect.
    static TContratoAcoesContexto contexto()
    {
        TContratoAcoesContexto c;
        c.IdContrato = 7;
        c.NumeroContrato = 0;
        c.NomeTitular = QStringLiteral("JOAO DA SILVA");
        c.IdPessoaTitular = 20;
        return c;
    }

    // Members are built in this order and destroyed in reverse: fake is built on backend, so
    // backend comes first, and principal goes away before everything else.
    ApplicationGuard application;
    FakeBackend backend;
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
    TFormPrincipalTeste principal;
};

// The side menu's title is the holder's name in upper case, accented letters included: "João da
// Silva" becomes "JOÃO DA SILVA".
TEST_F(ContratoAcoesTest, SideMenuListsItsEntriesInOrderUnderTheHolderInUpperCase)
{
    TContratoAcoesContexto c = contexto();
    c.NomeTitular = QStringLiteral("João da Silva");
    TFormMenuPrint &menu = TContratoAcoes(c).MenuLateral();
    EXPECT_EQ(menu.LabelTitleForm->text(), QStringLiteral("JOÃO DA SILVA"));
    // "Histórico de Recebimento" and its import variant each appear twice, once under Cobrança and
    // once under Impressões, which is why the cases select entries by occurrence.
    EXPECT_EQ(textosMenu(menu),
              (QStringList { "# Cobrança",
                             "Gerador de Cobrança",
                             "Recebimento de Contrato",
                             "Histórico de Recebimento",
                             "Histórico de Recebimento (Importação)",
                             "Processamento Pós-Importação",
                             "# Ocorrências",
                             "Ocorrência Manual",
                             "Visualizar Ocorrências",
                             "Alterar Motivo de Encerramento do Contrato",
                             "# Títulos",
                             "Cancelamento do Financeiro",
                             "# Impressões",
                             "Contrato Próprio",
                             "Proposta de Adesão",
                             "Contrato LGPD",
                             "Cartão de Desconto Modelo 1",
                             "Cartão de Desconto Modelo 2",
                             "Cartão de Desconto Modelo 3",
                             "Cartão de Desconto Modelo 4",
                             "Listagem de Emissão de Cartão",
                             "Ficha Cadastral",
                             "Certificado do Seguro",
                             "Histórico de Recebimento",
                             "Histórico de Recebimento (Importação)",
                             "Termo de Carência",
                             "Termo de Suspensão",
                             "Termo de Alteração de Dependentes",
                             "Termo de Cancelamento do Contrato",
                             "Emissão de Guia de Convenio" }));
}

// One entry of the side menu and what the neighbour's window was told.
struct TCasoMenu
{
    const char *Nome;
    const char *Entrada;
    // Which button of that caption to click, counting from 1; 2 picks the print entry under
    // Impressões.
    int Ocorrencia;
    // The expected log lines, in call order.
    QStringList Registro;
};

// Lets gtest print a parameter by its case name instead of its raw bytes.
void PrintTo(const TCasoMenu &ACaso, std::ostream *AOut)
{
    *AOut << ACaso.Nome;
}

class ContratoAcoesMenuTest : public ContratoAcoesTest,
                              public ::testing::WithParamInterface<TCasoMenu>
{
};

TEST_P(ContratoAcoesMenuTest, EntryHandsTheContractToItsWindowAndClosesTheMenu)
{
    // The registrations must exist before the click and live until the checks; without them the
    // entry only warns, as UnavailableWindowGivesOnlyTheWarning shows.
    const TVizinhosRegistrados vizinhos;
    TContratoAcoes(contexto()).MenuLateral();
    escolherNoMenu(QString::fromUtf8(GetParam().Entrada), GetParam().Ocorrencia);
    EXPECT_EQ(registroAcoes(), GetParam().Registro);
    // Besides the log, the entry must raise no dialog and must close the side menu.
    EXPECT_EQ(dialogs.messageTexts(), QStringList());
    EXPECT_EQ(menuAberto(), nullptr);
}

const TCasoMenu kCasosMenu[] = {
    { "ChargeGenerator",
      "Gerador de Cobrança",
      1,
      { "TFormViewGeradorCobranca.ExecuteAndDisableControl(7)" } },
    { "ReceiptHistory",
      "Histórico de Recebimento",
      1,
      { "TFormSubViewHistoricoRecebimento.SetIdContrato(7)",
        "TFormSubViewHistoricoRecebimento.SetNomeTitular(0 - JOAO DA SILVA)",
        "TFormSubViewHistoricoRecebimento.Execute" } },
    { "ImportedReceiptHistory",
      "Histórico de Recebimento (Importação)",
      1,
      { "TFormSubViewHistoricoRecebimentoSelbra.SetIdCliente(7)",
        "TFormSubViewHistoricoRecebimentoSelbra.SetNomeTitular(0 - JOAO DA SILVA)",
        "TFormSubViewHistoricoRecebimentoSelbra.Execute" } },
    { "ImportProcessing",
      "Processamento Pós-Importação",
      1,
      { "TFormViewProcessamentoImportacao.SetIdContrato(7)" } },
    { "FinancialCancellation",
      "Cancelamento do Financeiro",
      1,
      { "TFormViewCancelamentoFinanceiro.ExecuteAndDisableControl(7)",
        "TFormViewCancelamentoFinanceiro.SetIsViewModal(true)" } },
    { "DiscountCardModel2",
      "Cartão de Desconto Modelo 2",
      1,
      { "TFormReportFilterDependenteContrato.SetIdContrato(7)",
        "TFormReportFilterDependenteContrato.SetIsCartaoPvcModelo2(true)",
        "TFormReportFilterDependenteContrato.SetIsFilterFaixaEtaria(false)",
        "TFormReportFilterDependenteContrato.SetIsGuiaConvenio(false)",
        "TFormReportFilterDependenteContrato.Execute(Cartão de Descontos - Modelo 2)" } },
    { "InsuranceCertificate",
      "Certificado do Seguro",
      1,
      { "TFormReportFilterDependenteContrato.SetIdContrato(7)",
        "TFormReportFilterDependenteContrato.SetCertificadoSeguro(true)",
        "TFormReportFilterDependenteContrato.SetIsContratoProprio(false)",
        "TFormReportFilterDependenteContrato.SetIsFilterFaixaEtaria(true)",
        "TFormReportFilterDependenteContrato.SetIsCertificadoMapfre(true)",
        "TFormReportFilterDependenteContrato.SetIsPropostaOrCertificado(true)",
        "TFormReportFilterDependenteContrato.SetIsGuiaConvenio(false)",
        "TFormReportFilterDependenteContrato.Execute(Certificado do Seguro)" } },
    { "MembersChangeTerm",
      "Termo de Alteração de Dependentes",
      1,
      { "TFormReportFilterDependenteContrato.SetIdContrato(7)",
        "TFormReportFilterDependenteContrato.SetIsAlteracaoDependentes(true)",
        "TFormReportFilterDependenteContrato.SetIsGuiaConvenio(false)",
        "TFormReportFilterDependenteContrato.Execute(Alteração/Inclusão de Dependentes)" } },
    { "RegistrationSheet",
      "Ficha Cadastral",
      1,
      { "TFormContratoFilterReport.PrintReportByResource(ficha-cadastral) IdContrato=7#7 "
        "IdPessoa=" } },
    { "HistoryReport",
      "Histórico de Recebimento",
      2,
      { "TFormCobrancaFilterReport.PrintReportByResource(historico-recebimento) IdContrato= "
        "IdPessoa=20#20" } },
    { "ImportedHistoryReport",
      "Histórico de Recebimento (Importação)",
      2,
      { "TFormCobrancaFilterReport.PrintReportByResource(historico-recebimento-selbra) "
        "IdContrato=7#JOAO DA SILVA IdPessoa=" } },
    { "CancellationTerm",
      "Termo de Cancelamento do Contrato",
      1,
      { "TFormContratoFilterReport.PrintReportByResource(cancelamento-contrato) IdContrato=7#7 "
        "IdPessoa=" } },
};

// Names each instance after the case's Nome, so a failure reads as
// Entradas/ContratoAcoesMenuTest.EntryHandsTheContractToItsWindowAndClosesTheMenu/ChargeGenerator.
INSTANTIATE_TEST_SUITE_P(Entradas,
                         ContratoAcoesMenuTest,
                         ::testing::ValuesIn(kCasosMenu),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

TEST_F(ContratoAcoesTest, ReceiptScreenStaysDockedAfterTheMenuCloses)
{
    const TVizinhosRegistrados vizinhos;
    TContratoAcoes(contexto()).MenuLateral();
    escolherNoMenu(QStringLiteral("Recebimento de Contrato"));
    FlushDeletes();
    EXPECT_EQ(registroAcoes(),
              QStringList { "TFormViewRecebimentoContrato.ExecuteAndDisableControl(7)" });
    TFormBaseView *docked = TApplicationZunta::GetInstance().FormOpened(
        QStringLiteral("TFormViewRecebimentoContrato"));
    ASSERT_NE(docked, nullptr);
    EXPECT_TRUE(principal.LayoutPrincipal->isAncestorOf(docked->RectanglePrincipal));
}

// Nothing is registered here, so each window name is unknown; the loop reopens the side menu for
// each entry and expects only the warning naming the form, with no form opened.
TEST_F(ContratoAcoesTest, UnavailableWindowGivesOnlyTheWarning)
{
    const struct
    {
        const char *Entrada;
        const char *Form;
    } casos[] = { { "Gerador de Cobrança", "TFormViewGeradorCobranca" },
                  { "Recebimento de Contrato", "TFormViewRecebimentoContrato" },
                  { "Cancelamento do Financeiro", "TFormViewCancelamentoFinanceiro" },
                  { "Contrato Próprio", "TFormReportFilterDependenteContrato" },
                  { "Ficha Cadastral", "TFormContratoFilterReport" } };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Entrada);
        // Messages are cleared per entry so each check sees only that entry's warning.
        dialogs.clearMessages();
        TContratoAcoes(contexto()).MenuLateral();
        escolherNoMenu(QString::fromUtf8(caso.Entrada));
        EXPECT_EQ(dialogs.messageTexts(),
                  QStringList { QStringLiteral("WARNING:O formulário %1 não está disponível.")
                                    .arg(QLatin1String(caso.Form)) });
        EXPECT_TRUE(TApplicationZunta::GetInstance().ListFormOpened().empty());
    }
    EXPECT_TRUE(registroAcoes().isEmpty());
}

// The print-options popup lists fewer entries, with Proposta de Adesão after the discount cards,
// and stays open after a choice so a second choice can be made from the same popup.
TEST_F(ContratoAcoesTest, PrintOptionsStayOpenForASecondChoice)
{
    const TVizinhosRegistrados vizinhos;
    TFormMenuPrint &menu = TContratoAcoes(contexto()).MenuOpcoesImpressao();
    EXPECT_EQ(menu.LabelTitleForm->text(), QStringLiteral("JOAO DA SILVA"));
    EXPECT_EQ(textosMenu(menu),
              (QStringList { "Contrato Próprio",
                             "Contrato LGPD",
                             "Cartão de Desconto Modelo 1",
                             "Cartão de Desconto Modelo 2",
                             "Cartão de Desconto Modelo 3",
                             "Cartão de Desconto Modelo 4",
                             "Proposta de Adesão",
                             "Certificado do Seguro" }));
    escolherNoMenu(QStringLiteral("Contrato Próprio"));
    ASSERT_NE(menuAberto(), nullptr);
    escolherNoMenu(QStringLiteral("Proposta de Adesão"));
    EXPECT_NE(menuAberto(), nullptr);
    // Only the Execute lines are compared; the filter leaves out the setter lines between them.
    EXPECT_EQ(registroAcoes().filter(QStringLiteral(".Execute(")),
              (QStringList { "TFormReportFilterDependenteContrato.Execute(Contrato Próprio)",
                             "TFormReportFilterDependenteContrato.Execute(Proposta de Adesão)" }));
}

// The row's TagString becomes the contract id, its holder label the name and its code label the
// number: an empty code gives 0 and "000123" gives 123.
TEST_F(ContratoAcoesTest, RowGivesItsContractWithNumberZeroWhenTheNumberIsEmpty)
{
    TContratoFrameAdapter row;
    row.TagString = QStringLiteral("7");
    row.LabelTitular->setText(QStringLiteral("JOAO"));
    row.IdPessoaTitular = 20;
    TContratoAcoesContexto c = TContratoAcoesContexto::FromRow(row);
    EXPECT_EQ(c.IdContrato, 7);
    EXPECT_EQ(c.NumeroContrato, 0);
    EXPECT_EQ(c.NomeTitular, QStringLiteral("JOAO"));
    EXPECT_EQ(c.IdPessoaTitular, 20);

    row.LabelCodigo->setText(QStringLiteral("000123"));
    EXPECT_EQ(TContratoAcoesContexto::FromRow(row).NumeroContrato, 123);

    const TVizinhosRegistrados vizinhos;
    // With the code cleared again, the number goes back to 0, which reaches the history window as
    // "0 - JOAO".
    row.LabelCodigo->clear();
    TContratoAcoes(TContratoAcoesContexto::FromRow(row)).MenuLateral();
    escolherNoMenu(QStringLiteral("Histórico de Recebimento"));
    EXPECT_TRUE(registroAcoes().contains(
        QStringLiteral("TFormSubViewHistoricoRecebimento.SetNomeTitular(0 - JOAO)")));

    // A tag that is not a whole number makes FromRow throw instead of giving an id.
    row.TagString = QStringLiteral("x7");
    EXPECT_ANY_THROW(TContratoAcoesContexto::FromRow(row));
}

TEST_F(ContratoAcoesTest, WarningAddsTheDeathInformationOfTheContract)
{
    std::unique_ptr<TContratoPresenter> presenter(TBasePresenter::Create<TContratoPresenter>());
    QStringList mostrados;
    QTimer fechar;
    // The timer polls every 5 ms for a visible alert, records its memo text and closes it, one
    // alert per tick, so each MostrarAviso call gets answered without a person.
    QObject::connect(&fechar, &QTimer::timeout, [&mostrados] {
        for (QWidget *widget : QApplication::allWidgets())
            if (auto *alerta = dynamic_cast<TFormAlert *>(widget);
                alerta && alerta->MemoAviso->isVisible()) {
                mostrados << alerta->MemoAviso->toPlainText();
                alerta->ExecuteProcCloseForm();
                return;
            }
    });
    fechar.start(5);

    // With one entry in listHelper, the warning gains a blank line, a heading and one line built
    // from the deceased person's name, kinship and service-order id: "ANA - ESPOSA ... 31".
    backend.on("GET",
               "/contrato/informacoes-obito/7",
               FakeReply::json(R"({"listHelper":[{"pessoaFalecido":"ANA","parentesco":"ESPOSA",)"
                               R"("idOrdemServico":31}]})"));
    TContratoAcoes::MostrarAviso(*presenter, QStringLiteral("PAGA NA SEDE"), 7);
    // A 304 with no body adds nothing, so the second warning is the bare text.
    backend.on("GET", "/contrato/informacoes-obito/7", FakeReply::empty(304));
    TContratoAcoes::MostrarAviso(*presenter, QStringLiteral("PAGA NA SEDE"), 7);

    EXPECT_EQ(mostrados,
              (QStringList { "PAGA NA SEDE\n\nALERTA SOBRE ORDEM DE SERVIÇO VINCULADA:\nANA - "
                             "ESPOSA: está como falecido na ordem de serviço em aberto: 31",
                             "PAGA NA SEDE" }));
}

// The three runs share one backend, so the expected post counts are running totals: No sends
// nothing (0), Yes with 200 sends one (1), and Yes with 500 sends one more (2). Every run asks the
// question first and ends with the indicator hidden and no container showing.
TEST_F(ContratoAcoesTest, DrawNumbersAskFirstAndLeaveNoOverlayWhateverTheReply)
{
    TAniIndicator loading(&principal);
    loading.hide();
    const char *path = "/dependente-contrato/numero-sorteio";
    const QString pergunta
        = QStringLiteral("QUESTION:Deseja realizar a geração de números de sorteio?");
    const struct
    {
        int Resposta;
        int Status;
        size_t Posts;
    } casos[] = { { kNo, 200, 0 }, { kYes, 200, 1 }, { kYes, 500, 2 } };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Status);
        // The same error text is scripted each time; only the status changes, 200 or 500.
        backend.on("POST", path, FakeReply::text("ERROR:Falha interna.", caso.Status));
        dialogs.answerQuestion(caso.Resposta);
        TContratoAcoes::GerarNumerosSorteio(&loading);
        // The generation runs off the test thread, so the checks first wait for every thread to
        // end and for the event loop to drain.
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
        waitIdle();
        EXPECT_EQ(backend.count("POST", path), caso.Posts);
        EXPECT_EQ(dialogs.messageTexts().value(0), pergunta);
        EXPECT_FALSE(loading.isVisible());
        for (QWidget *widget : QApplication::allWidgets()) {
            if (auto *container = dynamic_cast<TFormContainer *>(widget)) {
                EXPECT_FALSE(container->IsShowing());
            }
        }
        dialogs.clearMessages();
    }
}

} // namespace
