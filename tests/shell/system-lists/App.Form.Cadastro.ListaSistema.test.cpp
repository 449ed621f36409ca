/*
 * Tests the system-list registration form through a shared registration-window fixture. It covers
 * searching and listing rows with their counters, and scrolling a long list whose rows are built
 * and filled again as they come into sight. It also covers the new, edit, save and remove cycle
 * against a fake back end and its record store. Cases act through the widgets (buttons, typed
 * text, the scroll bar), then check the rendered rows, the recorded dialog texts and the requests
 * the back end received. Two parameterised suites cover what a save does with typed text, and what
 * happens to a new item the back end stores but answers with an unreadable 200.
 */
#include "App.Form.Cadastro.ListaSistema.h"

#include "App.Adapter.Frame.ListaSistema.h"
#include "CheckBox.h"
#include "MemTable.h"
#include "Edit.h"
#include "Label.h"
#include "ScrollBox.h"
#include "SpeedButton.h"
#include "TabControl.h"

#include "support/RegistrationWindowFixture.h"
#include "support/WaitFor.h"
#include "support/WidgetInput.h"

#include <QHash>
#include <QJsonArray>
#include <QScrollBar>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace {

const QString kListaSistemaSuccess = QStringLiteral("SUCCESSOperação realizada com sucesso.");
const QString kQuestionRemove = QStringLiteral("QUESTION:Remover registro?");
const QString kQuestionRefresh
    = QStringLiteral("QUESTION:Deseja atualizar as informações da listagem?");
constexpr int kListaSistemaYes = 6;
constexpr int kListaSistemaNo = 7;

class FormCadastroListaSistemaTest
    : public RegistrationWindowFixture<TFormCadastroListaSistema, TListaSistemaFrameAdapter>
{
protected:
    // The fixture is given the form's class name and the route its list requests use.
    FormCadastroListaSistemaTest()
        : RegistrationWindowFixture("TFormCadastroListaSistema", "/lista-sistema")
    { }

    // The listed rows as "code|description|type".
    QStringList rows() const
    {
        // Built from the frames present now, which in a long list are only the rows built so far.
        QStringList texts;
        for (TListaSistemaFrameAdapter *frame : frames())
            texts << frame->LabelCodigo->text() + u'|' + frame->LabelDescricao->text() + u'|'
                    + frame->LabelTipo->text();
        return texts;
    }
    TListaSistemaFrameAdapter *frameOf(const QString &ACodigo) const
    {
        // Looks a row up by the text of its code label; null when no built row shows that code.
        return RegistrationWindowFixture::frameOf(&TListaSistemaFrameAdapter::LabelCodigo, ACodigo);
    }
    static void retype(TEdit *AEdit, const QString &AText)
    {
        // Cleared first, so typing replaces the old text instead of adding to it.
        AEdit->clear();
        typeText(AEdit, AText);
    }
};

