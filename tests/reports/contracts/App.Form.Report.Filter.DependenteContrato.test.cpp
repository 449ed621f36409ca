/*
 * Tests the members' report window of a contract. The window is opened either directly through
 * open() with chosen flags, or through the contract window's side menu, where a ModalScript plays
 * the hosted windows in turn. The fixture logs in and shows a main window, and TearDown frees the
 * view before resetting the application singleton. The tests follow a plan choice through the
 * members read, the ticked rows, the body "Gerar" sends and the file opened. HeldReply and
 * HeldUntilLooked hold back answers so that buttons can be pressed while a read or a print is
 * pending, and the card kinds also run the card validity view and the receipt question.
 */
#include "App.Form.Report.Filter.DependenteContrato.h"
#include "App.Presenter.Report.DependenteContrato.h"
#include "SpeedButton.h"

#include "App.Lib.Adapter.Frame.Checkbox.h"
#include "App.Lib.Contrato.Acoes.h"
#include "App.Lib.CreateView.h"
#include "App.Lib.FormMenuPrint.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Message.Display.h"
#include "App.Lib.Pesquisa.h"
#include "App.Lib.Theme.h"
#include "App.Base.Adapter.Pesquisa.h"
#include "App.Base.Form.Pesquisa.h"

#include "Align.h"
#include "CheckBox.h"
#include "Label.h"
#include "Edit.h"
#include "ScrollBox.h"

#include "App.View.Sub.EmissaoCartao.h"

#include "HeldReply.h"
#include "HeldUntilLooked.h"
#include "ModalScript.h"
#include "ReportPdf.h"
#include "ReportWindowFixture.h"
#include "TestTexts.h"
#include "WaitFor.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QPointer>
#include <QTimer>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The members' window as the contract window opens it, for seeded contract 750, whose members
// are in two plans (700: 1100 and 1101; 701: 1102).
class FormReportFilterDependenteContratoTest : public ::testing::Test
{
protected:
    // The login comes before the main window is created, so the fake connection has a user before
    // any window is built.
    void SetUp() override
    {
        fake.connection().Logar(QStringLiteral("demo"), DigestSenha(QStringLiteral("demo1234")));
        principal.reset(TFormBase::Create<TFormPrincipalTeste>());
        principal->Install();
        principal->show();
    }
    // Order matters here: the view goes first and its pending work drains, then the application
    // singleton is reset and deferred deletes are flushed, and the main window is freed last.
    void TearDown() override
    {
        view.reset();
        waitIdle();
        TApplicationZunta::ResetInstance();
        FlushDeletes();
        principal.reset();
    }

    // Creates the window by class name, gives it the contract (750 by default), applies the flags
    // that pick the report kind, and only then runs Execute with the title. The plan and members
    // are read from what was set before Execute.
    void open(const std::function<void(IFormReportFilterDependenteContrato &)> &AFlags,
              const QString &ATitulo,
              std::int64_t AIdContrato = 750)
    {
        view = std::make_unique<TViewOf<IFormReportFilterDependenteContrato>>(
            CreateViewByClassName<IFormReportFilterDependenteContrato>(
                QStringLiteral("TFormReportFilterDependenteContrato")));
        form = dynamic_cast<TFormReportFilterDependenteContrato *>(view->Form());
        // An ASSERT inside this helper only leaves the helper, so each caller goes on with
        // whatever form was found.
        ASSERT_NE(form, nullptr);
        (*view)->SetIdContrato(AIdContrato);
        AFlags(**view);
        (*view)->Execute(ATitulo);
        form->show();
        waitIdle();
    }
    // Clicks the item of the contract window's side menu, as the person does.
    void clickContractMenu(const QString &AText, std::int64_t AIdContrato = 750)
    {
        TContratoAcoesContexto contexto;
        contexto.IdContrato = AIdContrato;
        TFormMenuPrint &menu = TContratoAcoes(contexto).MenuLateral();
        TSimpleButton *item = nullptr;
        for (TSimpleButton *button : menu.Buttons())
            if (button->Text() == AText)
                item = button;
        ASSERT_NE(item, nullptr) << AText.toStdString();
        // The window is realigned before the click so that the rectangle has its laid-out size and
        // its centre is inside it.
        RealignAll(item->Layout()->window());
        clickAt(item->Rectangle(), item->Rectangle()->rect().center());
        waitIdle();
    }
    // Sets the plan lookup by id with focus moved onto "Gerar", then waits until the plan's find
    // and its members read have settled.
    void choosePlano(std::int64_t AIdPlano)
    {
        form->RectangleGerar->setFocus();
        TItemControl *plano = form->ItemPlano();
        ASSERT_NE(plano, nullptr);
        plano->SetValueControl(QString::number(AIdPlano));
        waitIdle();
    }
    // Every check-box frame under the members box, whether visible or not; the own-contract test
    // counts rows while the box is hidden.
    QList<TFrameAdapterCheckBox *> rows() const
    {
        return form->VertScrollBoxDependente->findChildren<TFrameAdapterCheckBox *>();
    }
    // Ids of the ticked rows, sorted so that the comparisons do not depend on the order in which
    // rows were built.
    QStringList checkedRows() const
    {
        QStringList ids;
        for (TFrameAdapterCheckBox *row : rows())
            if (row->CheckBoxSelecionar->isChecked())
                ids << row->TagString;
        ids.sort();
        return ids;
    }
    // The body of the latest GET to the path as JSON, or an empty object when none was sent, so a
    // missing request fails on its values instead of crashing.
    QJsonObject lastBody(const std::string &APath)
    {
        const auto get = demo.backend().last("GET", APath);
        return get ? QJsonDocument::fromJson(QByteArray::fromStdString(get->body)).object()
                   : QJsonObject();
    }
    void gerar()
    {
        form->RectangleGerar->click();
        waitIdle();
    }

