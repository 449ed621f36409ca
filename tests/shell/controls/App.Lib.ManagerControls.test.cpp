/*
 * Exercises TManagerControl, which ties window controls to object properties by the control's name
 * (EditNome to Nome, DateEditDataNascimento to DataNascimento) and copies values between them in
 * both directions. Bindings are made with AddItemControl plus SetControl, or with the chained Bind
 * call, usually inside the callback given to SetProcFillListControl, which the tests expect to run
 * at once and then prepare the controls. After that, SetValueControlFromObject fills the controls,
 * SetObjectFromValueControl and SetObjectFilterFromValueControl read them back, and ValidControls
 * gathers every refusal into one message. Parameter tables drive the copy by property type, text
 * typed per format, stored values that must survive a round trip, and pasted amounts.
 */
#include "App.Lib.ManagerControls.h"

#include "App.Base.Form.h"
#include "App.Lib.Application.h"
#include "App.Lib.PropertyText.h"
#include "App.Lib.Theme.h"
#include "CheckBox.h"
#include "Common.Base.ClassInfo.Build.h"
#include "Common.Base.Entity.h"
#include "Common.Base.FilterClass.h"
#include "DateEdit.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "Memo.h"
#include "MemTable.h"
#include "SysUtils.h"

#include <QApplication>
#include <QRegularExpression>
#include <QFocusEvent>
#include <QKeyEvent>

#include "support/WidgetInput.h"

#include <gtest/gtest.h>

namespace {

// Its two member names are described to Boost.Describe, so the EditIntoEnumeration row can read
// the trimmed text "Inativo" as a member of this enumeration.
enum class TSituacaoTeste { Ativo, Inativo };
BOOST_DESCRIBE_ENUM(TSituacaoTeste, Ativo, Inativo)

class TCadastroTesteEntity final : public TBaseEntity
{
    ZUNTA_CLASS(TCadastroTesteEntity)

    QString Nome;
    // Thirty-two-bit target: "98765432101" is past its largest value, 2147483647, and the failure
    // test below expects it refused.
    std::int32_t Idade = 0;
    // Sixty-four-bit target: "9000000000" does not fit in 32 bits, so EditIntoInt64 checks the
    // wider type, while twenty digits are past even the 64-bit limit of nineteen.
    std::int64_t Codigo = 0;
    // Target of the amount formats; its property text uses a decimal comma, as in "1234,5".
    double Valor = 0;
    // Its property text is "True" or "False", which is what the check-box rows compare.
    bool Ativo = false;
    // An integer that a check box fills: the CheckedBoxIntoIntegerIsMinusOne row expects -1 for a
    // ticked box.
    std::int32_t Status = 0;
    TDateTime DataNascimento;
    // Holds a time only; its property text carries the date part 30/12/1899, as in "30/12/1899
    // 12:30:00".
    TDateTime Hora;
    QString Observacao;
    // Filled by the lookup edit EditPessoa with its Id, not with the text the edit shows.
    std::int64_t IdPessoa = 0;
    // A text member that a list lookup fills with the Id written as text ("4").
    QString ListaSexo;
    TSituacaoTeste Situacao = TSituacaoTeste::Ativo;
    // Competencia and Aniversario keep only their digits: the typed rows expect "052025" for the
    // shown "05/2025" and "2902" for "29/02".
    QString Competencia;
    QString Aniversario;
};
// Lists the base and every member for Boost.Describe; Apelido is not among them, which is what the
// failure test for a property the object lacks relies on.
BOOST_DESCRIBE_STRUCT(TCadastroTesteEntity,
                      (TBaseEntity),
                      (Nome,
                       Idade,
                       Codigo,
                       Valor,
                       Ativo,
                       Status,
                       DataNascimento,
                       Hora,
                       Observacao,
                       IdPessoa,
                       ListaSexo,
                       Situacao,
                       Competencia,
                       Aniversario))
ZUNTA_DEFINE_CLASS(TCadastroTesteEntity)

class TCadastroTesteFilterClass final : public TBaseFilterClass
{
    ZUNTA_CLASS(TCadastroTesteFilterClass)

    QString Nome;
    // Every filter member is text because the filter copy writes "value#text" pairs, such as
    // "12#JOAO" for a lookup.
    QString DataInicial;
    QString Ativo;
    QString IdPessoa;
    QString Observacao;
};
BOOST_DESCRIBE_STRUCT(TCadastroTesteFilterClass,
                      (TBaseFilterClass),
                      (Nome, DataInicial, Ativo, IdPessoa, Observacao))
ZUNTA_DEFINE_CLASS(TCadastroTesteFilterClass)

QString propertyText(const TSerializeObject &object, const char *name)
{
    // Finds the member by its name through the class info, so the comparisons below go through the
    // same text rendering for every type.
    const TMemberInfo *property = object.ClassInfo().FindProperty(QString::fromLatin1(name));
    // An unknown name yields "<missing>", so a misspelt Property in a table row fails its
    // comparison instead of dereferencing a null member.
    return property ? TPropertyText::GetText(object, *property) : QStringLiteral("<missing>");
}

// --- Controls into the object, one property type at a time ----------------------------------

struct CopyRow
{
    // Also becomes the gtest parameter name, so it must be unique and use only letters, digits and
    // underscores.
    const char *Name;
    // Creates the control on the window, binds it and gives it its value.
    std::function<void(QWidget *window, TItemControl &item)> Bind;
    // The member whose text is compared after the copy.
    const char *Property;
    // The text propertyText must return once the control has been copied into the entity.
    QString Expected;
};

// gtest finds this overload and prints a failing row by its name instead of dumping its bytes.
void PrintTo(const CopyRow &row, std::ostream *out)
{
    *out << row.Name;
}

// The edit is bound before its text is set, so the text sits in an edit that is already bound; the
// edit is returned for callers that must reach it again.
TEdit *boundEdit(QWidget *window, TItemControl &item, const char *name, const QString &text)
{
    // The object name is what ties the edit to a property; the window is the parent and destroys
    // the edit with itself.
    auto *edit = new TEdit(window, QString::fromLatin1(name));
    item.SetControl(edit);
    edit->setText(text);
    return edit;
}

// Each Expected assumes the starting values the test body sets (Nome "antes", Idade 9, Valor 9,
// DataNascimento 01/03/2023), so the empty rows show whether a member was overwritten: an empty
// edit turns Idade into 0, while an empty plain edit over DataNascimento keeps 01/03/2023. The
// enumeration row expects " Inativo " to be trimmed before its member is looked up.
const CopyRow copyRows[] = {
    { "EditIntoTextTrimmed",
      [](QWidget *w, TItemControl &i) { boundEdit(w, i, "EditNome", "  Ana Souza \t"); },
      "Nome",
      "Ana Souza" },
    { "EmptyEditIntoTextIsEmpty",
      [](QWidget *w, TItemControl &i) { boundEdit(w, i, "EditNome", ""); },
      "Nome",
      "" },
    { "EditIntoInteger",
      [](QWidget *w, TItemControl &i) { boundEdit(w, i, "EditIdade", "42"); },
      "Idade",
      "42" },
    { "EmptyEditIntoIntegerIsZero",
      [](QWidget *w, TItemControl &i) { boundEdit(w, i, "EditIdade", ""); },
      "Idade",
      "0" },
    { "EditIntoInt64",
      [](QWidget *w, TItemControl &i) { boundEdit(w, i, "EditCodigo", "9000000000"); },
      "Codigo",
      "9000000000" },
    { "EmptyEditIntoInt64IsZero",
      [](QWidget *w, TItemControl &i) { boundEdit(w, i, "EditCodigo", ""); },
      "Codigo",
      "0" },
    { "AmountEditIntoFloat",
      [](QWidget *w, TItemControl &i) {
          // Format and decimals are set on the binding before boundEdit attaches the edit;
          // "1.234,50" then reads the point as thousands and the comma as decimals, giving 1234.5,
          // rendered "1234,5".
          i.TypeFormat = TFormatterEdit::Valor;
          i.DecimalsPlaces = 2;
          boundEdit(w, i, "EditValor", "1.234,50");
      },
      "Valor",
      "1234,5" },
    { "EmptyEditIntoFloatIsZero",
      [](QWidget *w, TItemControl &i) { boundEdit(w, i, "EditValor", ""); },
      "Valor",
      "0" },
    { "CheckedBoxIntoBoolean",
      [](QWidget *w, TItemControl &i) {
          auto *checkBox = new TCheckBox(w, QStringLiteral("CheckBoxAtivo"));
          i.SetControl(checkBox);
          // Ticked only after binding, so the box's state at copy time is what counts.
          checkBox->setChecked(true);
      },
      "Ativo",
      "True" },
    { "UncheckedBoxIntoBoolean",
      [](QWidget *w, TItemControl &i) {
          // Never ticked, so its starting unchecked state must give False.
          i.SetControl(new TCheckBox(w, QStringLiteral("CheckBoxAtivo")));
      },
      "Ativo",
      "False" },
    { "CheckedBoxIntoIntegerIsMinusOne",
      [](QWidget *w, TItemControl &i) {
          // The same kind of box as above, but over the integer Status, where the row expects -1
          // rather than 1.
          auto *checkBox = new TCheckBox(w, QStringLiteral("CheckBoxStatus"));
          i.SetControl(checkBox);
          checkBox->setChecked(true);
      },
      "Status",
      "-1" },
    { "DateEditIntoDateTime",
      [](QWidget *w, TItemControl &i) {
          auto *dateEdit = new TDateEdit(w, QStringLiteral("DateEditDataNascimento"));
          i.SetControl(dateEdit);
          // EncodeDate(2024, 5, 31) must come back as the property text 31/05/2024.
          dateEdit->setDate(EncodeDate(2024, 5, 31));
      },
      "DataNascimento",
      "31/05/2024" },
    { "EmptyDateEditIntoDateTimeIsZero",
      [](QWidget *w, TItemControl &i) {
          auto *dateEdit = new TDateEdit(w, QStringLiteral("DateEditDataNascimento"));
          i.SetControl(dateEdit);
          // An emptied date edit, unlike an empty plain edit, overwrites the member: the row
          // expects 30/12/1899 instead of the 01/03/2023 set before the copy.
          dateEdit->setIsEmpty(true);
      },
      "DataNascimento",
      "30/12/1899" },
    { "EmptyEditIntoDateTimeLeavesIt",
      [](QWidget *w, TItemControl &i) { boundEdit(w, i, "EditDataNascimento", ""); },
      "DataNascimento",
      "01/03/2023" },
    { "TimeEditIntoDateTime",
      [](QWidget *w, TItemControl &i) {
          // With the Time format, "12:30" gives a value with only the time part, so the expected
          // text carries the date 30/12/1899.
          i.TypeFormat = TFormatterEdit::Time;
          boundEdit(w, i, "EditHora", "12:30");
      },
      "Hora",
      "30/12/1899 12:30:00" },
    { "LookupIntoInt64",
      [](QWidget *w, TItemControl &i) {
          // Bound with no text and only then made a lookup; the text set afterwards plays no part,
          // since IdPessoa must receive the Id, 15.
          boundEdit(w, i, "EditPessoa", "");
          i.SetClassPesquisa(QStringLiteral("TPesquisaTeste"));
          // Control() hands back a plain widget, so a qobject_cast reaches the edit's setText.
          qobject_cast<TEdit *>(i.Control())->setText(QStringLiteral("ANA"));
          // The Id is set directly, as a confirmed choice would set it.
          i.Id = 15;
      },
      "IdPessoa",
      "15" },
    { "SystemListLookupIntoTextIsTheId",
      [](QWidget *w, TItemControl &i) {
          // A list lookup over a text member: the member must get the Id written as text, not what
          // the edit shows.
          boundEdit(w, i, "EditListaSexo", "");
          i.SetClassPesquisa(QStringLiteral("TPesquisaLista"));
          i.Id = 4;
      },
      "ListaSexo",
      "4" },
    { "MemoIntoText",
      [](QWidget *w, TItemControl &i) {
          auto *memo = new TMemo(w, QStringLiteral("MemoObservacao"));
          i.SetControl(memo);
          // The memo's line break must reach the member untouched, with no trimming of inner
          // whitespace.
          memo->setText(QStringLiteral("primeira\nsegunda"));
      },
      "Observacao",
      "primeira\nsegunda" },
    { "EditIntoEnumeration",
      [](QWidget *w, TItemControl &i) { boundEdit(w, i, "EditSituacao", " Inativo "); },
      "Situacao",
      "Inativo" },
};

// Empty fixture: TestWithParam only supplies GetParam for the rows.
class ControlsIntoObjectTest : public ::testing::TestWithParam<CopyRow>
{
};

TEST_P(ControlsIntoObjectTest, ConvertsByThePropertyType)
{
    // Each row gets its own window and manager, so no binding from one row reaches another.
    const CopyRow &row = GetParam();
    QWidget window;
    TManagerControl manager;
    // The row binds directly through AddItemControl, with no SetProcFillListControl, so no fill
    // step or control preparation runs.
    row.Bind(&window, manager.AddItemControl());
    // Non-default starting values let the empty-text rows tell an overwritten member from one left
    // alone.
    TCadastroTesteEntity entity;
    entity.Nome = QStringLiteral("antes");
    entity.Idade = 9;
    entity.Valor = 9;
    entity.DataNascimento = EncodeDate(2023, 3, 1);

    // Reads each bound control and writes the member its name selects.
    manager.SetObjectFromValueControl(entity);

    // Every row compares through the same rendered text, so numbers, dates and booleans share one
    // check.
    EXPECT_EQ(propertyText(entity, row.Property), row.Expected);
}

// Names each case after its row, so gtest reports, for example,
// Types/ControlsIntoObjectTest.ConvertsByThePropertyType/EditIntoInteger.
INSTANTIATE_TEST_SUITE_P(Types,
                         ControlsIntoObjectTest,
                         ::testing::ValuesIn(copyRows),
                         [](const auto &info) { return std::string(info.param.Name); });

// --- A window's worth of bindings -----------------------------------------------------------

class ManagerControlTest : public ::testing::Test
{
protected:
    // Each control is a child of window, so it lives as long as the fixture and the raw pointers
    // stay valid in every test.
    void SetUp() override
    {
        // The names select properties of TCadastroTesteEntity; LabelNome is never bound itself but
        // serves as the Nome binding's caption.
        editNome = new TEdit(&window, QStringLiteral("EditNome"));
        labelNome = new TLabel(&window, QStringLiteral("LabelNome"));
        editValor = new TEdit(&window, QStringLiteral("EditValor"));
        editHora = new TEdit(&window, QStringLiteral("EditHora"));
        dateEditNascimento = new TDateEdit(&window, QStringLiteral("DateEditDataNascimento"));
        checkBoxAtivo = new TCheckBox(&window, QStringLiteral("CheckBoxAtivo"));
        memoObservacao = new TMemo(&window, QStringLiteral("MemoObservacao"));
        // EditCodigo is bound with IgnoreSave in fill, so the round-trip test expects it to stay
        // empty.
        editCodigo = new TEdit(&window, QStringLiteral("EditCodigo"));
    }

