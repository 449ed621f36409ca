#include "App.Base.Form.FilterReport.h"
#include "App.Base.Presenter.Report.h"
#include "App.Lib.Button.h"
#include "App.Lib.Menu.Grupo.h"

#include "support/ClerkScripts.h"
#include "support/RegistrationWindowFixture.h"
#include "support/RegisteredWindows.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPointer>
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
// ZUNTA_CLERK_FIRST_SEED on; without them, seed 0, and beside it the landing's seed
// (ZUNTA_CLERK_LANDING_SEED: tools/run-tests.sh gives the commit's count of commits, so that each
// landing plays scripts no one has played before). A failing seed is printed with its script,
// shrunk, and the command that plays it again; once mended, its script becomes a row of
// FixedClerkScriptsTest. ZUNTA_CLERK_VERBOSE prints every run's outcome.
int environmentNumber(const char *AName, int ADefault)
{
    bool ok = false;
    const int number = qEnvironmentVariableIntValue(AName, &ok);
    return ok ? number : ADefault;
}

// The landing's seed plays the scripts of every other window, those of the other half at the
// next landing: it costs CI half of what seed 0 does.
std::vector<int> seedsToPlay(const QString &AWindow)
{
    const int first = environmentNumber("ZUNTA_CLERK_FIRST_SEED", -1);
    std::vector<int> seeds;
    if (first >= 0) {
        for (int seed = first; seed < first + environmentNumber("ZUNTA_CLERK_SEEDS", 1); ++seed)
            seeds.push_back(seed);
        return seeds;
    }
    seeds.push_back(0);
    const int landing = environmentNumber("ZUNTA_CLERK_LANDING_SEED", 0);
    if (landing > 0 && (RegisteredWindowNames().indexOf(AWindow) + landing) % 2 == 0)
        seeds.push_back(landing);
    return seeds;
}

std::uint32_t seedOf(const QString &AWindow, int ASeed)
{
    return std::uint32_t(qHash(AWindow)) ^ (std::uint32_t(ASeed) * 0x9E3779B9u);
}

// The command that plays the seed's scripts of the window again, as CTest runs them.
std::string replayCommand(int ASeed, const QString &AWindow)
{
    return QStringLiteral("ZUNTA_CLERK_FIRST_SEED=%1 ZUNTA_CLERK_SEEDS=1 QT_QPA_PLATFORM=offscreen "
                          "LANG=pt_BR.UTF-8 LC_ALL= TZ=America/Sao_Paulo %2 "
                          "--gtest_filter='*SeededClerkScripts*/%3'")
        .arg(ASeed)
        .arg(QCoreApplication::applicationFilePath(), AWindow)
        .toStdString();
}

// Where the seed's script starts: mostly the window as it opens, else a record of its list
// opened, or a new record with a new row begun in one of its groups' child windows.
clerk_scripts::TClerkStart startOf(std::mt19937 &ARandom)
{
    const int draw = std::uniform_int_distribution<int>(0, 9)(ARandom);
    const int group = std::uniform_int_distribution<int>(0, 7)(ARandom);
    if (draw < 6)
        return {};
    if (draw < 8)
        return clerk_scripts::StartOnStoredRecord();
    return clerk_scripts::StartOnNewChildRow(group);
}

class SeededClerkScriptsTest : public ClerkScriptDrive,
                               public ::testing::WithParamInterface<QString>
{
};

