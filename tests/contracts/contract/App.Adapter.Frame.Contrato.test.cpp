/*
 * Checks how a contract's situation maps to its status text and stripe colour, and how one
 * contract list row is rendered into its frame. The parameterised suite passes each case's
 * situation through contratoStatus and compares both the text and the colour member pointer. The
 * fixture fills a one-row table on a contract presenter and builds a TContratoFrameAdapter from
 * its current record, whose labels, colour rectangle and buttons are then read or clicked.
 */
#include "App.Adapter.Frame.Contrato.h"
#include "App.Lib.Theme.h"
#include "App.Presenter.Contrato.h"

#include "Label.h"
#include "MemTable.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

using TCorContrato = TAlphaColor TColorFinanceiroApp::*;

// One table row: the situation handed to contratoStatus and the text and colour member expected
// back; name doubles as the generated test name.
struct ContratoStatusCase
{
    const char *name;
    TContratoSituacao situacao;
    const char *texto;
    TCorContrato cor; // null: the row's own stripe
};

// Makes gtest print only the case name in failure messages instead of the raw bytes of the struct.
void PrintTo(const ContratoStatusCase &ARow, std::ostream *AOut)
{
    *AOut << ARow.name;
}

class ContratoStatusTest : public ::testing::TestWithParam<ContratoStatusCase>
{
};

TEST_P(ContratoStatusTest, TheLastStatusThatAppliesWins)
{
    const ContratoStatusCase &row = GetParam();
    const TContratoStatus status = contratoStatus(row.situacao);
    EXPECT_EQ(status.Texto, QString::fromLatin1(row.texto));
    // Cor is compared as a pointer to member, so a case passes only if the same colour field is
    // chosen, not merely one with an equal value.
    EXPECT_EQ(status.Cor, row.cor);
}

// Fields: IsEmCarencia, DiasParcelasEmAberto, IsCancelado, IsTitularFalecido, IsSuspenso,
// IsQuitado.
const ContratoStatusCase contratoStatusCases[] = {
    { "NothingPending", {}, "ATIVO", nullptr },
    { "WaitingPeriodOutranksOpenDays",
      { true, 120 },
      "ATIVO",
      &TColorFinanceiroApp::CadastroEmCarencia },
    { "FiftyNineDaysNoBand", { false, 59 }, "ATIVO", nullptr },
    { "SixtyDays", { false, 60 }, "ATIVO", &TColorFinanceiroApp::QuarentaCincoDiasParcelasAbertas },
    { "EightyNineDays",
      { false, 89 },
      "ATIVO",
      &TColorFinanceiroApp::QuarentaCincoDiasParcelasAbertas },
    { "NinetyDays", { false, 90 }, "ATIVO", &TColorFinanceiroApp::SessentaDiasParcelasAbertas },
    { "CancelledWithDeceasedHolder",
      { false, 0, true, true },
      "DESATIVADO",
      &TColorFinanceiroApp::TitularFalecido },
    { "SuspendedAndPaidOff",
      { false, 0, false, false, true, true },
      "QUITADO",
      &TColorFinanceiroApp::CadastroQuitado },
    { "SuspendedAndCancelled",
      { false, 200, true, false, true },
      "INATIVO",
      &TColorFinanceiroApp::CadastroSuspenso },
};
// Each row becomes one test named after its name field, so names must be unique and valid gtest
// identifiers. The rows pin the bands: 59 open days gives no colour, 60 to 89 one band, 90 the
// next, a waiting period outranks even 120 days, and suspension outranks cancellation despite 200
// open days.
INSTANTIATE_TEST_SUITE_P(Contrato,
                         ContratoStatusTest,
                         ::testing::ValuesIn(contratoStatusCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A row built from the contract list table as the window builds it.
class ContratoFrameAdapterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The table belongs to the presenter; CreateDataSet must come before Append, and Post
        // commits the row before any frame reads it.
        TMemTable &table = presenter->DataSetInfo();
        table.CreateDataSet();
        table.Append();
        set("ID", 5000000001LL);
        set("ID_TITULAR", 12345678901LL);
        set("TITULAR", QStringLiteral("JOSÉ DA SILVA"));
        set("CODIGO", 1234LL);
        set("DIA_VENCIMENTO", 5LL);
        set("PLANO", QStringLiteral("PLANO OURO"));
        set("TELEFONE", QStringLiteral("31988887777"));
        set("LOGRADOURO", QStringLiteral("RUA A"));
        set("MUNICIPIO", QStringLiteral("BELO HORIZONTE"));
        set("UF", QStringLiteral("MG"));
        set("DIAS_PARCELAS_EM_ABERTO", 75LL);
        table.Post();
    }

    void set(const char *AColumn, const TFieldValue &AValue)
    {
        presenter->DataSetInfo().FieldByName(QLatin1String(AColumn))->SetValue(AValue);
    }
    // Builds a new frame from the table's current record on each call, so edits made after SetUp
    // need a new call to show; owner is declared after presenter and so is destroyed before it.
    TContratoFrameAdapter *row()
    {
        return TFrameBaseAdapter::New<TContratoFrameAdapter>(&owner, presenter->DataSetInfo());
    }

    std::unique_ptr<TContratoPresenter> presenter = TBasePresenter::Create<TContratoPresenter>();
    QWidget owner;
};