    // The registration step of a window: title, control, flags, caption.
    void fill()
    {
        // The callback registers seven bindings; the first test expects SetProcFillListControl to
        // run it at once, then to prepare the controls and run ProcAfterFillListControl.
        manager.SetProcFillListControl([this] {
            TItemControl &nome = manager.AddItemControl();
            nome.TitleControl = QStringLiteral("Nome");
            nome.SetControl(editNome);
            // Required, upper case and 60 characters: the first test expects the edit's maxLength
            // and charCase to follow these flags.
            nome.IsRequired = true;
            nome.IsUpper = true;
            nome.MaxLength = 60;
            // The label receives the title as its text and is sized to that text's width plus 10
            // pixels.
            nome.CaptionControl = labelNome;

            TItemControl &valor = manager.AddItemControl();
            valor.TitleControl = QStringLiteral("Valor");
            valor.SetControl(editValor);
            // Two decimals: the round-trip test expects 1234.5 shown as "1.234,50".
            valor.TypeFormat = TFormatterEdit::Valor;
            valor.DecimalsPlaces = 2;

            TItemControl &hora = manager.AddItemControl();
            hora.TitleControl = QStringLiteral("Hora");
            hora.SetControl(editHora);
            // Time format: the edit shows hours and minutes only, as "12:30" or "18:00".
            hora.TypeFormat = TFormatterEdit::Time;

            TItemControl &nascimento = manager.AddItemControl();
            nascimento.TitleControl = QStringLiteral("Nascimento");
            nascimento.SetControl(dateEditNascimento);
            // A required date edit; after preparation it is expected to be empty and to show its
            // clear button.
            nascimento.IsRequired = true;

            TItemControl &ativo = manager.AddItemControl();
            ativo.TitleControl = QStringLiteral("Ativo");
            ativo.SetControl(checkBoxAtivo);
            // A required check box is never listed among the failures in the validation test, even
            // when unchecked.
            ativo.IsRequired = true;

            TItemControl &observacao = manager.AddItemControl();
            observacao.TitleControl = QStringLiteral("Observação");
            // The memo is the sixth binding; other tests reach it as ListControlsFill()[5], so
            // indices follow the order of AddItemControl calls here.
            observacao.SetControl(memoObservacao);

            TItemControl &codigo = manager.AddItemControl();
            codigo.TitleControl = QStringLiteral("Código");
            codigo.SetControl(editCodigo);
            // IgnoreSave keeps this edit out of SetValueControlFromObject, as the round-trip test
            // checks.
            codigo.IgnoreSave = true;
        });
    }