TEST_F(FormCadastroListaSistemaTest, ListsTheItemsWithCodeDescriptionAndType)
{
    EXPECT_EQ(form->LabelTitleForm->text(), QStringLiteral("CADASTRO DE LISTAS DO SISTEMA"));
    // The form's main rectangle is placed inside the main window's layout.
    EXPECT_EQ(form->RectanglePrincipal->parentWidget(), principal->LayoutPrincipal);

    search(QString());
    const QStringList listed = rows();
    // The first page of 100 items is read, every item while the seed holds fewer; a long list
    // builds only the rows in sight at first.
    EXPECT_EQ(form->Presenter()->DataSetInfo().RecordCount(),
              std::min(100, int(demo.store().rows(QStringLiteral("/lista-sistema")).size())));
    EXPECT_FALSE(listed.isEmpty());
    EXPECT_TRUE(listed.contains(QStringLiteral("01|TITULAR|PARENTESCO")))
        << listed.join(u'\n').toStdString();
    EXPECT_TRUE(listed.contains(QStringLiteral("M|MASCULINO|SEXO")))
        << listed.join(u'\n').toStdString();

    // Filtered to one list type; the order is checked exactly, with code 00 last.
    search(QStringLiteral("RELIGIAO"));
    EXPECT_EQ(rows(),
              (QStringList { QStringLiteral("01|CATÓLICA|RELIGIAO"),
                             QStringLiteral("02|EVANGÉLICA|RELIGIAO"),
                             QStringLiteral("03|ESPÍRITA|RELIGIAO"),
                             QStringLiteral("00|TODAS|RELIGIAO") }));
    // Neither search shows a dialog.
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

// The counters show the rows the list holds: none after a search that failed.
TEST_F(FormCadastroListaSistemaTest, AFailedSearchLeavesNoCountOfTheSearchBefore)
{
    search(QStringLiteral("RELIGIAO"));
    // Both counters are zero-padded to ten digits.
    EXPECT_EQ(form->LabelRegistrosListados->text(), QStringLiteral("0000000004"));
    EXPECT_EQ(form->LabelQuantidadeRegistros->text(), QStringLiteral("0000000004"));

    // The same search asked again, as the person presses its button once more.
    demo.backend().on("GET", "/lista-sistema", FakeReply::text("Servidor em manutenção", 500));
    form->SearchEditButtonPesquisar->click();
    waitIdle();
    // The failure shows one dialog, and the rows and counters of the earlier search are cleared,
    // not kept.
    EXPECT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(form->LabelRegistrosListados->text(), QStringLiteral("0000000000"));
    EXPECT_EQ(form->LabelQuantidadeRegistros->text(), QStringLiteral("0000000000"));
    // With no rows the paging control is hidden.
    EXPECT_FALSE(form->RectangleControlPage->isVisible());
}

// The counters show the rows the list holds: a search text typed or cleared empties the list and
// its counts until the person searches again.
TEST_F(FormCadastroListaSistemaTest, ANewSearchTextEmptiesTheListAndItsCounts)
{
    // Checks shared by both ways of changing the search: no rows, both counters zero, paging
    // hidden.
    const auto semContagem = [this] {
        EXPECT_TRUE(rows().isEmpty());
        EXPECT_EQ(form->LabelRegistrosListados->text(), QStringLiteral("0000000000"));
        EXPECT_EQ(form->LabelQuantidadeRegistros->text(), QStringLiteral("0000000000"));
        EXPECT_FALSE(form->RectangleControlPage->isVisible());
    };
    search(QStringLiteral("RELIGIAO"));
    ASSERT_EQ(form->LabelRegistrosListados->text(), QStringLiteral("0000000004"));
    typeText(form->EditPesquisar, QStringLiteral("S"));
    semContagem();

    search(QStringLiteral("RELIGIAO"));
    ASSERT_EQ(form->LabelQuantidadeRegistros->text(), QStringLiteral("0000000004"));
    // Clearing the text through its button has the same effect as typing.
    form->ClearEditButtonPesquisar->click();
    semContagem();
}

// A list shows the rows its table holds: a record opened from a long list, saved and left without
// a new search leaves every row there to scroll to and open.
TEST_F(FormCadastroListaSistemaTest, ARecordSavedAndLeftWithoutANewSearchLeavesTheListWhole)
{
    search(QString());
    TMemTable &table = form->Presenter()->DataSetInfo();
    // Count taken before leaving to edit, to compare with once back.
    const int listados = table.RecordCount();
    table.Last();
    // The last record's id and code, to find its row after scrolling; rows keep the record id in
    // TagString.
    const QString lastId = table.FieldByName(QStringLiteral("ID"))->AsString();
    const QString lastCode = table.FieldByName(QStringLiteral("CODIGO"))->AsString();

    // Any row opens the record tab; the save below is of a new record, not of that one.
    frames().first()->SpeedButtonEdit->click();
    waitIdle();
    ASSERT_TRUE(recordTabActive());
    form->SpeedButtonNovoEdicao->click();
    typeText(form->EditCodigo, QStringLiteral("nt"));
    typeText(form->EditDescricao, QStringLiteral("neto(a)"));
    typeText(form->EditTipo, QStringLiteral("parentesco"));
    form->SpeedButtonSalvar->click();
    waitIdle();
    dialogs.clearMessages();
    // A no to the refresh question keeps the table as it was read, without the new record.
    dialogs.answerQuestion(kListaSistemaNo);
    form->SpeedButtonRetornar->click();
    waitIdle();
    ASSERT_EQ(dialogs.messageTexts(), QStringList { kQuestionRefresh });
    ASSERT_TRUE(form->IsListTabActive());
    EXPECT_EQ(table.RecordCount(), listados);

    QScrollBar *bar = form->VertScrollBoxDados->verticalScrollBar();
    // Once scrolled to the bottom, rows are built for the records coming into sight, so the last
    // record's row is polled for.
    bar->setValue(bar->maximum());
    TListaSistemaFrameAdapter *last = nullptr;
    EXPECT_TRUE(waitFor([&] {
        for (TListaSistemaFrameAdapter *frame : frames())
            if (frame->TagString == lastId)
                last = frame;
        return last != nullptr;
    })) << "the rows scrolled to come into sight";
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->LabelCodigo->text(), lastCode);
    last->SpeedButtonEdit->click();
    waitIdle();
    ASSERT_TRUE(recordTabActive());
    // The record opened is the one the row shows.
    EXPECT_EQ(form->EditID->text(), lastId);
}

