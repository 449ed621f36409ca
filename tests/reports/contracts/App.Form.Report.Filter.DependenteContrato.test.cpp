#include "App.Form.Report.Filter.DependenteContrato.h"
#include "App.Presenter.Report.DependenteContrato.h"

#include "App.Lib.Adapter.Frame.Checkbox.h"
#include "App.Lib.Contrato.Acoes.h"
#include "App.Lib.CreateView.h"
#include "App.Lib.FormMenuPrint.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Message.Display.h"

#include "Align.h"
#include "CheckBox.h"
#include "ScrollBox.h"

#include "ModalScript.h"
#include "ReportPdf.h"
#include "ReportWindowFixture.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

// The members' window as the contract window opens it, for seeded contract 750, whose members
// are in two plans (700: 1100 and 1101; 701: 1102).
class FormReportFilterDependenteContratoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fake.connection().Logar(QStringLiteral("demo"), DigestSenha(QStringLiteral("demo1234")));
        principal.reset(TFormBase::Create<TFormPrincipalTeste>());
        principal->Install();
        principal->show();
    }
    void TearDown() override
    {
        view.reset();
        waitIdle();
        TApplicationZunta::ResetInstance();
        FlushDeletes();
        principal.reset();
    }

    void open(const std::function<void(IFormReportFilterDependenteContrato &)> &AFlags,
              const QString &ATitulo)
    {
        view = std::make_unique<TViewOf<IFormReportFilterDependenteContrato>>(
            CreateViewByClassName<IFormReportFilterDependenteContrato>(
                QStringLiteral("TFormReportFilterDependenteContrato")));
        form = dynamic_cast<TFormReportFilterDependenteContrato *>(view->Form());
        ASSERT_NE(form, nullptr);
        (*view)->SetIdContrato(750);
        AFlags(**view);
        (*view)->Execute(ATitulo);
        form->show();
        waitIdle();
    }
    // Clicks the item of the contract window's side menu, as the person does.
    void clickContractMenu(const QString &AText)
    {
        TContratoAcoesContexto contexto;
        contexto.IdContrato = 750;
        TFormMenuPrint &menu = TContratoAcoes(contexto).MenuLateral();
        TSimpleButton *item = nullptr;
        for (TSimpleButton *button : menu.Buttons())
            if (button->Text() == AText)
                item = button;
        ASSERT_NE(item, nullptr) << AText.toStdString();
        RealignAll(item->Layout()->window());
        clickAt(item->Rectangle(), item->Rectangle()->rect().center());
        waitIdle();
    }
    void choosePlano(std::int64_t AIdPlano)
    {
        form->RectangleGerar->setFocus();
        TItemControl *plano = form->ItemPlano();
        ASSERT_NE(plano, nullptr);
        plano->SetValueControl(QString::number(AIdPlano));
        waitIdle();
    }
    QList<TFrameAdapterCheckBox *> rows() const
    {
        return form->VertScrollBoxDependente->findChildren<TFrameAdapterCheckBox *>();
    }
    QStringList checkedRows() const
    {
        QStringList ids;
        for (TFrameAdapterCheckBox *row : rows())
            if (row->CheckBoxSelecionar->isChecked())
                ids << row->TagString;
        ids.sort();
        return ids;
    }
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

    DemoBackend demo { QStringLiteral(ZUNTA_SOURCE_DIR "/fake-backend/seed.json") };
    FakeConnection fake { demo.backend(), "/", "/", "/report" };
    ScriptedDialogs dialogs;
    std::unique_ptr<TFormPrincipalTeste> principal;
    std::unique_ptr<TViewOf<IFormReportFilterDependenteContrato>> view;
    TFormReportFilterDependenteContrato *form = nullptr;
};

FakeReply propostaPdf()
{
    FakeReply reply;
    reply.body = MakeReportPdf({ QStringLiteral("Proposta") }).toStdString();
    reply.contentType = "application/pdf";
    return reply;
}