    // Declaration order matters here: the back end is built from the seed before the connection
    // that wraps it, and the members are destroyed in reverse order.
    DemoBackend demo { QStringLiteral(ZUNTA_SOURCE_DIR "/fake-backend/seed.json") };
    FakeConnection fake { demo.backend(), "/", "/", "/report" };
    ScriptedDialogs dialogs;
    std::unique_ptr<TFormPrincipalTeste> principal;
    std::unique_ptr<TViewOf<IFormReportFilterDependenteContrato>> view;
    TFormReportFilterDependenteContrato *form = nullptr;
};

// A small PDF whose text holds one word, answered with the PDF content type.
FakeReply propostaPdf()
{
    FakeReply reply;
    reply.body = MakeReportPdf({ QStringLiteral("Proposta") }).toStdString();
    reply.contentType = "application/pdf";
    return reply;
}

void marcarProposta(IFormReportFilterDependenteContrato &AForm)
{
    // The setters chain, and together these three flags select the proposal-or-certificate
    // request.
    AForm.SetIsPropostaAdesao(true).SetIsFilterFaixaEtaria(true).SetIsPropostaOrCertificado(true);
}

TEST_F(FormReportFilterDependenteContratoTest, AContractOfTwoPlansOpensWithNoneAndGerarAsksForOne)
{
    // Contract 750 has two plans, so the plans are read but no plan is chosen and no members are
    // read.
    open(marcarProposta, QStringLiteral("Proposta de Adesão"));
    EXPECT_TRUE(demo.backend().last("GET", "/plano").has_value());
    EXPECT_FALSE(demo.backend().last("GET", "/dependente-contrato/contrato/750/plano/700"));
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(form->LabelRelatorio->text(), QStringLiteral("Proposta de Adesão"));

    gerar();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:Preencha o filtro plano para prosseguir.") });
}

TEST_F(FormReportFilterDependenteContratoTest, APlanListsItsMembersTickedAndPrintsThem)
{
    open(marcarProposta, QStringLiteral("Proposta de Adesão"));
    choosePlano(700);
    ASSERT_TRUE(demo.backend().last("GET", "/dependente-contrato/contrato/750/plano/700"));
    // New rows come ticked: both members of plan 700.
    EXPECT_EQ(checkedRows(), (QStringList { "1100", "1101" }));

    {
        // Asked for under the busy sign, "Gerar" not offered meanwhile.
        const HeldUntilLooked lenta(
            demo.backend(),
            "GET",
            "/report/dependente-contrato/proposta-adesao-certificado",
            propostaPdf(),
            [this] { return form->IsBusy() && !form->RectangleGerar->isEnabled(); });
        // The reply is held until the check has run, and Seen gives the check's result. It is true
        // only when the window showed busy with "Gerar" disabled while the request waited.
        gerar();
        EXPECT_EQ(lenta.Seen(), std::optional<bool>(true)) << "no busy sign while it was asked";
    }
    // Once the reply arrives, "Gerar" is enabled again.
    EXPECT_TRUE(form->RectangleGerar->isEnabled());
    const QJsonObject body = lastBody("/report/dependente-contrato/proposta-adesao-certificado");
    // Ticked ids go as strings inside listaIds.listHelper; the flag and the plan use the
    // value#value form, with -1 for true.
    EXPECT_EQ(body.value("listaIds").toObject().value("listHelper").toArray(),
              (QJsonArray { "1100", "1101" }));
    EXPECT_EQ(body.value("isPropostaAdesao").toString(), "-1#-1");
    EXPECT_EQ(body.value("idPlano").toString(), "700#700");
    EXPECT_EQ(dialogs.openedUrls().size(), 1);
    EXPECT_TRUE(form->isVisible()) << "the window stays open for a proposal";
}

