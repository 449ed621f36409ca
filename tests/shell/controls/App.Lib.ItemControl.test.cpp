/*
 * Tests for TItemControl, which ties one form control (edit, date edit, check box, radio button or
 * memo) to a property name, a value in text form, a report filter text, a lookup and a
 * registration window. Each test makes its controls as children of a parent QWidget, binds one
 * with SetControl, sets the format fields, and then calls ConnectHandlers where typing, focus or
 * keys matter. The WidgetInput helpers then drive it with key, paste, click and focus events, and
 * the test checks both the control and what the binding reads back. Process-wide hooks set through
 * static calls are reset to empty once each test is done with them.
 */
#include "App.Lib.ItemControl.h"

#include "CheckBox.h"
#include "Common.Lib.Formatter.Edit.h"
#include "Common.Base.Serialize.h"
#include "DateEdit.h"
#include "Edit.h"
#include "Label.h"
#include "Memo.h"
#include "ScriptedDialogs.h"
#include "SpeedButton.h"
#include "SysUtils.h"
#include "WaitFor.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QTableView>
#include <QtNumeric>

#include "WidgetInput.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

// Qt's focus-out, as when the person leaves the control with Tab.
void leave(QWidget *widget)
{
    // Sent straight to the widget, the event runs the focus-out handlers before sendEvent returns,
    // without moving real focus, so the window need not be shown.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(widget, &focusOut);
}

// A lookup class registered under a name for one test: records what it was asked and finds
// what the test says.
class FakePesquisa
{
public:
    // Registers the lambda under className for as long as this object lives. Each run records the
    // request and the item's CodigoPersonalizado flag as seen inside the run. It then throws if
    // Fails is set; otherwise it fills the edit with a fixed name, sets the Id and rewrites the
    // caption. Example: IdFind 15 with TitleControl "Pessoa" gives Id 15 and caption "Pessoa - ID:
    // 15".
    explicit FakePesquisa(QString className)
        : m_registration(
            className,
            TPesquisaExecute([this](TItemControl &item, const TPesquisaRequest &request) {
                Requests.push_back(request);
                CodigoPersonalizadoDuringRun.push_back(item.CodigoPersonalizado);
                if (Fails)
                    throw Exception(QStringLiteral("WARNING:Informações não localizadas."));
                // Every test that registers this fake binds a TEdit, so the cast finds the edit.
                auto *edit = qobject_cast<TEdit *>(item.Control());
                edit->setText(QStringLiteral("JOAO DA SILVA"));
                // An IdFind of zero stands for a search without a given id; the fake then answers
                // with 99.
                item.Id = request.IdFind ? request.IdFind : 99;
                if (item.CaptionControl)
                    item.CaptionControl->setText(item.TitleControl
                                                 + " - ID: " + QString::number(item.Id));
            }))
    { }

    // One entry per run of the lookup, in call order; tests count them to prove that a lookup ran,
    // or did not run again.
    std::vector<TPesquisaRequest> Requests;
    // The item's CodigoPersonalizado as the lookup saw it, kept so a test can check that the flag
    // differs inside the run from before and after.
    std::vector<bool> CodigoPersonalizadoDuringRun;
    // Set before the lookup is triggered, so that the run throws an Exception carrying a WARNING
    // text instead of finding a record.
    bool Fails = false;

private:
    // Owns the registration of the lambda; the lambda captures this, so it only reaches the fields
    // above while the fake is alive.
    TClassRegistration m_registration;
};

// --- Property names -----------------------------------------------------------------------

enum class Kind { Edit, DateEdit, CheckBox, RadioButton, Memo };

// One case of the property-name table: which control to make, its object name, whether a lookup
// class is set, whether the name is asked for in filter form, and the name expected back.
struct NameRow
{
    const char *Name;
    Kind ControlKind;
    QString ComponentName;
    bool Pesquisa;
    bool ContainFilter;
    QString Expected;
};

// Google Test prints the row by its Name in failure output instead of dumping the struct's bytes.
void PrintTo(const NameRow &row, std::ostream *out)
{
    *out << row.Name;
}

// Rules shown by the rows: the control's class prefix is cut once and only with matching case
// ("EditNomeEdit" gives "NomeEdit", "editNome" is kept). "Filter" is dropped only when filter form
// is asked. A lookup adds "Id" ("EditPessoa" gives "IdPessoa") except for a "Lista" name, and a
// date edit ignores a lookup.
const NameRow nameRows[] = {
    { "Edit", Kind::Edit, "EditNome", false, false, "Nome" },
    { "FilterEdit", Kind::Edit, "EditFilterNome", false, true, "Nome" },
    { "FilterWordKeptOutsideFilters", Kind::Edit, "EditFilterNome", false, false, "FilterNome" },
    { "FilterLookup", Kind::Edit, "EditFilterUsuario", true, true, "IdUsuario" },
    { "Lookup", Kind::Edit, "EditPessoa", true, false, "IdPessoa" },
    { "SystemListLookup", Kind::Edit, "EditListaSexo", true, false, "ListaSexo" },
    { "NameWithoutClassKeptWhole", Kind::Edit, "NomeCompleto", false, false, "NomeCompleto" },
    { "OnlyFirstClassNameRemoved", Kind::Edit, "EditNomeEdit", false, false, "NomeEdit" },
    { "ClassNameCaseSensitive", Kind::Edit, "editNome", false, false, "editNome" },
    { "DateEdit", Kind::DateEdit, "DateEditDataNascimento", false, false, "DataNascimento" },
    { "LookupDroppedOnDateEdit", Kind::DateEdit, "DateEditDataPessoa", true, false, "DataPessoa" },
    { "CheckBox", Kind::CheckBox, "CheckBoxIsGeral", false, false, "IsGeral" },
    { "RadioButton", Kind::RadioButton, "RadioButtonAtivo", false, false, "Ativo" },
    { "Memo", Kind::Memo, "MemoObservacao", false, false, "Observacao" },
};

// An empty fixture, needed so TEST_P and INSTANTIATE_TEST_SUITE_P can take NameRow as the
// parameter.
class PropertyNameTest : public ::testing::TestWithParam<NameRow>
{
};

TEST_P(PropertyNameTest, ComesFromTheComponentName)
{
    const NameRow &row = GetParam();
    // Declared before the item, so the item is destroyed first and the window then deletes the
    // control it parents.
    QWidget window;
    QWidget *control = nullptr;
    // Each Kind value has a case, so control is set before SetControl.
    switch (row.ControlKind) {
    case Kind::Edit:
        control = new TEdit(&window, row.ComponentName);
        break;
    case Kind::DateEdit:
        control = new TDateEdit(&window, row.ComponentName);
        break;
    case Kind::CheckBox:
        control = new TCheckBox(&window, row.ComponentName);
        break;
    case Kind::RadioButton:
        control = new TRadioButton(&window, row.ComponentName);
        break;
    case Kind::Memo:
        control = new TMemo(&window, row.ComponentName);
        break;
    }
    TItemControl item;
    item.SetControl(control);
    // The class name is never registered here; only the fact that a lookup is set changes the
    // name, and no lookup runs.
    if (row.Pesquisa)
        item.SetClassPesquisa(QStringLiteral("TPesquisaTeste"));
    // GetRttiPropName takes the filter flag from the row, so one control name is checked both in
    // plain and in filter form.
    EXPECT_EQ(item.GetRttiPropName(row.ContainFilter), row.Expected);
}

// The generator names each instance after the row, such as
// Names/PropertyNameTest.ComesFromTheComponentName/Lookup; the names must stay unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Names,
                         PropertyNameTest,
                         ::testing::ValuesIn(nameRows),
                         [](const auto &info) { return std::string(info.param.Name); });

// --- Values -------------------------------------------------------------------------------

class ItemControlTest : public ::testing::Test
{
protected:
    // Parent of every control a test makes. As a fixture member it outlives the items declared in
    // the test body, which therefore go before their controls.
    QWidget window;
};

// SetValueControl takes the bare digits and shows them masked as leaving the edit would;
// ValueControl strips the mask again, so the two calls round-trip.
TEST_F(ItemControlTest, EditValueIsItsTextWithoutTheMask)
{
    auto *edit = new TEdit(&window, QStringLiteral("EditCpf"));
    TItemControl item;
    item.SetControl(edit);
    item.TypeFormat = TFormatterEdit::CPF;
    item.SetValueControl(QStringLiteral("12345678909"));
    EXPECT_EQ(edit->text(), QStringLiteral("123.456.789-09")) << "formatted as on leaving";
    EXPECT_EQ(item.ValueControl(), QStringLiteral("12345678909"));

    // setText bypasses the binding, which shows that ValueControl reads the live text. With
    // IsUpper it upper-cases it and keeps punctuation and spaces, so "ana (b)" reads "ANA (B)".
    item.TypeFormat = TFormatterEdit::Null;
    item.IsUpper = true;
    edit->setText(QStringLiteral("ana (b)"));
    EXPECT_EQ(item.ValueControl(), QStringLiteral("ANA (B)"));
}