// Scripts of 5 to 15 steps drawn as the window stands before each, from where the seed starts
// them, each played with every reply at once and with the replies held and let go at later
// steps. The clerk's alphabet: codes, words, an amount and a date typed; Enter, Tab, Shift+Tab,
// Esc, Backspace, Delete, Home and End; a paste; an accented letter; a click, a double click and
// a right click on a control that shows; a click and a double click on a list's row; "Novo",
// "Salvar", "Retornar"; a tick; a list's choice, a menu's entry, a calendar's day picked; the
// mouse wheel over a box; a reply that fails; and at last perhaps the close with either answer.
TEST_P(SeededClerkScriptsTest, EndAsWithEveryReplyAtOnce)
{
    const QString &window = GetParam();
    for (const int seed : seedsToPlay(window)) {
        const std::uint32_t drawn = seedOf(window, seed);
        std::mt19937 random(drawn);
        const int length = std::uniform_int_distribution<int>(5, 15)(random);
        const clerk_scripts::TClerkStart start = startOf(random);
        if (qEnvironmentVariableIsSet("ZUNTA_CLERK_VERBOSE"))
            std::cerr << window.toStdString() << " seed " << seed << " starts at "
                      << (start.Described.isEmpty() ? std::string("the window as it opens")
                                                    : start.Described.toStdString())
                      << std::endl;
        Played
            = "seed " + std::to_string(seed) + ", played again by: " + replayCommand(seed, window);
        const TCheck check = Check(window, {}, drawn, start.Prepare, &random, length);
        PrintRuns(window.toStdString() + " seed " + std::to_string(seed), check);
        if (check.AtOnce.Outcome.Faults.contains(QStringLiteral("the window does not open")))
            GTEST_SKIP() << "opened only from its own window";
        if (check.Failure.isEmpty())
            continue;
        // A script that never ends, or whose client never comes to rest, is told as it is: each
        // try at a shorter one could take the bound of a run twice.
        const bool endless = check.Failure.contains(QStringLiteral("never ended"))
            || check.Failure.contains(QStringLiteral("never came to rest"));
        const std::vector<TClerkStep> shrunk
            = endless ? check.Steps : Shrink(window, check.Steps, drawn, start.Prepare);
        const QString again
            = endless ? QString() : Check(window, shrunk, drawn, start.Prepare).Failure;
        ADD_FAILURE() << "seed " << seed << " of " << window.toStdString()
                      << ", played again by:\n  " << replayCommand(seed, window) << "\n  "
                      << check.Failure.toStdString() << "\n  starts at: "
                      << (start.Described.isEmpty() ? std::string("the window as it opens")
                                                    : start.Described.toStdString())
                      << "\n  script: " << DescribeScript(check.Steps).toStdString()
                      << "\n  shrunk: " << DescribeScript(shrunk).toStdString() << "\n  "
                      << (endless
                              ? QStringLiteral("(a script that never ends or rests is not shrunk)")
                              : again.isEmpty()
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
protected:
    FixedClerkScriptsTest()
    {
        // The stand-in plays the public postal-code service too.
        QFile file(fake.folder() + QStringLiteral("/zunta_conf.ini"));
        if (file.open(QIODevice::Append))
            file.write(QStringLiteral("\n[API-CEP]\nHost=http://127.0.0.1\nPort=%1\nBase_URI=/\n")
                           .arg(demo.backend().port())
                           .toUtf8());
    }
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

    // A postal code of a town not registered, Tab, and the number typed at once: the cascade
    // shows the neighbourhood's, the city's and the state's windows in turn, docked in front;
    // the keys given before any showed go with them (refused, the windows shown their sign), and
    // the state window proposes its abbreviation untouched.
    { "KeysTypedAheadOfThePostalCodesWindowsGoWithThem",
      "TFormCadastroLogradouro",
      [](QWidget &AWindow) {
          registration(AWindow).SpeedButtonNovo->click();
          waitIdle();
          focusOn(AWindow, "EditCep");
      },
      { S::type("30130010"), S::key("⇥"), S::type("1500") },
      [](const TClerkOutcome &AOutcome) {
          EXPECT_TRUE(
              hasField(AOutcome, QStringLiteral("TFormCadastroUnidadeFederativa:EditSigla=MG")))
              << AOutcome.Fields.join(u'|').toStdString();
          EXPECT_FALSE(std::any_of(
              AOutcome.Fields.begin(),
              AOutcome.Fields.end(),
              [](const QString &AField) { return AField.contains(QStringLiteral("=15")); }))
              << AOutcome.Fields.join(u'|').toStdString();
      } },
    // A contract's instalments in, "+" of the payment lines and at once: back to the account,
    // its code with Enter, Tab and the amount, while the dialog the click opens reads the
    // clerk's account. The dialog keeps it all: the account is looked up, and the amount typed
    // after it is the line's, not dropped as given before the dialog showed.
    { "WhatIsTypedForADialogTheClerksClickOpenedStaysItsOwn",
      "TFormViewRecebimentoContrato",
      [](QWidget &AWindow) {
          focusOn(AWindow, "EditContrato");
          typeTextAsTheClerk(QApplication::focusWidget()->window(), QStringLiteral("750\u23CE"));
          EXPECT_TRUE(waitFor([&AWindow] {
              return hasField({ WindowFields(AWindow, true) },
                              QStringLiteral("EditContrato=MARIA APARECIDA SOUZA"));
          }));
          waitIdle();
      },
      { S::click("SpeedButtonAddFormaBaixa"),
        S::key("⇤"),
        S::key("⇤"),
        S::type("1050"),
        S::key("⏎"),
        S::key("⇥"),
        S::type("10") },
      [](const TClerkOutcome &AOutcome) {
          EXPECT_TRUE(
              hasField(AOutcome, QStringLiteral("TFormSubViewFormaBaixaFinanceira:EditValor=10")))
              << AOutcome.Fields.join(u'|').toStdString();
          EXPECT_TRUE(hasField(
              AOutcome, QStringLiteral("TFormSubViewFormaBaixaFinanceira:EditConta=CAIXA GERAL")))
              << AOutcome.Fields.join(u'|').toStdString();
      } },
    // A child maximised over the main window, a code with Enter and Tab while it is looked up:
    // the answer is the child's, told or taken as when the child sits in its group (a code that
    // names nothing says so; one that names a record chooses it).
    { "ALateAnswerInAMaximisedChildIsToldAsAnyOther",
      "TFormCadastroPessoa",
      [](QWidget &AWindow) { newChildRow(AWindow, QStringLiteral("Endereços")); },
      { S::click("SpeedButtonMaximizar"),
        S::click("EditLogradouro", 0, "TFormSubCadastroEndereco"),
        S::type("99"),
        S::key("⏎"),
        S::key("⇥") },
      [](const TClerkOutcome &AOutcome) {
          EXPECT_TRUE(
              AOutcome.Messages.contains(QStringLiteral("WARNING:Informações não localizadas.")))
              << AOutcome.Messages.join(u'|').toStdString();
      } },
    { "ALateAnswerInAMaximisedChildIsTakenAsAnyOther",
      "TFormCadastroPessoa",
      [](QWidget &AWindow) { newChildRow(AWindow, QStringLiteral("Contatos")); },
      { S::click("SpeedButtonMaximizar"),
        S::click("EditListaTipoContato", 0, "TFormSubCadastroContato"),
        S::type("03"),
        S::key("⏎"),
        S::key("⇥") },
      [](const TClerkOutcome &AOutcome) {
          EXPECT_TRUE(hasField(
              AOutcome, QStringLiteral("TFormSubCadastroContato:EditListaTipoContato=E-MAIL #71")))
              << AOutcome.Fields.join(u'|').toStdString();
      } },
    // The same with a letter typed while the code is looked up (the edit keeps the focus): the
    // letter waits for the answer and does not make it one for a choice left behind. A code that
    // names nothing is told (the letter, given before the notice, goes with it); one that names a
    // record is chosen, and the letter follows it into the edit.
    { "ALateAnswerInAMaximisedChildIsToldBeforeALetterTypedMeanwhile",
      "TFormCadastroPessoa",
      [](QWidget &AWindow) { newChildRow(AWindow, QStringLiteral("Endereços")); },
      { S::click("SpeedButtonMaximizar"),
        S::click("EditLogradouro", 0, "TFormSubCadastroEndereco"),
        S::type("99"),
        S::key("⏎"),
        S::type("X") },
      [](const TClerkOutcome &AOutcome) {
          EXPECT_TRUE(
              AOutcome.Messages.contains(QStringLiteral("WARNING:Informações não localizadas.")))
              << AOutcome.Messages.join(u'|').toStdString();
      } },
    { "ALateAnswerInAMaximisedChildIsTakenBeforeALetterTypedMeanwhile",
      "TFormCadastroPessoa",
      [](QWidget &AWindow) { newChildRow(AWindow, QStringLiteral("Contatos")); },
      { S::click("SpeedButtonMaximizar"),
        S::click("EditListaTipoContato", 0, "TFormSubCadastroContato"),
        S::type("03"),
        S::key("⏎"),
        S::type("X") },
      [](const TClerkOutcome &AOutcome) {
          EXPECT_TRUE(hasField(
              AOutcome, QStringLiteral("TFormSubCadastroContato:EditListaTipoContato=E-MAILX")))
              << AOutcome.Fields.join(u'|').toStdString();
      } },
    // A click held while a reply is out, whose hand-in opens a dialog with a modal loop of its
    // own ("Gerar Parcelas", "Maximizar", "Histórico de Recebimento", "Cobrança Eletrônica"), and
    // keys typed after it: they are handed in inside the dialog's loop, where they would have
    // gone, and the run ends (they waited their turn for ever).
    { "ADialogAHeldClickOpensTakesWhatFollows_GerarParcelas",
      "TFormSubCadastroFinanceiroOrdemServico",
      [](QWidget &) {},
      { S::click("SpeedButtonNovo"), S::click("SpeedButtonGerarParcelas"), S::type("2") },
      [](const TClerkOutcome &AOutcome) {
          EXPECT_TRUE(AOutcome.Windows.contains(
              QStringLiteral("hosted TFormSubViewFinanceiroOrdemServicoGeradorParcela")))
              << AOutcome.Windows.join(u'|').toStdString();
      } },
    { "ADialogAHeldClickOpensTakesWhatFollows_Maximizar",
      "TFormSubCadastroFinanceiroOrdemServico",
      [](QWidget &) {},
      { S::click("SpeedButtonNovo"), S::click("SpeedButtonMaximizar"), S::type("03") },
      [](const TClerkOutcome &AOutcome) {
          EXPECT_TRUE(AOutcome.Windows.contains(
              QStringLiteral("hosted TFormSubCadastroFinanceiroOrdemServico")))
              << AOutcome.Windows.join(u'|').toStdString();
      } },
    { "ADialogAHeldClickOpensTakesWhatFollows_Historico",
      "TFormViewRecebimentoContrato",
      [](QWidget &AWindow) { focusOn(AWindow, "EditContrato"); },
      { S::type("750"), S::key("⏎"), S::click("RectangleHistoricoRecebimento"), S::key("⎋") },
      [](const TClerkOutcome &AOutcome) {
          EXPECT_TRUE(
              AOutcome.Windows.contains(QStringLiteral("hosted TFormSubViewHistoricoRecebimento")))
              << AOutcome.Windows.join(u'|').toStdString();
      } },
    { "ADialogAHeldClickOpensTakesWhatFollows_CobrancaEletronica",
      "TFormViewRecebimentoContrato",
      [](QWidget &AWindow) { focusOn(AWindow, "EditContrato"); },
      { S::type("750"), S::key("⏎"), S::click("RectangleCobrancaEletronica"), S::key("⎋") },
      [](const TClerkOutcome &AOutcome) {
          EXPECT_TRUE(
              AOutcome.Windows.contains(QStringLiteral("hosted TFormSubViewCobrancaEletronica")))
              << AOutcome.Windows.join(u'|').toStdString();
      } },
    // A name with a dead key's letter typed while the list searched loads, the search box having
    // lost the focus to it: the letter is composed as typed, not a bare dead key and letter.
    { "AnAccentTypedDuringTheListsLoadKeepsIt",
      "TFormCadastroPessoa",
      [](QWidget &AWindow) { focusOn(AWindow, "EditPesquisar"); },
      { S::type("MARIA"), S::key("⏎"), S::type(" JO"), S::accent("Ã"), S::type("O") },
      [](const TClerkOutcome &AOutcome) {
          EXPECT_TRUE(hasField(AOutcome, QStringLiteral("EditPesquisar=MARIA JOÃO")))
              << AOutcome.Fields.join(u'|').toStdString();
      } },
    // The insurer's workbook made, and Shift+Tab while it is: the dialog is not offered meanwhile,
    // so the key is refused as given, and the focus comes back into the dialog, never beneath it.
    { "KeysWhileTheInsurersFileIsMadeAreRefused",
      "TFormCadastroLoteEnvioSeguradora",
      [](QWidget &) {},
      { S::click("RectangleGerarExcel"),
        S::click("RectangleGerar", 0, "TFormLayoutMapfre"),
        S::key("⇤") },
      [](const TClerkOutcome &AOutcome) {
          EXPECT_FALSE(
              AOutcome.Focus.startsWith(QStringLiteral("TFormCadastroLoteEnvioSeguradora.")))
              << AOutcome.Focus.toStdString();
      } },
    // A field's text copied from its menu in one run is not what the next run pastes: each run
    // starts with the same text to paste, so the held run ends where the one at once did.
    { "EachRunPastesTheSameText",
      "TFormSubCadastroCemiterioLocalUso",
      clerk_scripts::StartOnNewChildRow(6).Prepare,
      { S::rightClick("EditIdentificacao"),
        S::pick(0),
        S::click("SpeedButtonNovo"),
        S::type("MARIA"),
        S::rightClick("EditDataInicio"),
        S::accent("Ç"),
        S::pick(1),
        S::accent("Ã"),
        S::click("SpeedButtonMaximizar"),
        S::click("SpeedButtonNovo", 0, "TFormSubCadastroCemiterioLocalUso"),
        S::click("SpeedButtonMaximizar", 0, "TFormSubCadastroCemiterioLocalUso"),
        S::close(kNo) },
      [](const TClerkOutcome &AOutcome) {
          EXPECT_TRUE(hasField(AOutcome, QStringLiteral("EditIdentificacao=MARIA")))
              << AOutcome.Fields.join(u'|').toStdString();
      } },
    // A stored plot saved, and a group's mark double clicked at once: under the save's overlay
    // both presses are refused, where with the reply at once the first acted and only the
    // second went; the run compared with the held one gives no press of it.
    { "ADoubleClickRefusedWholeUnderASaveIsNotGiven",
      "TFormCadastroCemiterioLocal",
      clerk_scripts::StartOnStoredRecord().Prepare,
      { S::click("SpeedButtonSalvar"), S::doubleClick("CircleSelect", 1) },
      [](const TClerkOutcome &AOutcome) {
          EXPECT_TRUE(hasField(AOutcome, QStringLiteral("EditDescricao=A-01")))
              << AOutcome.Fields.join(u'|').toStdString();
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

// What a run of the drive may end in: a bank stored from its window.
TClerkOutcome aBankStored()
{
    TClerkOutcome outcome;
    outcome.Fields = QStringList { QStringLiteral("EditCodigo=001"),
                                   QStringLiteral("EditNome=BANCO DO BRASIL"),
                                   QStringLiteral("EditConta=CAIXA #1050") };
    outcome.Requests = QStringList { QStringLiteral("GET /banco limit=100 page=1"),
                                     QStringLiteral("POST /banco") };
    outcome.Bodies = QStringList { QStringLiteral(
        R"(POST /banco {"codigo":"001","id":0,"nome":"BANCO DO BRASIL"})") };
    outcome.Stored = QStringList { QStringLiteral(
        R"(/banco#1001={"codigo":"001","id":1001,"nome":"BANCO DO BRASIL"})") };
    outcome.Messages = QStringList { QStringLiteral("SUCCESSOperação realizada com sucesso.") };
    outcome.Windows
        = QStringList { QStringLiteral("TFormCadastroBanco"), QStringLiteral("(record)") };
    outcome.Focus = QStringLiteral("TFormCadastroBanco.EditCodigo");
    outcome.Refused = QStringList { QStringLiteral("4.0 click SpeedButtonSalvar") };
    return outcome;
}

// Two outcomes that differ in one part: the drive tells them apart by that part.
struct TOutcomePart
{
    const char *Name;
    // The part's name as a difference starts.
    const char *Told;
    std::function<void(TClerkOutcome &)> Change;
};

void PrintTo(const TOutcomePart &APart, std::ostream *AOut)
{
    *AOut << APart.Name;
}

class OutcomeComparisonTest : public ::testing::TestWithParam<TOutcomePart>
{
};

TEST_P(OutcomeComparisonTest, TellsApartTwoOutcomesThatDifferInOnePart)
{
    const TOutcomePart &part = GetParam();
    const TClerkOutcome outcome = aBankStored();
    TClerkOutcome other = outcome;
    part.Change(other);
    EXPECT_TRUE(outcome.DifferencesFrom(aBankStored()).isEmpty());
    for (const QString &told : { outcome.DifferencesFrom(other), other.DifferencesFrom(outcome) }) {
        EXPECT_TRUE(told.startsWith(QLatin1String(part.Told) + QStringLiteral(": "))
                    && !told.contains(u'\n'))
            << told.toStdString();
    }
}

using O = TClerkOutcome;

const TOutcomePart outcomeParts[] = {
    { "AField",
      "fields",
      [](O &AOutcome) { AOutcome.Fields[1] = QStringLiteral("EditNome=BANCO"); } },
    { "AChosenRecord",
      "fields",
      [](O &AOutcome) { AOutcome.Fields[2] = QStringLiteral("EditConta=CAIXA #0"); } },
    { "AFieldMore",
      "fields",
      [](O &AOutcome) { AOutcome.Fields << QStringLiteral("EditAgencia=1234"); } },
    { "ARequest",
      "requests",
      [](O &AOutcome) { AOutcome.Requests << QStringLiteral("DELETE /banco"); } },
    { "AWriteSentTwice",
      "requests",
      [](O &AOutcome) { AOutcome.Requests << QStringLiteral("POST /banco"); } },
    { "ARequestsBody",
      "bodies",
      [](O &AOutcome) {
          AOutcome.Bodies[0]
              = QStringLiteral(R"(POST /banco {"codigo":"777","id":0,"nome":"BANCO DO BRASIL"})");
      } },
    { "AStoredRecord",
      "stored",
      [](O &AOutcome) {
          AOutcome.Stored << QStringLiteral(R"(/agencia#1002={"id":1002,"numero":"1234"})");
      } },
    { "AMessage",
      "messages",
      [](O &AOutcome) {
          AOutcome.Messages << QStringLiteral("WARNING:O campo Nome não possui um valor válido.");
      } },
    { "AWindow", "windows", [](O &AOutcome) { AOutcome.Windows[1] = QStringLiteral("(list)"); } },
    { "TheFocus",
      "focus",
      [](O &AOutcome) { AOutcome.Focus = QStringLiteral("TFormCadastroBanco.EditNome"); } },
    { "ARefusal", "refused", [](O &AOutcome) { AOutcome.Refused.clear(); } },
    { "ASkippedStep",
      "skipped",
      [](O &AOutcome) { AOutcome.Skipped << QStringLiteral("2: click SpeedButtonNovo"); } },
};

INSTANTIATE_TEST_SUITE_P(EachPart,
                         OutcomeComparisonTest,
                         ::testing::ValuesIn(outcomeParts),
                         [](const auto &AInfo) { return std::string(AInfo.param.Name); });

// Posts itself an event at each one it takes: a loop that re-arms itself, so that the main
// thread's event loop never waits with nothing to do.
class TRearming final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool event(QEvent *AEvent) override
    {
        if (AEvent->type() != QEvent::User)
            return QObject::event(AEvent);
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        return true;
    }
};

class RestlessClientTest : public ClerkScriptDrive
{
};

// A window whose loop never lets the client rest: the run ends at that step and tells what kept
// the client working, the window goes with what it ran, and the next run of it plays whole.
TEST_F(RestlessClientTest, EndsTheRunAndLeavesNothingRunning)
{
    RestlessBoundMs = 300;
    QPointer<QObject> rearming;
    const std::vector<TClerkStep> steps { S::click("SpeedButtonNovo"), S::type("777") };
    const TRun restless = Play(
        QStringLiteral("TFormCadastroBanco"), TMode::AtOnce, steps, 1, [&](QWidget &AWindow) {
            rearming = new TRearming(&AWindow);
            QCoreApplication::postEvent(rearming, new QEvent(QEvent::User));
        });
    const QString faults = restless.Outcome.Faults.join(u'|');
    EXPECT_TRUE(faults.startsWith(QStringLiteral("the client never came to rest (at step 0): "))
                && faults.contains(QStringLiteral("posted: event 1000 to ")))
        << faults.toStdString();
    EXPECT_TRUE(restless.Outcome.Fields.isEmpty()) << "the run went on";
    EXPECT_TRUE(rearming.isNull()) << "the window's loop outlived it";

    const TRun after = Play(QStringLiteral("TFormCadastroBanco"), TMode::AtOnce, steps, 1);
    EXPECT_TRUE(after.Outcome.Faults.isEmpty()) << after.Outcome.Faults.join(u'|').toStdString();
    EXPECT_TRUE(hasField(after.Outcome, QStringLiteral("EditCodigo=777")))
        << after.Outcome.Fields.join(u'|').toStdString();
}

} // namespace