    // Declared before manager, so manager is destroyed first and the controls go afterwards with
    // the window.
    QWidget window;
    TManagerControl manager;
    // Non-owning pointers to the controls SetUp creates.
    TEdit *editNome = nullptr;
    TLabel *labelNome = nullptr;
    TEdit *editValor = nullptr;
    TEdit *editHora = nullptr;
    TDateEdit *dateEditNascimento = nullptr;
    TCheckBox *checkBoxAtivo = nullptr;
    TMemo *memoObservacao = nullptr;
    TEdit *editCodigo = nullptr;
};

TEST_F(ManagerControlTest, FillRegistersThenPreparesThenRunsTheAfterStep)
{
    std::vector<QString> steps;
    // Records how many bindings exist when the after step runs, which shows it runs after the
    // registration callback: all seven are there.
    manager.ProcAfterFillListControl = [&] {
        steps.push_back(
            QStringLiteral("after: %1 bindings").arg(manager.ListControlsFill().size()));
    };
    fill();
    // Exactly one entry: the after step ran once for this fill.
    EXPECT_EQ(steps, std::vector<QString>({ QStringLiteral("after: 7 bindings") }));

    // Preparation must give edits the theme's secondary font family and primary text colour,
    // compared against the theme singleton.
    const TThemeApp &theme = TThemeApp::Instance();
    EXPECT_EQ(editNome->maxLength(), 60);
    EXPECT_EQ(editNome->charCase(), TEditCharCase::UpperCase);
    EXPECT_EQ(editNome->font().family(), theme.FontApp().SecondaryFont().family());
    EXPECT_EQ(editNome->fontColor(), theme.ColorApp().TextPrimaryColor);
    // Preparation adds exactly one button, a Clear button, to the edit.
    ASSERT_EQ(editNome->buttons().size(), 1);
    EXPECT_EQ(editNome->buttons().first()->kind(), TEditButtonKind::Clear);
    EXPECT_EQ(labelNome->text(), QStringLiteral("Nome"));
    // The label width is the text's horizontal advance plus 10 pixels.
    EXPECT_EQ(labelNome->width(), labelNome->fontMetrics().horizontalAdvance("Nome") + 10);
    EXPECT_EQ(checkBoxAtivo->text(), QStringLiteral("Ativo"));
    EXPECT_TRUE(dateEditNascimento->isEmpty());
    EXPECT_TRUE(dateEditNascimento->clearButtonVisible());

    // The list is not emptied by a second fill.
    manager.SetProcFillListControl([] {});
    EXPECT_EQ(manager.ListControlsFill().size(), 7u);
    // The second preparation runs over the same seven bindings and must not add a second Clear
    // button.
    EXPECT_EQ(editNome->buttons().size(), 1) << "a second preparation adds no second button";
}

TEST_F(ManagerControlTest, ObjectIntoControlsAndBackGivesTheSameValues)
{
    fill();
    TCadastroTesteEntity entity;
    entity.Nome = QStringLiteral("ANA");
    entity.Valor = 1234.5;
    entity.Hora = EncodeTime(12, 30, 0, 0);
    entity.DataNascimento = EncodeDate(1990, 7, 14);
    entity.Ativo = true;
    entity.Observacao = QStringLiteral("linha");
    std::vector<bool> fillingSeen;
    bool afterFill = false;
    // The third argument runs after the controls are filled; it records each binding's IsFillForm
    // at that moment.
    manager.SetValueControlFromObject(entity, false, [&] {
        afterFill = true;
        for (const auto &item : manager.ListControlsFill())
            fillingSeen.push_back(item->IsFillForm);
    });

    EXPECT_TRUE(afterFill);
    // Seven falses: by the time the after step runs, IsFillForm has been reset on every binding.
    EXPECT_EQ(fillingSeen, std::vector<bool>(7, false)) << "IsFillForm only during the copy";
    EXPECT_EQ(editNome->text(), QStringLiteral("ANA"));
    // 1234.5 with two decimals shows a thousands point and a decimal comma: "1.234,50".
    EXPECT_EQ(editValor->text(), QStringLiteral("1.234,50"));
    // EncodeTime(12, 30, 0, 0) is shown without seconds.
    EXPECT_EQ(editHora->text(), QStringLiteral("12:30"));
    EXPECT_EQ(dateEditNascimento->text(), QStringLiteral("14/07/1990"));
    EXPECT_TRUE(checkBoxAtivo->isChecked());
    EXPECT_EQ(memoObservacao->text(), QStringLiteral("linha"));
    // EditCodigo stays empty because its binding has IgnoreSave.
    EXPECT_TRUE(editCodigo->text().isEmpty()) << "IgnoreSave is not filled";

    // A fresh entity, so every compared member can only have come from the controls.
    TCadastroTesteEntity copy;
    manager.SetObjectFromValueControl(copy);
    EXPECT_EQ(copy.Nome, entity.Nome);
    EXPECT_DOUBLE_EQ(copy.Valor, entity.Valor);
    // The time has gone through the text "12:30" and back, so a tolerance of 1e-9 of a day allows
    // for floating rounding.
    EXPECT_NEAR(double(copy.Hora), double(entity.Hora), 1e-9);
    EXPECT_DOUBLE_EQ(double(copy.DataNascimento), double(entity.DataNascimento));
    EXPECT_TRUE(copy.Ativo);
    EXPECT_EQ(copy.Observacao, entity.Observacao);
}

TEST_F(ManagerControlTest, ViewModeDisablesAndEditModeEnablesTheControls)
{
    fill();
    // Binding 5 is the memo; DesactiveEnabled keeps it disabled even when the others are enabled.
    manager.ListControlsFill()[5]->SetDesactiveEnabled(true);
    TCadastroTesteEntity entity;
    // The second argument true fills in view mode, which disables the bound controls.
    manager.SetValueControlFromObject(entity, true);
    EXPECT_FALSE(editNome->isEnabled());
    EXPECT_FALSE(checkBoxAtivo->isEnabled());

    // EnabledControls takes whether to disable: false enables every binding except the memo, true
    // disables them again.
    manager.EnabledControls(false);
    EXPECT_TRUE(editNome->isEnabled());
    EXPECT_TRUE(checkBoxAtivo->isEnabled());
    EXPECT_FALSE(memoObservacao->isEnabled()) << "DesactiveEnabled keeps it disabled";
    // An edit-mode fill must also leave the DesactiveEnabled memo disabled.
    manager.SetValueControlFromObject(entity, false);
    EXPECT_FALSE(memoObservacao->isEnabled());
    manager.EnabledControls(true);
    EXPECT_FALSE(editNome->isEnabled());
}

TEST(ManagerControlFailureTest, NoBindingsFailsNamingTheManager)
{
    TManagerControl manager;
    // An empty callback registers nothing, so every call below finds an empty list.
    manager.SetProcFillListControl([] {});
    TCadastroTesteEntity entity;
    // The message carries the "ERROR:" prefix and names the manager's class.
    const QString expected = QStringLiteral("ERROR:Nenhum controle foi vinculado ao presenter "
                                            "TManagerControl.");
    // Each of the four calls must throw the same message; a call that returns records a failure
    // and the loop goes on to the next.
    const std::function<void()> calls[] = {
        [&] { manager.SetObjectFromValueControl(entity); },
        [&] { manager.SetValueControlFromObject(entity, false); },
        [&] { manager.SetObjectFilterFromValueControl(entity, true); },
        [&] { manager.EnabledControls(false); },
    };
    for (const auto &call : calls) {
        try {
            call();
            ADD_FAILURE() << "no failure";
        } catch (const Exception &error) {
            EXPECT_EQ(error.Message(), expected);
        }
    }
    // Clearing and validating an empty list are not failures: ValidControls returns true.
    EXPECT_NO_THROW(manager.Clear());
    EXPECT_TRUE(manager.ValidControls());
}

TEST(ManagerControlFailureTest, PropertyTheObjectLacksFailsAfterTheEarlierOnesWereCopied)
{
    QWidget window;
    TManagerControl manager;
    // The first binding can be copied; the second, EditApelido, names a member the entity lacks.
    TItemControl &nome = manager.AddItemControl();
    nome.SetControl(new TEdit(&window, QStringLiteral("EditNome")));
    qobject_cast<TEdit *>(nome.Control())->setText(QStringLiteral("ANA"));
    manager.AddItemControl().SetControl(new TEdit(&window, QStringLiteral("EditApelido")));
    TCadastroTesteEntity entity;
    try {
        // The copy stops at EditApelido with a message naming the entity's class.
        manager.SetObjectFromValueControl(entity);
        ADD_FAILURE() << "no failure";
    } catch (const Exception &error) {
        EXPECT_EQ(error.Message(),
                  QStringLiteral("ERROR:Nenhuma propriedade do objeto TCadastroTesteEntity\r\nfoi "
                                 "encontrado."));
    }
    // The earlier binding was already written: the copy is not all or nothing, so members before
    // the failing binding keep their new values.
    EXPECT_EQ(entity.Nome, QStringLiteral("ANA"));
}

TEST(ManagerControlFailureTest, TextThatIsNoBooleanFailsWithAConversionError)
{
    QWidget window;
    TManagerControl manager;
    TItemControl &ativo = manager.AddItemControl();
    ativo.SetControl(new TEdit(&window, QStringLiteral("EditAtivo")));
    // A text that reads as neither true nor false, bound to the boolean Ativo.
    qobject_cast<TEdit *>(ativo.Control())->setText(QStringLiteral("talvez"));
    TCadastroTesteEntity entity;
    // This failure is a conversion error type, not the "not a valid value" message the number
    // cases below give.
    EXPECT_THROW(manager.SetObjectFromValueControl(entity), EConvertError);
}

// A number field whose text is no number in its member's range, and a date typed in part, are
// invalid values: the copy stops with the field's message and the member keeps its value.
TEST(ManagerControlFailureTest, NumberThatDoesNotReadOrDateTypedInPartFailsNamingTheField)
{
    struct Case
    {
        const char *control;
        const char *text;
    };
    // Rejected texts: a minus inside the digits, letters, 98765432101 past the 32-bit limit,
    // twenty digits past the 64-bit limit, and "1409", a date typed only through its month.
    for (const Case &row : { Case { "EditIdade", "12345-6" },
                             Case { "EditIdade", "CH1234" },
                             Case { "EditIdade", "98765432101" },
                             Case { "EditCodigo", "98765432101234567890" },
                             Case { "DateEditDataNascimento", "1409" } }) {
        QWidget window;
        TManagerControl manager;
        QWidget *control = nullptr;
        // The date edit is focused with its cursor at the start, so the simulated keys fill it
        // from its first digit.
        if (QByteArray(row.control).startsWith("DateEdit")) {
            auto *dateEdit = new TDateEdit(&window, QString::fromLatin1(row.control));
            dateEdit->setFocus();
            dateEdit->setCursorPosition(0);
            control = dateEdit;
        } else {
            control = new TEdit(&window, QString::fromLatin1(row.control));
        }
        // Bind gives the title "Número", which is what the expected message names instead of the
        // property.
        manager.Bind(control, QStringLiteral("Número"));
        // The date edit receives keystrokes, while a plain edit gets its text set directly.
        if (auto *dateEdit = qobject_cast<TDateEdit *>(control))
            typeText(dateEdit, QString::fromLatin1(row.text));
        else
            qobject_cast<TEdit *>(control)->setText(QString::fromLatin1(row.text));
        TCadastroTesteEntity entity;
        // Starting values the checks after the catch expect unchanged: an invalid value stops the
        // copy before any member is written.
        entity.Idade = 9;
        entity.Codigo = 9;
        entity.DataNascimento = EncodeDate(2023, 3, 1);
        try {
            manager.SetObjectFromValueControl(entity);
            ADD_FAILURE() << row.text << " was copied";
        } catch (const Exception &error) {
            EXPECT_EQ(error.Message(),
                      QStringLiteral("WARNING:O campo Número não possui um valor válido."));
        }
        EXPECT_EQ(entity.Idade, 9);
        EXPECT_EQ(entity.Codigo, 9);
        EXPECT_EQ(entity.DataNascimento, EncodeDate(2023, 3, 1));
    }
}

// --- What a clerk types, read as leaving the edit shows it ----------------------------------

struct TypedRow
{
    // Also the gtest parameter name.
    const char *Name;
    const char *Control; // its name binds the property
    // The edit format under test; Decimals matters only for kValor.
    TFormatterEdit Format;
    int Decimals;
    // The number of characters the edit accepts; typed characters past it never reach the edit, as
    // in AmountLongerThanTheField.
    int MaxLength;
    // Typed key by key while the edit has focus.
    QString Typed;
    QString Shown; // once the edit is left
    bool Refused; // the save refuses it, naming the field, and the record keeps its value
    QString Stored; // the property's text otherwise
    // Typed over the first part of what leaving showed, selected, with the edit not left again:
    // the save (or the close) comes while that part is still being typed. Shown is then the text
    // as it stands.
    const char *OverFirstPart = nullptr;
};

// Prints a failing row by its name.
void PrintTo(const TypedRow &row, std::ostream *out)
{
    *out << row.Name;
}

// Short aliases keep the table rows short; kDiaMes is the day-and-month format, used for the
// Aniversario edit.
constexpr auto kTime = TFormatterEdit::Time;
constexpr auto kDate = TFormatterEdit::Date;
constexpr auto kCompetencia = TFormatterEdit::Competencia;
constexpr auto kDiaMes = TFormatterEdit::DataNascimento;
constexpr auto kValor = TFormatterEdit::Valor;
// The Hora value the test sets before saving; TimeLeftBlank expects it kept, because an empty time
// edit writes nothing.
const QString kHoraAntes = QStringLiteral("30/12/1899 08:00:00");
// The DataNascimento value set before saving; an impossible date empties the edit, and the record
// keeps this one.
const QString kDataAntes = QStringLiteral("01/03/2023");

// Stored is read only when Refused is false. Example: with one decimal and four characters, "2,55"
// keeps "2,5" because the fifth character never enters, so it is stored, while "2.55" shows "2,55"
// and is refused since the field would drop a decimal. Day and month "2902" is accepted with no
// year, but "3102" is refused.
const TypedRow typedRows[] = {
    { "TimeWhole", "EditHora", kTime, 0, 10, "1430", "14:30", false, "30/12/1899 14:30:00" },
    { "TimeTypedInPart", "EditHora", kTime, 0, 10, "143", "14:3", true, {} },
    // A colon typed after one digit of the hour stands for its leading zero.
    { "TimeWithAOneDigitHour",
      "EditHora",
      kTime,
      0,
      10,
      "8:30",
      "08:30",
      false,
      "30/12/1899 08:30:00" },
    { "TimeNineWithAOneDigitHour",
      "EditHora",
      kTime,
      0,
      10,
      "9:30",
      "09:30",
      false,
      "30/12/1899 09:30:00" },
    { "TimeWithAOneDigitHourInPart", "EditHora", kTime, 0, 10, "8:3", "08:3", true, {} },
    { "TimeHourThatDoesNotExist", "EditHora", kTime, 0, 10, "2500", "25:00", true, {} },
    { "TimeMinutesThatDoNotExist", "EditHora", kTime, 0, 10, "1275", "12:75", true, {} },
    { "TimeLeftBlank", "EditHora", kTime, 0, 10, "", "", false, kHoraAntes },
    { "DateWhole",
      "EditDataNascimento",
      kDate,
      0,
      10,
      "15032025",
      "15/03/2025",
      false,
      "15/03/2025" },
    { "DateYearInPart", "EditDataNascimento", kDate, 0, 10, "1503202", "15/03/202", true, {} },
    { "DateWithoutItsYear", "EditDataNascimento", kDate, 0, 10, "1503", "15/03", true, {} },
    // An impossible whole date empties the edit as it is typed: blank, the record keeps its date.
    { "DateThatDoesNotExist",
      "EditDataNascimento",
      kDate,
      0,
      10,
      "31022025",
      "",
      false,
      kDataAntes },
    { "CompetenciaWhole",
      "EditCompetencia",
      kCompetencia,
      0,
      7,
      "052025",
      "05/2025",
      false,
      "052025" },
    { "CompetenciaTypedInPart",
      "EditCompetencia",
      kCompetencia,
      0,
      7,
      "05202",
      "05/202",
      true,
      {} },
    { "CompetenciaMonthThirteen",
      "EditCompetencia",
      kCompetencia,
      0,
      7,
      "132025",
      "13/2025",
      true,
      {} },
    { "DayAndMonthWhole", "EditAniversario", kDiaMes, 0, 5, "2902", "29/02", false, "2902" },
    { "DayAndMonthTypedInPart", "EditAniversario", kDiaMes, 0, 5, "311", "31/1", true, {} },
    { "DayAndMonthThatDoNotExist", "EditAniversario", kDiaMes, 0, 5, "3102", "31/02", true, {} },
    // A first part typed again with one digit is read as leaving the edit would show it.
    { "TimeHourRetypedWithOneDigit",
      "EditHora",
      kTime,
      0,
      10,
      "1430",
      "8:30",
      false,
      "30/12/1899 08:30:00",
      "8" },
    { "DateDayRetypedWithOneDigit",
      "EditDataNascimento",
      kDate,
      0,
      10,
      "15032025",
      "5/03/2025",
      false,
      "05/03/2025",
      "5" },
    { "CompetenciaMonthRetypedWithOneDigit",
      "EditCompetencia",
      kCompetencia,
      0,
      7,
      "112025",
      "5/2025",
      false,
      "052025",
      "5" },
    { "DayAndMonthDayRetypedWithOneDigit",
      "EditAniversario",
      kDiaMes,
      0,
      5,
      "2902",
      "5/02",
      false,
      "0502",
      "5" },
    // A point that cannot be a thousands point is the decimal comma. A decimal past those the
    // field keeps is never dropped from the number: after a point it is refused, and after a comma
    // the clerk typed it is not taken.
    { "PointBeforeTwoDigitsInAOneDecimalField",
      "EditValor",
      kValor,
      1,
      4,
      "4.62",
      "4,62",
      true,
      {} },
    { "PointWithADecimalTheFieldDrops", "EditValor", kValor, 1, 4, "2.55", "2,55", true, {} },
    { "CommaWithADecimalTheFieldDrops", "EditValor", kValor, 1, 4, "2,55", "2,5", false, "2,5" },
    { "MoreDecimalsThanKept", "EditValor", kValor, 2, 15, "0.125", "0,125", true, {} },
    { "PointBeforeThreeDigitsGroupsThousands",
      "EditValor",
      kValor,
      2,
      15,
      "1.500",
      "1.500,00",
      false,
      "1500" },
    { "PointInAFieldWithoutDecimals", "EditValor", kValor, 0, 15, "1.5", "1,5", true, {} },
    { "OdometerWithAFraction", "EditValor", kValor, 0, 15, "12420.5", "12420,5", true, {} },
    { "ThousandsPointInAFieldWithoutDecimals",
      "EditValor",
      kValor,
      0,
      15,
      "12.420",
      "12.420",
      false,
      "12420" },
    // The field takes four characters: what is typed past them never reaches it.
    { "AmountLongerThanTheField", "EditValor", kValor, 1, 4, "1234.5", "1234", true, {} },
    { "AmountCutOnlyOfADecimalZero", "EditValor", kValor, 2, 5, "100", "100,0", false, "100" },
    // Once the amount has its comma, a second point or comma is not taken.
    { "ASecondPointIsNotTaken", "EditValor", kValor, 2, 15, "1.2.3", "1,23", false, "1,23" },
    // Three decimals: a single point is the comma even before three digits.
    { "PointBeforeThreeDigitsInAThreeDecimalField",
      "EditValor",
      kValor,
      3,
      15,
      "1.500",
      "1,500",
      false,
      "1,5" },
    // A comma typed after a point read as the comma makes that point a thousands point again.
    { "CommaAfterAPointReadAsTheCommaAtFourDecimals",
      "EditValor",
      kValor,
      4,
      15,
      "1.234,56",
      "1.234,5600",
      false,
      "1234,56" },
    { "CommaAfterAPointReadAsTheCommaAtThreeDecimals",
      "EditValor",
      kValor,
      3,
      15,
      "1.234,56",
      "1.234,560",
      false,
      "1234,56" },
    { "ThousandsPointsAtFourDecimals",
      "EditValor",
      kValor,
      4,
      15,
      "1.234.567,89",
      "1.234.567,8900",
      false,
      "1234567,89" },
    { "PointBeforeOneDigitAtFourDecimals",
      "EditValor",
      kValor,
      4,
      15,
      "1.5",
      "1,5000",
      false,
      "1,5" },
};

// Empty fixture for the typed rows.
class TypedTextTest : public ::testing::TestWithParam<TypedRow>
{
};

// The edit, bound with its format, typed into and left as a clerk does: it shows its display form
// (or what was typed, when that makes no value the field holds) without a word, and the save takes
// exactly what it shows or refuses it, naming the field, before the record changes.
TEST_P(TypedTextTest, IsReadAsLeavingTheEditShowsItOrRefusedNamingTheField)
{
    const TypedRow &row = GetParam();
    QWidget window;
    TManagerControl manager;
    // The edit's name selects the property, later recovered by dropping its "Edit" prefix.
    auto *edit = new TEdit(&window, QString::fromLatin1(row.Control));
    // The chained calls set format, decimals and length on the binding Bind returns, inside the
    // registration callback.
    manager.SetProcFillListControl([&] {
        manager.Bind(edit, QStringLiteral("Campo"))
            .Format(row.Format)
            .Decimals(row.Decimals)
            .MaxLength(row.MaxLength);
    });
    // Focus events are sent directly, so the edit sees entering and leaving without a shown
    // window.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &focusIn);
    typeText(edit, row.Typed);
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &focusOut); // an unscripted message would fail the test
    // Only the retyping rows select and type again, after the edit has been left once.
    if (row.OverFirstPart) {
        const QString shown = edit->text();
        // The first ':' or '/' ends the first part: for "14:30" it is index 2, so selecting 0 to 2
        // and typing "8" gives "8:30".
        const qsizetype separator = shown.indexOf(QRegularExpression(QStringLiteral("[:/]")));
        // Stops the row when the shown text has no separator or begins with one, since there is
        // then no first part to select.
        ASSERT_GT(separator, 0) << shown.toStdString();
        edit->setSelection(0, int(separator));
        typeText(edit, QString::fromLatin1(row.OverFirstPart));
    }