// A close pressed while a document is asked for closes the window: the document let go
// afterwards opens nothing and nothing is said.
TEST_F(FormReportFilterDependenteContratoTest, AClosePressedWhileADocumentIsAskedForClosesIt)
{
    open(marcarProposta, QStringLiteral("Proposta de Adesão"));
    choosePlano(700);
    // The host's close, as the window's container puts it.
    bool fechada = false;
    form->ProcCloseForm = [&fechada] { fechada = true; };
    {
        const HeldUntilLooked lenta(demo.backend(),
                                    "GET",
                                    "/report/dependente-contrato/proposta-adesao-certificado",
                                    propostaPdf(),
                                    [this] {
                                        // The busy state is read first, and close is then pressed
                                        // while the report is still held; the returned value is
                                        // what Seen later reports.
                                        const bool ocupada = form->IsBusy();
                                        form->SpeedButtonClose->click();
                                        return ocupada;
                                    });
        gerar();
        EXPECT_EQ(lenta.Seen(), std::optional<bool>(true)) << "no busy sign while it was asked";
    }
    // The held PDF arrives after the close, and it must open no file and raise no message.
    waitIdle();
    EXPECT_TRUE(fechada) << "the close pressed meanwhile was not taken";
    EXPECT_TRUE(dialogs.openedUrls().isEmpty());
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join('|').toStdString();
}

TEST_F(FormReportFilterDependenteContratoTest, ReloadsNeverSendAMemberTwiceNorAnotherPlansMember)
{
    open(marcarProposta, QStringLiteral("Proposta de Adesão"));
    choosePlano(700);
    // Choosing the same plan twice must not repeat members in the selection.
    choosePlano(700);
    EXPECT_EQ(form->Selecionados(), (QStringList { "1100", "1101" }));

    // Switching to plan 701 drops the members of 700; only 1102 stays selected and is sent.
    choosePlano(701);
    EXPECT_EQ(form->Selecionados(), QStringList { "1102" });
    gerar();
    EXPECT_EQ(lastBody("/report/dependente-contrato/proposta-adesao-certificado")
                  .value("listaIds")
                  .toObject()
                  .value("listHelper")
                  .toArray(),
              QJsonArray { "1102" });
}

// The own contract prints every member of the plan: its member list stays hidden after every
// load, so no member can be unticked and leave the printed list.
TEST_F(FormReportFilterDependenteContratoTest, TheOwnContractsMembersStayHiddenAndAllArePrinted)
{
    // Only the own-contract flag is set, so no proposal flags are sent.
    open([](IFormReportFilterDependenteContrato &AForm) { AForm.SetIsContratoProprio(true); },
         QStringLiteral("Contrato Próprio"));
    // Two loads of the same plan: both times the box stays hidden, yet both rows exist and stay
    // selected.
    for (int load = 1; load <= 2; ++load) {
        choosePlano(700);
        EXPECT_EQ(rows().size(), 2) << "load " << load;
        EXPECT_FALSE(form->VertScrollBoxDependente->isVisible()) << "load " << load;
    }
    EXPECT_EQ(form->Selecionados(), (QStringList { "1100", "1101" }));

    gerar();
    const QJsonObject body = lastBody("/report/dependente-contrato/proposta-adesao-certificado");
    EXPECT_EQ(listOf(body, "listaIds"), (QJsonArray { "1100", "1101" }));
    EXPECT_EQ(body.value("isContratoProprio").toString(), "-1#-1");
}

// The window takes its fonts and colours from the theme: a theme of other colours shows in it.
TEST_F(FormReportFilterDependenteContratoTest, TheThemeGivesTheDocumentNameAndChoicesTheirLook)
{
    // The theme is applied once, as the window is created.
    TThemeApp &theme = TApplicationZunta::GetInstance().ThemeApp();
    // A copy of the colours, so that the theme can be put back at the end; EXPECT failures do not
    // return, so that line is always reached.
    const TColorApp cores = theme.ColorApp();
    // Distinct ARGB values are set before open, so the window can only show them if it reads the
    // theme when it is created.
    theme.ColorApp().TextPrimaryColor = 0xFF123456;
    theme.ColorApp().PrimaryColor = 0xFF654321;
    open(marcarProposta, QStringLiteral("Proposta de Adesão"));
    const TFontApp &fontes = theme.FontApp();
    // Compares only family, bold and point size; other QFont attributes may differ without
    // failing.
    const auto mesmaFonte = [](const QFont &AFonte, const QFont &ATema) {
        return AFonte.family() == ATema.family() && AFonte.bold() == ATema.bold()
            && AFonte.pointSizeF() == ATema.pointSizeF();
    };
    EXPECT_TRUE(mesmaFonte(form->LabelRelatorio->font(), fontes.TertiaryFont()));
    EXPECT_EQ(form->LabelRelatorio->fontColor(), 0xFF123456u);
    EXPECT_TRUE(mesmaFonte(form->LabelQuantEtiquetasBranco->font(), fontes.PrimaryFont()));
    for (const TRadioButton *radio :
         { form->RadioButtonImpressao, form->RadioButtonVisualizacao }) {
        EXPECT_TRUE(mesmaFonte(radio->font(), fontes.PrimaryFont()))
            << radio->objectName().toStdString();
        EXPECT_EQ(radio->fontColor(), 0xFF123456u) << radio->objectName().toStdString();
    }
    EXPECT_EQ(form->RectangleGerar->fillColor(), 0xFF654321u);
    theme.ColorApp() = cores;
}

