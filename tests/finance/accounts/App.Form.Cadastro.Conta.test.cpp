/*
 * Exercises the chart-of-accounts and account registrations. Both presenters go through the shared
 * presenter contract, and a window fixture drives TFormCadastroConta by typing ids into lookup
 * edits and pressing Enter. The account type chosen in its lookup decides the bank data. A cash
 * type empties and disables the five bank edits, while a bank type enables them and makes four of
 * them required at save. A last test talks to a fake back end directly to check the paths the
 * lookups read.
 */
#include "App.Form.Cadastro.Conta.h"
#include "App.Form.Cadastro.PlanoContas.h"

#include "App.Adapter.Frame.Conta.h"
#include "App.Adapter.Frame.PlanoContas.h"
#include "App.Presenter.Conta.h"
#include "App.Presenter.PlanoContas.h"
#include "App.Service.Conta.h"
#include "Common.Dto.Conta.h"
#include "Edit.h"
#include "Label.h"
#include "SpeedButton.h"

#include "support/PresenterContract.h"
#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WidgetInput.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Runs the shared presenter contract tests against both presenters.
INSTANTIATE_TYPED_TEST_SUITE_P(PlanoContas, PresenterContract, TPlanoContasPresenter);
INSTANTIATE_TYPED_TEST_SUITE_P(Conta, PresenterContract, TContaPresenter);

class FormCadastroContaTest
    : public RegistrationWindowFixture<TFormCadastroConta, TContaFrameAdapter>
{
protected:
    // Opens TFormCadastroConta with the fixture watching POSTs to /conta and list rows of type
    // TContaFrameAdapter.
    FormCadastroContaTest()
        : RegistrationWindowFixture("TFormCadastroConta", "/conta")
    { }

    // Chooses a lookup's record by typing its id or code and pressing Enter.
    static void choose(TEdit *AEdit, const QString &AText)
    {
        typeText(AEdit, AText);
        pressKey(AEdit, Qt::Key_Return);
        // Waits so the lookup's answer has filled the edit before the test reads it or moves on.
        waitIdle();
    }
    // The five edits the account type enables or disables together; the payment API edit is among
    // them but is not one of the four the save requires for a bank type.
    QList<TEdit *> bancarios() const
    {
        return { form->EditAgencia,
                 form->EditNumero,
                 form->EditDigito,
                 form->EditOperacao,
                 form->EditIntegracaoApiFinanceira };
    }
};

TEST_F(FormCadastroContaTest, CashTypeEmptiesAndDisablesTheBankDataAndSendsNoBranch)
{
    form->SpeedButtonNovo->click();
    // Throughout these tests 1051 acts as a bank type and 1050 as a cash type, as the enabled
    // edits and the posted listaTipoConta show.
    choose(form->EditListaTipoConta, QStringLiteral("1051"));
    choose(form->EditAgencia, QStringLiteral("1050"));
    ASSERT_EQ(form->EditAgencia->text(), QStringLiteral("CENTRO"));
    typeText(form->EditNumero, QStringLiteral("77"));

    // Emptied first so the edit holds only the new id when Enter is pressed.
    form->EditListaTipoConta->clear();
    choose(form->EditListaTipoConta, QStringLiteral("1050"));
    for (TEdit *edit : bancarios()) {
        EXPECT_FALSE(edit->isEnabled()) << edit->objectName().toStdString();
        EXPECT_TRUE(edit->text().isEmpty()) << edit->objectName().toStdString();
    }
    typeText(form->EditDescricao, QStringLiteral("caixa loja"));
    choose(form->EditPessoa, QStringLiteral("1"));
    form->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    const QJsonObject body = lastPost();
    // The default of -1 makes a missing key fail: the branch and the number must be sent as 0, not
    // left out.
    EXPECT_EQ(body.value(QStringLiteral("idAgencia")).toInteger(-1), 0);
    EXPECT_EQ(body.value(QStringLiteral("numero")).toInteger(-1), 0);
    EXPECT_EQ(body.value(QStringLiteral("listaTipoConta")).toInteger(), 1050);
}