// A record saved so that it no longer answers the search is gone from the list searched again,
// though the back end answers that search with "nothing found" (304).
TEST_F(FormCadastroListaSistemaTest, ARecordSavedOutOfTheSearchLeavesTheListSearchedAgain)
{
    search(QStringLiteral("CATÓLICA"));
    ASSERT_EQ(rows(), QStringList { QStringLiteral("01|CATÓLICA|RELIGIAO") });
    frames().first()->SpeedButtonEdit->click();
    waitIdle();
    ASSERT_TRUE(recordTabActive());
    // The new description no longer contains the searched text.
    retype(form->EditDescricao, QStringLiteral("romana"));
    form->SpeedButtonSalvar->click();
    waitIdle();
    // A yes to the refresh question searches again with the same text.
    dialogs.answerQuestion(kListaSistemaYes);
    form->SpeedButtonRetornar->click();
    waitIdle();
    // The back end's 304 empties the list instead of leaving the earlier rows.
    EXPECT_TRUE(rows().isEmpty()) << rows().join(u'\n').toStdString();
    EXPECT_EQ(form->LabelRegistrosListados->text(), QStringLiteral("0000000000"));
}

// The rows that leave the sight of a long list are filled with the records coming into it: each
// row shows its own record, and its edit button opens that record.
TEST_F(FormCadastroListaSistemaTest, RowsFilledAgainAsTheListScrollsShowAndOpenTheirOwnRecord)
{
    search(QString());
    TMemTable &table = form->Presenter()->DataSetInfo();
    // Every record read, keyed by id, holds the text a row should show for it.
    QHash<QString, QString> records; // id -> "code|description"
    for (table.First(); !table.Eof(); table.Next())
        records.insert(table.FieldByName(QStringLiteral("ID"))->AsString(),
                       table.FieldByName(QStringLiteral("CODIGO"))->AsString() + u'|'
                           + table.FieldByName(QStringLiteral("DESCRICAO"))->AsString());
    table.Last();
    const QString lastId = table.FieldByName(QStringLiteral("ID"))->AsString();
    // QPointer, so a row destroyed while scrolling becomes null and matches no live frame.
    QList<QPointer<TListaSistemaFrameAdapter>> firstRows;
    for (TListaSistemaFrameAdapter *frame : frames())
        firstRows << frame;
    // More records than built rows, so not every record has a row before scrolling.
    ASSERT_LT(firstRows.size(), records.size());

    QScrollBar *bar = form->VertScrollBoxDados->verticalScrollBar();
    bar->setValue(bar->maximum());
    // Waits until the last record has a row in sight.
    ASSERT_TRUE(waitFor([&] {
        const QList<TListaSistemaFrameAdapter *> shown = frames();
        return std::any_of(shown.begin(), shown.end(), [&](const auto *frame) {
            return frame->TagString == lastId;
        });
    }));
    TListaSistemaFrameAdapter *filledAgain = nullptr;
    for (TListaSistemaFrameAdapter *frame : frames()) {
        SCOPED_TRACE(frame->TagString.toStdString());
        // Every row in sight shows the code and description of the record its TagString names.
        EXPECT_EQ(frame->LabelCodigo->text() + u'|' + frame->LabelDescricao->text(),
                  records.value(frame->TagString));
        // A row built before the scroll and still present is counted as filled again.
        if (firstRows.contains(QPointer(frame)))
            filledAgain = frame;
    }
    ASSERT_NE(filledAgain, nullptr);

    const QString code = filledAgain->LabelCodigo->text();
    const QString description = filledAgain->LabelDescricao->text();
    // Its edit button must open the record the row shows now.
    filledAgain->SpeedButtonEdit->click();
    waitIdle();
    ASSERT_TRUE(recordTabActive());
    EXPECT_EQ(form->EditCodigo->text(), code);
    EXPECT_EQ(form->EditDescricao->text(), description);
}