    EXPECT_EQ(edit->text(), row.Shown);
    // Dereferenced at once: the edit was bound by its object name, so it must be found.
    const TItemControl &item = *manager.FindItemControl(edit->objectName());
    // The binding must report an invalid value before any save is tried.
    EXPECT_EQ(item.HoldsInvalidValue(), row.Refused);
    TCadastroTesteEntity entity;
    // Known starting values for every property the rows touch, so a refused save can be checked
    // against them.
    entity.Hora = StrToDateTime(kHoraAntes);
    entity.DataNascimento = StrToDate(kDataAntes);
    entity.Valor = 9;
    entity.Competencia = QStringLiteral("antes");
    entity.Aniversario = QStringLiteral("antes");
    // Drops the four letters of "Edit": "EditHora" gives "Hora"; every typed row uses an edit
    // whose name starts that way.
    const QString property = QString::fromLatin1(row.Control).mid(4);
    const QString before = propertyText(entity, property.toLatin1().constData());
    // The message names the binding's title "Campo", not the property.
    const QString message = QStringLiteral("WARNING:O campo Campo não possui um valor válido.");
    if (row.Refused) {
        try {
            // ValidControls ends each message with "\r\n", while the refused copy below gives the
            // bare message.
            manager.ValidControls();
            ADD_FAILURE() << "the check before the save passed it";
        } catch (const Exception &error) {
            EXPECT_EQ(error.Message(), message + QStringLiteral("\r\n"));
        }
        try {
            manager.SetObjectFromValueControl(entity);
            ADD_FAILURE() << "copied into the record";
        } catch (const Exception &error) {
            EXPECT_EQ(error.Message(), message);
        }
        // The member must still show its starting text after the refused copy.
        EXPECT_EQ(propertyText(entity, property.toLatin1().constData()), before);
        // An amount refused on save must also throw when its binding's value is read directly.
        if (row.Format == kValor)
            EXPECT_THROW(item.ValueFloat(), Exception) << "read directly it is refused too";
    } else {
        // ValidControls returns true when nothing is refused.
        EXPECT_TRUE(manager.ValidControls());
        manager.SetObjectFromValueControl(entity);
        EXPECT_EQ(propertyText(entity, property.toLatin1().constData()), row.Stored);
    }
}