TEST_F(FormReportFilterDependenteContratoTest, NoMemberTickedWarnsAndPrintsNothing)
{
    open(marcarProposta, QStringLiteral("Proposta de Adesão"));
    choosePlano(700);
    // Each click unticks a row that was ticked.
    for (TFrameAdapterCheckBox *row : rows())
        row->CheckBoxSelecionar->click();
    EXPECT_TRUE(form->Selecionados().isEmpty());

    gerar();
    // With no member selected, "Gerar" warns and sends no report request.
    EXPECT_EQ(
        dialogs.messageTexts(),
        QStringList { QStringLiteral(
            "WARNING:Não é possível realizar a pesquisa sem um filtro de dependente ativo.") });
    EXPECT_FALSE(
        demo.backend().last("GET", "/report/dependente-contrato/proposta-adesao-certificado"));
}

TEST_F(FormReportFilterDependenteContratoTest, TheAgreementGuideTakesOneMember)
{
    // The guide kind shows the agreement layout, and its rows start unticked.
    open([](IFormReportFilterDependenteContrato &f) { f.SetIsGuiaConvenio(true); },
         QStringLiteral("Emissão de Guia de Convenio"));
    EXPECT_TRUE(form->LayoutConvenio->isVisible());
    choosePlano(700);
    ASSERT_EQ(rows().size(), 2);
    EXPECT_TRUE(checkedRows().isEmpty());

    // Ticking the second row after the first leaves one row ticked, so the guide keeps a single
    // member.
    rows()[0]->CheckBoxSelecionar->click();
    rows()[1]->CheckBoxSelecionar->click();
    EXPECT_EQ(checkedRows().size(), 1);
    EXPECT_EQ(form->Selecionados().size(), 1);
}

TEST_F(FormReportFilterDependenteContratoTest, AFailedPrintIsShownAndTheNextOnePreviews)
{
    open(marcarProposta, QStringLiteral("Proposta de Adesão"));
    choosePlano(700);
    // A 400 with a text body: its text reaches the message and no file opens. The handler is then
    // replaced, and the next "Gerar" opens a file, so a failure does not stick to the window.
    demo.backend().on("GET",
                      "/report/dependente-contrato/proposta-adesao-certificado",
                      FakeReply::text("ERROR:Plano sem modelo de proposta.", 400));
    gerar();
    EXPECT_TRUE(dialogs.openedUrls().isEmpty());
    ASSERT_FALSE(dialogs.messageTexts().isEmpty());
    EXPECT_TRUE(dialogs.messageTexts().last().contains("Plano sem modelo de proposta."));

    demo.backend().on(
        "GET", "/report/dependente-contrato/proposta-adesao-certificado", propostaPdf());
    gerar();
    EXPECT_EQ(dialogs.openedUrls().size(), 1);
}

TEST_F(FormReportFilterDependenteContratoTest, AContractOfOnePlanOpensWithItsMembersTicked)
{
    // The seed's contract 751 has one member, 1103, in plan 700 only.
    open(marcarProposta, QStringLiteral("Proposta de Adesão"), 751);
    // Contract 751 has one plan, so the plan is chosen as the window opens and its members are
    // read and ticked without any click.
    EXPECT_TRUE(demo.backend().last("GET", "/dependente-contrato/contrato/751/plano/700"));
    EXPECT_EQ(form->IdPlano(), 700);
    EXPECT_EQ(checkedRows(), QStringList { "1103" });
    EXPECT_EQ(form->Selecionados(), QStringList { "1103" });
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join('|').toStdString();
    // The contract's plans, the one plan and its members: each read once.
    for (const char *path :
         { "/plano", "/plano/pesquisa/700", "/dependente-contrato/contrato/751/plano/700" })
        EXPECT_EQ(demo.backend().count("GET", path), 1u) << path;
}

// The one plan of the contract is read by its lookup once the window shows, under the window's
// busy sign: a close pressed meanwhile closes the window, and the plan let go afterwards reaches
// nothing (no member read, nothing said).
TEST_F(FormReportFilterDependenteContratoTest, AClosePressedWhileItsOnePlanIsReadClosesIt)
{
    // Holds the plan's find-by-id request. When released, it is answered from the seed's data, or
    // with 404 when the seed has none.
    HeldReply plano(demo.backend(),
                    "GET",
                    "/plano/pesquisa/700",
                    FakeBackend::Handler([this](const RecordedRequest &ARequest) {
                        return demo.answer(ARequest).value_or(FakeReply::empty(404));
                    }),
                    HeldReply::TOthers::Answered);
    QPointer<TFormReportFilterDependenteContrato> janela;
    bool ocupada = false;
    QElapsedTimer desde;
    // The timer fires every 10 ms inside the modal wait. It does nothing until the plan request
    // has been made, then waits up to 2000 ms from that moment for the busy indicator. Either way
    // it then stops, records whether the window was busy, presses close if the window still
    // exists, and releases the plan.
    QTimer vigia;
    // Played inside the window's wait: the plan is let go once the close is pressed, or after a
    // bound when the window never showed.
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (!demo.backend().last("GET", "/plano/pesquisa/700"))
            return;
        if (!desde.isValid())
            desde.start();
        if (!(janela && janela->IsBusyIndicatorShown()) && desde.elapsed() < 2000)
            return;
        vigia.stop();
        ocupada = janela && janela->IsBusyIndicatorShown();
        if (janela)
            janela->SpeedButtonClose->click();
        plano.release();
    });
    vigia.start(10);
    ModalScript script;
    // The hosted window is kept in a QPointer, which turns null once the window is deleted; the
    // script then waits for the container to stop showing.
    script.thenView<TFormReportFilterDependenteContrato>(
        [&](TFormReportFilterDependenteContrato &AForm, TFormContainer &AContainer) {
            janela = &AForm;
            EXPECT_TRUE(waitFor([&AContainer] { return !AContainer.IsShowing(); }))
                << "the close pressed while the plan was read did not close it";
        });
    clickContractMenu(QStringLiteral("Proposta de Adesão"), 751);
    // Stopped and released here as well, which covers a run where the timer never reached its own
    // release.
    vigia.stop();
    plano.release();
    waitIdle();
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(ocupada) << "no busy sign while the plan was read, or read before it showed";
    EXPECT_TRUE(janela.isNull());
    // The plan was asked for once, and no members were read after the close.
    EXPECT_EQ(demo.backend().count("GET", "/plano/pesquisa/700"), 1u);
    EXPECT_FALSE(demo.backend().last("GET", "/dependente-contrato/contrato/751/plano/700"));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join('|').toStdString();
}