// An empty date edit reads "0", not an empty string. A date with a time part is shown and read
// back as the day-first date alone.
TEST_F(ItemControlTest, DateEditReadsZeroWhenEmptyAndRegionalDateOtherwise)
{
    auto *dateEdit = new TDateEdit(&window, QStringLiteral("DateEditDataNascimento"));
    TItemControl item;
    item.SetControl(dateEdit);
    dateEdit->setIsEmpty(true);
    EXPECT_TRUE(item.IsEmpty());
    EXPECT_EQ(item.ValueControl(), QStringLiteral("0"));

    item.SetValueControl(QStringLiteral("31/05/2024 10:15:00"));
    EXPECT_EQ(dateEdit->text(), QStringLiteral("31/05/2024"));
    EXPECT_EQ(item.ValueControl(), QStringLiteral("31/05/2024"));

    // Zero, the empty string and that fixed day-first text all leave the date edit empty.
    for (const QString &none : { QStringLiteral("0"), QString(), QStringLiteral("30/12/1899") }) {
        // A date is written first so that each empty-value case starts from a filled edit; an
        // already empty edit would pass without proving anything.
        item.SetValueControl(QStringLiteral("31/05/2024"));
        item.SetValueControl(none);
        EXPECT_TRUE(dateEdit->isEmpty()) << none.toStdString();
    }
    // A day the month does not have raises EConvertError and does not clear the edit in silence.
    EXPECT_THROW(item.SetValueControl(QStringLiteral("31/02/2024")), EConvertError);
}

// Checked reads "-1" and unchecked "0". Writing accepts "-1", "0", "True" and "False", while
// another word such as "SIM" raises EConvertError.
TEST_F(ItemControlTest, CheckBoxAndRadioButtonReadMinusOneWhenChecked)
{
    auto *checkBox = new TCheckBox(&window, QStringLiteral("CheckBoxIsGeral"));
    auto *radioButton = new TRadioButton(&window, QStringLiteral("RadioButtonAtivo"));
    TItemControl checkItem;
    checkItem.SetControl(checkBox);
    TItemControl radioItem;
    radioItem.SetControl(radioButton);

    checkItem.SetValueControl(QStringLiteral("-1"));
    EXPECT_TRUE(checkBox->isChecked());
    EXPECT_EQ(checkItem.ValueControl(), QStringLiteral("-1"));
    checkItem.SetValueControl(QStringLiteral("False"));
    EXPECT_EQ(checkItem.ValueControl(), QStringLiteral("0"));
    checkItem.SetValueControl(QStringLiteral("True"));
    EXPECT_TRUE(checkBox->isChecked());
    // A check box always holds one of its two states, so IsEmpty is false even when it is
    // unchecked.
    EXPECT_FALSE(checkItem.IsEmpty()) << "a check box is never empty";
    EXPECT_THROW(checkItem.SetValueControl(QStringLiteral("SIM")), EConvertError);

    // A radio button keeps the same "-1"/"0" convention as a check box.
    radioItem.SetValueControl(QStringLiteral("-1"));
    EXPECT_EQ(radioItem.ValueControl(), QStringLiteral("-1"));
    radioItem.SetValueControl(QStringLiteral("0"));
    EXPECT_FALSE(radioButton->isChecked());
}

// The memo's text is split on the newline into lines, and read back joined. TypeFormat is set to
// CPF here only to show that a memo ignores it.
TEST_F(ItemControlTest, MemoTakesAndGivesItsWholeText)
{
    auto *memo = new TMemo(&window, QStringLiteral("MemoObservacao"));
    TItemControl item;
    item.SetControl(memo);
    item.TypeFormat = TFormatterEdit::CPF;
    item.SetValueControl(QStringLiteral("linha 1\nlinha 2"));
    EXPECT_EQ(memo->lines(), QStringList({ QStringLiteral("linha 1"), QStringLiteral("linha 2") }));
    EXPECT_EQ(item.ValueControl(), QStringLiteral("linha 1\nlinha 2"))
        << "a memo is never formatted";
}

// --- Report filter texts --------------------------------------------------------------------

struct FilterRow
{
    // Row name used for the test name and for failure output.
    const char *Name;
    // Makes the control on the given window, binds it to the item and puts it into the state the
    // row is about. The returned control is not used by the test.
    std::function<QWidget *(QWidget *window, TItemControl &item)> Make;
    // The report text is "value#shown text". A control with no value gives an empty string with no
    // "#".
    QString Expected;
};

void PrintTo(const FilterRow &row, std::ostream *out)
{
    *out << row.Name;
}

// Examples from the rows: a checked box gives "-1#SIM" and an unchecked one "0#NÃO". A masked CPF
// gives its bare digits, then the masked text. A lookup gives its Id, then the edit text
// ("15#JOAO"). A memo gives its whole text on both sides.
const FilterRow filterRows[] = {
    { "DateEdit",
      [](QWidget *window, TItemControl &item) {
          auto *dateEdit = new TDateEdit(window, QStringLiteral("DateEditFilterDataInicial"));
          item.SetControl(dateEdit);
          // The report shows both halves of the date month first with dashes, unlike the day-first
          // text the edit shows.
          dateEdit->setDate(EncodeDate(2024, 5, 31));
          return dateEdit;
      },
      "05-31-2024#05-31-2024" },
    { "EmptyDateEdit",
      [](QWidget *window, TItemControl &item) {
          auto *dateEdit = new TDateEdit(window, QStringLiteral("DateEditFilterDataInicial"));
          item.SetControl(dateEdit);
          dateEdit->setIsEmpty(true);
          return dateEdit;
      },
      "" },
    { "CheckedBox",
      [](QWidget *window, TItemControl &item) {
          auto *checkBox = new TCheckBox(window, QStringLiteral("CheckBoxFilterAtivo"));
          item.SetControl(checkBox);
          checkBox->setChecked(true);
          return checkBox;
      },
      "-1#SIM" },
    { "UncheckedBox",
      [](QWidget *window, TItemControl &item) {
          auto *checkBox = new TCheckBox(window, QStringLiteral("CheckBoxFilterAtivo"));
          item.SetControl(checkBox);
          return checkBox;
      },
      QStringLiteral(u"0#NÃO") },
    { "CheckedRadioButton",
      [](QWidget *window, TItemControl &item) {
          auto *radioButton = new TRadioButton(window, QStringLiteral("RadioButtonFilterAtivo"));
          item.SetControl(radioButton);
          radioButton->setChecked(true);
          return radioButton;
      },
      "-1#SIM" },
    { "MaskedEdit",
      [](QWidget *window, TItemControl &item) {
          auto *edit = new TEdit(window, QStringLiteral("EditFilterCpf"));
          item.SetControl(edit);
          item.TypeFormat = TFormatterEdit::CPF;
          edit->setText(QStringLiteral("123.456.789-09"));
          return edit;
      },
      "12345678909#123.456.789-09" },
    { "EmptyEdit",
      [](QWidget *window, TItemControl &item) {
          auto *edit = new TEdit(window, QStringLiteral("EditFilterNome"));
          item.SetControl(edit);
          return edit;
      },
      "" },
    { "LookupEdit",
      [](QWidget *window, TItemControl &item) {
          auto *edit = new TEdit(window, QStringLiteral("EditFilterPessoa"));
          item.SetControl(edit);
          item.SetClassPesquisa(QStringLiteral("TPesquisaTeste"));
          edit->setText(QStringLiteral("JOAO"));
          item.Id = 15;
          return edit;
      },
      "15#JOAO" },
    { "Memo",
      [](QWidget *window, TItemControl &item) {
          auto *memo = new TMemo(window, QStringLiteral("MemoFilterTexto"));
          item.SetControl(memo);
          memo->setText(QStringLiteral("a\nb"));
          return memo;
      },
      "a\nb#a\nb" },
};

class ValueFilterReportTest : public ::testing::TestWithParam<FilterRow>
{
};