INSTANTIATE_TEST_SUITE_P(EditKinds,
                         TypedTextTest,
                         ::testing::ValuesIn(typedRows),
                         [](const auto &info) { return std::string(info.param.Name); });

// A bound date edit is known by its binding's title, also where a window reads it directly.
TEST(ManagerControlBindTest, ADateEditTakesItsTitleAsItsCaption)
{
    QWidget window;
    TManagerControl manager;
    auto *dateEdit = new TDateEdit(&window, QStringLiteral("DateEditDataFinal"));
    manager.SetProcFillListControl(
        [&] { manager.Bind(dateEdit, QStringLiteral("Data Encerramento")); });
    // The title must reach the date edit's own caption, not only the binding.
    EXPECT_EQ(dateEdit->caption(), QStringLiteral("Data Encerramento"));
}

// --- Validation -----------------------------------------------------------------------------

TEST(ManagerControlValidTest, AllFailuresInOneMessageInBindingOrderThenTheWindowsOwn)
{
    QWidget window;
    // Controls inside a hidden panel or a disabled one are skipped by validation: Rua and Número
    // are required, yet unreported.
    auto *hiddenPanel = new QWidget(&window);
    hiddenPanel->hide();
    auto *disabledPanel = new QWidget(&window);
    disabledPanel->setEnabled(false);
    TManagerControl manager;
    // Binds with the title and, by default, the required flag, and returns the binding for further
    // changes.
    auto bind = [&](QWidget *control, const char *title, bool required = true) -> TItemControl & {
        TItemControl &item = manager.AddItemControl();
        item.TitleControl = QString::fromUtf8(title);
        item.SetControl(control);
        item.IsRequired = required;
        return item;
    };
    // Blanks are no value: they would be saved as an empty text.
    bind(new TEdit(&window, QStringLiteral("EditNome")), "Nome");
    // Looks the binding up by the control's name to reach its edit.
    qobject_cast<TEdit *>(manager.FindItemControl(QStringLiteral("EditNome"))->Control())
        ->setText(QStringLiteral("   "));
    // A required check box, left unchecked, is not reported.
    bind(new TCheckBox(&window, QStringLiteral("CheckBoxAtivo")), "Ativo");
    auto *hidden = new TEdit(&window, QStringLiteral("EditApelido"));
    // A hidden required edit and, further on, a disabled one are not reported either.
    hidden->hide();
    bind(hidden, "Apelido");
    bind(new TEdit(hiddenPanel, QStringLiteral("EditRua")), "Rua");
    bind(new TEdit(disabledPanel, QStringLiteral("EditNumero")), "Número");
    auto *disabled = new TEdit(&window, QStringLiteral("EditBairro"));
    disabled->setEnabled(false);
    bind(disabled, "Bairro");
    bind(new TDateEdit(&window, QStringLiteral("DateEditDataNascimento")), "Nascimento");
    // An IgnoreSave binding is not checked for a value.
    bind(new TEdit(&window, QStringLiteral("EditCodigo")), "Código").IgnoreSave = true;
    // A lookup with no Id is reported even though its edit is empty like the others.
    TItemControl &pessoa = bind(new TEdit(&window, QStringLiteral("EditPessoa")), "Pessoa");
    pessoa.SetClassPesquisa(QStringLiteral("TPesquisaTeste"));
    // Not required, so its empty text is no failure.
    bind(new TEdit(&window, QStringLiteral("EditEmail")), "E-mail", false);
    bind(new TMemo(&window, QStringLiteral("MemoObservacao")), "Observação");
    // Spaces, a line break and a tab count as blank, so the memo is reported.
    qobject_cast<TMemo *>(manager.FindItemControl(QStringLiteral("MemoObservacao"))->Control())
        ->setText(QStringLiteral(" \r\n\t"));
    qobject_cast<TDateEdit *>(
        manager.FindItemControl(QStringLiteral("DateEditDataNascimento"))->Control())
        ->setIsEmpty(true);

    int perItem = 0;
    // Counts calls to the per-binding check, which adds no error.
    manager.ProcConsistItemControlSave = [&](TItemControl *, QStringList &) { ++perItem; };
    // The window's own check appends its message after the binding failures.
    manager.ProcConsistSave = [](QStringList &errors) {
        errors << QStringLiteral("WARNING:A data final é anterior à inicial.");
    };

    try {
        manager.ValidControls();
        ADD_FAILURE() << "no failure";
    } catch (const Exception &error) {
        // Failures come in binding order (Nome, Nascimento, Pessoa, Observação), then the window's
        // message, each ended by "\r\n".
        EXPECT_EQ(error.Message(),
                  QStringLiteral(u"WARNING:O campo Nome não possui um valor válido.\r\n"
                                 u"WARNING:O campo Nascimento não possui um valor válido.\r\n"
                                 u"WARNING:O campo Pessoa não possui um valor válido.\r\n"
                                 u"WARNING:O campo Observação não possui um valor válido.\r\n"
                                 u"WARNING:A data final é anterior à inicial.\r\n"));
    }
    // Eleven bindings, counting the hidden, disabled, not required and IgnoreSave ones: the
    // per-binding check runs for all of them.
    EXPECT_EQ(perItem, 11) << "the per-binding check runs for every binding";

    // Dropping the window's check leaves only the bindings to decide the result.
    manager.ProcConsistSave = {};
    // Found by a lower-case name and, below, an upper-case one: the lookup ignores case.
    qobject_cast<TEdit *>(manager.FindItemControl(QStringLiteral("editnome"))->Control())
        ->setText(QStringLiteral("ANA"));
    qobject_cast<TDateEdit *>(
        manager.FindItemControl(QStringLiteral("DATEEDITDATANASCIMENTO"))->Control())
        ->setDate(EncodeDate(2000, 1, 1));
    // An Id confirms the lookup, so Pessoa passes.
    pessoa.Id = 3;
    qobject_cast<TMemo *>(manager.FindItemControl(QStringLiteral("MemoObservacao"))->Control())
        ->setText(QStringLiteral("ok"));
    EXPECT_TRUE(manager.ValidControls());
    // An unknown name gives a null binding rather than an error.
    EXPECT_EQ(manager.FindItemControl(QStringLiteral("EditInexistente")), nullptr);
}