TEST_F(FormCadastroListaSistemaTest, NewItemIsSavedEditedAndRemoved)
{
    // New: the record tab opens on the code edit, with the titles of the bound controls.
    form->SpeedButtonNovo->click();
    ASSERT_TRUE(recordTabActive());
    // Focus reaches the code edit after the tab opens, so it is polled for.
    EXPECT_TRUE(waitFor([&] { return principal->focusWidget() == form->EditCodigo; }));
    EXPECT_EQ(form->LabelCodigo->text(), QStringLiteral("Código"));
    EXPECT_EQ(form->CheckBoxIsGeral->text(),
              QStringLiteral("Geral (Apenas um item do tipo da lista pode ser geral)"));

    typeText(form->EditCodigo, QStringLiteral("nt"));
    typeText(form->EditDescricao, QStringLiteral("neto(a)"));
    typeText(form->EditTipo, QStringLiteral("parentesco"));
    form->SpeedButtonSalvar->click();
    // Checked without waitIdle: the success dialog is already recorded when the click returns.
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kListaSistemaSuccess });
    QJsonObject body = lastPost();
    EXPECT_EQ(body.value(QStringLiteral("id")).toInteger(), 0);
    // Typed in lower case, the values are sent in upper case, and a new record goes with id 0.
    EXPECT_EQ(body.value(QStringLiteral("codigo")).toString(), QStringLiteral("NT"));
    EXPECT_EQ(body.value(QStringLiteral("descricao")).toString(), QStringLiteral("NETO(A)"));
    EXPECT_EQ(body.value(QStringLiteral("tipo")).toString(), QStringLiteral("PARENTESCO"));
    // isGeral must be a JSON bool even when unticked, not left absent.
    ASSERT_TRUE(body.value(QStringLiteral("isGeral")).isBool()) << "an unticked box is sent";
    EXPECT_FALSE(body.value(QStringLiteral("isGeral")).toBool());
    EXPECT_TRUE(recordTabActive()) << "a blank new record follows";
    EXPECT_TRUE(form->EditCodigo->text().isEmpty());

    // Back to the list, refreshed on request, and the new row opened for editing.
    dialogs.clearMessages();
    dialogs.answerQuestion(kListaSistemaYes);
    form->SpeedButtonRetornar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kQuestionRefresh });
    // Found by its text: at the end of a long list its row may not be built yet.
    search(QStringLiteral("PARENTESCO"));
    TListaSistemaFrameAdapter *row = frameOf(QStringLiteral("NT"));
    ASSERT_NE(row, nullptr) << rows().join(u'\n').toStdString();
    EXPECT_EQ(row->LabelDescricao->text(), QStringLiteral("NETO(A)"));
    EXPECT_EQ(row->LabelTipo->text(), QStringLiteral("PARENTESCO"));
    // A saved row's TagString holds the id the back end gave, which must be positive.
    const qint64 id = row->TagString.toLongLong();
    ASSERT_GT(id, 0);
    row->SpeedButtonEdit->click();
    waitIdle();
    ASSERT_TRUE(recordTabActive());
    EXPECT_EQ(form->EditID->text(), QString::number(id));
    EXPECT_EQ(form->EditCodigo->text(), QStringLiteral("NT"));
    EXPECT_EQ(form->EditDescricao->text(), QStringLiteral("NETO(A)"));
    EXPECT_FALSE(form->CheckBoxIsGeral->isChecked());

    retype(form->EditDescricao, QStringLiteral("neto ou neta"));
    form->CheckBoxIsGeral->click();
    // GETs of this record before the save; a saved record is read back once.
    const std::size_t reads = demo.backend().count("GET", "/lista-sistema/" + std::to_string(id));
    dialogs.clearMessages();
    form->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kListaSistemaSuccess });
    body = lastPost();
    EXPECT_EQ(body.value(QStringLiteral("id")).toInteger(), id);
    EXPECT_EQ(body.value(QStringLiteral("descricao")).toString(), QStringLiteral("NETO OU NETA"));
    EXPECT_TRUE(body.value(QStringLiteral("isGeral")).toBool());
    EXPECT_EQ(demo.backend().count("GET", "/lista-sistema/" + std::to_string(id)), reads + 1)
        << "the saved record is read back";
    EXPECT_EQ(form->EditDescricao->text(), QStringLiteral("NETO OU NETA"));
    EXPECT_TRUE(form->CheckBoxIsGeral->isChecked());

    // Remove: nothing on "no"; on "yes" the id goes in a DELETE and the list is read again.
    dialogs.clearMessages();
    // A yes refreshes the list on return, so the edited row is current.
    dialogs.answerQuestion(kListaSistemaYes);
    form->SpeedButtonRetornar->click();
    waitIdle();
    row = frameOf(QStringLiteral("NT"));
    ASSERT_NE(row, nullptr);
    // A no to the removal question must send no DELETE.
    dialogs.answerQuestion(kListaSistemaNo);
    row->SpeedButtonRemove->click();
    EXPECT_EQ(demo.backend().count("DELETE", "/lista-sistema"), 0u);
    dialogs.answerQuestion(kListaSistemaYes);
    row->SpeedButtonRemove->click();
    waitIdle();
    // The dialogs so far are the refresh question, then the removal question twice; no success
    // message follows a removal.
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList { kQuestionRefresh, kQuestionRemove, kQuestionRemove }));
    const auto removal = demo.backend().last("DELETE", "/lista-sistema");
    ASSERT_TRUE(removal);
    // The DELETE names the entity class in a header and lists the ids to remove under listHelper.
    EXPECT_EQ(removal->header("name_class"), "TListaSistemaEntity");
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(removal->body))
                  .object()
                  .value(QStringLiteral("listHelper"))
                  .toArray(),
              QJsonArray { id });
    // Gone from the store and from the list, which is read again with the other rows.
    EXPECT_FALSE(demo.store().find(QStringLiteral("/lista-sistema"), id));
    EXPECT_EQ(frameOf(QStringLiteral("NT")), nullptr);
    EXPECT_FALSE(rows().isEmpty()) << "the other rows are listed again";
}

