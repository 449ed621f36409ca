#include "App.Form.Cadastro.Seguradora.h"

#include "App.Adapter.Frame.PlanoSeguradora.h"
#include "App.Adapter.Frame.Seguradora.h"
#include "App.Form.SubCadastro.PlanoSeguradora.h"
#include "App.Lib.Exception.h"
#include "App.Lib.ItemControl.h"
#include "App.Presenter.PlanoSeguradora.h"
#include "App.Presenter.Seguradora.h"
#include "Common.Lib.Crypt.h"
#include "DateEdit.h"
#include "Edit.h"
#include "Events.h"
#include "Label.h"
#include "ScrollBox.h"
#include "SpeedButton.h"

#include "support/PresenterContract.h"
#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WidgetInput.h"

#include "DateTime.h"

#include <QApplication>
#include <QDate>
#include <QFocusEvent>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <ostream>

namespace {

using SeguradoraPresenters = ::testing::Types<TSeguradoraPresenter, TPlanoSeguradoraPresenter>;
INSTANTIATE_TYPED_TEST_SUITE_P(Seguradora, PresenterContract, SeguradoraPresenters);

// The stand-in back end's seed: insurer 950 "MAPFRE SEGUROS GERAIS S.A." with the SFTP password
// "Senha@2025" stored encoded and two insurer plans (PLANO FAMILIAR OURO, PLANO INDIVIDUAL PRATA).
class FormCadastroSeguradoraTest
    : public RegistrationWindowFixture<TFormCadastroSeguradora, TSeguradoraFrameAdapter>
{
protected:
    FormCadastroSeguradoraTest()
        : RegistrationWindowFixture("TFormCadastroSeguradora", "/seguradora/complex")
    { }

    void openInsurer()
    {
        search();
        TSeguradoraFrameAdapter *row = frameOf(&TSeguradoraFrameAdapter::LabelSeguradora,
                                               QStringLiteral("MAPFRE SEGUROS GERAIS S.A."));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->LabelCodigoContrato->text(), QStringLiteral("CTR-2024-001"));
        row->SpeedButtonEdit->click();
        waitIdle();
        ASSERT_TRUE(recordTabActive());
    }
    // The focus enters and leaves the password edit, as a clerk tabbing through it.
    void passThroughPassword()
    {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(form->EditPasswordFtp, &in);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(form->EditPasswordFtp, &out);
    }
    void save()
    {
        dialogs.clearMessages();
        form->SpeedButtonSalvar->click();
        waitIdle();
    }
};

TEST_F(FormCadastroSeguradoraTest, StoredPasswordShowsPlainAndAPassThroughKeepsItExactly)
{
    openInsurer();
    EXPECT_EQ(form->EditPasswordFtp->text(), QStringLiteral("Senha@2025"));
    EXPECT_TRUE(demo.backend().last("GET", "/plano-seguradora/seguradora/950"));
    EXPECT_EQ(rowsOf<TPlanoSeguradoraFrameAdapter>(form->FormSubCadastroPlanoSeguradora()).size(),
              2u);

    passThroughPassword();
    passThroughPassword();
    save();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    const QJsonObject body = lastPost();
    EXPECT_EQ(body.value("passwordFtp").toString(), QStringLiteral("KsLkQ650CZ0oDG"));
    EXPECT_EQ(body.value("idPessoa").toInteger(), 950);
    EXPECT_EQ(body.value("planoSeguradoras").toObject().value("listHelper").toArray().size(), 2);
}

TEST_F(FormCadastroSeguradoraTest, ANewInsurerNamesTheFourRequiredTitlesAndSendsNoPassword)
{
    form->SpeedButtonNovo->click();
    waitIdle();
    save();
    ASSERT_FALSE(dialogs.messages().empty());
    const QString text = dialogs.lastMessage().Text;
    for (const char *title :
         { "Seguradora", "Código do Contrato", "Cód. Cliente Cap.", "Data do Contrato" })
        EXPECT_TRUE(text.contains(
            QStringLiteral("O campo %1 não possui um valor válido.").arg(QString::fromUtf8(title))))
            << text.toStdString();

    form->Presenter()
        ->FindItemControl(QStringLiteral("EditPessoa"))
        ->SetValueControl(QStringLiteral("950"));
    waitIdle();
    typeText(form->EditCodigoContrato, QStringLiteral("ctr-9"));
    typeText(form->EditCodigoClienteCapitalizacao, QStringLiteral("77"));
    form->DateEditDataContrato->setDate(QDateToDateTime(QDate(2025, 12, 1)));
    save();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    const QJsonObject body = lastPost();
    EXPECT_EQ(body.value("codigoContrato").toString(), QStringLiteral("CTR-9"));
    EXPECT_EQ(body.value("passwordFtp").toString(), QString());
}