// A window that only holds controls.
class TFormControlesNaoVinculados final : public TFormBase
{
public:
    // The name given to the base is the window name the next test's message shows.
    TFormControlesNaoVinculados()
        : TFormBase(QStringLiteral("TFormControlesNaoVinculados"))
    { }
};

// Code that needs a binding by its control's name gets it, or an error naming the control and
// its window: never a null binding to crash on.
TEST(ManagerControlItemTest, AControlNeverBoundIsAnErrorNamingItAndItsWindow)
{
    {
        TFormControlesNaoVinculados window;
        auto *nome = new TEdit(&window, QStringLiteral("EditNome"));
        // Created on the window but never bound.
        new TEdit(&window, QStringLiteral("EditValor"));
        TManagerControl manager;
        manager.Bind(nome, QStringLiteral("Nome"));
        // ItemControl matches names regardless of case and returns the same binding
        // FindItemControl does.
        EXPECT_EQ(manager.ItemControl(QStringLiteral("editnome")),
                  manager.FindItemControl(QStringLiteral("EditNome")));
        try {
            // For an unbound control it throws, naming the control and the window, instead of
            // returning null.
            manager.ItemControl(QStringLiteral("EditValor"));
            ADD_FAILURE() << "no failure";
        } catch (const Exception &error) {
            EXPECT_EQ(error.Message(),
                      QStringLiteral(u"ERROR:O controle EditValor não está vinculado na janela "
                                     u"TFormControlesNaoVinculados."));
        }
    }
    // Runs after the block, once the window and manager are destroyed.
    TApplicationZunta::ResetInstance();
}

// --- Filters --------------------------------------------------------------------------------

TEST(ManagerControlFilterTest, FilterObjectTakesTheReportTextOfEveryBinding)
{
    QWidget window;
    TManagerControl manager;
    // The "Filter" after the prefix does not reach the member name: EditFilterNome fills Nome of
    // the filter class.
    auto *nome = new TEdit(&window, QStringLiteral("EditFilterNome"));
    auto *data = new TDateEdit(&window, QStringLiteral("DateEditFilterDataInicial"));
    auto *ativo = new TCheckBox(&window, QStringLiteral("CheckBoxFilterAtivo"));
    auto *pessoa = new TEdit(&window, QStringLiteral("EditFilterPessoa"));
    auto *observacao = new TMemo(&window, QStringLiteral("MemoFilterObservacao"));
    manager.AddItemControl().SetControl(nome);
    manager.AddItemControl().SetControl(data);
    manager.AddItemControl().SetControl(ativo);
    TItemControl &lookup = manager.AddItemControl();
    lookup.SetControl(pessoa);
    lookup.SetClassPesquisa(QStringLiteral("TPesquisaTeste"));
    TItemControl &ignored = manager.AddItemControl();
    ignored.SetControl(observacao);
    ignored.IgnoreSave = true;

    nome->setText(QStringLiteral("ana"));
    data->setDate(EncodeDate(2024, 5, 31));
    ativo->setChecked(true);
    pessoa->setText(QStringLiteral("JOAO"));
    lookup.Id = 12;
    observacao->setText(QStringLiteral("x"));

    TCadastroTesteFilterClass filter;
    manager.SetObjectFilterFromValueControl(filter, true);
    // Each member gets "value#text": for a plain edit both halves are the text.
    EXPECT_EQ(filter.Nome, QStringLiteral("ana#ana"));
    // The value half of a date is written month first, "05-31-2024", while the text half is the
    // same.
    EXPECT_EQ(filter.DataInicial, QStringLiteral("05-31-2024#05-31-2024"));
    // A ticked box gives -1 as its value and "SIM" as its text.
    EXPECT_EQ(filter.Ativo, QStringLiteral("-1#SIM"));
    // A lookup gives its Id, then the text it shows.
    EXPECT_EQ(filter.IdPessoa, QStringLiteral("12#JOAO"));
    // IgnoreSave keeps a binding out of saving, but the filter still writes it.
    EXPECT_EQ(filter.Observacao, QStringLiteral("x#x")) << "IgnoreSave is still written";

    nome->clear();
    manager.SetObjectFilterFromValueControl(filter, true);
    // An empty edit writes an empty member, not a lone "#".
    EXPECT_TRUE(filter.Nome.isEmpty());
}

// A lookup's text typed and never confirmed names no record: sent, it would read as no choice
// ("0#" and the text) and the filter would take every record. Where the clerk can reach it, it is
// refused when the filter is taken. Out of his reach (its panel hidden or disabled), where no check
// confirmed it and he cannot mend it, it is no filter: not sent, nothing refused, and the edit
// keeps the text. A confirmed choice goes either way.
TEST(ManagerControlFilterTest, ATypedLookupNeverConfirmedIsRefusedInReachAndNotSentOutOfIt)
{
    QWidget window;
    auto *painel = new QWidget(&window);
    TManagerControl manager;
    auto *pessoa = new TEdit(painel, QStringLiteral("EditFilterPessoa"));
    TItemControl &lookup = manager.AddItemControl();
    lookup.SetControl(pessoa);
    lookup.TitleControl = QStringLiteral("Pessoa");
    lookup.SetClassPesquisa(QStringLiteral("TPesquisaTeste"));
    // The text is typed but no Id is ever set, so no record was chosen.
    pessoa->setText(QStringLiteral("JOAO"));

    TCadastroTesteFilterClass filter;
    try {
        // The panel is visible and enabled, so the unconfirmed lookup is refused with the field's
        // title.
        manager.SetObjectFilterFromValueControl(filter, true);
        ADD_FAILURE() << "sent as " << filter.IdPessoa.toStdString();
    } catch (const Exception &error) {
        EXPECT_EQ(error.Message(),
                  QStringLiteral("WARNING:O campo Pessoa não possui um valor válido."));
    }

    for (const bool oculto : { false, true }) {
        SCOPED_TRACE(oculto ? "hidden" : "disabled");
        // The first pass leaves the panel visible but disabled; the second enables it but hides
        // it.
        painel->setEnabled(oculto);
        painel->setVisible(!oculto);
        // Preset so the check can show the member was overwritten with empty text rather than left
        // alone.
        filter.IdPessoa = QStringLiteral("5#MARIA");
        manager.SetObjectFilterFromValueControl(filter, true);
        EXPECT_TRUE(filter.IdPessoa.isEmpty()) << "sent as " << filter.IdPessoa.toStdString();
        EXPECT_EQ(pessoa->text(), QStringLiteral("JOAO"));
    }

    // With an Id, the panel still hidden from the last pass, the choice is sent.
    lookup.Id = 12;
    manager.SetObjectFilterFromValueControl(filter, true);
    EXPECT_EQ(filter.IdPessoa, QStringLiteral("12#JOAO")) << "a confirmed choice goes";
}

// --- Clear, change, tab order ------------------------------------------------------------

TEST_F(ManagerControlTest, ClearEmptiesAllButNotClearAndFormatsTheDefaults)
{
    fill();
    // Binding 1 is the Valor edit: its default "10" is shown with two decimals as "10,00" after
    // clearing.
    manager.ListControlsFill()[1]->ValueDefault = QStringLiteral("10");
    // Binding 5 is the memo; NotClear keeps its text through Clear.
    manager.ListControlsFill()[5]->NotClear = true;
    editNome->setText(QStringLiteral("ANA"));
    editValor->setText(QStringLiteral("5"));
    memoObservacao->setText(QStringLiteral("fica"));
    checkBoxAtivo->setChecked(true);

    manager.Clear();

    EXPECT_TRUE(editNome->text().isEmpty());
    EXPECT_EQ(editValor->text(), QStringLiteral("10,00")) << "the default goes through leaving";
    // Clearing unticks the check box.
    EXPECT_FALSE(checkBoxAtivo->isChecked());
    EXPECT_EQ(memoObservacao->text(), QStringLiteral("fica"));
}

TEST_F(ManagerControlTest, FilterChangeProcedureReachesEveryBinding)
{
    std::vector<QObject *> changed;
    // Set before fill, so preparation can connect every binding's change to it.
    manager.ProcChangeControlsFilter = [&](QObject *control) { changed.push_back(control); };
    fill();
    editNome->setText(QStringLiteral("A"));
    checkBoxAtivo->click();
    // Changes made in code count too: the edit's setText and the box's click report their controls
    // in that order.
    EXPECT_EQ(changed, std::vector<QObject *>({ editNome, checkBoxAtivo }));
}