// A failed read of the contract's plans is told as itself, not taken for a contract of several
// plans: no plan is chosen, and the clerk chooses one.
TEST_F(FormReportFilterDependenteContratoTest, AFailedPlansReadIsToldAndNoPlanChosen)
{
    // The plans list fails with 500; without that failure, contract 751 would pick its one plan.
    demo.backend().on("GET", "/plano", FakeReply::text("ERROR:Falha ao consultar o banco.", 500));
    open(marcarProposta, QStringLiteral("Proposta de Adesão"), 751);
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("ERROR:Falha ao consultar o banco.") });
    EXPECT_EQ(form->IdPlano(), 0);
    EXPECT_TRUE(rows().isEmpty());
}

// A failed read of the members is shown with its own text, never as a plan without members.
TEST_F(FormReportFilterDependenteContratoTest, AFailedMembersReadShowsItsTextNotAnEmptyPlan)
{
    open(marcarProposta, QStringLiteral("Proposta de Adesão"));
    // Choosing plan 702 for contract 750 gives only the not-found warning.
    choosePlano(702);
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:Informações não localizadas.") });

    dialogs.clearMessages();
    // A 502 with plain text: rows and selection stay empty, and the one message carries the
    // server's text.
    demo.backend().on("GET",
                      "/dependente-contrato/contrato/750/plano/700",
                      FakeReply::text("Servidor em manutenção", 502));
    choosePlano(700);
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(form->Selecionados().isEmpty());
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_TRUE(dialogs.messageTexts().first().contains("Servidor em manutenção"))
        << dialogs.messageTexts().first().toStdString();
}

// The members of a plan whose read failed are unknown: none is listed, and none of the plan
// chosen before stays selected, so "Gerar" prints nobody under the new plan. Read again, the
// members are listed and ticked as new rows are.
TEST_F(FormReportFilterDependenteContratoTest, AFailedMembersReadLeavesNoMemberOfThePlanBefore)
{
    open(marcarProposta, QStringLiteral("Proposta de Adesão"));
    choosePlano(700);
    ASSERT_EQ(form->Selecionados(), (QStringList { "1100", "1101" }));

    // The members read for 701 fails. The plan id still moves to 701 while the old selection is
    // dropped, so "Gerar" warns instead of printing 1100 and 1101.
    demo.backend().on("GET",
                      "/dependente-contrato/contrato/750/plano/701",
                      FakeReply::text("Servidor em manutenção", 500));
    dialogs.clearMessages();
    choosePlano(701);
    EXPECT_EQ(form->IdPlano(), 701);
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(form->Selecionados().isEmpty());
    gerar();
    // Two messages, in order: the failed read, then the warning that "Gerar" gives.
    ASSERT_EQ(dialogs.messageTexts().size(), 2);
    EXPECT_TRUE(dialogs.messageTexts().first().contains("Servidor em manutenção"));
    EXPECT_EQ(dialogs.messageTexts().last(),
              QStringLiteral(
                  "WARNING:Não é possível realizar a pesquisa sem um filtro de dependente ativo."));
    EXPECT_FALSE(
        demo.backend().last("GET", "/report/dependente-contrato/proposta-adesao-certificado"));
    EXPECT_TRUE(dialogs.openedUrls().isEmpty());

    // Reading plan 700 again builds its rows anew, ticked as new rows are.
    choosePlano(700);
    EXPECT_EQ(checkedRows(), (QStringList { "1100", "1101" }));
    gerar();
    EXPECT_EQ(
        listOf(lastBody("/report/dependente-contrato/proposta-adesao-certificado"), "listaIds"),
        (QJsonArray { "1100", "1101" }));
}