// The limit of the password edit holds for what is typed; the encoded text, a third longer, is
// kept whole in the record and read back whole. A character the encoding cannot carry is refused
// before anything is sent.
TEST_F(FormCadastroSeguradoraTest, ALongPasswordIsStoredWholeAndAForeignCharacterIsRefused)
{
    openInsurer();
    const QString cinquenta = QStringLiteral("Abcdefghij").repeated(5);
    form->EditPasswordFtp->setFocus();
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(form->EditPasswordFtp, &in);
    form->EditPasswordFtp->selectAll();
    typeText(form->EditPasswordFtp, cinquenta + QStringLiteral("XYZ"));
    EXPECT_EQ(form->EditPasswordFtp->text(), cinquenta) << "the typed limit holds";
    save();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    EXPECT_EQ(DecodeText(lastPost().value("passwordFtp").toString()), cinquenta);

    // Read back from the back end after the save, the record shows the whole password and sends
    // it as stored.
    EXPECT_EQ(form->EditPasswordFtp->text(), cinquenta);
    passThroughPassword();
    save();
    EXPECT_EQ(DecodeText(lastPost().value("passwordFtp").toString()), cinquenta);

    const std::size_t posts = demo.backend().count("POST", "/seguradora/complex");
    QApplication::sendEvent(form->EditPasswordFtp, &in);
    form->EditPasswordFtp->selectAll();
    typeText(form->EditPasswordFtp, QStringLiteral("Senha€1"));
    save();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral(
                  "WARNING:O caractere \"€\" não é aceito em senhas e credenciais.") });
    EXPECT_EQ(demo.backend().count("POST", "/seguradora/complex"), posts);
}

// The clerk types a character the encoding cannot carry and leaves the edit (Tab, or a click on
// "Retornar", the window's close or another group): nothing is said, and the edit keeps what was
// typed. Only the save refuses it, and sends nothing.
TEST_F(FormCadastroSeguradoraTest, ACharacterTheEncodingRefusesIsRefusedOnlyByTheSave)
{
    // As the program runs: a failure of an event handler is shown to the clerk.
    struct THandlerShown
    {
        TApplicationExceptionHandler Previous = SetApplicationExceptionHandler(
            [](std::exception_ptr AFailure) { TDravikHandleException::Handle(AFailure); });
        ~THandlerShown() { SetApplicationExceptionHandler(Previous); }
    } shown;
    openInsurer();
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(form->EditPasswordFtp, &in);
    form->EditPasswordFtp->selectAll();
    typeText(form->EditPasswordFtp, QStringLiteral("Senha€1"));
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(form->EditPasswordFtp, &out);
    passThroughPassword();
    EXPECT_EQ(dialogs.messageTexts(), QStringList());
    EXPECT_EQ(form->EditPasswordFtp->text(), QStringLiteral("Senha€1"));

    save();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral(
                  "WARNING:O caractere \"€\" não é aceito em senhas e credenciais.") });
    EXPECT_EQ(demo.backend().count("POST", "/seguradora/complex"), 0u);
    EXPECT_EQ(form->EditPasswordFtp->text(), QStringLiteral("Senha€1"));
}

// A password the back end holds in a form the window's encoding would not give (bits the decoder
// drops, a padding it stops at, blanks around the password): the insurer opened and saved
// untouched, also after the focus went through the password edit, sends it back as stored.
struct SenhaGuardadaCase
{
    const char *name;
    const char *guardada;
};
void PrintTo(const SenhaGuardadaCase &row, std::ostream *os)
{
    *os << row.name;
}

class FormCadastroSeguradoraSenhaTest : public FormCadastroSeguradoraTest,
                                        public ::testing::WithParamInterface<SenhaGuardadaCase>
{
};