// The next control the Tab key reaches (the chain also holds the buttons inside the edits).
QWidget *nextTabStop(QWidget *control)
{
    // The focus chain also holds the edits' inner buttons, which lack Tab focus and are skipped.
    QWidget *next = control->nextInFocusChain();
    // The chain is circular, so the loop ends at the control itself when no other widget takes
    // Tab.
    while (next != control && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}

TEST(ManagerControlTabTest, TabFollowsTheRegistrationOrder)
{
    QWidget window;
    auto *first = new TEdit(&window, QStringLiteral("EditPrimeiro"));
    auto *second = new TEdit(&window, QStringLiteral("EditSegundo"));
    auto *noTabStop = new TCheckBox(&window, QStringLiteral("CheckBoxSemTab"));
    noTabStop->setFocusPolicy(Qt::ClickFocus);
    auto *third = new TEdit(&window, QStringLiteral("EditTerceiro"));
    TManagerControl manager;
    // Registered in the reverse of creation order, so the expected order can only come from
    // registration.
    manager.SetProcFillListControl([&] {
        manager.AddItemControl().SetControl(third);
        manager.AddItemControl().SetControl(noTabStop);
        manager.AddItemControl().SetControl(second);
        manager.AddItemControl().SetControl(first);
    });
    // The box without Tab focus is skipped between third and second.
    EXPECT_EQ(nextTabStop(third), second);
    EXPECT_EQ(nextTabStop(second), first);
    // Registration leaves the box's own focus policy as it was.
    EXPECT_EQ(noTabStop->focusPolicy(), Qt::ClickFocus);
}

TEST_F(ManagerControlTest, TimeEditShowsHoursAndMinutesOfTheProperty)
{
    fill();
    TCadastroTesteEntity entity;
    // Three quarters of a day is 18 hours, shown "18:00".
    entity.Hora = 0.75;
    manager.SetValueControlFromObject(entity, false);
    EXPECT_EQ(editHora->text(), QStringLiteral("18:00"));
}

// One line per binding: an edit's maximum length is the size of its property's column in the
// list table, unless the line gives one.
TEST(ManagerControlBindTest, EditsTakeTheirMaximumLengthFromTheirColumnUnlessGivenOne)
{
    QWidget window;
    auto *editNome = new TEdit(&window, QStringLiteral("EditNome"));
    auto *labelNome = new TLabel(&window, QStringLiteral("LabelNome"));
    auto *editObservacao = new TEdit(&window, QStringLiteral("EditObservacao"));
    auto *editApelido = new TEdit(&window, QStringLiteral("EditApelido"));
    auto *editPessoa = new TEdit(&window, QStringLiteral("EditPessoa"));
    // Column sizes stand for the list table; names are the upper-case form, with ID_PESSOA for
    // IdPessoa.
    TMemTable columns;
    columns.AddField(QStringLiteral("NOME"), TFieldType::String, 60);
    columns.AddField(QStringLiteral("OBSERVACAO"), TFieldType::String, 200);
    columns.AddField(QStringLiteral("ID_PESSOA"), TFieldType::LargeInt);
    columns.AddField(QStringLiteral("PESSOA"), TFieldType::String, 80);
    TManagerControl manager;
    // The columns are given before the registration callback runs, so Bind can read their sizes.
    manager.SetColumns(&columns);
    manager.SetProcFillListControl([&] {
        manager.Bind(editNome, QStringLiteral("Nome")).Required().Upper().Caption(labelNome);
        // The line's 30 wins over the column's 200.
        manager.Bind(editObservacao, QStringLiteral("Observação")).MaxLength(30);
        manager.Bind(editApelido, QStringLiteral("Apelido"));
        // The lookup binds IdPessoa, a LargeInt column with no size, so the PESSOA column's 80 is
        // not used.
        manager.Bind(editPessoa, QStringLiteral("Pessoa"))
            .Lookup(QStringLiteral("TPesquisaPessoa"));
    });

    EXPECT_EQ(editNome->maxLength(), 60);
    EXPECT_EQ(editObservacao->maxLength(), 30) << "the line's own length wins";
    EXPECT_EQ(editApelido->maxLength(), 0) << "no column, no limit";
    EXPECT_EQ(editPessoa->maxLength(), 0) << "a lookup edit binds IdPessoa, a number column";
    const TItemControl &nome = *manager.ListControlsFill().front();
    EXPECT_EQ(nome.TitleControl, QStringLiteral("Nome"));
    EXPECT_TRUE(nome.IsRequired);
    EXPECT_EQ(editNome->charCase(), TEditCharCase::UpperCase);
    EXPECT_EQ(labelNome->text(), QStringLiteral("Nome"));
    // The last binding registered is the lookup.
    EXPECT_TRUE(manager.ListControlsFill().back()->IsPesquisa());
}

// --- A stored value goes back as it was read -------------------------------------------------

// One bound control given a stored record's value its form would change, shown, and saved as
// the person leaves it (entered and left untouched) or touches it.
struct StoredRow
{
    // Also the gtest parameter name.
    const char *Name;
    // Creates the control on the window and binds it, as a window's registration line does.
    std::function<QWidget *(QWidget *window, TManagerControl &manager)> Bind;
    // Puts the value into the record before it is shown.
    std::function<void(TCadastroTesteEntity &entity)> Store;
    const char *Property;
    // The text the control must show after SetValueControlFromObject.
    QString Shown;
    // What the person or the window does to the control; none: entered and left untouched.
    std::function<void(QWidget *control)> Touch;
    // The property text after saving into a fresh record.
    QString Saved;
};

void PrintTo(const StoredRow &row, std::ostream *out)
{
    *out << row.Name;
}

// A date edit is tried before a plain edit; any other control gives an empty text.
QString storedShownText(const QWidget *control)
{
    if (const auto *dateEdit = qobject_cast<const TDateEdit *>(control))
        return dateEdit->text();
    if (const auto *edit = qobject_cast<const TEdit *>(control))
        return edit->text();
    return QString();
}

// Enters and leaves without typing, the untouched case.
void storedEnterAndLeave(QWidget *control)
{
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(control, &focusIn);
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(control, &focusOut);
}

// Typed over the whole text, then left.
void storedTypeOver(QWidget *control, const QString &AText)
{
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(control, &focusIn);
    // Selects everything first, so the typed text replaces it; the rows use this only with edits.
    qobject_cast<TEdit *>(control)->selectAll();
    typeText(control, AText);
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(control, &focusOut);
}

QWidget *storedDigitsOnly(QWidget *window, TManagerControl &manager)
{
    auto *edit = new TEdit(window, QStringLiteral("EditValor"));
    // Digits only and three characters, yet a stored 7.5 must show as "7,5".
    manager.Bind(edit, QStringLiteral("Desconto (%)")).Required().DigitsOnly().MaxLength(3);
    return edit;
}

QWidget *storedAge(QWidget *window, TManagerControl &manager)
{
    auto *edit = new TEdit(window, QStringLiteral("EditValor"));
    // A custom "###" mask, yet a stored 0.5 must show as "0,5".
    manager.Bind(edit, QStringLiteral("Faixa Etária"))
        .Required()
        .Format(TFormatterEdit::Personalizado, QStringLiteral("###"))
        .MaxLength(3);
    return edit;
}

QWidget *storedLatitude(QWidget *window, TManagerControl &manager, bool ADisabled)
{
    auto *edit = new TEdit(window, QStringLiteral("EditValor"));
    // Four decimals over a value with seven: -23.5616843 is shown rounded to "-23,5617".
    manager.Bind(edit, QStringLiteral("Latitude"))
        .MaxLength(15)
        .Format(TFormatterEdit::Valor)
        .Decimals(4)
        .Disabled(ADisabled);
    return edit;
}

QWidget *storedCode(QWidget *window, TManagerControl &manager, bool ADisabled)
{
    auto *edit = new TEdit(window, QStringLiteral("EditNome"));
    // Upper case: a mixed-case stored text is shown in upper case when the edit is enabled.
    manager.Bind(edit, QStringLiteral("Código API")).Upper().MaxLength(300).Disabled(ADisabled);
    return edit;
}

// A text edit that takes ten characters, given a stored text of twenty.
QWidget *storedLongText(QWidget *window, TManagerControl &manager)
{
    auto *edit = new TEdit(window, QStringLiteral("EditNome"));
    // Ten characters allowed, while the stored text has twenty.
    manager.Bind(edit, QStringLiteral("Nome")).MaxLength(10);
    return edit;
}

void storedLongName(TCadastroTesteEntity &AEntity)
{
    AEntity.Nome = QStringLiteral("FUNERARIA SAO JORGE.");
}

void storedFraction(TCadastroTesteEntity &AEntity, double AValue)
{
    AEntity.Valor = AValue;
}

// An untouched control saves the stored value whole, even where it shows it rounded, in upper case
// or without seconds; a touched one saves what it shows, such as "-23,5" or "ANA".
const StoredRow storedRows[] = {
    { "FractionInADigitsOnlyEditShowsAndGoesBackAsItIs",
      storedDigitsOnly,
      [](TCadastroTesteEntity &e) { storedFraction(e, 7.5); },
      "Valor",
      "7,5",
      {},
      "7,5" },
    { "FractionInAMaskedDigitsEditShowsAndGoesBackAsItIs",
      storedAge,
      [](TCadastroTesteEntity &e) { storedFraction(e, 0.5); },
      "Valor",
      "0,5",
      {},
      "0,5" },
    { "WholeNumberInADigitsOnlyEditStillShowsItsDigits",
      storedDigitsOnly,
      [](TCadastroTesteEntity &e) { storedFraction(e, 75); },
      "Valor",
      "75",
      {},
      "75" },
    { "MoreDecimalsThanADisabledEditShowsGoBackWhole",
      [](QWidget *w, TManagerControl &m) { return storedLatitude(w, m, true); },
      [](TCadastroTesteEntity &e) { storedFraction(e, -23.5616843); },
      "Valor",
      "-23,5617",
      {},
      "-23,5616843" },
    { "MoreDecimalsThanAnEditShowsGoBackWholeWhenLeftUntouched",
      [](QWidget *w, TManagerControl &m) { return storedLatitude(w, m, false); },
      [](TCadastroTesteEntity &e) { storedFraction(e, -23.5616843); },
      "Valor",
      "-23,5617",
      {},
      "-23,5616843" },
    { "MixedCaseInADisabledUpperCaseEditShowsAndGoesBackAsItIs",
      [](QWidget *w, TManagerControl &m) { return storedCode(w, m, true); },
      [](TCadastroTesteEntity &e) { e.Nome = QStringLiteral("acc_9f3Kx2LmQ"); },
      "Nome",
      "acc_9f3Kx2LmQ",
      {},
      "acc_9f3Kx2LmQ" },
    { "MixedCaseInAnUpperCaseEditGoesBackAsItIsWhenLeftUntouched",
      [](QWidget *w, TManagerControl &m) { return storedCode(w, m, false); },
      [](TCadastroTesteEntity &e) { e.Nome = QStringLiteral("Maria"); },
      "Nome",
      "MARIA",
      {},
      "Maria" },
    { "SecondsOfATimeGoBackBehindTheMinutesShown",
      [](QWidget *w, TManagerControl &m) -> QWidget * {
          // A time edit shows hours and minutes, yet the 45 seconds must go back.
          auto *edit = new TEdit(w, QStringLiteral("EditHora"));
          m.Bind(edit, QStringLiteral("Hora")).Format(TFormatterEdit::Time);
          return edit;
      },
      [](TCadastroTesteEntity &e) { e.Hora = EncodeTime(14, 30, 45, 0); },
      "Hora",
      "14:30",
      {},
      "30/12/1899 14:30:45" },
    { "TimeOfADateGoesBackBehindTheDayShown",
      [](QWidget *w, TManagerControl &m) -> QWidget * {
          auto *dateEdit = new TDateEdit(w, QStringLiteral("DateEditDataNascimento"));
          m.Bind(dateEdit, QStringLiteral("Nascimento"));
          return dateEdit;
      },
      [](TCadastroTesteEntity &e) {
          // TDateTime values add: the day plus 10:30, shown as the day alone and saved with the
          // time.
          e.DataNascimento = EncodeDate(2024, 3, 15) + EncodeTime(10, 30, 0, 0);
      },
      "DataNascimento",
      "15/03/2024",
      {},
      "15/03/2024 10:30:00" },
    { "TextLongerThanItsFieldShowsWholeAndGoesBackWhole",
      storedLongText,
      storedLongName,
      "Nome",
      "FUNERARIA SAO JORGE.",
      {},
      "FUNERARIA SAO JORGE." },
    // What the person typed, or the window set, is read as the edit shows it.
    { "TextLongerThanItsFieldEditedKeepsTheRestOfIt",
      storedLongText,
      storedLongName,
      "Nome",
      "FUNERARIA SAO JORGE.",
      [](QWidget *c) {
          QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
          QApplication::sendEvent(c, &focusIn);
          // End, then Backspace, removes the final "."; saving all nineteen remaining characters
          // shows the edit kept text past its ten.
          pressKey(c, Qt::Key_End);
          pressKey(c, Qt::Key_Backspace);
          QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
          QApplication::sendEvent(c, &focusOut);
      },
      "FUNERARIA SAO JORGE" },
    { "DigitsOnlyEditTypedOverIsReadAsTyped",
      storedDigitsOnly,
      [](TCadastroTesteEntity &e) { storedFraction(e, 7.5); },
      "Valor",
      "7,5",
      [](QWidget *c) { storedTypeOver(c, QStringLiteral("8")); },
      "8" },
    { "AmountTypedOverIsReadAsShown",
      [](QWidget *w, TManagerControl &m) { return storedLatitude(w, m, false); },
      [](TCadastroTesteEntity &e) { storedFraction(e, -23.5616843); },
      "Valor",
      "-23,5617",
      [](QWidget *c) { storedTypeOver(c, QStringLiteral("-23,5")); },
      "-23,5" },
    { "UpperCaseEditTypedIsReadInUpperCase",
      [](QWidget *w, TManagerControl &m) { return storedCode(w, m, false); },
      [](TCadastroTesteEntity &e) { e.Nome = QStringLiteral("Maria"); },
      "Nome",
      "MARIA",
      [](QWidget *c) { storedTypeOver(c, QStringLiteral("ana")); },
      "ANA" },
    { "DisabledEditTheWindowSetsIsReadAsItShows",
      [](QWidget *w, TManagerControl &m) { return storedCode(w, m, true); },
      [](TCadastroTesteEntity &e) { e.Nome = QStringLiteral("acc_9f3Kx2LmQ"); },
      "Nome",
      "acc_9f3Kx2LmQ",
      [](QWidget *c) { TItemControl::Of(c)->SetValueControl(QStringLiteral("acc_novo")); },
      "acc_novo" },
    { "ClearedControlForgetsTheStoredValue",
      storedDigitsOnly,
      [](TCadastroTesteEntity &e) { storedFraction(e, 7.5); },
      "Valor",
      "7,5",
      [](QWidget *c) {
          // Clearing first drops the stored 7.5, so only the typed "9" can be saved.
          TItemControl::Of(c)->Clear();
          storedTypeOver(c, QStringLiteral("9"));
      },
      "9" },
};

class StoredValueTest : public ::testing::TestWithParam<StoredRow>
{
};

TEST_P(StoredValueTest, IsShownTruthfullyAndGoesBackAsReadUnlessTouched)
{
    const StoredRow &row = GetParam();
    QWidget window;
    TManagerControl manager;
    QWidget *control = nullptr;
    // The control pointer is set inside the registration callback, which has run by the time
    // SetProcFillListControl returns.
    manager.SetProcFillListControl([&] { control = row.Bind(&window, manager); });
    TCadastroTesteEntity stored;
    row.Store(stored);

    // The second argument false fills in edit mode.
    manager.SetValueControlFromObject(stored, false);
    EXPECT_EQ(storedShownText(control), row.Shown);
    if (row.Touch)
        row.Touch(control);
    else
        storedEnterAndLeave(control);
    // An untouched control must show the same text after being entered and left.
    if (!row.Touch)
        EXPECT_EQ(storedShownText(control), row.Shown) << "entered and left untouched";

    // A fresh record, so Saved can only come from the control.
    TCadastroTesteEntity saved;
    manager.SetObjectFromValueControl(saved);
    EXPECT_EQ(propertyText(saved, row.Property), row.Saved);
}

INSTANTIATE_TEST_SUITE_P(Bindings,
                         StoredValueTest,
                         ::testing::ValuesIn(storedRows),
                         [](const auto &info) { return std::string(info.param.Name); });

} // namespace

