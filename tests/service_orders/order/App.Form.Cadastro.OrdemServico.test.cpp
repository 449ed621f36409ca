#include "App.Form.Cadastro.OrdemServico.h"

#include "App.Adapter.Frame.OrdemServico.h"
#include "App.Form.SubCadastro.ObitoOrdemServico.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Menu.Grupo.h"
#include "App.Lib.Theme.h"

#include "CheckBox.h"
#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "MemTable.h"

#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"

#include <gtest/gtest.h>

namespace {

struct CorCase
{
    const char *name;
    TOrdemServicoSituacao situacao;
    TAlphaColor TColorFinanceiroApp::*cor;
};

const CorCase kCorCases[] = {
    { "OpenKeepsTheRowsOwn", { QStringLiteral("A") }, nullptr },
    { "DeceasedHolder", { QStringLiteral("A"), true }, &TColorFinanceiroApp::TitularFalecido },
    { "Concluded", { QStringLiteral("C"), true }, &TColorFinanceiroApp::CobrancaEletronica },
    { "OpenInstalments",
      { QStringLiteral("C"), true, true },
      &TColorFinanceiroApp::CadastroEmCarencia },
    { "AllPaid",
      { QStringLiteral("C"), false, true, true },
      &TColorFinanceiroApp::CadastroQuitado },
    { "CancelledWinsOverADeceasedHolderAndAllPaid",
      { QStringLiteral("X"), true, false, true },
      &TColorFinanceiroApp::CadastroDesativado },
};

class OrdemServicoCorTest : public ::testing::TestWithParam<CorCase>
{
};

TEST_P(OrdemServicoCorTest, FollowsTheLastRuleThatHolds)
{
    EXPECT_EQ(OrdemServicoCor(GetParam().situacao), GetParam().cor);
}

INSTANTIATE_TEST_SUITE_P(Situacao,
                         OrdemServicoCorTest,
                         ::testing::ValuesIn(kCorCases),
                         [](const auto &info) { return std::string(info.param.name); });

class FormCadastroOrdemServicoTest
    : public RegistrationWindowFixture<TFormCadastroOrdemServico, TOrdemServicoFrameAdapter>
{
protected:
    FormCadastroOrdemServicoTest()
        : RegistrationWindowFixture("TFormCadastroOrdemServico", "/ordem-servico/complex")
    { }

    TItemControl &item(QWidget *AControl) const
    {
        return *form->Presenter()->FindItemControl(AControl->objectName());
    }
    TButtonGrupoMenu *grupo(const QString &ATitulo) const
    {
        for (const auto &button : form->ListMenuGrupo())
            if (button->Text() == ATitulo)
                return button.get();
        return nullptr;
    }
};

TEST_F(FormCadastroOrdemServicoTest, ANewOrderIsOpenTodayAndInspectionFollowsItsType)
{
    form->SpeedButtonNovo->click();
    waitIdle();
    EXPECT_EQ(form->EditListaStatus->text(), QStringLiteral("ABERTA"));
    EXPECT_FALSE(form->EditListaStatus->isEnabled());
    EXPECT_EQ(form->DateEditData->date(), Date());
    EXPECT_FALSE(form->EditHorarioAtendimento->text().isEmpty());
    EXPECT_EQ(form->LabelTotalizador->text(), QStringLiteral("R$ 0,00"));
    ASSERT_NE(grupo(QStringLiteral("Inspeção")), nullptr);
    EXPECT_FALSE(grupo(QStringLiteral("Inspeção"))->Enabled());

    item(form->EditListaTipoOrdemServico).SetValueControl(QStringLiteral("8611"));
    waitIdle();
    EXPECT_TRUE(grupo(QStringLiteral("Inspeção"))->Enabled());
    item(form->EditListaTipoOrdemServico).SetValueControl(QStringLiteral("8613"));
    waitIdle();
    EXPECT_FALSE(grupo(QStringLiteral("Inspeção"))->Enabled());
}

TEST_F(FormCadastroOrdemServicoTest, TodayOnlyLocksBothPeriodDatesOnToday)
{
    form->CheckBoxFilterApenasOrdensDiaAtual->setChecked(false);
    EXPECT_TRUE(form->DateEditFilterPeriodoDataInicial->isEnabled());
    form->DateEditFilterPeriodoDataInicial->setDate(EncodeDate(2025, 1, 1));
    form->CheckBoxFilterApenasOrdensDiaAtual->setChecked(true);
    EXPECT_FALSE(form->DateEditFilterPeriodoDataInicial->isEnabled());
    EXPECT_FALSE(form->DateEditFilterPeriodoDataFinal->isEnabled());
    EXPECT_EQ(form->DateEditFilterPeriodoDataInicial->date(), Date());
    EXPECT_EQ(form->DateEditFilterPeriodoDataFinal->date(), Date());
}

TEST_F(FormCadastroOrdemServicoTest, RowsSayWhetherTheOrderIsPrivateAndHideAMissingDeceased)
{
    demo.backend().on(
        "GET",
        "/ordem-servico",
        FakeReply::json(
            R"({"total":2,"pages":1,"listHelper":[)"
            R"({"id":42,"contratante":"ANA LIMA","codigoStatus":"X","status":"CANCELADA",)"
            R"("valorTotal":1250.5,"falecido":"","isTitularFalecido":true,)"
            R"("isTodasParcelasPagas":true,"justificativaCancelamento":"DUPLICADA"},)"
            R"({"id":43,"contratante":"JOSÉ","codigoStatus":"A","falecido":"JOÃO",)"
            R"("isSocial":true}]})"));
    search();
    TOrdemServicoFrameAdapter *cancelada
        = frameOf(&TOrdemServicoFrameAdapter::LabelContratante, QStringLiteral("ANA LIMA"));
    ASSERT_NE(cancelada, nullptr);
    EXPECT_EQ(cancelada->LabelIsParticular->text(), QStringLiteral("Sim"));
    EXPECT_TRUE(cancelada->LabelFalecido->isHidden());
    EXPECT_TRUE(cancelada->LabelTitleFalecido->isHidden());
    EXPECT_EQ(cancelada->LabelValorTotalFinanceiro->text(), QStringLiteral("R$ 1.250,50"));
    EXPECT_EQ(cancelada->JustificativaCancelamento, QStringLiteral("DUPLICADA"));
    EXPECT_EQ(cancelada->RectangleColorStatus->fillColor(),
              TThemeApp::Instance().ColorFinanceiro().CadastroDesativado);
    TOrdemServicoFrameAdapter *social
        = frameOf(&TOrdemServicoFrameAdapter::LabelContratante, QStringLiteral("JOSÉ"));
    ASSERT_NE(social, nullptr);
    EXPECT_EQ(social->LabelIsParticular->text(), QStringLiteral("Não"));
    EXPECT_EQ(social->LabelIsSocial->text(), QStringLiteral("Sim"));
    EXPECT_FALSE(social->LabelFalecido->isHidden());
}

} // namespace
