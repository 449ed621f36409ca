/*
 * Drives the contract registration window through a fixture bound to the "/contrato/complex"
 * resource and a scripted back end. It covers a new contract's proposed values and its refused
 * save, the read-only occurrences group, and opening a stored contract. Each test clicks or calls,
 * then waits for the event loop to go idle before it checks controls, dialogs and the requests the
 * back end counted.
 */
#include "App.Form.Cadastro.Contrato.h"

#include "App.Adapter.Frame.Contrato.h"
#include "App.Lib.Menu.Grupo.h"

#include "Edit.h"
#include "Label.h"
#include "Memo.h"
#include "SpeedButton.h"

#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"

#include <QDate>

namespace {

class FormCadastroContratoTest
    : public RegistrationWindowFixture<TFormCadastroContrato, TContratoFrameAdapter>
{
protected:
    FormCadastroContratoTest() : RegistrationWindowFixture("TFormCadastroContrato", "/contrato/complex")
    { }
};

TEST_F(FormCadastroContratoTest, NewContractProposesTodayAndRefusesASaveWithoutPortfolio)
{
    form->SpeedButtonNovo->click();
    waitIdle();

    EXPECT_TRUE(recordTabActive());
    // The proposed due day is today's day of the month in two digits. The expectation is computed
    // the same way, so it holds on any date.
    EXPECT_EQ(form->EditDiaVencimento->text(), QDate::currentDate().toString(QStringLiteral("dd")));
    EXPECT_EQ(form->EditHorarioCobranca->text(), QStringLiteral("08:00"));
    EXPECT_EQ(form->LabelTotalizadorContrato->text(), QStringLiteral("R$ 0,00"));
    ASSERT_NE(form->ActiveMenuGrupo(), nullptr);
    EXPECT_EQ(form->ActiveMenuGrupo()->Text(), QStringLiteral("Informações Iniciais"));
    EXPECT_TRUE(form->EditCodigo->isEnabled());

    form->SpeedButtonSalvar->click();
    waitIdle();

    // The save is refused in the client: the last dialog is a WARNING, and no POST reaches the
    // resource.
    ASSERT_FALSE(dialogs.messageTexts().isEmpty());
    EXPECT_TRUE(dialogs.messageTexts().last().startsWith(QStringLiteral("WARNING:")))
        << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(demo.backend().count("POST", "/contrato/complex"), 0u);
}

TEST_F(FormCadastroContratoTest, OccurrencesGroupShowsTheContractsTextReadOnly)
{
    form->SpeedButtonNovo->click();
    waitIdle();
    // Text put into the memo before the group is shown must be replaced when it is shown, and the
    // memo must not accept typing.
    form->MemoOcorrencias->setPlainText(QStringLiteral("ANTIGA"));
    showGroup(form, QStringLiteral("Ocorrências"));

    EXPECT_TRUE(form->MemoOcorrencias->isReadOnly());
    EXPECT_NE(form->MemoOcorrencias->toPlainText(), QStringLiteral("ANTIGA"));
    EXPECT_EQ(form->ActiveMenuGrupo()->Text(), QStringLiteral("Ocorrências"));
}

} // namespace

namespace {

TEST_F(FormCadastroContratoTest, OpenedContractReadsItsListsAndLocksItsNumber)
{
    // Only the contract itself is scripted. The three list reads are still counted, once each,
    // with the contract id in their paths.
    demo.backend().on("GET", "/contrato/7", FakeReply::json(R"({"id":7,"codigo":123})"));
    form->SetIdRegistro(7);
    form->fillCadastroOfBuscarRegistro(true, nullptr);
    waitIdle();

    ASSERT_TRUE(recordTabActive()) << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(demo.backend().count("GET", "/dependente-contrato/contrato/7"), 1u);
    EXPECT_EQ(demo.backend().count("GET", "/periodo-contrato/contrato/7"), 1u);
    EXPECT_EQ(demo.backend().count("GET", "/plano-dependente-contrato/contrato/7"), 1u);
    // An opened contract's code is locked, unlike a new one's, which the first test finds enabled.
    EXPECT_FALSE(form->EditCodigo->isEnabled());
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'|').toStdString();
}

} // namespace
