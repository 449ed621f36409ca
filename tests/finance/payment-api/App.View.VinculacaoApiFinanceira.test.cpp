/*
 * Tests the financial-API linking window end to end: the fake store is seeded with one portfolio
 * (3), one integration (7) and one reason (12), the window is filled through simulated typing, and
 * the save rectangle is clicked. Each test queues the answer to the confirmation question on the
 * dialog recorder before saving, then checks the recorded messages in order and the JSON posted to
 * the linking endpoint. The shared fixture waits for background threads to end after every test,
 * and a parameterised suite covers a portfolio typed without Enter.
 */
#include "App.View.VinculacaoApiFinanceira.h"

#include "App.Presenter.VinculacaoApiFinanceira.h"
#include "CheckBox.h"
#include "Common.Lib.Utils.h"
#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "Shapes.h"

#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WidgetInput.h"

#include <QJsonArray>
#include <QJsonObject>

#include <ostream>

#include <gtest/gtest.h>

namespace {

// Passed to the fixture and also used to count and read the POSTs, so both refer to the same
// endpoint.
const std::string kVinculacao = "/pessoa-integracao-api/vinculacao";
// The confirmation question and the long-process warning come in this order on every save that
// goes ahead; the recorded texts carry their kind as the prefix before the colon.
const QString kConfirmaVinculacao = QStringLiteral(
    "QUESTION:Confirma gerar a(s) integração(es) financeira(s) no(s) contrato(s) da(s) "
    "carteira(s)?");
const QString kDemoraVinculacao
    = QStringLiteral("WARNING:ATENÇÃO: ESSE PROCESSO PODE DEMORAR UM POUCO.");

class ViewVinculacaoApiFinanceiraTest
    : public RegistrationWindowFixture<TFormViewVinculacaoApiFinanceira, QWidget>
{
protected:
    ViewVinculacaoApiFinanceiraTest()
        : RegistrationWindowFixture("TFormViewVinculacaoApiFinanceira", kVinculacao)
    { }

    // The three lookup tables are seeded before the base SetUp, so they are already in the store
    // when the window first reads them.
    void SetUp() override
    {
        demo.store().seed(QStringLiteral("/carteira"),
                          QJsonArray { QJsonObject { { QStringLiteral("id"), 3 },
                                                     { QStringLiteral("descricao"),
                                                       QStringLiteral("CARTEIRA NORTE") } } });
        demo.store().seed(QStringLiteral("/integracao-api-financeira"),
                          QJsonArray { QJsonObject {
                              { QStringLiteral("id"), 7 },
                              { QStringLiteral("descricao"), QStringLiteral("BANCO DIGITAL") } } });
        demo.store().seed(QStringLiteral("/motivo"),
                          QJsonArray { QJsonObject {
                              { QStringLiteral("id"), 12 },
                              { QStringLiteral("descricao"), QStringLiteral("ADESÃO") },
                              { QStringLiteral("codigoTipoMotivo"), QStringLiteral("08") } } });
        RegistrationWindowFixture::SetUp();
    }
    void TearDown() override
    {
        // Expects every background thread to have ended before the base teardown, so work a save
        // started cannot outlive its test unnoticed.
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
        RegistrationWindowFixture::TearDown();
    }

    // Typing a code and pressing Return makes the edit look it up; waitIdle lets that lookup land
    // before the next step reads the edit.
    static void choose(QWidget *AEdit, const QString &AText)
    {
        typeText(AEdit, AText);
        pressKey(AEdit, Qt::Key_Return);
        waitIdle();
    }
    // The date is set on the widget rather than typed. The asserts check that codes 3 and 12 were
    // replaced by their descriptions, which shows each lookup resolved.
    void preencher()
    {
        choose(form->EditCarteira, QStringLiteral("3"));
        choose(form->EditIntegracaoApiFinanceira, QStringLiteral("7"));
        form->DateEditDataInicial->setDate(EncodeDate(2024, 3, 1));
        choose(form->EditMotivo, QStringLiteral("12"));
        ASSERT_EQ(form->EditCarteira->text(), QStringLiteral("CARTEIRA NORTE"));
        ASSERT_EQ(form->EditMotivo->text(), QStringLiteral("ADESÃO"));
    }
    // Clicks the centre of the save rectangle, then waits until at least AMensagens messages are
    // recorded. Fewer messages fail the ASSERT, which only returns from this helper; the final
    // waitIdle lets whatever follows the last message finish.
    void gravar(std::size_t AMensagens)
    {
        clickAt(form->RectangleGravar, form->RectangleGravar->rect().center());
        ASSERT_TRUE(
            waitFor([&] { return std::size_t(dialogs.messageTexts().size()) >= AMensagens; }));
        waitIdle();
    }
    // True only when all three lookup edits show text; the date and the checkbox are not checked.
    bool preenchido() const
    {
        return !form->EditCarteira->text().isEmpty()
            && !form->EditIntegracaoApiFinanceira->text().isEmpty()
            && !form->EditMotivo->text().isEmpty();
    }
};

// With Yes queued, three messages are expected (question, warning, success), and the date
// 2024-03-01 is expected in the body as midnight UTC in ISO form.
TEST_F(ViewVinculacaoApiFinanceiraTest, SendsTheFiveValuesAfterTheQuestionAndClearsOnSuccess)
{
    preencher();
    dialogs.answerQuestion(kYes);
    gravar(3);
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList { kConfirmaVinculacao, kDemoraVinculacao, kSuccess }));
    ASSERT_EQ(demo.backend().count("POST", kVinculacao), 1u);
    const QJsonObject body = lastPost();
    EXPECT_EQ(body.value(QStringLiteral("idCarteira")).toInteger(), 3);
    // toBool(true) reads an absent key as true, so this passes only when the key is sent and
    // false.
    EXPECT_EQ(body.value(QStringLiteral("vincularClientesCadastrados")).toBool(true), false);
    EXPECT_EQ(body.value(QStringLiteral("idMotivo")).toInteger(), 12);
    EXPECT_EQ(body.value(QStringLiteral("idIntegracaoApiFinanceira")).toInteger(), 7);
    EXPECT_EQ(body.value(QStringLiteral("dataInicial")).toString(),
              QStringLiteral("2024-03-01T00:00:00.000Z"));

    // After a successful link the window empties the three lookups and unticks the checkbox.
    EXPECT_TRUE(form->EditCarteira->text().isEmpty());
    EXPECT_TRUE(form->EditIntegracaoApiFinanceira->text().isEmpty());
    EXPECT_TRUE(form->EditMotivo->text().isEmpty());
    EXPECT_FALSE(form->CheckBoxVincularClientesCadastrados->isChecked());
}