// Make fills the item in place; the window is declared first, so it outlives the item and deletes
// the control last.
TEST_P(ValueFilterReportTest, IsValueHashDisplayText)
{
    QWidget window;
    TItemControl item;
    GetParam().Make(&window, item);
    EXPECT_EQ(item.ValueFilterReport(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Controls,
                         ValueFilterReportTest,
                         ::testing::ValuesIn(filterRows),
                         [](const auto &info) { return std::string(info.param.Name); });

// --- Clear, defaults, change ------------------------------------------------------------------

TEST_F(ItemControlTest, ClearAppliesTheDefaultUnlessAFormIsBeingFilled)
{
    // Clear writes ValueDefault through each control's own conversion: text for the edit and the
    // memo, a day-first date for the date edit, and TRUE/FALSE for the check box. Text typed in
    // before, such as "RJ", is replaced.
    auto *edit = new TEdit(&window, QStringLiteral("EditUf"));
    auto *dateEdit = new TDateEdit(&window, QStringLiteral("DateEditInicio"));
    auto *checkBox = new TCheckBox(&window, QStringLiteral("CheckBoxAtivo"));
    auto *memo = new TMemo(&window, QStringLiteral("MemoTexto"));
    TItemControl items[4];
    items[0].SetControl(edit);
    items[1].SetControl(dateEdit);
    items[2].SetControl(checkBox);
    items[3].SetControl(memo);
    items[0].ValueDefault = QStringLiteral("SP");
    items[1].ValueDefault = QStringLiteral("01/02/2024");
    items[2].ValueDefault = QStringLiteral("TRUE");
    items[3].ValueDefault = QStringLiteral("padrão");
    edit->setText(QStringLiteral("RJ"));
    for (TItemControl &item : items)
        item.Clear();
    EXPECT_EQ(edit->text(), QStringLiteral("SP"));
    EXPECT_EQ(dateEdit->text(), QStringLiteral("01/02/2024"));
    EXPECT_TRUE(checkBox->isChecked());
    EXPECT_EQ(memo->text(), QStringLiteral("padrão"));

    // Shows that the check box takes the default itself, rather than always ending up checked.
    items[2].ValueDefault = QStringLiteral("FALSE");
    items[2].Clear();
    EXPECT_FALSE(checkBox->isChecked());

    // With IsFillForm set, Clear empties every control and ignores ValueDefault.
    for (TItemControl &item : items) {
        item.IsFillForm = true;
        item.Clear();
    }
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_TRUE(dateEdit->isEmpty());
    EXPECT_TRUE(memo->text().isEmpty());
}

// Typing into a lookup edit that holds a record drops it: Id goes to 0 and the caption goes back
// to TitleControl. ProcPesquisa is told once with a null record and epClear, and ProcChange gets
// the edit. No ConnectHandlers call is made, so this reaction comes from SetControl alone.
TEST_F(ItemControlTest, TypingIntoALookupForgetsItsRecord)
{
    auto *edit = new TEdit(&window, QStringLiteral("EditPessoa"));
    auto *caption = new TLabel(&window, QStringLiteral("LabelPessoa"));
    int ownChanges = 0;
    // Set before SetControl, so the test can check that the binding keeps the edit's own handler
    // rather than replacing it.
    edit->OnChangeTracking = [&](QObject *) { ++ownChanges; };
    TItemControl item;
    item.TitleControl = QStringLiteral("Pessoa");
    item.SetControl(edit);
    item.CaptionControl = caption;
    item.SetClassPesquisa(QStringLiteral("TPesquisaTeste"));
    std::vector<std::pair<TBaseDto *, TTypeEventProc>> told;
    item.ProcPesquisa
        = [&](TBaseDto *record, TTypeEventProc event) { told.emplace_back(record, event); };
    QObject *changedControl = nullptr;
    item.ProcChange = [&](QObject *control) { changedControl = control; };
    item.Id = 7;
    // The caption is put in the "title - ID: n" form a found record leaves, so the reset back to
    // the bare title can be seen.
    caption->setText(QStringLiteral("Pessoa - ID: 7"));

    typeText(edit, QStringLiteral("x"));

    EXPECT_EQ(item.Id, 0);
    EXPECT_EQ(caption->text(), QStringLiteral("Pessoa"));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].first, nullptr);
    EXPECT_EQ(told[0].second, TTypeEventProc::epClear);
    EXPECT_EQ(changedControl, edit);
    EXPECT_EQ(ownChanges, 1) << "the edit's own change handler still runs";
}

// --- Lookups --------------------------------------------------------------------------------

TEST_F(ItemControlTest, ValueOfALookupFindsThatIdDirectly)
{
    // SetValueControl with a number on a lookup edit runs the registered class with that number as
    // IdFind. The request also carries ValueFixFilter and the title. CodigoPersonalizado is false
    // inside the run and comes back afterwards. ValueControl then reads the Id, not the edit text.
    FakePesquisa pesquisa(QStringLiteral("TPesquisaTesteDireta"));
    auto *edit = new TEdit(&window, QStringLiteral("EditPessoa"));
    auto *caption = new TLabel(&window, QStringLiteral("LabelPessoa"));
    caption->setText(QStringLiteral("  Pessoa  "));
    TItemControl item;
    item.TitleControl = QStringLiteral("Pessoa");
    item.SetControl(edit);
    item.CaptionControl = caption;
    item.ValueFixFilter = QStringLiteral("ATIVOS");
    item.CodigoPersonalizado = true;
    item.SetClassPesquisa(QStringLiteral("TPesquisaTesteDireta"));

    item.SetValueControl(QStringLiteral("15"));

    ASSERT_EQ(pesquisa.Requests.size(), 1u);
    EXPECT_EQ(pesquisa.Requests[0].IdFind, 15);
    EXPECT_EQ(pesquisa.Requests[0].ValueFixFilter, QStringLiteral("ATIVOS"));
    EXPECT_EQ(pesquisa.Requests[0].TitleFormPesquisa, QStringLiteral("Pessoa"));
    EXPECT_FALSE(pesquisa.CodigoPersonalizadoDuringRun[0]);
    EXPECT_TRUE(item.CodigoPersonalizado) << "restored after the lookup";
    EXPECT_EQ(item.Id, 15);
    EXPECT_EQ(item.ValueControl(), QStringLiteral("15"));
    EXPECT_EQ(caption->text(), QStringLiteral("Pessoa - ID: 15"));

    // A zero outside a form fill leaves the found text in place; inside a fill it empties the
    // edit. Neither runs the lookup again, as the request count stays one.
    item.SetValueControl(QStringLiteral("0"));
    EXPECT_EQ(edit->text(), QStringLiteral("JOAO DA SILVA")) << "nothing changes outside a fill";
    item.IsFillForm = true;
    item.SetValueControl(QStringLiteral("0"));
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_EQ(pesquisa.Requests.size(), 1u);
}

// Enter runs the lookup, calling ProcBeforeSearch with the item first. The edit's own OnKeyDown
// still runs once but sees the key set to 0, so nothing else acts on that Enter. The single button
// added to the edit runs the lookup a second time.
TEST_F(ItemControlTest, EnterInALookupRunsItAndSearchButtonToo)
{
    FakePesquisa pesquisa(QStringLiteral("TPesquisaTesteEnter"));
    auto *edit = new TEdit(&window, QStringLiteral("EditPessoa"));
    int ownKeys = 0;
    int lastKey = -1;
    edit->OnKeyDown = [&](QObject *, int &key, QChar &, Qt::KeyboardModifiers) {
        ++ownKeys;
        lastKey = key;
    };
    TItemControl item;
    item.SetControl(edit);
    item.SetClassPesquisa(QStringLiteral("TPesquisaTesteEnter"));
    std::vector<TItemControl *> before;
    item.ProcBeforeSearch = [&](TItemControl *searched) { before.push_back(searched); };
    item.ConnectHandlers();

    pressKey(edit, Qt::Key_Return);
    ASSERT_EQ(pesquisa.Requests.size(), 1u);
    EXPECT_EQ(before, std::vector<TItemControl *>({ &item }));
    EXPECT_EQ(ownKeys, 1);
    EXPECT_EQ(lastKey, 0) << "the Enter key is swallowed";

    ASSERT_EQ(edit->buttons().size(), 1);
    edit->buttons().first()->click();
    EXPECT_EQ(pesquisa.Requests.size(), 2u);
}

// ScriptedDialogs collects the message a missing lookup class produces, so the test can compare
// its text; the edit keeps what was typed.
TEST_F(ItemControlTest, LookupClassNobodyRegisteredShowsAMessageAndKeepsTheEdit)
{
    ScriptedDialogs dialogs;
    auto *edit = new TEdit(&window, QStringLiteral("EditPessoa"));
    TItemControl item;
    item.SetControl(edit);
    item.SetClassPesquisa(QStringLiteral("TPesquisaInexistente"));
    edit->setText(QStringLiteral("ANA"));

    item.ClickSearch();

    EXPECT_EQ(dialogs.messageTexts(),
              QStringList({ QStringLiteral(u"ERROR:A pesquisa TPesquisaInexistente não está "
                                           u"disponível.") }));
    EXPECT_EQ(edit->text(), QStringLiteral("ANA"));
}