TEST_F(FormCadastroContaTest, BankTypeAfterCashRequiresTheFourBankFieldsAndClearingEmptiesThem)
{
    form->SpeedButtonNovo->click();
    choose(form->EditListaTipoConta, QStringLiteral("1050"));
    form->EditListaTipoConta->clear();
    choose(form->EditListaTipoConta, QStringLiteral("1051"));
    for (TEdit *edit : bancarios())
        EXPECT_TRUE(edit->isEnabled()) << edit->objectName().toStdString();
    typeText(form->EditDescricao, QStringLiteral("movimento"));
    choose(form->EditPessoa, QStringLiteral("1"));
    form->SpeedButtonSalvar->click();
    waitIdle();
    // Turning back to a bank type brings the requirement back: four warnings in this order, none
    // for the payment API edit, and no POST.
    EXPECT_EQ(dialogs.messageTexts().join(QString()),
              QStringLiteral("WARNING:O campo Agência não possui um valor válido.\r\n"
                             "WARNING:O campo Número não possui um valor válido.\r\n"
                             "WARNING:O campo Dígito não possui um valor válido.\r\n"
                             "WARNING:O campo Operação não possui um valor válido.\r\n"));
    EXPECT_EQ(demo.backend().count("POST", "/conta"), 0u);

    // Clearing the type empties the bank data even of a bank account.
    choose(form->EditAgencia, QStringLiteral("1050"));
    typeText(form->EditNumero, QStringLiteral("5"));
    // The type is deleted by a key press, as a clerk would; afterwards the bank edits stay enabled
    // but are emptied.
    form->EditListaTipoConta->selectAll();
    pressKey(form->EditListaTipoConta, Qt::Key_Backspace);
    waitIdle();
    for (TEdit *edit : bancarios()) {
        EXPECT_TRUE(edit->isEnabled()) << edit->objectName().toStdString();
        EXPECT_TRUE(edit->text().isEmpty()) << edit->objectName().toStdString();
    }
}

// The clerk corrects the type's text (its first key takes the type away) and chooses the same
// bank type again: the bank data typed is still there and goes with the save.
TEST_F(FormCadastroContaTest, TheTypeTypedOverKeepsTheBankDataForTheTypeChosenNext)
{
    form->SpeedButtonNovo->click();
    choose(form->EditListaTipoConta, QStringLiteral("1051"));
    choose(form->EditAgencia, QStringLiteral("1050"));
    typeText(form->EditNumero, QStringLiteral("77"));
    typeText(form->EditDigito, QStringLiteral("1"));
    typeText(form->EditOperacao, QStringLiteral("13"));
    // Focus and a full selection make the next typed key replace the type's text, which takes the
    // chosen type away before 1051 is chosen again.
    form->EditListaTipoConta->setFocus();
    form->EditListaTipoConta->selectAll();
    choose(form->EditListaTipoConta, QStringLiteral("1051"));
    EXPECT_EQ(form->EditAgencia->text(), QStringLiteral("CENTRO"));
    EXPECT_EQ(form->EditNumero->text(), QStringLiteral("77"));
    EXPECT_EQ(form->EditOperacao->text(), QStringLiteral("13"));
    typeText(form->EditDescricao, QStringLiteral("movimento"));
    choose(form->EditPessoa, QStringLiteral("1"));
    form->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    const QJsonObject body = lastPost();
    EXPECT_EQ(body.value(QStringLiteral("idAgencia")).toInteger(), 1050);
    EXPECT_EQ(body.value(QStringLiteral("numero")).toInteger(), 77);
    EXPECT_EQ(body.value(QStringLiteral("listaTipoConta")).toInteger(), 1051);
}