// While the members of the plan just chosen are still being read, "Gerar" prints none of the
// members of the plan chosen before under it (none of them is listed any more), and the window,
// a card's included, stays for the members to come.
TEST_F(FormReportFilterDependenteContratoTest, GerarWhileTheNewPlansMembersAreReadPrintsNoMember)
{
    // Runs once for the proposal kind and once for a card kind; each pass opens its own view and
    // frees it at the end.
    const std::function<void(IFormReportFilterDependenteContrato &)> kinds[] = {
        marcarProposta,
        [](IFormReportFilterDependenteContrato &AForm) { AForm.SetIsCartaoPvcModelo1(true); },
    };
    for (const auto &kind : kinds) {
        open(kind, QStringLiteral("Membros"));
        bool fechada = false;
        form->ProcCloseForm = [&fechada] { fechada = true; };
        choosePlano(700);
        ASSERT_EQ(form->Selecionados(), (QStringList { "1100", "1101" }));

        const std::string path = "/dependente-contrato/contrato/750/plano/701";
        {
            // Holds the members read for plan 701; when released, it is answered from the seed.
            HeldReply held(
                demo.backend(),
                "GET",
                path,
                [this](const RecordedRequest &ARequest) { return *demo.answer(ARequest); },
                HeldReply::TOthers::Answered);
            dialogs.clearMessages();
            form->RectangleGerar->setFocus();
            form->ItemPlano()->SetValueControl(QStringLiteral("701"));
            // Waits until the request has been made, so that the checks below see the window with
            // the read still pending.
            ASSERT_TRUE(waitFor([&] { return demo.backend().count("GET", path) >= 1; }));
            EXPECT_EQ(form->IdPlano(), 701);
            EXPECT_TRUE(rows().isEmpty());
            form->RectangleGerar->click();
            // Handles the click's events without waiting for idle, while the read is still held.
            QCoreApplication::processEvents();
            EXPECT_EQ(dialogs.messageTexts(),
                      QStringList { QStringLiteral("WARNING:Não é possível realizar a pesquisa "
                                                   "sem um filtro de dependente ativo.") });
            EXPECT_FALSE(fechada) << "the window stays while its members are read";
            held.release();
            waitIdle();
        }
        EXPECT_EQ(checkedRows(), QStringList { "1102" });
        // No request may start with "/report/"; rfind from position 0 tests that prefix.
        for (const RecordedRequest &request : demo.backend().requests())
            EXPECT_NE(request.path.rfind("/report/", 0), 0u)
                << request.path << ": members 1100 and 1101 printed under plan 701";
        EXPECT_TRUE(dialogs.openedUrls().isEmpty());
        // The view is freed and deletes are flushed so that the next pass opens on a clean state.
        view.reset();
        waitIdle();
        FlushDeletes();
    }
}

// The contract's "Proposta de Adesão" hosts the members' window without moving the side area
// into its container: the plan lookup's list, opened from it, still lies over the layer and
// takes the person's keys and clicks.
TEST_F(FormReportFilterDependenteContratoTest, ThePlanListOfTheHostedWindowTakesKeysAndClicks)
{
    bool listaNoContainer = false;
    std::int64_t plano = 0;
    QStringList membros;
    ModalScript script;
    script.thenView<TFormReportFilterDependenteContrato>(
        [&](TFormReportFilterDependenteContrato &AForm, TFormContainer &AContainer) {
            form = &AForm;
            // The plan lookup's list is opened from its button inside the container, and the
            // application records it as OpenedPesquisa.
            auto *busca = AContainer.findChild<TEditButton *>(
                QStringLiteral("SearchEditButtonEditFilterPlano"));
            ASSERT_NE(busca, nullptr);
            busca->trigger();
            TPesquisa *pesquisa = TApplicationZunta::GetInstance().OpenedPesquisa;
            ASSERT_NE(pesquisa, nullptr);
            TFormBasePesquisa *lista = pesquisa->FormPesquisa();
            // Records whether the list's main rectangle lies inside the container; the test
            // expects it does.
            listaNoContainer = AContainer.isAncestorOf(lista->RectanglePrincipal);
            lista->EditPesquisar->setFocus();
            typeText(lista->EditPesquisar, QStringLiteral("ouro"));
            pressKey(lista->EditPesquisar, Qt::Key_Return);
            waitIdle();
            // The search must give exactly one row; clicking its select button chooses plan 700
            // and loads its members.
            const auto linhas
                = lista->VertScrollBoxDados->findChildren<TFrameBaseAdapterPesquisa *>();
            ASSERT_EQ(linhas.size(), 1);
            clickAt(linhas.first()->SpeedButtonSelect,
                    linhas.first()->SpeedButtonSelect->rect().center());
            waitIdle();
            FlushDeletes();
            plano = AForm.ItemPlano()->Id;
            membros = checkedRows();
            AForm.SpeedButtonClose->click();
        });
    clickContractMenu(QStringLiteral("Proposta de Adesão"));
    // The window is gone after the script, so the pointer is cleared.
    form = nullptr;
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(listaNoContainer);
    EXPECT_EQ(plano, 700);
    EXPECT_EQ(membros, (QStringList { "1100", "1101" }));
    // The list is closed, and the main window's side layout still has the main window as its
    // parent.
    EXPECT_EQ(TApplicationZunta::GetInstance().OpenedPesquisa, nullptr);
    EXPECT_EQ(principal->LayoutApoio->parentWidget(), principal.get());
}

