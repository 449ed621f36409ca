/*
 * A parameterized test opens seed plan 701 to edit, saves it, applies one case's change to the
 * record, then clicks close with every question answered "No". It checks whether the
 * unsaved-changes question appeared, as the case's asks flag says, and that the close callback ran
 * exactly once. PrintTo and the naming lambda label each case by its name field.
 */
#include "App.Form.Cadastro.Plano.h"
#include "App.Form.SubCadastro.ConvenioPlano.h"

#include "App.Adapter.Frame.Plano.h"
#include "App.Lib.TableWalk.h"

#include "DateEdit.h"
#include "SpeedButton.h"

#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WidgetInput.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The exact text the dialogs record for the question; the test looks it up among all recorded
// messages.
const QString kChangedSinceSaveQuestion
    = QStringLiteral("QUESTION:Você não salvou o cadastro. Confirma salvar?");
// The offer that showing the "Convênios" group makes; both offer cases assert it was seen.
const QString kChangedSinceSaveOffer
    = QStringLiteral("QUESTION:Deseja realizar a inclusão de todos os convênios cadastrados?");

// What the person does to the plan read back after its save.
struct ChangedSinceSaveCase
{
    const char *name;
    // Runs after the save, so whatever it does counts as changed since saving; it may queue
    // answers in the dialogs first.
    void (*change)(TFormCadastroPlano &, ScriptedDialogs &);
    bool asks;
};

// Found by argument lookup, so gtest prints a case by its name in failure messages.
void PrintTo(const ChangedSinceSaveCase &row, std::ostream *out)
{
    *out << row.name;
}

class ChangedSinceSaveTest
    : public RegistrationWindowFixture<TFormCadastroPlano, TPlanoFrameAdapter>,
      public ::testing::WithParamInterface<ChangedSinceSaveCase>
{
protected:
    ChangedSinceSaveTest()
        : RegistrationWindowFixture("TFormCadastroPlano", "/plano/complex")
    { }

public:
    using RegistrationWindowFixture::showGroup;
};

// After a save, what the window or the person changed in the record read back is not dropped by
// the close button without the question: rows the window adds to a child list, a date typed in
// part.
TEST_P(ChangedSinceSaveTest, TheCloseButtonAsksForWhatChangedAfterTheSave)
{
    // Seed plan 701 has its price and no agreement.
    form->SetIdRegistro(701);
    form->executeEditar(nullptr);
    waitIdle();
    ASSERT_EQ(form->EditID->text(), QStringLiteral("701"));
    form->SpeedButtonSalvar->click();
    waitIdle();
    ASSERT_TRUE(recordTabActive());
    // The save must succeed first, so the close question can only come from the case's change.
    ASSERT_TRUE(form->IsSaved());

    GetParam().change(*form, dialogs);
    // Clearing here leaves only what the close shows, and answering "No" keeps the close from
    // saving.
    dialogs.clearMessages();
    dialogs.answerAllQuestions(kNo);
    int closes = 0;
    // One call is expected in every case, so declining the question must still close the window.
    form->ProcCloseForm = [&closes] { ++closes; };
    form->SpeedButtonClose->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts().contains(kChangedSinceSaveQuestion), GetParam().asks)
        << dialogs.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(closes, 1);
}

const ChangedSinceSaveCase kChangedSinceSaveCases[] = {
    { "NothingChanged", [](TFormCadastroPlano &, ScriptedDialogs &) {}, false },
    { "EveryAgreementIncludedByTheOffer",
      [](TFormCadastroPlano &AForm, ScriptedDialogs &ADialogs) {
          // Queued before the group is shown, "Sim" accepts the offer; the later record count
          // proves rows were added.
          ADialogs.answerQuestion(kYes);
          ChangedSinceSaveTest::showGroup(&AForm, QStringLiteral("Convênios"));
          ASSERT_TRUE(ADialogs.messageTexts().contains(kChangedSinceSaveOffer));
          ASSERT_GT(WholeRecordCount(AForm.FormConvenioPlano->DataSetSubCadastro()), 0);
      },
      true },
    { "OfferDeclined",
      [](TFormCadastroPlano &AForm, ScriptedDialogs &ADialogs) {
          ADialogs.answerQuestion(kNo);
          ChangedSinceSaveTest::showGroup(&AForm, QStringLiteral("Convênios"));
          ASSERT_TRUE(ADialogs.messageTexts().contains(kChangedSinceSaveOffer));
      },
      false },
    { "DateTypedInPart",
      [](TFormCadastroPlano &AForm, ScriptedDialogs &) {
          AForm.DateEditDataFinal->setFocus();
          // With the cursor at the start, "1409" fills only part of the date, which
          // holdsInvalidDate confirms.
          AForm.DateEditDataFinal->setCursorPosition(0);
          typeText(AForm.DateEditDataFinal, QStringLiteral("1409"));
          ASSERT_TRUE(AForm.DateEditDataFinal->holdsInvalidDate())
              << AForm.DateEditDataFinal->displayText().toStdString();
      },
      true },
};

// Each instance is named from the row, e.g.
// Cases/ChangedSinceSaveTest.TheCloseButtonAsksForWhatChangedAfterTheSave/OfferDeclined.
INSTANTIATE_TEST_SUITE_P(Cases,
                         ChangedSinceSaveTest,
                         ::testing::ValuesIn(kChangedSinceSaveCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