// An account number typed with its check digit or past a 32-bit number is no number: refused
// naming the field, never sent as 0.
TEST_F(FormCadastroContaTest, AnAccountNumberThatIsNoNumberIsRefusedAndNothingSent)
{
    // One value carries a check digit and one is past the 32-bit range (98765432101 is above
    // 2147483647); each pass starts a new record.
    for (const QString &numero : { QStringLiteral("12345-6"), QStringLiteral("98765432101") }) {
        form->SpeedButtonNovo->click();
        waitIdle();
        choose(form->EditListaTipoConta, QStringLiteral("1051"));
        choose(form->EditAgencia, QStringLiteral("1050"));
        typeText(form->EditDescricao, QStringLiteral("movimento"));
        choose(form->EditPessoa, QStringLiteral("1"));
        typeText(form->EditNumero, numero);
        typeText(form->EditDigito, QStringLiteral("1"));
        typeText(form->EditOperacao, QStringLiteral("1"));
        ASSERT_EQ(form->EditNumero->text(), numero);
        // Drops the messages of earlier steps so only this save's warning is compared.
        dialogs.clearMessages();
        form->SpeedButtonSalvar->click();
        waitIdle();
        EXPECT_EQ(
            dialogs.messageTexts(),
            QStringList { QStringLiteral("WARNING:O campo Número não possui um valor válido.") })
            << numero.toStdString();
        // Emptied so the next pass types into an empty number edit.
        form->EditNumero->clear();
    }
    // Neither value reached the back end.
    EXPECT_EQ(demo.backend().count("POST", "/conta"), 0u);
}

// No control carries the account's code at the payment API: saving an edited account must not
// wipe it.
TEST_F(FormCadastroContaTest, EditedAccountKeepsItsPaymentApiCodeAndListsItsNumber)
{
    search(QStringLiteral("MOVIMENTO"));
    TContaFrameAdapter *row
        = frameOf(&TContaFrameAdapter::LabelDescricao, QStringLiteral("CONTA MOVIMENTO"));
    ASSERT_NE(row, nullptr);
    // The listed account number is padded to three digits.
    EXPECT_EQ(row->LabelNumero->text(), QStringLiteral("005"));
    row->SpeedButtonEdit->click();
    waitIdle();
    ASSERT_EQ(form->EditDescricao->text(), QStringLiteral("CONTA MOVIMENTO"));
    // A bank account opens with its bank edits enabled.
    EXPECT_TRUE(form->EditAgencia->isEnabled());
    form->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    // The code comes from the record the edit opened; with no control holding it, the save must
    // carry it over unchanged.
    EXPECT_EQ(lastPost().value(QStringLiteral("codigoContaApiFinanceira")).toString(),
              QStringLiteral("ACC1"));
}

TEST_F(FormCadastroContaTest, LoadedCashAccountShowsTheBankDataDisabled)
{
    search(QStringLiteral("CAIXA GERAL"));
    TContaFrameAdapter *row
        = frameOf(&TContaFrameAdapter::LabelDescricao, QStringLiteral("CAIXA GERAL"));
    ASSERT_NE(row, nullptr);
    row->SpeedButtonEdit->click();
    waitIdle();
    // A cash account read from the back end gets the same disabled bank edits as one chosen by
    // hand.
    for (TEdit *edit : bancarios())
        EXPECT_FALSE(edit->isEnabled()) << edit->objectName().toStdString();
}

// The lookups reach the list and the record by the back end's paths.
TEST(ContaLookupTest, FixedFilterReachesTheChartListAndAnAccountIsReadByItsLookupPath)
{
    // The fake connection routes this test's requests to the fake back end, whose routes and
    // recorded requests stand for the server.
    FakeBackend backend;
    FakeConnection fake { backend };
    backend.on("GET", "/plano-contas", FakeReply::json(R"({"listHelper":[],"total":0,"pages":0})"));
    auto plano = TBasePresenter::Create<TPlanoContasPresenter>();
    plano->ValueFixFilter = QStringLiteral("C");
    // The fixed filter set on the presenter goes out as the fix-filter query parameter of the list
    // request.
    plano->findByFilterToDataSet();
    const auto list = backend.last("GET", "/plano-contas");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->param("fix-filter"), "C");

    backend.on("GET", "/conta/pesquisa/12", FakeReply::json(R"({"id":12,"descricao":"CAIXA"})"));
    TContaService service;
    // The lookup reads one account at /conta/pesquisa/<id> and maps the reply's descricao into the
    // DTO.
    const auto conta = service.findPesquisaById<TContaDto>(12, QString());
    ASSERT_TRUE(conta);
    EXPECT_EQ(conta->Descricao, QStringLiteral("CAIXA"));
}

} // namespace