// A plain TEST with an edit that has no parent window. Declared after the edit, the item goes
// first at the end of the test.
TEST(ItemControlLookupTest, FailedLookupClearsAnEditThatSitsOnNoWindow)
{
    FakePesquisa pesquisa(QStringLiteral("TPesquisaTesteFalha"));
    pesquisa.Fails = true;
    TEdit edit(nullptr, QStringLiteral("EditPessoa"));
    TItemControl item;
    item.SetControl(&edit);
    item.SetClassPesquisa(QStringLiteral("TPesquisaTesteFalha"));
    edit.setText(QStringLiteral("ANA"));
    item.Id = 3;

    // The exception from the failing lookup does not leave ClickSearch; the edit is emptied and
    // the Id goes back to 0.
    EXPECT_NO_THROW(item.ClickSearch());
    EXPECT_TRUE(edit.text().isEmpty());
    EXPECT_EQ(item.Id, 0);
}

// Leaving a lookup edit that holds text but no Id adds a not-found note to the caption's title.
// The caption is then resized to its text's width plus 10 pixels; for example, a text 200 pixels
// wide gives a width of 210.
TEST_F(ItemControlTest, LeavingALookupWhoseTextFoundNothingSaysSo)
{
    auto *edit = new TEdit(&window, QStringLiteral("EditPessoa"));
    auto *caption = new TLabel(&window, QStringLiteral("LabelPessoa"));
    TItemControl item;
    item.TitleControl = QStringLiteral("Pessoa");
    item.SetControl(edit);
    item.CaptionControl = caption;
    item.SetClassPesquisa(QStringLiteral("TPesquisaTeste"));
    item.ConnectHandlers();
    edit->setText(QStringLiteral("ANA"));

    leave(edit);

    EXPECT_EQ(caption->text(), QStringLiteral(u"Pessoa - INFORMAÇÃO NÃO LOCALIZADA"));
    EXPECT_EQ(caption->width(), caption->fontMetrics().horizontalAdvance(caption->text()) + 10);
}

// --- Registration button ------------------------------------------------------------------

TEST_F(ItemControlTest, RegistrationButtonBesideTheEditOpensTheWindow)
{
    // Setting the same form class twice places one button. It is named "SpeedButtonCadastro"
    // followed by the edit's name and sits 8 pixels right of the edit: with the edit from 10 to
    // 110, that puts it at x 118 and the edit's y of 20, square at 22 here.
    ScriptedDialogs dialogs;
    auto *edit = new TEdit(&window, QStringLiteral("EditPessoa"));
    edit->setGeometry(10, 20, 100, 22);
    TItemControl item;
    item.SetControl(edit);
    item.SetFormClassCadastro(QStringLiteral("TFormCadastroPessoa"));
    item.SetFormClassCadastro(QStringLiteral("TFormCadastroPessoa"));
    const QList<TSpeedButton *> buttons = window.findChildren<TSpeedButton *>();
    ASSERT_EQ(buttons.size(), 1) << "placed once";
    TSpeedButton *button = buttons.first();
    EXPECT_EQ(button->objectName(), QStringLiteral("SpeedButtonCadastroEditPessoa"));
    EXPECT_EQ(button->geometry(), QRect(118, 20, 22, 22));
    EXPECT_EQ(button->styleLookup(), QStringLiteral("composetoolbutton"));

    // Until an opener is set, the button only reports through a message that the form class is not
    // available.
    button->click();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList({ QStringLiteral(u"ERROR:O formulário TFormCadastroPessoa não está "
                                           u"disponível.") }));

    QWidget opened;
    QString openedClass;
    TItemControl *openedFor = nullptr;
    // The opener gets the form class and the item, and the QWidget it returns is handed on to the
    // callback given to ClickButtonCadastro.
    TItemControl::SetOpenFormCadastro([&](const QString &formClass, TItemControl *itemControl) {
        openedClass = formClass;
        openedFor = itemControl;
        return &opened;
    });
    QWidget *handed = nullptr;
    item.ClickButtonCadastro([&](QWidget *form) { handed = form; });
    // Reset here because the opener captures this test's locals by reference and would outlive
    // them otherwise.
    TItemControl::SetOpenFormCadastro({});
    EXPECT_EQ(openedClass, QStringLiteral("TFormCadastroPessoa"));
    EXPECT_EQ(openedFor, &item);
    EXPECT_EQ(handed, &opened);
}

// --- Handlers -------------------------------------------------------------------------------

TEST_F(ItemControlTest, AmountEditTakesDigitsOneCommaAndALeadingMinus)
{
    // Letters, a second comma and a minus that is not first are refused, and so is a decimal past
    // DecimalsPlaces. "-1a2,3,4-.5" therefore leaves "-12,34"; the point and the 5 come after two
    // decimals.
    auto *edit = new TEdit(&window, QStringLiteral("EditValor"));
    TItemControl item;
    item.SetControl(edit);
    item.TypeFormat = TFormatterEdit::Valor;
    item.DecimalsPlaces = 2;
    item.ConnectHandlers();

    // The field keeps two decimals: a third is not taken.
    typeText(edit, QStringLiteral("-1a2,3,4-.5"));
    EXPECT_EQ(edit->text(), QStringLiteral("-12,34"));

    edit->clear();
    typeText(edit, QStringLiteral("12"));
    // With the caret at the start a leading minus is taken; at position 1 it would follow the
    // existing minus and is refused.
    edit->setCursorPosition(0);
    typeText(edit, QStringLiteral("-"));
    EXPECT_EQ(edit->text(), QStringLiteral("-12"));
    edit->setCursorPosition(1);
    typeText(edit, QStringLiteral("-"));
    EXPECT_EQ(edit->text(), QStringLiteral("-12")) << "a second minus is refused";
    // Backspace at position 1 removes the minus, which shows that editing keys are not filtered.
    pressKey(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), QStringLiteral("12")) << "control keys pass";
}

// Leaving groups thousands, pads to DecimalsPlaces and aligns the text to the right, so "1234,5"
// shows "1.234,50". ValueControl reads it without the thousands point. Entering again shows the
// bare form, aligned left and all selected, ready to be typed over.
TEST_F(ItemControlTest, AmountEditShowsItsValueOnLeavingAndBareWhileEditing)
{
    auto *edit = new TEdit(&window, QStringLiteral("EditValor"));
    TItemControl item;
    item.SetControl(edit);
    item.TypeFormat = TFormatterEdit::Valor;
    item.DecimalsPlaces = 2;
    item.ConnectHandlers();
    edit->setText(QStringLiteral("1234,5"));

    leave(edit);
    EXPECT_EQ(edit->text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(edit->textAlign(), TTextAlign::Trailing);
    EXPECT_EQ(item.ValueControl(), QStringLiteral("1234,50"));

    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &focusIn);
    EXPECT_EQ(edit->text(), QStringLiteral("1234,50"));
    EXPECT_EQ(edit->textAlign(), TTextAlign::Leading);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("1234,50"));
}

// An amount typed with a point shows and reads what it will be stored as, before the edit is left:
// the point is the decimal comma wherever it cannot be a thousands point, and a thousands point
// once exactly three digits follow a number that groups thousands ("1.234" at two decimals, never
// "0.125" at three).
TEST_F(ItemControlTest, AmountTypedWithAPointShowsAndReadsItsValueBeforeLeaving)
{
    struct
    {
        int Decimals;
        QString Typed;
        QString Shown;
        double Value;
    } const cases[] = {
        { 2, QStringLiteral("50.00"), QStringLiteral("50,00"), 50 },
        { 2, QStringLiteral("100.50"), QStringLiteral("100,50"), 100.5 },
        { 2, QStringLiteral("1.234"), QStringLiteral("1.234"), 1234 },
        { 2, QStringLiteral("1.234,56"), QStringLiteral("1.234,56"), 1234.56 },
        { 4, QStringLiteral("0.0125"), QStringLiteral("0,0125"), 0.0125 },
        { 1, QStringLiteral("2.5"), QStringLiteral("2,5"), 2.5 },
        { 0, QStringLiteral("1.500"), QStringLiteral("1.500"), 1500 },
        { 2, QStringLiteral("-7.5"), QStringLiteral("-7,5"), -7.5 },
        // At three or four decimals "1.234" is 1,234 until a comma follows: then its point is a
        // thousands point again.
        { 4, QStringLiteral("1.234,56"), QStringLiteral("1.234,56"), 1234.56 },
        { 3, QStringLiteral("1.234,56"), QStringLiteral("1.234,56"), 1234.56 },
        { 4, QStringLiteral("1.234.567,8"), QStringLiteral("1.234.567,8"), 1234567.8 },
        { 4, QStringLiteral("1.5"), QStringLiteral("1,5"), 1.5 },
        // A comma after a point that groups no thousands is not taken.
        { 4, QStringLiteral("1.23,4"), QStringLiteral("1,234"), 1.234 },
    };
    // Each case gets a fresh edit and binding; the edit is deleted at the end of the pass, while
    // the item goes at the end of the scope right after.
    for (const auto &c : cases) {
        auto *edit = new TEdit(&window, QStringLiteral("EditValor"));
        TItemControl item;
        item.SetControl(edit);
        item.TypeFormat = TFormatterEdit::Valor;
        item.DecimalsPlaces = c.Decimals;
        item.ConnectHandlers();
        QStringList seen; // what the binding's change handler read on each change
        item.ProcChange = [&](QObject *) { seen << edit->text(); };

        typeText(edit, c.Typed);
        EXPECT_EQ(edit->text(), c.Shown) << c.Typed.toStdString();
        EXPECT_DOUBLE_EQ(item.ValueFloat(), c.Value) << c.Typed.toStdString();
        // The free ValueFloat, given only the control, must agree with the binding's own
        // ValueFloat.
        EXPECT_DOUBLE_EQ(ValueFloat(edit), c.Value) << c.Typed.toStdString();
        // Fails if any text a change handler saw had a single point, no comma, and no more digits
        // after the point than DecimalsPlaces: a point that must already have been shown as the
        // comma. At two decimals, "50.0" would fail while "1.234" would pass.
        for (const QString &text : seen)
            EXPECT_FALSE(c.Decimals > 0 && text.count(u'.') == 1 && !text.contains(u',')
                         && text.size() - text.indexOf(u'.') - 1 <= c.Decimals)
                << "a change handler saw the point of " << text.toStdString();
        // Leaving formats the text, but the value must stay the same.
        leave(edit);
        EXPECT_DOUBLE_EQ(item.ValueFloat(), c.Value) << c.Typed.toStdString();
        // Deleting the control before its binding goes is allowed; a later test checks that
        // nothing of the binding is left behind.
        delete edit;
    }
}