void marcarProposta(IFormReportFilterDependenteContrato &AForm)
{
    AForm.SetIsPropostaAdesao(true).SetIsFilterFaixaEtaria(true).SetIsPropostaOrCertificado(true);
}

TEST_F(FormReportFilterDependenteContratoTest, AContractOfTwoPlansOpensWithNoneAndGerarAsksForOne)
{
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
    EXPECT_EQ(checkedRows(), (QStringList { "1100", "1101" }));

    gerar();
    const QJsonObject body = lastBody("/report/dependente-contrato/proposta-adesao-certificado");
    EXPECT_EQ(body.value("listaIds").toObject().value("listHelper").toArray(),
              (QJsonArray { "1100", "1101" }));
    EXPECT_EQ(body.value("isPropostaAdesao").toString(), "-1#-1");
    EXPECT_EQ(body.value("idPlano").toString(), "700#700");
    EXPECT_EQ(dialogs.openedUrls().size(), 1);
    EXPECT_TRUE(form->isVisible()) << "the window stays open for a proposal";
}

TEST_F(FormReportFilterDependenteContratoTest, ReloadsNeverSendAMemberTwiceNorAnotherPlansMember)
{
    open(marcarProposta, QStringLiteral("Proposta de Adesão"));
    choosePlano(700);
    choosePlano(700);
    EXPECT_EQ(form->Selecionados(), (QStringList { "1100", "1101" }));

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

TEST_F(FormReportFilterDependenteContratoTest, NoMemberTickedWarnsAndPrintsNothing)
{
    open(marcarProposta, QStringLiteral("Proposta de Adesão"));
    choosePlano(700);
    for (TFrameAdapterCheckBox *row : rows())
        row->CheckBoxSelecionar->click();
    EXPECT_TRUE(form->Selecionados().isEmpty());

    gerar();
    EXPECT_EQ(
        dialogs.messageTexts(),
        QStringList { QStringLiteral(
            "WARNING:Não é possível realizar a pesquisa sem um filtro de dependente ativo.") });
    EXPECT_FALSE(
        demo.backend().last("GET", "/report/dependente-contrato/proposta-adesao-certificado"));
}

TEST_F(FormReportFilterDependenteContratoTest, TheAgreementGuideTakesOneMember)
{
    open([](IFormReportFilterDependenteContrato &f) { f.SetIsGuiaConvenio(true); },
         QStringLiteral("Emissão de Guia de Convenio"));
    EXPECT_TRUE(form->LayoutConvenio->isVisible());
    choosePlano(700);
    ASSERT_EQ(rows().size(), 2);
    EXPECT_TRUE(checkedRows().isEmpty());

    rows()[0]->CheckBoxSelecionar->click();
    rows()[1]->CheckBoxSelecionar->click();
    EXPECT_EQ(checkedRows().size(), 1);
    EXPECT_EQ(form->Selecionados().size(), 1);
}

TEST_F(FormReportFilterDependenteContratoTest, AFailedPrintIsShownAndTheNextOnePreviews)
{
    open(marcarProposta, QStringLiteral("Proposta de Adesão"));
    choosePlano(700);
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

TEST_F(FormReportFilterDependenteContratoTest, TheContractsCardMenuOpensTheMembersWindow)
{
    QString titulo;
    bool layoutEtiquetas = false;
    ModalScript script;
    script.thenView<TFormReportFilterDependenteContrato>(
        [&](TFormReportFilterDependenteContrato &AForm, TFormContainer &) {
            titulo = AForm.LabelRelatorio->text();
            layoutEtiquetas = AForm.Layout4->isVisible();
            AForm.SpeedButtonClose->click();
        });
    clickContractMenu(QStringLiteral("Cartão de Desconto Modelo 1"));
    EXPECT_TRUE(script.done());
    EXPECT_EQ(titulo, QStringLiteral("Cartão de Descontos - Modelo 1"));
    EXPECT_TRUE(layoutEtiquetas);
    EXPECT_EQ(dialogs.messageTexts(), QStringList());
}

} // namespace