TEST_F(FormReportFilterDependenteContratoTest, TheContractsCardMenuOpensTheMembersWindow)
{
    QString titulo;
    bool layoutEtiquetas = false;
    ModalScript script;
    script.thenView<TFormReportFilterDependenteContrato>(
        [&](TFormReportFilterDependenteContrato &AForm, TFormContainer &) {
            titulo = AForm.LabelRelatorio->text();
            // The card kind shows Layout4.
            layoutEtiquetas = AForm.Layout4->isVisible();
            AForm.SpeedButtonClose->click();
        });
    clickContractMenu(QStringLiteral("Cartão de Desconto Modelo 1"));
    EXPECT_TRUE(script.done());
    EXPECT_EQ(titulo, QStringLiteral("Cartão de Descontos - Modelo 1"));
    EXPECT_TRUE(layoutEtiquetas);
    EXPECT_EQ(dialogs.messageTexts(), QStringList());
}

// The cards of layout 1 as the contract's card menu prints them: the members' window and the card
// validity view it opens are both hosted modally.
enum class Validade { Gravada, FechadaSemGravar, Recusada };

// One case of the card flow: how the validity view ends, the answer given to the receipt question,
// and whether the cards and the receipt are printed.
struct CartaoCase
{
    const char *name;
    Validade validade;
    int recibo; // the answer to the card-receipt question
    bool cartoes; // the cards are printed
    // Whether the receipt report is requested.
    bool reciboImpresso;
};
void PrintTo(const CartaoCase &row, std::ostream *os)
{
    *os << row.name;
}

class FormReportFilterDependenteContratoCartaoTest
    : public FormReportFilterDependenteContratoTest,
      public ::testing::WithParamInterface<CartaoCase>
{
};

TEST_P(FormReportFilterDependenteContratoCartaoTest,
       TheValidityStepDecidesTheCardsAndTheWindowCloses)
{
    const CartaoCase &row = GetParam();
    const QString perguntaValidade = QStringLiteral(
        "QUESTION:Confirma gerar novas validades de cartões dos dependentes selecionados?");
    const QString perguntaRecibo
        = QStringLiteral("QUESTION:Deseja realizar a impressão do recibo dos cartões?");
    // For Recusada, the validity POST answers 400 with an error text.
    if (row.validade == Validade::Recusada)
        demo.backend().on("POST",
                          "/dependente-contrato/validade-cartao",
                          FakeReply::text("ERROR:Serviço de cartão não configurado.", 400));
    // The validity is confirmed when it is saved; the receipt question follows printed cards.
    if (row.validade != Validade::FechadaSemGravar)
        dialogs.answerQuestion(kYes);
    // Answers are queued in the order the questions come: the validity question first, then the
    // receipt question.
    if (row.cartoes)
        dialogs.answerQuestion(row.recibo);

    ModalScript script;
    bool membrosFechada = false;
    QString pdf;
    script.thenView<TFormReportFilterDependenteContrato>(
        [&](TFormReportFilterDependenteContrato &AForm, TFormContainer &AContainer) {
            form = &AForm;
            // Inside the hosted window: plan 700, 12 blank labels, then "Gerar". Whether the
            // container has stopped showing is read right after.
            choosePlano(700);
            AForm.SpinQuantBranco->setValue(12);
            gerar();
            membrosFechada = !AContainer.IsShowing();
            // Read before the window goes: it removes its file.
            if (!dialogs.openedUrls().isEmpty())
                pdf = PdfText(dialogs.openedUrls().last().toLocalFile());
        });
    // The second hosted view is the validity view; it is saved or closed as the case says, and the
    // script waits for it to close.
    script.thenView<TFormSubViewEmissaoCartao>(
        [&](TFormSubViewEmissaoCartao &AView, TFormContainer &AContainer) {
            if (row.validade == Validade::FechadaSemGravar)
                AView.SpeedButtonClose->click();
            else
                AView.RectangleGravar->click();
            EXPECT_TRUE(waitFor([&] { return !AContainer.IsShowing(); }));
        });
    clickContractMenu(QStringLiteral("Cartão de Desconto Modelo 1"));
    form = nullptr;
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(membrosFechada) << "the members' window closes after cards";

    const QStringList mensagens = dialogs.messageTexts();
    // The validity question is asked unless the view was closed without saving.
    EXPECT_EQ(mensagens.contains(perguntaValidade), row.validade != Validade::FechadaSemGravar);
    if (row.validade == Validade::Gravada) {
        const auto validade = demo.backend().last("POST", "/dependente-contrato/validade-cartao");
        ASSERT_TRUE(validade);
        // The saved validity carries both ticked members.
        EXPECT_EQ(
            listOf(QJsonDocument::fromJson(QByteArray::fromStdString(validade->body)).object(),
                   "listDependenteContrato"),
            (QJsonArray { "1100", "1101" }));
    }
    EXPECT_EQ(mensagens.contains(perguntaRecibo), row.cartoes);

    const auto cartoes = demo.backend().last("GET", "/report/dependente-contrato/cartao-pvc");
    ASSERT_EQ(cartoes.has_value(), row.cartoes);
    if (cartoes) {
        const QJsonObject body = lastBody("/report/dependente-contrato/cartao-pvc");
        // Spin value 12 goes as "12#12"; the model 1 flag goes as -1 and the model 2 flag as 0.
        EXPECT_EQ(body.value("quantEmBranco").toString(), "12#12");
        EXPECT_EQ(body.value("isCartaoPvcModelo1").toString(), "-1#-1");
        EXPECT_EQ(body.value("isCartaoPvcModelo2").toString(), "0#0");
        EXPECT_EQ(body.value("idPlano").toString(), "700#700");
        EXPECT_EQ(body.value("idContrato").toString(), "750#750");
        EXPECT_EQ(listOf(body, "listaIds"), (QJsonArray { "1100", "1101" }));
    }
    const auto recibo = demo.backend().last("GET", "/report/dependente-contrato/recibo-cartao");
    ASSERT_EQ(recibo.has_value(), row.reciboImpresso);
    if (recibo) {
        EXPECT_EQ(listOf(lastBody("/report/dependente-contrato/recibo-cartao"), "listaIds"),
                  (QJsonArray { "1100", "1101" }));
    }
    // One file is opened per printed report. The pdf string holds the last file opened, which is
    // the receipt when the receipt was printed.
    EXPECT_EQ(dialogs.openedUrls().size(), int(row.cartoes) + int(row.reciboImpresso));
    if (row.cartoes) {
        EXPECT_TRUE(pdf.contains(row.reciboImpresso ? "recibo-cartao" : "cartao-pvc"))
            << pdf.toStdString();
    }
}