// An amount is never read as another number than the one the clerk gave: a decimal past those
// its field keeps is not taken after the comma the clerk typed ("550,00" and "200" typed after it
// stays 550,00), and one given otherwise (after a point read as the comma, where more digits could
// still make it a thousands point, or pasted) makes no valid value: the edit reads none, and
// leaving it shows it as it was given.
TEST_F(ItemControlTest, AmountWithMoreDecimalsThanItsFieldKeepsIsNeverReadCut)
{
    // Rows read as follows. "1,005" at two decimals stops at "1,00" as typed. "4.62" at one
    // decimal shows "4,62" but holds no valid value, and pasted "550,00200" likewise. Pasted
    // "120,000" reads 120, since cutting its last zero changes no number. NaN marks rows where
    // ValueFloat must throw.
    struct
    {
        int Decimals;
        QString Held;
        QString Typed;
        bool Pasted;
        QString Shown;
        double Value; // NaN: no valid value
    } const cases[] = {
        { 2,
          QStringLiteral("550,00"),
          QStringLiteral("200"),
          false,
          QStringLiteral("550,00"),
          550 },
        { 2, QString(), QStringLiteral("1,005"), false, QStringLiteral("1,00"), 1 },
        { 0, QString(), QStringLiteral("12,5"), false, QStringLiteral("12,"), 12 },
        { 4, QString(), QStringLiteral("0,01255"), false, QStringLiteral("0,0125"), 0.0125 },
        { 1, QString(), QStringLiteral("4.62"), false, QStringLiteral("4,62"), qQNaN() },
        { 2, QString(), QStringLiteral("0.125"), false, QStringLiteral("0,125"), qQNaN() },
        { 2, QString(), QStringLiteral("1.2345"), false, QStringLiteral("1,2345"), qQNaN() },
        { 0, QString(), QStringLiteral("12420.5"), false, QStringLiteral("12420,5"), qQNaN() },
        { 2, QString(), QStringLiteral("550,00200"), true, QStringLiteral("550,00200"), qQNaN() },
        { 2, QString(), QStringLiteral("120,000"), true, QStringLiteral("120,000"), 120 },
    };
    for (const auto &c : cases) {
        auto *edit = new TEdit(&window, QStringLiteral("EditValor"));
        TItemControl item;
        item.TitleControl = QStringLiteral("Valor");
        item.SetControl(edit);
        item.TypeFormat = TFormatterEdit::Valor;
        item.DecimalsPlaces = c.Decimals;
        item.ConnectHandlers();
        edit->setText(c.Held);
        // The caret goes after the held text, so the typed or pasted text is added to its end.
        edit->setCursorPosition(int(c.Held.size()));
        if (c.Pasted)
            pasteText(edit, c.Typed);
        else
            typeText(edit, c.Typed);
        // Names each case in failure output as held text, a plus sign, then the typed text.
        const std::string name = (c.Held + u'+' + c.Typed).toStdString();
        EXPECT_EQ(edit->text(), c.Shown) << name;
        if (qIsNaN(c.Value)) {
            // With no valid value, leaving must not reformat: the clerk sees the text exactly as
            // given.
            EXPECT_TRUE(item.HoldsInvalidValue()) << name;
            EXPECT_THROW(item.ValueFloat(), Exception) << name;
            leave(edit);
            EXPECT_EQ(edit->text(), c.Shown) << name << ": left as given";
        } else {
            EXPECT_FALSE(item.HoldsInvalidValue()) << name;
            EXPECT_DOUBLE_EQ(item.ValueFloat(), c.Value) << name;
        }
        delete edit;
    }
}

// At two decimals, "1.234" can only be a thousands grouping. Erasing its last digit leaves two
// digits after the point, so the point is shown as the comma again: "1,23", which reads 1.23.
TEST_F(ItemControlTest, AmountPointTurnedThousandsComesBackAsTheCommaWhenDigitsAreErased)
{
    auto *edit = new TEdit(&window, QStringLiteral("EditValor"));
    TItemControl item;
    item.SetControl(edit);
    item.TypeFormat = TFormatterEdit::Valor;
    item.DecimalsPlaces = 2;
    item.ConnectHandlers();
    typeText(edit, QStringLiteral("1.234"));
    ASSERT_EQ(edit->text(), QStringLiteral("1.234"));
    pressKey(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), QStringLiteral("1,23"));
    EXPECT_DOUBLE_EQ(item.ValueFloat(), 1.23);
    // A comma the clerk typed stays a comma whatever follows it (the field keeps two decimals:
    // a third is not taken).
    edit->clear();
    typeText(edit, QStringLiteral("1,234"));
    EXPECT_EQ(edit->text(), QStringLiteral("1,23"));
}

// Entering an amount edit selects what it holds: the clerk's first key replaces it, so a sign,
// comma or point typed first is judged by what is left beside it, never by the text it replaces.
TEST_F(ItemControlTest, AmountTypedOverWhatEnteringSelectedKeepsItsSignAndComma)
{
    // Each Held text is selected by the focus-in, and the typed text replaces it. So "-50.00"
    // typed over "0,00" keeps its minus, and ".5" shows ",5", even though the held text already
    // had a comma.
    struct
    {
        int Decimals;
        QString Held;
        QString Typed;
        QString Shown;
        double Value;
    } const cases[] = {
        { 2, QStringLiteral("0,00"), QStringLiteral("-50.00"), QStringLiteral("-50,00"), -50 },
        { 2, QStringLiteral("0,00"), QStringLiteral(",5"), QStringLiteral(",5"), 0.5 },
        { 2, QStringLiteral("0,00"), QStringLiteral(".5"), QStringLiteral(",5"), 0.5 },
        { 2, QStringLiteral("-50,00"), QStringLiteral("-20"), QStringLiteral("-20"), -20 },
        { 4, QStringLiteral("1,0000"), QStringLiteral(".0125"), QStringLiteral(",0125"), 0.0125 },
    };
    for (const auto &c : cases) {
        auto *edit = new TEdit(&window, QStringLiteral("EditValor"));
        TItemControl item;
        item.SetControl(edit);
        item.TypeFormat = TFormatterEdit::Valor;
        item.DecimalsPlaces = c.Decimals;
        item.ConnectHandlers();
        edit->setText(c.Held);
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &focusIn);
        ASSERT_TRUE(edit->hasSelectedText());

        typeText(edit, c.Typed);
        EXPECT_EQ(edit->text(), c.Shown) << c.Typed.toStdString();
        EXPECT_DOUBLE_EQ(item.ValueFloat(), c.Value) << c.Typed.toStdString();
        delete edit;
    }

    // A part selected in the middle: the comma it held may be typed again.
    auto *edit = new TEdit(&window, QStringLiteral("EditValor"));
    TItemControl item;
    item.SetControl(edit);
    item.TypeFormat = TFormatterEdit::Valor;
    item.DecimalsPlaces = 2;
    item.ConnectHandlers();
    edit->setText(QStringLiteral("1234,50"));
    // Selects ",50" in "1234,50", four characters in and three long; the comma about to be
    // replaced does not block the typed one.
    edit->setSelection(4, 3);
    typeText(edit, QStringLiteral(",75"));
    EXPECT_EQ(edit->text(), QStringLiteral("1234,75"));
    EXPECT_DOUBLE_EQ(item.ValueFloat(), 1234.75);
}