TEST_F(ContratoFrameAdapterTest, ShowsTheContractWithItsStatusAndHidesAnEmptyWarning)
{
    TContratoFrameAdapter *frame = row();

    EXPECT_EQ(frame->IdPessoaTitular, 12345678901);
    EXPECT_EQ(frame->LabelTitular->text(), QStringLiteral("JOSÉ DA SILVA"));
    // 1234 is shown zero-padded to ten digits and day 5 to two; 75 open days falls in the 60 to 89
    // band, hence ATIVO with that colour.
    EXPECT_EQ(frame->LabelCodigo->text(), QStringLiteral("0000001234"));
    EXPECT_EQ(frame->LabelDiaVencimento->text(), QStringLiteral("05"));
    EXPECT_EQ(frame->LabelPlano->text(), QStringLiteral("PLANO OURO"));
    EXPECT_EQ(frame->LabelTelefone->text(), QStringLiteral("(31) 98888-7777"));
    // Empty parts keep their separators.
    EXPECT_EQ(frame->LabelEndereco->text(), QStringLiteral("RUA A,  - BELO HORIZONTE, MG"));
    EXPECT_EQ(frame->LabelStatusPlano->text(), QStringLiteral("ATIVO"));
    EXPECT_EQ(frame->RectangleColorStatus->fillColor(),
              TThemeApp::Instance().ColorFinanceiro().QuarentaCincoDiasParcelasAbertas);
    // No AVISO was set, so the warning button stays hidden while the side menu button shows.
    EXPECT_TRUE(frame->SpeedButtonAviso->isHidden());
    EXPECT_FALSE(frame->SpeedButtonMenuLateral->isHidden());
}

TEST_F(ContratoFrameAdapterTest, AWarningShowsItsButtonWhichHandsTheRowToTheWindow)
{
    TMemTable &table = presenter->DataSetInfo();
    // The warning is written before row() so the new frame picks it up when built.
    table.Edit();
    set("AVISO", QStringLiteral("COBRAR TAXA DE ADESÃO"));
    table.Post();
    TContratoFrameAdapter *frame = row();
    TFrameBaseAdapter *aviso = nullptr;
    TFrameBaseAdapter *menu = nullptr;
    frame->ProcAviso = [&aviso](TFrameBaseAdapter *AFrame) { aviso = AFrame; };
    frame->ProcMenuLateral = [&menu](TFrameBaseAdapter *AFrame) { menu = AFrame; };

    EXPECT_FALSE(frame->SpeedButtonAviso->isHidden());
    EXPECT_EQ(frame->Aviso(), QStringLiteral("COBRAR TAXA DE ADESÃO"));
    frame->SpeedButtonAviso->click();
    frame->SpeedButtonMenuLateral->click();
    EXPECT_EQ(aviso, frame);
    EXPECT_EQ(menu, frame);
    // Clearing the warning on the frame hides its button again.
    frame->SetAviso(QString());
    EXPECT_TRUE(frame->SpeedButtonAviso->isHidden());
}

} // namespace