// Three cases: saved with the receipt wanted; closed unsaved, where the cards still print and the
// receipt is declined; and refused, where nothing prints.
INSTANTIATE_TEST_SUITE_P(
    Validades,
    FormReportFilterDependenteContratoCartaoTest,
    ::testing::Values(CartaoCase { "SavedThenReceiptWanted", Validade::Gravada, kYes, true, true },
                      CartaoCase { "ClosedUnsavedStillPrintsReceiptDeclined",
                                   Validade::FechadaSemGravar,
                                   kNo,
                                   true,
                                   false },
                      CartaoCase {
                          "RefusedPrintsNothing", Validade::Recusada, kYes, false, false }),
    [](const auto &info) { return std::string(info.param.name); });

// The term of change of members of a contract whose id and members' ids need more than 32 bits:
// the contract goes on both sides of its filter text and every ticked member whole.
TEST_F(FormReportFilterDependenteContratoTest, TheTermOfChangeNamesTheContractAndEveryMemberWhole)
{
    // The members and their plan links are seeded with ids above 2^32 = 4294967296, so 5000001110
    // cannot fit in 32 bits.
    demo.store().seed(QStringLiteral("/dependente-contrato"),
                      QJsonArray { QJsonObject { { "id", 5000001110LL },
                                                 { "idContrato", 5000000752LL },
                                                 { "idPessoa", 2 },
                                                 { "pessoa", "MARIA APARECIDA SOUZA" } },
                                   QJsonObject { { "id", 5000001111LL },
                                                 { "idContrato", 5000000752LL },
                                                 { "idPessoa", 4 },
                                                 { "pessoa", "CARLOS SOUZA" } } });
    demo.store().seed(QStringLiteral("/dependente-contrato-plano"),
                      QJsonArray { QJsonObject { { "id", 5000000901LL },
                                                 { "idDependenteContrato", 5000001110LL },
                                                 { "idPlano", 700 } },
                                   QJsonObject { { "id", 5000000902LL },
                                                 { "idDependenteContrato", 5000001111LL },
                                                 { "idPlano", 700 } } });
    QStringList marcados;
    ModalScript script;
    script.thenView<TFormReportFilterDependenteContrato>(
        [&](TFormReportFilterDependenteContrato &AForm, TFormContainer &) {
            form = &AForm;
            // The contract's one plan is chosen as the window opens; its members come listed.
            waitIdle();
            marcados = checkedRows();
            gerar();
            AForm.SpeedButtonClose->click();
        });
    // The contract id 5000000752 passes as int64 through clickContractMenu into the contract
    // actions.
    clickContractMenu(QStringLiteral("Termo de Alteração de Dependentes"), 5000000752);
    form = nullptr;
    EXPECT_TRUE(script.done());

    EXPECT_EQ(marcados, (QStringList { "5000001110", "5000001111" }));
    const QJsonObject body = lastBody("/report/contrato/alteracao-dependentes");
    // idContrato goes on both sides of the #. The members go as numbers in
    // listaDependenteContratos, unlike the string ids of listaIds.
    EXPECT_EQ(body.value("idContrato").toString(), QStringLiteral("5000000752#5000000752"));
    EXPECT_EQ(listOf(body, "listaDependenteContratos"),
              (QJsonArray { 5000001110LL, 5000001111LL }));
    EXPECT_EQ(dialogs.openedUrls().size(), 1);
}

} // namespace