// The point shown as the comma (and back) is still the clerk's typing: the edit's own change,
// on which windows act when an amount is finished, waits for Enter or leaving, and runs once.
TEST_F(ItemControlTest, APointTypedRunsTheFinishedChangeOnlyWhenTheClerkConfirms)
{
    // OnChange stands for the finished change: it stays silent while keys come in and fires once
    // on Enter or on leaving, with the final value.
    auto *edit = new TEdit(&window, QStringLiteral("EditValor"));
    TItemControl item;
    item.SetControl(edit);
    item.TypeFormat = TFormatterEdit::Valor;
    item.DecimalsPlaces = 2;
    item.ConnectHandlers();
    QList<double> finished;
    edit->OnChange = [&](QObject *) { finished << item.ValueFloat(); };

    typeText(edit, QStringLiteral("1.234,56"));
    EXPECT_EQ(edit->text(), QStringLiteral("1.234,56"));
    EXPECT_TRUE(finished.isEmpty());
    pressKey(edit, Qt::Key_Return);
    EXPECT_EQ(finished, QList<double> { 1234.56 });

    // The list is emptied again after edit->clear(), so anything clear itself triggers is not
    // counted against the typing that follows.
    finished.clear();
    edit->clear();
    finished.clear();
    typeText(edit, QStringLiteral("7.5"));
    EXPECT_TRUE(finished.isEmpty());
    leave(edit);
    // Guards first() against an empty list; only the value of the first call on leaving is checked
    // here.
    ASSERT_FALSE(finished.isEmpty());
    EXPECT_DOUBLE_EQ(finished.first(), 7.5);
}

// A lone sign or comma left in an amount or weight used to raise out of the focus-out handler.
TEST_F(ItemControlTest, LoneSignOrCommaReadsAsZeroOnLeaving)
{
    // A lone minus, a lone comma, or the two together read as zero on leaving and show padded to
    // DecimalsPlaces: "0,00" for an amount at two decimals and "0,000" for a weight at three.
    struct
    {
        TFormatterEdit Type;
        int Decimals;
        QString Text;
        QString Shown;
    } const rows[] = {
        { TFormatterEdit::Valor, 2, QStringLiteral("-"), QStringLiteral("0,00") },
        { TFormatterEdit::Valor, 2, QStringLiteral(","), QStringLiteral("0,00") },
        { TFormatterEdit::Valor, 2, QStringLiteral("-,"), QStringLiteral("0,00") },
        { TFormatterEdit::Peso, 3, QStringLiteral(","), QStringLiteral("0,000") },
    };
    for (const auto &row : rows) {
        auto *edit = new TEdit(&window, QStringLiteral("EditValor"));
        TItemControl item;
        item.SetControl(edit);
        item.TypeFormat = row.Type;
        item.DecimalsPlaces = row.Decimals;
        item.ConnectHandlers();
        edit->setText(row.Text);
        // leave runs the focus-out handler that formats the text; its result is checked below.
        leave(edit); // an unscripted message would fail the test
        EXPECT_EQ(edit->text(), row.Shown) << row.Text.toStdString();
    }

    auto *weight = new TEdit(&window, QStringLiteral("EditPeso"));
    TItemControl item;
    item.SetControl(weight);
    item.TypeFormat = TFormatterEdit::Peso;
    item.DecimalsPlaces = 3;
    item.ConnectHandlers();
    // In a weight edit, a lone comma typed becomes "0,000" at once, before the edit is left.
    typeText(weight, QStringLiteral(","));
    EXPECT_EQ(weight->text(), QStringLiteral("0,000")) << "nor while typing a weight";
}

TEST_F(ItemControlTest, TypingFormatsAndMovesTheCaretPastWhatWasAdded)
{
    auto *edit = new TEdit(&window, QStringLiteral("EditCpf"));
    TItemControl item;
    item.SetControl(edit);
    item.TypeFormat = TFormatterEdit::CPF;
    item.ConnectHandlers();
    // Four digits typed into CPF show as "123.4". The caret lands at 5, past the added point, and
    // not at 4 where the fourth digit was typed.
    typeText(edit, QStringLiteral("1234"));
    EXPECT_EQ(edit->text(), QStringLiteral("123.4"));
    EXPECT_EQ(edit->cursorPosition(), 5);

    auto *custom = new TEdit(&window, QStringLiteral("EditCodigo"));
    TItemControl customItem;
    customItem.SetControl(custom);
    // Personalizado takes its mask from MaskCustom, where each # takes one typed digit; "123"
    // against "##-##" gives "12-3".
    customItem.TypeFormat = TFormatterEdit::Personalizado;
    customItem.MaskCustom = QStringLiteral("##-##");
    customItem.ConnectHandlers();
    typeText(custom, QStringLiteral("123"));
    EXPECT_EQ(custom->text(), QStringLiteral("12-3"));
    leave(custom);
    EXPECT_EQ(custom->text(), QStringLiteral("12-3")) << "the custom mask also on leaving";
}

// A time's hour typed with one digit and a colon takes its leading zero; an hour digit erased and
// typed again changes the hour.
TEST_F(ItemControlTest, ATimeTypedWithAOneDigitHourAndOneCorrectedKeepTheirHour)
{
    auto *edit = new TEdit(&window, QStringLiteral("EditHora"));
    TItemControl item;
    item.SetControl(edit);
    item.TypeFormat = TFormatterEdit::Time;
    item.ConnectHandlers();
    // A colon typed after a single hour digit pads the hour with a zero, so "8:30" shows and reads
    // "08:30".
    typeText(edit, QStringLiteral("8:30"));
    EXPECT_EQ(edit->text(), QStringLiteral("08:30"));
    EXPECT_EQ(item.ValueControl(), QStringLiteral("08:30"));

    // Caret after the hour's second digit; Backspace removes that digit, and the 9 typed in its
    // place makes the hour 09.
    edit->setCursorPosition(2);
    pressKey(edit, Qt::Key_Backspace);
    typeText(edit, QStringLiteral("9"));
    EXPECT_EQ(edit->text(), QStringLiteral("09:30"));
}

// A date, competence or day and month is typed in parts as a time is: its first part typed over
// its selection, or erased with Backspace or Delete and typed again, changes that part alone; a
// part still being typed shows as it stands and is read as leaving shows it.
TEST_F(ItemControlTest, AFixedValuesPartTypedOverOrErasedAndTypedAgainChangesThatPartAlone)
{
    // For each fixed-part format, the test types the whole value, then types over the first part,
    // erases it with Backspace and retypes, then with Delete and retypes. A single digit shows
    // unpadded while typing ("1/2026") but reads, and shows after leaving, as the padded part
    // ("01/2026").
    struct
    {
        TFormatterEdit Type;
        QString Typed;
        QString Shown;
        QString OneDigitTyping;
        QString OneDigit;
        QString TwoDigits;
    } const rows[] = {
        { TFormatterEdit::Date, "05032025", "05/03/2025", "1/03/2025", "01/03/2025", "12/03/2025" },
        { TFormatterEdit::Time, "0830", "08:30", "1:30", "01:30", "12:30" },
        { TFormatterEdit::Competencia, "052026", "05/2026", "1/2026", "01/2026", "12/2026" },
        { TFormatterEdit::DataNascimento, "0503", "05/03", "1/03", "01/03", "12/03" },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.Shown.toStdString());
        auto *edit = new TEdit(&window, QStringLiteral("EditParte"));
        TItemControl item;
        item.SetControl(edit);
        item.TypeFormat = row.Type;
        item.ConnectHandlers();
        typeText(edit, row.Typed);
        EXPECT_EQ(edit->text(), row.Shown);

        // Selects the first part's two characters, so the next key replaces that part alone.
        edit->setSelection(0, 2);
        typeText(edit, QStringLiteral("1"));
        EXPECT_EQ(edit->text(), row.OneDigitTyping) << "the part still typed shows as it stands";
        // RemoveMaskByType of the padded text gives what ValueControl must return for the
        // one-digit part still being typed.
        EXPECT_EQ(item.ValueControl(), RemoveMaskByType(row.OneDigit, row.Type));
        typeText(edit, QStringLiteral("2"));
        EXPECT_EQ(edit->text(), row.TwoDigits);

        // With the caret after the first part, two Backspaces erase both its digits and leave the
        // rest of the value in place.
        edit->setCursorPosition(2);
        pressKey(edit, Qt::Key_Backspace);
        pressKey(edit, Qt::Key_Backspace);
        typeText(edit, QStringLiteral("1"));
        leave(edit);
        EXPECT_EQ(edit->text(), row.OneDigit) << "erased with Backspace and typed again";

        // From the start of the text, two Deletes erase the first part from the front instead.
        edit->setCursorPosition(0);
        pressKey(edit, Qt::Key_Delete);
        pressKey(edit, Qt::Key_Delete);
        typeText(edit, QStringLiteral("12"));
        EXPECT_EQ(edit->text(), row.TwoDigits) << "erased with Delete and typed again";
    }
}