// The back end answers 400 with a warning text, which is shown as it came. Ticking the checkbox
// adds a leading warning, which is why four messages are awaited.
TEST_F(ViewVinculacaoApiFinanceiraTest, ARefusalIsShownAndTheValuesStay)
{
    demo.backend().on("POST", kVinculacao, FakeReply::text("WARNING:Carteira sem contratos.", 400));
    preencher();
    form->CheckBoxVincularClientesCadastrados->setChecked(true);
    dialogs.answerQuestion(kYes);
    gravar(4);
    EXPECT_TRUE(dialogs.messageTexts().front().startsWith(
        QStringLiteral("WARNING:Ao selecionar a opção para vincular os clientes cadastrados")));
    EXPECT_EQ(dialogs.messageTexts().mid(1),
              (QStringList { kConfirmaVinculacao,
                             kDemoraVinculacao,
                             QStringLiteral("WARNING:Carteira sem contratos.") }));
    // The ticked box is sent as true even though the link is then refused.
    EXPECT_EQ(lastPost().value(QStringLiteral("vincularClientesCadastrados")).toBool(), true);
    EXPECT_TRUE(preenchido());
    EXPECT_TRUE(form->CheckBoxVincularClientesCadastrados->isChecked());
}

// With No answered, only the question is recorded, nothing is posted and the fields stay filled.
TEST_F(ViewVinculacaoApiFinanceiraTest, AnsweringNoSendsNothingAndKeepsTheValues)
{
    preencher();
    dialogs.answerQuestion(kNo);
    gravar(1);
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kConfirmaVinculacao });
    EXPECT_EQ(demo.backend().count("POST", kVinculacao), 0u);
    EXPECT_TRUE(preenchido());
}

// A portfolio typed without Enter before "Gravar": looked up as typed and sent, or the linking is
// refused before its question; never sent as no portfolio (0).
struct CarteiraDigitadaCase
{
    const char *name;
    const char *digitado;
    std::int64_t carteira; // the portfolio sent; 0: nothing is asked nor sent
    // Expected messages in order; their count is also how many the save waits for.
    QStringList mensagens;
};

// Gives gtest the case's name to print instead of the struct's bytes.
void PrintTo(const CarteiraDigitadaCase &row, std::ostream *out)
{
    *out << row.name;
}

class CarteiraDigitadaTest : public ViewVinculacaoApiFinanceiraTest,
                             public ::testing::WithParamInterface<CarteiraDigitadaCase>
{
};

// The portfolio is cleared and retyped without Return, so the lookup can only happen when the save
// runs. "NORTE" matches the seeded "CARTEIRA NORTE" (id 3); "OESTE" matches nothing and yields two
// warnings with no question.
TEST_P(CarteiraDigitadaTest, IsLookedUpBeforeAnythingIsAsked)
{
    const CarteiraDigitadaCase &row = GetParam();
    preencher();
    form->EditCarteira->clear();
    typeText(form->EditCarteira, QString::fromLatin1(row.digitado));
    dialogs.answerQuestion(kYes);
    gravar(std::size_t(row.mensagens.size()));
    EXPECT_EQ(dialogs.messageTexts(), row.mensagens);
    // A case with carteira 0 must have posted nothing.
    if (row.carteira == 0) {
        EXPECT_EQ(demo.backend().count("POST", kVinculacao), 0u);
        return;
    }
    EXPECT_EQ(lastPost().value(QStringLiteral("idCarteira")).toInteger(), row.carteira);
}

// The name lambda turns each case's name into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Carteiras,
    CarteiraDigitadaTest,
    ::testing::Values(
        CarteiraDigitadaCase {
            "TypedAndFound", "NORTE", 3, { kConfirmaVinculacao, kDemoraVinculacao, kSuccess } },
        CarteiraDigitadaCase {
            "TypedAndNotFound",
            "OESTE",
            0,
            { QStringLiteral("WARNING:Informações não localizadas."),
              QStringLiteral("WARNING:O campo Carteira não possui um valor válido.\r\n") } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