namespace {

struct PastedRow
{
    // Also the gtest parameter name.
    const char *Name;
    QString Pasted;
    QString Shown; // once the edit is left
    bool Refused; // the save refuses it, naming the field
    // Read only when Refused is false; every value here is exact in binary, so the check below can
    // compare for equality.
    double Stored;
};

void PrintTo(const PastedRow &row, std::ostream *out)
{
    *out << row.Name;
}

// A currency sign is dropped and a minus before or after it is kept; parentheses, a trailing minus
// or a point after the comma leave the text as pasted and are refused.
const PastedRow pastedRows[] = {
    { "Currency", "R$ 1.500,00", "1.500,00", false, 1500 },
    { "ThousandsPoint", "1.500", "1.500,00", false, 1500 },
    { "DecimalPoint", "1.50", "1,50", false, 1.5 },
    { "NegativeBeforeTheCurrency", "-R$ 1.500,00", "-1.500,00", false, -1500 },
    { "NegativeAfterTheCurrency", "R$ -1.500,00", "-1.500,00", false, -1500 },
    { "NegativePoint", "-1.5", "-1,50", false, -1.5 },
    // An amount in parentheses is never taken as the positive amount.
    { "Parenthesised", "(1.500,00)", "(1.500,00)", true, 0 },
    // A debit written with its minus after the amount, as some exports do: refused likewise.
    { "MinusAfterTheAmount", "1.500,00-", "1.500,00-", true, 0 },
    { "PointAfterTheComma", "1,500.00", "1,500.00", true, 0 },
};

class PastedAmountTest : public ::testing::TestWithParam<PastedRow>
{
};

// An amount pasted whole into the edit, as copied from a statement or a sheet, and left: the save
// takes the number it shows, sign included, or refuses it naming the field.
TEST_P(PastedAmountTest, IsReadWithItsSignOrRefused)
{
    const PastedRow &row = GetParam();
    QWidget window;
    TManagerControl manager;
    auto *edit = new TEdit(&window, QStringLiteral("EditValor"));
    manager.SetProcFillListControl([&] {
        manager.Bind(edit, QStringLiteral("Campo"))
            .Format(TFormatterEdit::Valor)
            .Decimals(2)
            .MaxLength(15);
    });
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &focusIn);
    // Pastes the whole text at once, unlike typeText's key-by-key entry.
    pasteText(edit, row.Pasted);
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &focusOut); // an unscripted message would fail the test

    EXPECT_EQ(edit->text(), row.Shown);
    const TItemControl &item = *manager.FindItemControl(edit->objectName());
    // The binding must report the invalid value before the save.
    EXPECT_EQ(item.HoldsInvalidValue(), row.Refused);
    TCadastroTesteEntity entity;
    entity.Valor = 9;
    if (row.Refused) {
        EXPECT_THROW(manager.SetObjectFromValueControl(entity), Exception);
        // A refused paste leaves the starting 9 in the record.
        EXPECT_EQ(entity.Valor, 9);
    } else {
        manager.SetObjectFromValueControl(entity);
        EXPECT_EQ(entity.Valor, row.Stored);
    }
}

INSTANTIATE_TEST_SUITE_P(Amounts,
                         PastedAmountTest,
                         ::testing::ValuesIn(pastedRows),
                         [](const auto &info) { return std::string(info.param.Name); });

} // namespace
