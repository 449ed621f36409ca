#include "App.Base.Form.FilterReport.h"
#include "App.Base.Presenter.Report.h"
#include "App.Lib.Button.h"
#include "App.Lib.Menu.Grupo.h"

#include "support/ClerkScripts.h"
#include "support/RegistrationWindowFixture.h"
#include "support/RegisteredWindows.h"

#include <QByteArray>
#include <QFile>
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