// What a save does with what was typed: the three required edits are checked together, and
// typing is upper case and cut at the column sizes.
struct SaveCase
{
    const char *name;
    // Texts typed into the three required edits.
    const char *codigo;
    const char *descricao;
    const char *tipo;
    const char *message; // the one dialog of a refused save; null when it is saved
    // Values expected in the posted body when the save goes through; null for a refused save.
    const char *savedCodigo;
    const char *savedDescricao;
    const char *savedTipo;
};

void PrintTo(const SaveCase &row, std::ostream *out)
{
    *out << row.name;
}

class SaveListaSistemaTest : public FormCadastroListaSistemaTest,
                             public ::testing::WithParamInterface<SaveCase>
{
};

TEST_P(SaveListaSistemaTest, ChecksTheRequiredEditsAndSavesUpperCaseWithinTheirSizes)
{
    const SaveCase &row = GetParam();
    form->SpeedButtonNovo->click();
    typeText(form->EditCodigo, QString::fromUtf8(row.codigo));
    typeText(form->EditDescricao, QString::fromUtf8(row.descricao));
    typeText(form->EditTipo, QString::fromUtf8(row.tipo));
    form->SpeedButtonSalvar->click();

    // A refused save sends no POST and leaves the typed code in place, already upper case.
    if (row.message) {
        // One dialog carries every warning, each ending in a carriage return and line feed, in the
        // order of the edits.
        EXPECT_EQ(dialogs.messageTexts(), QStringList { QString::fromUtf8(row.message) });
        EXPECT_EQ(demo.backend().count("POST", "/lista-sistema"), 0u);
        EXPECT_EQ(form->EditCodigo->text(), QString::fromUtf8(row.codigo).toUpper());
        return;
    }
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kListaSistemaSuccess });
    const QJsonObject body = lastPost();
    EXPECT_EQ(body.value(QStringLiteral("codigo")).toString(), QString::fromUtf8(row.savedCodigo));
    EXPECT_EQ(body.value(QStringLiteral("descricao")).toString(),
              QString::fromUtf8(row.savedDescricao));
    EXPECT_EQ(body.value(QStringLiteral("tipo")).toString(), QString::fromUtf8(row.savedTipo));
}

// Each is longer than its column; the saved values below are cut to 20, 100 and 50 characters, in
// upper case.
const std::string kLongCodigo(25, 'a');
const std::string kLongDescricao(120, 'b');
const std::string kLongTipo(60, 'c');
const std::string kSavedCodigo(20, 'A');
const std::string kSavedDescricao(100, 'B');
const std::string kSavedTipo(50, 'C');

