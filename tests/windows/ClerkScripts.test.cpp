#include "App.Base.Form.FilterReport.h"
#include "App.Base.Presenter.Report.h"
#include "App.Lib.Button.h"
#include "App.Lib.Menu.Grupo.h"

#include "support/ClerkScripts.h"
#include "support/RegistrationWindowFixture.h"
#include "support/RegisteredWindows.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iostream>
#include <random>
#include <string>

namespace {

// The seeds each window's scripts are drawn from: ZUNTA_CLERK_SEEDS of them from
// ZUNTA_CLERK_FIRST_SEED on; seed 0 alone by default, the set CI runs. A failing seed is printed
// with how to play it again; ZUNTA_CLERK_VERBOSE prints every run's outcome.
int environmentNumber(const char *AName, int ADefault)
{
    bool ok = false;
    const int number = qEnvironmentVariableIntValue(AName, &ok);
    return ok ? number : ADefault;
}

std::uint32_t seedOf(const QString &AWindow, int ASeed)
{
    return std::uint32_t(qHash(AWindow)) ^ (std::uint32_t(ASeed) * 0x9E3779B9u);
}

class SeededClerkScriptsTest : public ClerkScriptDrive,
                               public ::testing::WithParamInterface<QString>
{
};

// Scripts of 5 to 15 steps drawn as the window stands before each (codes and words typed, Enter,
// Tab, Shift+Tab, Esc, a paste, an accented letter, a click on a control that shows, "Novo",
// "Salvar", "Retornar", and at last perhaps the close with either answer), each played with
// every reply at once and with the replies held and let go at later steps.
TEST_P(SeededClerkScriptsTest, EndAsWithEveryReplyAtOnce)
{
    const QString &window = GetParam();
    const int first = environmentNumber("ZUNTA_CLERK_FIRST_SEED", 0);
    const int seeds = environmentNumber("ZUNTA_CLERK_SEEDS", 1);
    for (int seed = first; seed < first + seeds; ++seed) {
        const std::uint32_t drawn = seedOf(window, seed);
        std::mt19937 random(drawn);
        const int length = std::uniform_int_distribution<int>(5, 15)(random);
        const TCheck check = Check(window, {}, drawn, {}, &random, length);
        PrintRuns(window.toStdString() + " seed " + std::to_string(seed), check);
        if (check.AtOnce.Outcome.Faults.contains(QStringLiteral("the window does not open")))
            GTEST_SKIP() << "opened only from its own window";
        if (check.Failure.isEmpty())
            continue;
        const std::vector<TClerkStep> shrunk = Shrink(window, check.Steps, drawn);
        const QString again = Check(window, shrunk, drawn).Failure;
        ADD_FAILURE() << "ZUNTA_CLERK_FIRST_SEED=" << seed
                      << " ZUNTA_CLERK_SEEDS=1 --gtest_filter='*SeededClerkScripts*/"
                      << window.toStdString() << "'\n  " << check.Failure.toStdString()
                      << "\n  script: " << DescribeScript(check.Steps).toStdString()
                      << "\n  shrunk: " << DescribeScript(shrunk).toStdString() << "\n  "
                      << (again.isEmpty()
                              ? QStringLiteral("(the shrunk script held when played again)")
                              : again)
                             .toStdString();
    }
}

// The window's control of that name that shows, focused as the clerk leaves it there.
void focusOn(QWidget &AWindow, const char *AName)
{
    for (QWidget *widget : WindowParts(AWindow))
        if (widget->objectName() == QLatin1String(AName) && widget->isVisible()) {
            widget->window()->activateWindow();
            widget->setFocus();
            EXPECT_TRUE(waitFor([widget] { return QApplication::focusWidget() == widget; }));
            return;
        }
    ADD_FAILURE() << "no " << AName;
}

TFormBaseMetodoCadastro &registration(QWidget &AWindow)
{
    return dynamic_cast<TFormBaseMetodoCadastro &>(AWindow);
}

// A new record, the group shown and, in its child window, a new row begun.
void newChildRow(QWidget &AWindow, const QString &AGroup)
{
    TFormBaseMetodoCadastro &window = registration(AWindow);
    window.SpeedButtonNovo->click();
    waitIdle();
    ShowGroup(&window, AGroup);
    for (const auto &group : window.ListMenuGrupo())
        if (group->Text() == AGroup)
            if (auto *child
                = dynamic_cast<TFormBaseMetodoCadastro *>(group->FormSubCadastro.data())) {
                child->SpeedButtonNovo->click();
                waitIdle();
            }
}

// The registration's list searched until it shows an editable row, the clerk back in its search
// box.
void listedAndSearching(QWidget &AWindow)
{
    TFormBaseMetodoCadastro &window = registration(AWindow);
    SearchUntilEditableRow(&window);
    focusOn(AWindow, "EditPesquisar");
}

// One of the faults the seeded drive found, as a fixed script: with every reply at once and with
// the replies held until the script's end, the same fields, records, requests, messages, windows
// and focus, and what the row checks besides on both runs.
struct TFaultRow
{
    const char *Name;
    const char *Window;
    std::function<void(QWidget &)> Prepare;
    std::vector<TClerkStep> Steps;
    std::function<void(const TClerkOutcome &)> Holds;
};

void PrintTo(const TFaultRow &ARow, std::ostream *AOut)
{
    *AOut << ARow.Name;
}

class FixedClerkScriptsTest : public ClerkScriptDrive,
                              public ::testing::WithParamInterface<TFaultRow>
{
};

TEST_P(FixedClerkScriptsTest, EndAsWithEveryReplyAtOnce)
{
    const TFaultRow &row = GetParam();
    const TCheck check
        = Check(QLatin1String(row.Window), row.Steps, 1, row.Prepare, nullptr, 0, true);
    PrintRuns(row.Name, check);
    EXPECT_TRUE(check.Failure.isEmpty()) << check.Failure.toStdString();
    for (const TRun *run : { &check.Reference, &check.Held }) {
        SCOPED_TRACE(run == &check.Held ? "held" : "at once");
        row.Holds(run->Outcome);
    }
}

bool hasField(const TClerkOutcome &AOutcome, const QString &AField)
{
    return std::any_of(AOutcome.Fields.begin(), AOutcome.Fields.end(), [&](const QString &AOne) {
        return AOne == AField || AOne.startsWith(AField + QStringLiteral(" #"));
    });
}

using S = TClerkStep;

const TFaultRow faultRows[] = {
    // Contract 1002 carries a notice: its single match picked unseen opens it, and the notice
    // takes the clerk's click at once; the instalments load once it has gone.
    { "ANoticeTakesItsCloseAtOnce",
      "TFormViewRecebimentoContrato",
      [](QWidget &AWindow) { focusOn(AWindow, "EditContrato"); },
      { S::type("1002"), S::key("⏎"), S::click("SpeedButtonClose", 0, "TFormAlert") },
      [](const TClerkOutcome &AOutcome) {
          EXPECT_FALSE(AOutcome.Windows.contains(QStringLiteral("hosted TFormAlert")))
              << AOutcome.Windows.join(u'|').toStdString();
          EXPECT_TRUE(std::any_of(AOutcome.Requests.begin(),
                                  AOutcome.Requests.end(),
                                  [](const QString &ARequest) {
                                      return ARequest.contains(QStringLiteral("/parcela"));
                                  }))
              << AOutcome.Requests.join(u'|').toStdString();
      } },
    // The window closed while its list loads, a key given during the load: the main window
    // takes input at once after (the drive's own check), and nothing is left held.
    { "AWindowClosedDuringItsLoadTakesItsHoldWithIt",
      "TFormCadastroBanco",
      [](QWidget &AWindow) { focusOn(AWindow, "EditPesquisar"); },
      { S::type("BANCO"), S::key("⏎"), S::type("X"), S::close(kNo) },
      [](const TClerkOutcome &AOutcome) {
          EXPECT_FALSE(AOutcome.Windows.contains(QStringLiteral("TFormCadastroBanco")));
      } },
    // "Novo" clicked while the list loads, and the code typed at once: the code is the new
    // bank's.
    { "KeysAfterNovoReachTheNewRecord",
      "TFormCadastroBanco",
      [](QWidget &AWindow) { focusOn(AWindow, "EditPesquisar"); },
      { S::type("BANCO"), S::key("⏎"), S::click("SpeedButtonNovo"), S::type("777") },
      [](const TClerkOutcome &AOutcome) {
          EXPECT_TRUE(hasField(AOutcome, QStringLiteral("EditCodigo=777")))
              << AOutcome.Fields.join(u'|').toStdString();
      } },
    // A postal code typed and the billing flag clicked at once: the code is looked up as its
    // field loses the focus to the click, and the click still turns the flag.
    { "AReleaseNeverOvertakesItsPress",
      "TFormCadastroPessoa",
      [](QWidget &AWindow) {
          newChildRow(AWindow, QStringLiteral("Endereços"));
          focusOn(AWindow, "EditCep");
      },
      { S::type("01310100"), S::click("CheckBoxIsCobranca") },
      [](const TClerkOutcome &AOutcome) {
          EXPECT_TRUE(hasField(AOutcome, QStringLiteral("CheckBoxIsCobranca=[ ]")))
              << AOutcome.Fields.join(u'|').toStdString();
      } },
    // An account looked up, and a name with a dead key's letter typed into the next field at
    // once: the letter is held in its place among the keys.
    { "AnAccentedLetterIsHeldInItsPlace",
      "TFormTituloFilterReport",
      [](QWidget &AWindow) {
          for (TSimpleButton *kind :
               dynamic_cast<TFormBaseFilterReport &>(AWindow).PresenterReport().ButtonsReport())
              if (kind && kind->Text() == QStringLiteral("Títulos Baixados"))
                  kind->Rectangle()->click();
          waitIdle();
          focusOn(AWindow, "EditConta");
      },
      { S::type("1050"),
        S::key("⏎"),
        S::click("EditPessoa"),
        S::type("JO"),
        S::accent("Ã"),
        S::type("O") },
      [](const TClerkOutcome &AOutcome) {
          EXPECT_TRUE(hasField(AOutcome, QStringLiteral("EditPessoa=JOÃO")))
              << AOutcome.Fields.join(u'|').toStdString();
          EXPECT_TRUE(std::any_of(AOutcome.Fields.begin(),
                                  AOutcome.Fields.end(),
                                  [](const QString &AField) {
                                      return AField.startsWith(QStringLiteral("EditConta="))
                                          && AField.endsWith(QStringLiteral(" #1050"));
                                  }))
              << AOutcome.Fields.join(u'|').toStdString();
      } },
    // A deceased who is a member of a contract picked: his plans' services are added under a
    // wait overlay, which gives the focus back; the Tab after goes on from there.
    { "TheFocusComesBackAfterTheDeceasedsServices",
      "TFormCadastroOrdemServico",
      [](QWidget &AWindow) {
          newChildRow(AWindow, QStringLiteral("Informações do Óbito"));
          focusOn(AWindow, "EditPessoaFalecido");
      },
      { S::type("3"), S::key("⏎"), S::type("X") },
      [](const TClerkOutcome &AOutcome) {
          EXPECT_NE(AOutcome.Focus, QStringLiteral("(none)"));
          EXPECT_TRUE(std::any_of(AOutcome.Fields.begin(),
                                  AOutcome.Fields.end(),
                                  [](const QString &AField) { return AField.contains(u'X'); }))
              << "the key after the pick went nowhere: " << AOutcome.Focus.toStdString();
      } },
    // The list searched again, and during its read "Novo" and the new record's first field: the
    // text is the new record's.
    { "TheNewRecordAfterAReloadTakesTheText",
      "TFormCadastroCemiterioLocal",
      [](QWidget &AWindow) { focusOn(AWindow, "EditPesquisar"); },
      { S::key("⏎"), S::click("SpeedButtonNovo"), S::type("A99") },
      [](const TClerkOutcome &AOutcome) {
          EXPECT_TRUE(std::any_of(
              AOutcome.Fields.begin(),
              AOutcome.Fields.end(),
              [](const QString &AField) { return AField.contains(QStringLiteral("=A99")); }))
              << AOutcome.Fields.join(u'|').toStdString();
      } },
    // A row's edit clicked while the list is read again, and the record's ✓ at once: the edit
    // acts once the rows are in, and the ✓ saves the record it opened.
    { "TheSaveAfterARowsEditDuringAReloadSaves",
      "TFormCadastroPlanoContas",
      listedAndSearching,
      { S::key("⏎"), S::click("SpeedButtonEdit"), S::click("SpeedButtonSalvar") },
      [](const TClerkOutcome &AOutcome) {
          EXPECT_TRUE(AOutcome.Requests.contains(QStringLiteral("POST /plano-contas")))
              << AOutcome.Requests.join(u'|').toStdString();
      } },
    // A row's edit clicked while the list is read again, a Tab and a word at once: the Tab moves
    // on from the record's first field, and the word never lands in it.
    { "TheTabAfterARowsEditDuringAReloadMovesOn",
      "TFormCadastroEspecialidade",
      listedAndSearching,
      { S::key("⏎"), S::click("SpeedButtonEdit"), S::key("⇥"), S::type("MARIA") },
      [](const TClerkOutcome &AOutcome) {
          EXPECT_TRUE(hasField(AOutcome, QStringLiteral("EditDescricao=CARDIOLOGIA")))
              << AOutcome.Fields.join(u'|').toStdString();
      } },
    // A record opened from a lookup's registration button reads under its wait overlay: keys
    // typed meanwhile are refused, not taken by its first field beneath the overlay, where the
    // record's load would then leave them behind.
    { "KeysDuringARecordsReadAreRefused",
      "TFormCadastroBairro",
      [](QWidget &) {},
      { S::key("⏎"),
        S::click("SpeedButtonEdit", 2),
        S::click("SpeedButtonCadastroEditMunicipio"),
        S::key("⇥"),
        S::key("⇥") },
      [](const TClerkOutcome &AOutcome) {
          EXPECT_EQ(AOutcome.Focus, QStringLiteral("TFormCadastroMunicipio.EditNome"));
      } },
    // The filter shown and "Novo" clicked while the list is read: "Novo" has moved down as the
    // filter showed, and the click held for it goes where it shows then.
    { "AHeldClickGoesWhereItsControlMoved",
      "TFormCadastroPlano",
      [](QWidget &) {},
      { S::key("⏎"), S::click("SpeedButtonFiltro"), S::click("SpeedButtonNovo") },
      [](const TClerkOutcome &AOutcome) {
          EXPECT_TRUE(AOutcome.Windows.contains(QStringLiteral("(record)")))
              << AOutcome.Windows.join(u'|').toStdString();
      } },
    // Tab and Shift+Tab in a dialog hosted over the main window go round its own controls: the
    // focus never goes beneath the layer, where the window covered takes no key.
    { "TabsInAHostedDialogStayInIt",
      "TFormCadastroLoteEnvioSeguradora",
      [](QWidget &) {},
      { S::click("RectangleGerarExcel"),
        S::key("⇤"),
        S::key("⇤"),
        S::key("⇥"),
        S::key("⇥"),
        S::key("⇥"),
        S::key("⇥"),
        S::key("⇥") },
      [](const TClerkOutcome &AOutcome) {
          EXPECT_TRUE(AOutcome.Focus.startsWith(QStringLiteral("TFormLayoutMapfre.")))
              << AOutcome.Focus.toStdString();
      } },
};

INSTANTIATE_TEST_SUITE_P(Faults,
                         FixedClerkScriptsTest,
                         ::testing::ValuesIn(faultRows),
                         [](const auto &AInfo) { return std::string(AInfo.param.Name); });

INSTANTIATE_TEST_SUITE_P(EveryWindow,
                         SeededClerkScriptsTest,
                         ::testing::ValuesIn(RegisteredWindowNames()),
                         [](const auto &AInfo) { return AInfo.param.toStdString(); });

} // namespace
