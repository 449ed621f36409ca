/*
 * Exercises the bank, branch and document-type registrations. The three presenters go through the
 * shared presenter contract. Two window fixtures drive the bank and branch registration windows by
 * clicks and typed keys. Each window test clicks New, fills edits, clicks Save and waits for the
 * window to settle. It then checks the dialog texts the scripted dialogs caught, the body of the
 * last POST to the window's path, or how seeded rows show in the list after a search.
 */
#include "App.Form.Cadastro.Agencia.h"
#include "App.Form.Cadastro.Banco.h"
#include "App.Form.Cadastro.TipoDocumento.h"

#include "App.Adapter.Frame.Agencia.h"
#include "App.Adapter.Frame.Banco.h"
#include "App.Presenter.Agencia.h"
#include "App.Presenter.Banco.h"
#include "App.Presenter.TipoDocumento.h"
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

// Runs every test of the shared presenter contract against each of these three presenters, one
// suite per line.
INSTANTIATE_TYPED_TEST_SUITE_P(Banco, PresenterContract, TBancoPresenter);
INSTANTIATE_TYPED_TEST_SUITE_P(Agencia, PresenterContract, TAgenciaPresenter);
INSTANTIATE_TYPED_TEST_SUITE_P(TipoDocumento, PresenterContract, TTipoDocumentoPresenter);

// Opens TFormCadastroBanco with the fixture watching POSTs to /banco and list rows of type
// TBancoFrameAdapter.
class FormCadastroBancoTest
    : public RegistrationWindowFixture<TFormCadastroBanco, TBancoFrameAdapter>
{
protected:
    FormCadastroBancoTest()
        : RegistrationWindowFixture("TFormCadastroBanco", "/banco")
    { }
};

TEST_F(FormCadastroBancoTest, EmptyFieldsAreReportedTogetherAndNothingIsSent)
{
    form->SpeedButtonNovo->click();
    form->SpeedButtonSalvar->click();
    waitIdle();
    // Joined with no separator, so the check holds whether the two warnings come as one message or
    // two; each ends in CRLF, and the code's warning comes before the name's.
    EXPECT_EQ(dialogs.messageTexts().join(QString()),
              QStringLiteral("WARNING:O campo Código Banco não possui um valor válido.\r\n"
                             "WARNING:O campo Banco não possui um valor válido.\r\n"));
    // Validation stops the save before the back end is reached.
    EXPECT_EQ(demo.backend().count("POST", "/banco"), 0u);
}

TEST_F(FormCadastroBancoTest, CodeIsSavedAsANumberAndListedInThreeDigits)
{
    form->SpeedButtonNovo->click();
    typeText(form->EditCodigo, QStringLiteral("1234"));
    typeText(form->EditNome, QStringLiteral("banco x"));
    form->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    const QJsonObject body = lastPost();
    // Four digits are typed but 123 is expected, so the code field keeps no more than three; the
    // name goes out uppercased.
    EXPECT_EQ(body.value(QStringLiteral("codigo")).toInteger(), 123);
    EXPECT_EQ(body.value(QStringLiteral("nome")).toString(), QStringLiteral("BANCO X"));

    search(QStringLiteral("BRASIL"));
    TBancoFrameAdapter *row
        = frameOf(&TBancoFrameAdapter::LabelNome, QStringLiteral("BANCO DO BRASIL"));
    ASSERT_NE(row, nullptr);
    // The row found by its name shows its code padded with zeros to three digits.
    EXPECT_EQ(row->LabelCodigo->text(), QStringLiteral("001"));
}

class FormCadastroAgenciaTest
    : public RegistrationWindowFixture<TFormCadastroAgencia, TAgenciaFrameAdapter>
{
protected:
    FormCadastroAgenciaTest()
        : RegistrationWindowFixture("TFormCadastroAgencia", "/agencia")
    { }
};

TEST_F(FormCadastroAgenciaTest, BranchIsSavedWithItsBankAndListedInFourDigits)
{
    form->SpeedButtonNovo->click();
    typeText(form->EditBanco, QStringLiteral("1050"));
    // Enter resolves the typed id through the bank lookup and shows the bank's name in its place,
    // while the body still carries the id 1050.
    pressKey(form->EditBanco, Qt::Key_Return);
    waitIdle();
    EXPECT_EQ(form->EditBanco->text(), QStringLiteral("BANCO DO BRASIL"));
    typeText(form->EditNome, QStringLiteral("praça"));
    typeText(form->EditNumero, QStringLiteral("12"));
    typeText(form->EditDigito, QStringLiteral("a"));
    form->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    const QJsonObject body = lastPost();
    EXPECT_EQ(body.value(QStringLiteral("idBanco")).toInteger(), 1050);
    EXPECT_EQ(body.value(QStringLiteral("numero")).toInteger(), 12);
    EXPECT_EQ(body.value(QStringLiteral("digito")).toString(), QStringLiteral("A"));
    EXPECT_EQ(body.value(QStringLiteral("nome")).toString(), QStringLiteral("PRAÇA"));

    search(QStringLiteral("CENTRO"));
    TAgenciaFrameAdapter *row = frameOf(&TAgenciaFrameAdapter::LabelNome, QStringLiteral("CENTRO"));
    ASSERT_NE(row, nullptr);
    // Branch numbers are listed padded to four digits, so 12 shows as 0012.
    EXPECT_EQ(row->LabelNumero->text(), QStringLiteral("0012"));
    EXPECT_EQ(row->LabelDigito->text(), QStringLiteral("X"));
}

// A branch number typed with its check digit is no number: refused naming the field, never sent
// as 0.
TEST_F(FormCadastroAgenciaTest, ABranchNumberThatIsNoNumberIsRefusedAndNothingSent)
{
    form->SpeedButtonNovo->click();
    typeText(form->EditBanco, QStringLiteral("1050"));
    pressKey(form->EditBanco, Qt::Key_Return);
    waitIdle();
    typeText(form->EditNome, QStringLiteral("praça"));
    typeText(form->EditNumero, QStringLiteral("1234-5"));
    typeText(form->EditDigito, QStringLiteral("a"));
    // The edit keeps the hyphen as typed, so the refusal comes from the check at save and not from
    // the input.
    ASSERT_EQ(form->EditNumero->text(), QStringLiteral("1234-5"));
    form->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:O campo Número não possui um valor válido.") });
    EXPECT_EQ(demo.backend().count("POST", "/agencia"), 0u);
}

} // namespace