// Rows point into the strings above, which are defined earlier in this file and so initialised
// before this array.
const SaveCase kSaveCases[] = {
    { "NothingTyped",
      "",
      "",
      "",
      "WARNING:O campo Código não possui um valor válido.\r\n"
      "WARNING:O campo Descrição não possui um valor válido.\r\n"
      "WARNING:O campo Tipo não possui um valor válido.\r\n",
      nullptr,
      nullptr,
      nullptr },
    { "TypeMissing",
      "f",
      "feminino",
      "",
      "WARNING:O campo Tipo não possui um valor válido.\r\n",
      nullptr,
      nullptr,
      nullptr },
    { "AccentedLowerCase", "ç", "órfão", "situação", nullptr, "Ç", "ÓRFÃO", "SITUAÇÃO" },
    { "LongerThanTheColumns",
      kLongCodigo.c_str(),
      kLongDescricao.c_str(),
      kLongTipo.c_str(),
      nullptr,
      kSavedCodigo.c_str(),
      kSavedDescricao.c_str(),
      kSavedTipo.c_str() },
};

INSTANTIATE_TEST_SUITE_P(Cases,
                         SaveListaSistemaTest,
                         ::testing::ValuesIn(kSaveCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The back end stores the new item and answers 200 with a body that gives no record back: the
// clerk is told, the form lets the item go and the list, searched again, shows it stored. The
// item is never offered for a second POST, which would store it twice.
struct UnreadableReplyCase
{
    const char *name;
    // The reply the POST gets; the store has already saved the item whatever it says.
    FakeReply reply;
};

// Lets gtest print a case by its name.
std::ostream &operator<<(std::ostream &out, const UnreadableReplyCase &row)
{
    return out << row.name;
}

class UnreadableSaveReplyTest : public FormCadastroListaSistemaTest,
                                public ::testing::WithParamInterface<UnreadableReplyCase>
{
};

TEST_P(UnreadableSaveReplyTest, NewItemIsLeftForTheListAndNeverPostedTwice)
{
    // Copied out, so the handler keeps its own reply.
    const FakeReply reply = GetParam().reply;
    // The store records the item first, then the chosen reply is returned as the back end's
    // answer.
    demo.backend().on("POST", "/lista-sistema", [this, reply](const RecordedRequest &ARequest) {
        demo.store().answer(ARequest);
        return reply;
    });
    form->SpeedButtonNovo->click();
    typeText(form->EditCodigo, QStringLiteral("bn"));
    typeText(form->EditDescricao, QStringLiteral("bisneto(a)"));
    typeText(form->EditTipo, QStringLiteral("parentesco"));
    // So that the list, searched again after the save, is narrowed to this item.
    form->EditPesquisar->setText(QStringLiteral("BISNETO"));

    form->SpeedButtonSalvar->click();
    waitIdle();

    // The one dialog says the record was sent but the reply could not be read; no success message
    // is shown.
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:O registro foi enviado, mas a resposta do "
                                           "servidor não pôde ser lida.") });
    // The form leaves the record tab and empties it rather than keeping the item for another save.
    EXPECT_FALSE(recordTabActive());
    EXPECT_TRUE(form->EditCodigo->text().isEmpty());
    EXPECT_EQ(rows(), QStringList { QStringLiteral("BN|BISNETO(A)|PARENTESCO") });

    // Saving again finds nothing to send.
    dialogs.clearMessages();
    form->SpeedButtonSalvar->click();
    waitIdle();
    // Still one POST: the second save has no item to send.
    EXPECT_EQ(demo.backend().count("POST", "/lista-sistema"), 1u);
}

// Bodies that are empty, not JSON, not an object, or an object without a usable record.
const UnreadableReplyCase kUnreadableReplies[] = {
    { "Empty", FakeReply::empty(200) },
    { "PlainOk", FakeReply::text("OK") },
    { "HtmlPage", FakeReply::html("<html><body>Gravado</body></html>") },
    { "TruncatedJson", FakeReply::json(R"({"id":5001,"codigo":"B)") },
    { "Null", FakeReply::json("null") },
    { "EmptyArray", FakeReply::json("[]") },
    { "EmptyObject", FakeReply::json("{}") },
    // Stored, with a record the client cannot take: its id or a member unreadable.
    { "FractionalId", FakeReply::json(R"({"id":1.5})") },
    { "IdPastSixtyFourBits", FakeReply::json(R"({"id":18446744073709551616})") },
    { "IdOutOfRange", FakeReply::json(R"({"id":1e30})") },
    { "MemberOfTheWrongType", FakeReply::json(R"({"id":5001,"isGeral":"sim"})") },
};

INSTANTIATE_TEST_SUITE_P(Replies,
                         UnreadableSaveReplyTest,
                         ::testing::ValuesIn(kUnreadableReplies),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