// The edit's own OnEnter, OnExit and OnMouseEnter still run, in event order, while the binding is
// connected, and OnExit stays after the binding is gone. The activity hook runs once across the
// three events. AddClearButton adds its button only once and takes it away when the binding is
// destroyed.
TEST_F(ItemControlTest, ControlsOwnHandlersRunAfterTheBindingsAndComeBackWhenItGoes)
{
    auto *edit = new TEdit(&window, QStringLiteral("EditNome"));
    std::vector<QString> calls;
    edit->OnExit = [&](QObject *) { calls.push_back(QStringLiteral("exit")); };
    edit->OnEnter = [&](QObject *) { calls.push_back(QStringLiteral("enter")); };
    edit->OnMouseEnter = [&](QObject *) { calls.push_back(QStringLiteral("mouse")); };
    int activity = 0;
    // The hook captures this test's local counter; it is reset after the inner scope for that
    // reason.
    TItemControl::SetUserActivity([&] { ++activity; });
    {
        TItemControl item;
        item.SetControl(edit);
        item.ConnectHandlers();
        item.AddClearButton();
        item.AddClearButton();
        EXPECT_EQ(edit->buttons().size(), 1);

        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &focusIn);
        leave(edit);
        // All three positions are the same point inside the edit, which is enough to deliver the
        // mouse-enter.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(edit, &enter);
        EXPECT_EQ(calls, std::vector<QString>({ "enter", "exit", "mouse" }));
        EXPECT_EQ(activity, 1);
    }
    // The inner scope has ended here, so the binding is destroyed before the checks that follow.
    TItemControl::SetUserActivity({});
    EXPECT_TRUE(edit->buttons().isEmpty()) << "the clear button went with the binding";
    calls.clear();
    leave(edit);
    // Typing must call none of the recorded handlers, so only the "exit" from leave is in the
    // list.
    typeText(edit, QStringLiteral("a"));
    EXPECT_EQ(calls, std::vector<QString>({ "exit" }));
}

// A control destroyed before its binding: once the binding goes too, nothing is left that a later
// control at the same address would be taken for.
TEST_F(ItemControlTest, AControlDestroyedBeforeItsBindingLeavesNoBindingBehind)
{
    // Of finds the binding of a control. The stale address is used only as a key: after the
    // control is deleted, and again after the binding goes, it must match nothing, and
    // HoldsInvalidValue on it must report false.
    auto *edit = new TEdit(&window, QStringLiteral("EditValor"));
    auto item = std::make_unique<TItemControl>();
    item->SetControl(edit);
    const QWidget *address = edit;
    ASSERT_EQ(TItemControl::Of(address), item.get());
    delete edit;
    EXPECT_EQ(TItemControl::Of(address), nullptr);
    item.reset();
    EXPECT_EQ(TItemControl::Of(address), nullptr);
    EXPECT_FALSE(HoldsInvalidValue(address));
}

// Hiding through the binding also hides CaptionControl. SetDesactiveEnabled(true) disables the
// control. ErrorMessage puts TitleControl between two spaces of a WARNING text, so an empty title
// leaves the two spaces side by side.
TEST_F(ItemControlTest, VisibleAndDesactiveEnabledActOnTheControl)
{
    auto *edit = new TEdit(&window, QStringLiteral("EditNome"));
    auto *caption = new TLabel(&window, QStringLiteral("LabelNome"));
    TItemControl item;
    item.SetControl(edit);
    item.CaptionControl = caption;
    item.SetVisible(false);
    EXPECT_FALSE(item.Visible());
    EXPECT_TRUE(caption->isHidden());
    item.SetVisible(true);
    EXPECT_TRUE(item.Visible());
    item.SetDesactiveEnabled(true);
    EXPECT_FALSE(edit->isEnabled());
    item.SetDesactiveEnabled(false);
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_EQ(item.ErrorMessage(), QStringLiteral(u"WARNING:O campo  não possui um valor válido."));
    item.TitleControl = QStringLiteral("Nome");
    EXPECT_EQ(item.ErrorMessage(),
              QStringLiteral(u"WARNING:O campo Nome não possui um valor válido."));
}

} // namespace

// A whole time entered by Tab is selected, so the clerk's value typed at once or after Backspace
// replaces it; entered by a click it keeps the caret where the clerk clicked.
TEST_F(ItemControlTest, AWholeTimeEnteredByTabIsReplacedAndByAClickKeepsTheCaret)
{
    // The window is shown and activated so that real focus moves with Tab; waitFor waits for focus
    // to arrive, and the ASSERT ends the test if it never does.
    auto *before = new TEdit(&window, QStringLiteral("EditNome"));
    auto *edit = new TEdit(&window, QStringLiteral("EditHora"));
    edit->move(0, 40);
    TItemControl item;
    item.SetControl(edit);
    item.TypeFormat = TFormatterEdit::Time;
    item.ConnectHandlers();
    item.SetValueControl(QStringLiteral("08:30"));
    window.show();
    window.activateWindow();
    before->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(waitFor([&] { return before->hasFocus(); }));

    // Tab into the time edit selects all of it, so "0945" replaces the old time and shows as
    // "09:45".
    pressKey(before, Qt::Key_Tab);
    ASSERT_TRUE(waitFor([&] { return edit->hasFocus(); }));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("08:30"));
    typeText(edit, QStringLiteral("0945"));
    EXPECT_EQ(edit->text(), QStringLiteral("09:45"));

    before->setFocus(Qt::OtherFocusReason);
    pressKey(before, Qt::Key_Tab);
    ASSERT_TRUE(waitFor([&] { return edit->hasFocus(); }));
    // With the whole time selected, one Backspace empties the edit, and "7:15" then pads to
    // "07:15".
    pressKey(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), QString());
    typeText(edit, QStringLiteral("7:15"));
    EXPECT_EQ(edit->text(), QStringLiteral("07:15"));

    before->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(waitFor([&] { return before->hasFocus(); }));
    // The focus a press gives, then the press itself.
    edit->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(edit->hasFocus());
    // A click 4 pixels from the left edge places the caret within the hour digits, so the caret
    // must stay before position 2.
    clickAt(edit, QPoint(4, edit->height() / 2));
    EXPECT_FALSE(edit->hasSelectedText()) << "a click places the caret, it selects nothing";
    EXPECT_LT(edit->cursorPosition(), 2);
}

// --- Proposals: what the clerk set ----------------------------------------------------------

// A control a pick proposes into, set by the clerk to the proposal's own value by that control's
// own input, or by the window's code.
struct ClerksRoadRow
{
    // Row name, used for the test name and for failure output.
    const char *Name;
    // Makes the bound control on the window (its siblings too) and returns it.
    std::function<QWidget *(QWidget &AWindow)> Make;
    // Sets the value that is proposed first, through SetValueControl.
    std::function<void(TItemControl &AItem)> Proposal;
    // A different value, proposed after the road to check whether the first proposal can still be
    // replaced.
    std::function<void(TItemControl &AItem)> Other;
    // Ends with the control showing the proposal again.
    std::function<void(TItemControl &AItem)> Road;
    // The road is the clerk's own input (else the window's code).
    bool ByClerk;
};

// Prints the row by its Name in failure output.
void PrintTo(const ClerksRoadRow &row, std::ostream *out)
{
    *out << row.Name;
}

// The window lives in the fixture, so the controls the row makes outlive the binding created in
// the test body.
class ClerksRoadToTheProposalTest : public ::testing::TestWithParam<ClerksRoadRow>
{
protected:
    QWidget window;
};

// The date clicked in the calendar the edit's button opens (on the date it shows).
void pickShownDate(TDateEdit *dateEdit)
{
    // Opens the date edit's calendar and clicks the cell of its current index, which the row
    // relies on to be the date the edit shows. A failed ASSERT leaves only this helper, not the
    // whole test.
    dateEdit->openPicker();
    auto *calendar = dateEdit->findChild<QCalendarWidget *>();
    ASSERT_NE(calendar, nullptr);
    auto *view = calendar->findChild<QTableView *>();
    ASSERT_NE(view, nullptr);
    clickAt(view->viewport(), view->visualRect(view->currentIndex()).center());
}

// Focuses the control and, for a line edit or a memo, selects everything, so the typed text
// replaces what is shown; other controls just get the keys.
void typeOver(QWidget *control, const QString &text)
{
    control->setFocus();
    if (auto *line = qobject_cast<QLineEdit *>(control))
        line->selectAll();
    else if (auto *memo = qobject_cast<TMemo *>(control))
        memo->selectAll();
    typeText(control, text);
}