TEST_P(FormCadastroSeguradoraSenhaTest, GoesBackAsStoredWhileUntouched)
{
    const QString stored = QString::fromLatin1(GetParam().guardada);
    storeMember(QStringLiteral("/seguradora"), 950, QStringLiteral("passwordFtp"), stored);
    openInsurer();
    EXPECT_EQ(form->EditPasswordFtp->text().trimmed(), QStringLiteral("Senha@2025"));
    save();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    EXPECT_EQ(lastPost().value("passwordFtp").toString(), stored);

    passThroughPassword();
    save();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    EXPECT_EQ(lastPost().value("passwordFtp").toString(), stored);
}

const SenhaGuardadaCase kSenhasGuardadas[] = {
    { "BitsTheDecoderDrops", "KsLkQ650CZ0oDH" },
    { "Padding", "KsLkQ650CZ0oDG==" },
    { "BlanksAround", "85DbRcXXG38mCZKW" }, // " Senha@2025 "
};

INSTANTIATE_TEST_SUITE_P(Senhas,
                         FormCadastroSeguradoraSenhaTest,
                         ::testing::ValuesIn(kSenhasGuardadas),
                         [](const auto &info) { return std::string(info.param.name); });

// What a clerk leaves in a date edit of the stored insurer (its contract date is required, its
// password change date is not) before "Salvar". Digits that make no whole valid date are no
// value, required or not: they would be saved as the empty date, erasing the stored one.
struct DataDigitadaCase
{
    const char *name;
    bool obrigatoria; // the required contract date, else the optional password change date
    const char *digitos; // typed into the emptied edit
    const char *enviada; // the date the save sends ("yyyy-mm-dd"); null: nothing is sent
};
void PrintTo(const DataDigitadaCase &row, std::ostream *os)
{
    *os << row.name;
}

class FormCadastroSeguradoraDataTest : public FormCadastroSeguradoraTest,
                                       public ::testing::WithParamInterface<DataDigitadaCase>
{
};

TEST_P(FormCadastroSeguradoraDataTest, OnlyAWholeValidDateOrABlankOptionalOneIsSaved)
{
    const DataDigitadaCase &row = GetParam();
    openInsurer();
    TDateEdit *edit = row.obrigatoria ? form->DateEditDataContrato : form->DateEditDataUltimaTroca;
    const QString titulo
        = row.obrigatoria ? QStringLiteral("Data do Contrato") : QStringLiteral("Data Troca Senha");
    const char *membro = row.obrigatoria ? "dataContrato" : "dataUltimaTroca";
    edit->setFocus();
    edit->QLineEdit::clear();
    edit->setCursorPosition(0);
    typeText(edit, QString::fromLatin1(row.digitos));
    save();
    if (!row.enviada) {
        EXPECT_EQ(
            dialogs.messageTexts(),
            QStringList {
                QStringLiteral("WARNING:O campo %1 não possui um valor válido.\r\n").arg(titulo) });
        EXPECT_EQ(demo.backend().count("POST", "/seguradora/complex"), 0u);
        return;
    }
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    const QJsonObject body = lastPost();
    EXPECT_TRUE(body.value(QLatin1String(membro)).toString().startsWith(QLatin1String(row.enviada)))
        << body.value(QLatin1String(membro)).toString().toStdString();
    // The other date goes as it was stored.
    EXPECT_TRUE(body.value(row.obrigatoria ? "dataUltimaTroca" : "dataContrato")
                    .toString()
                    .startsWith(row.obrigatoria ? "2025-11-01" : "2024-03-01"));
}

const DataDigitadaCase kDatasDigitadas[] = {
    { "RequiredTypedInPart", true, "140919", nullptr },
    { "OptionalTypedInPart", false, "140919", nullptr },
    { "RequiredThirtyFirstOfFebruary", true, "31022026", nullptr },
    { "OptionalThirtyFirstOfFebruary", false, "31022026", nullptr },
    { "RequiredLeapDayOfACommonYear", true, "29022025", nullptr },
    { "OptionalLeapDayOfACommonYear", false, "29022025", nullptr },
    { "RequiredLeapDayOfALeapYear", true, "29022024", "2024-02-29" },
    { "OptionalLeapDayOfALeapYear", false, "29022024", "2024-02-29" },
    { "RequiredBlankMask", true, "", nullptr },
    { "OptionalBlankMask", false, "", "1899-12-30" },
    { "RequiredWholeDate", true, "14091961", "1961-09-14" },
    { "OptionalWholeDate", false, "14091961", "1961-09-14" },
};

INSTANTIATE_TEST_SUITE_P(Datas,
                         FormCadastroSeguradoraDataTest,
                         ::testing::ValuesIn(kDatasDigitadas),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