// The action of the memo's own menu clicked; the clipboard gets its text back.
void chooseInMenu(TMemo *memo, const QString &action)
{
    // The clipboard text is saved first and put back at the end, because a cut through the menu
    // overwrites it.
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QString before = clipboard->text();
    QContextMenuEvent asked(
        QContextMenuEvent::Mouse, QPoint(5, 5), memo->mapToGlobal(QPoint(5, 5)));
    // The context menu event goes to the memo's viewport, where the memo's own menu is opened.
    QApplication::sendEvent(memo->viewport(), &asked);
    QPointer<QMenu> menu;
    // The menu opens as the active popup, possibly after the event loop runs, so the helper waits
    // for it; the QPointer turns null if the menu is deleted.
    ASSERT_TRUE(waitFor([&] {
        menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        return menu != nullptr;
    }));
    QAction *chosen = nullptr;
    // Compares action texts without their & mnemonic markers. The last action whose text starts
    // with the given word is chosen.
    for (QAction *item : menu->actions())
        if (item->text().remove(u'&').startsWith(action))
            chosen = item;
    ASSERT_TRUE(chosen);
    clickAt(menu, menu->actionGeometry(chosen).center());
    // Waits until the menu has closed or been deleted, so the action's effect has run before the
    // helper returns.
    ASSERT_TRUE(waitFor([&] { return !menu || !menu->isVisible(); }));
    clipboard->setText(before);
}

// Finds a radio button on the window by object name; gives null when no child has that name.
TRadioButton *radio(QWidget &window, const char *name)
{
    return window.findChild<TRadioButton *>(QLatin1String(name));
}

// Makes B and C on the window with B checked, then returns A unchecked among them. The rows treat
// the three siblings as one group, so clicking C unchecks A.
QWidget *makeRadios(QWidget &window)
{
    for (const char *name : { "RadioButtonB", "RadioButtonC" })
        new TRadioButton(&window, QLatin1String(name));
    radio(window, "RadioButtonB")->setChecked(true);
    return new TRadioButton(&window, QStringLiteral("RadioButtonA"));
}

const auto makeEdit
    = [](QWidget &window) -> QWidget * { return new TEdit(&window, QStringLiteral("EditNome")); };
const auto makeDate = [](QWidget &window) -> QWidget * {
    return new TDateEdit(&window, QStringLiteral("DateEditDataFinal"));
};
const auto makeCheck = [](QWidget &window) -> QWidget * {
    return new TCheckBox(&window, QStringLiteral("CheckBoxIsAtivo"));
};
const auto makeMemo = [](QWidget &window) -> QWidget * {
    return new TMemo(&window, QStringLiteral("MemoObservacao"));
};
// Returns a proposal or road step that writes the given literal through SetValueControl; the
// literal's pointer stays valid for the whole run.
const auto setTo = [](const char *value) {
    return [value](TItemControl &item) { item.SetValueControl(QLatin1String(value)); };
};

// Each control has roads taken by the clerk (typing, pasting, the calendar, clicks, the memo's own
// menu) and one taken by the window's code (SetValueControl or setters). Each road first moves the
// control away from the proposal or clears it, then brings it back to the proposal's value.
const ClerksRoadRow clerksRoadRows[] = {
    { "EditTyped",
      makeEdit,
      setTo("ANA"),
      setTo("BIA"),
      [](TItemControl &item) { typeOver(item.Control(), QStringLiteral("ANA")); },
      true },
    { "EditPasted",
      makeEdit,
      setTo("ANA"),
      setTo("BIA"),
      [](TItemControl &item) {
          qobject_cast<TEdit *>(item.Control())->selectAll();
          pasteText(item.Control(), QStringLiteral("ANA"));
      },
      true },
    { "EditSetByTheWindow", makeEdit, setTo("ANA"), setTo("BIA"), setTo("ANA"), false },
    { "DatePickedInTheCalendar",
      makeDate,
      setTo("07/07/2031"),
      setTo("08/08/2032"),
      [](TItemControl &item) { pickShownDate(qobject_cast<TDateEdit *>(item.Control())); },
      true },
    { "DateTyped",
      makeDate,
      setTo("07/07/2031"),
      setTo("08/08/2032"),
      [](TItemControl &item) { typeOver(item.Control(), QStringLiteral("07072031")); },
      true },
    { "DateSetByTheWindow",
      makeDate,
      setTo("07/07/2031"),
      setTo("08/08/2032"),
      [](TItemControl &item) {
          qobject_cast<TDateEdit *>(item.Control())->setIsEmpty(true);
          item.SetValueControl(QStringLiteral("07/07/2031"));
      },
      false },
    { "CheckBoxTickedTwice",
      makeCheck,
      setTo("-1"),
      setTo("0"),
      [](TItemControl &item) {
          qobject_cast<TCheckBox *>(item.Control())->click();
          qobject_cast<TCheckBox *>(item.Control())->click();
      },
      true },
    { "CheckBoxSetByTheWindow",
      makeCheck,
      setTo("-1"),
      setTo("0"),
      [](TItemControl &item) {
          item.SetValueControl(QStringLiteral("0"));
          item.SetValueControl(QStringLiteral("-1"));
      },
      false },
    // The clerk's choice of another button of the group leaves the proposed one unchecked, as
    // proposed: a proposal to check it would take his choice away.
    { "RadioOfItsGroupClicked",
      makeRadios,
      setTo("0"),
      setTo("-1"),
      [](TItemControl &item) { radio(*item.Control()->parentWidget(), "RadioButtonC")->click(); },
      true },
    { "RadioClickedAway",
      makeRadios,
      setTo("-1"),
      setTo("0"),
      [](TItemControl &item) {
          radio(*item.Control()->parentWidget(), "RadioButtonC")->click();
          qobject_cast<TRadioButton *>(item.Control())->click();
      },
      true },
    { "RadioSetByTheWindow",
      makeRadios,
      setTo("0"),
      setTo("-1"),
      [](TItemControl &item) {
          radio(*item.Control()->parentWidget(), "RadioButtonC")->setChecked(true);
      },
      false },
    { "MemoTyped",
      makeMemo,
      setTo("ANA"),
      setTo("BIA"),
      [](TItemControl &item) { typeOver(item.Control(), QStringLiteral("ANA")); },
      true },
    { "MemoPasted",
      makeMemo,
      setTo("ANA"),
      setTo("BIA"),
      [](TItemControl &item) {
          qobject_cast<TMemo *>(item.Control())->selectAll();
          pasteText(item.Control(), QStringLiteral("ANA"));
      },
      true },
    { "MemoCutAndUndoneByItsMenu",
      makeMemo,
      setTo("ANA"),
      setTo("BIA"),
      [](TItemControl &item) {
          auto *memo = qobject_cast<TMemo *>(item.Control());
          memo->selectAll();
          chooseInMenu(memo, QStringLiteral("Recortar"));
          chooseInMenu(memo, QStringLiteral("Desfazer"));
      },
      true },
    { "MemoSetByTheWindow",
      makeMemo,
      setTo("ANA"),
      setTo("BIA"),
      [](TItemControl &item) {
          qobject_cast<TMemo *>(item.Control())->clear();
          item.SetValueControl(QStringLiteral("ANA"));
      },
      false },
};

// A proposal, then the control brought back to it: by the clerk's own input it holds his value,
// which neither another proposal nor a take-back goes over; by the window's code it still holds
// the proposal, which the next one replaces and a take-back clears.
TEST_P(ClerksRoadToTheProposalTest, TheClerksOwnInputMakesTheValueHis)
{
    // Propose runs the given step and reports whether it took effect. A fresh binding must accept
    // the first proposal, and ShownValue is kept so that the road can be checked to end on it.
    const ClerksRoadRow &row = GetParam();
    QWidget *control = row.Make(window);
    window.show();
    TItemControl item;
    item.SetControl(control);
    item.ConnectHandlers();
    ASSERT_TRUE(item.Propose([&] { row.Proposal(item); }));
    const QString proposed = item.ShownValue();
    row.Road(item);
    ASSERT_EQ(item.ShownValue(), proposed) << "the road ends on the proposal";

    // After the clerk's road, both the new proposal and the take-back return false and the shown
    // value stays the clerk's. After the window's road both return true. In EditTyped, "BIA" is
    // refused and "ANA" stays.
    EXPECT_EQ(item.Propose([&] { row.Other(item); }), !row.ByClerk);
    EXPECT_EQ(item.TakeBackProposal([&] { item.Clear(); }), !row.ByClerk);
    if (row.ByClerk)
        EXPECT_EQ(item.ShownValue(), proposed);
}

// One instance per road row, named after the row, such as
// Controls/ClerksRoadToTheProposalTest.TheClerksOwnInputMakesTheValueHis/MemoPasted.
INSTANTIATE_TEST_SUITE_P(Controls,
                         ClerksRoadToTheProposalTest,
                         ::testing::ValuesIn(clerksRoadRows),
                         [](const auto &info) { return std::string(info.param.Name); });
