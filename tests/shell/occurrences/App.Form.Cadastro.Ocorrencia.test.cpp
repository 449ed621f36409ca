/*
 * Drives the occurrence registration window end to end against a fake back end. Tests reach it
 * through the fixture's search, frames and typeText helpers, and read what the back end received.
 * They cover how list rows are rendered and which buttons they offer, and how the filter object is
 * serialised into the GET body. They also cover how filter edits clear the list, how a 64-bit
 * record id is typed and sent, how an unconfirmed place is resolved before searching, and the
 * read-only text view opened from a row.
 */
#include "App.Form.Cadastro.Ocorrencia.h"

#include "App.Adapter.Frame.Ocorrencia.h"
#include "App.Lib.FormContainer.h"
#include "App.View.Sub.OcorrenciaManual.h"
#include "CheckBox.h"
#include "Edit.h"
#include "Label.h"
#include "Layouts.h"
#include "Memo.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "SpeedButton.h"
#include "TabControl.h"

#include "support/RegistrationWindowFixture.h"
#include "support/WaitFor.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Three occurrences that the seed lacks: removed and manual (of a record id past 32 bits),
// changed only, and one without any flag.
const char *const kOcorrenciaPage
    = R"({"total":3,"pages":1,"listHelper":[)"
      R"({"id":1,"idObjeto":5000000001,"dataCadastro":"2024-03-15T09:05:07.000Z","usuario":"ANA",)"
      R"("descricaoClasse":"Contratos","ocorrencia":"Motivo: desistiu",)"
      R"("isRegistroRemovido":true,"isOcorrenciaManual":true},)"
      R"({"id":2,"idObjeto":12,"dataCadastro":"2024-03-16T18:30:00.000Z","usuario":"BIA",)"
      R"("descricaoClasse":"Pessoas","ocorrencia":"Nome: A -> B","isRegistroAlterado":true},)"
      R"({"id":3,"idObjeto":13,"dataCadastro":"2024-03-17T08:00:00.000Z","usuario":"CAIO",)"
      R"("descricaoClasse":"Planos","ocorrencia":"Texto livre"}]})";

// Parses a recorded request body. Text that is not a JSON object gives an empty object, so every
// value read from it then compares as an empty string.
QJsonObject cadastroOcorrenciaJsonOf(const std::string &body)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(body)).object();
}

class FormCadastroOcorrenciaTest
    : public RegistrationWindowFixture<TFormCadastroOcorrencia, TOcorrenciaFrameAdapter>
{
protected:
    // The fixture receives the form's class name and the resource path that its list searches GET.
    FormCadastroOcorrenciaTest()
        : RegistrationWindowFixture("TFormCadastroOcorrencia", "/ocorrencia")
    { }

    // The GET of the last search, as the back end received it.
    RecordedRequest lastSearch() { return *demo.backend().last("GET", "/ocorrencia"); }
};

TEST_F(FormCadastroOcorrenciaTest, RowsTellWhatHappenedAndOfferOnlyTheTextButton)
{
    // Replaces the seeded list with the three-row page, so the rows below come back in reply
    // order.
    demo.backend().on("GET", "/ocorrencia", FakeReply::json(kOcorrenciaPage));
    search();
    const auto list = frames();
    ASSERT_EQ(list.size(), 3);
    struct Expected
    {
        QString Local, Id, Data, Usuario, Ocorrencia;
    };
    // The expected times equal the UTC times in the reply. The first row is both removed and
    // manual and shows "Ocorrência Manual", since manual outranks removed. The third has no flag
    // and shows its own occurrence text.
    const Expected expected[] = {
        { QStringLiteral("Contratos"),
          QStringLiteral("5000000001"),
          QStringLiteral("15/03/2024 09:05:07"),
          QStringLiteral("ANA"),
          QStringLiteral("Ocorrência Manual") },
        { QStringLiteral("Pessoas"),
          QStringLiteral("12"),
          QStringLiteral("16/03/2024 18:30:00"),
          QStringLiteral("BIA"),
          QStringLiteral("Registro alterado") },
        { QStringLiteral("Planos"),
          QStringLiteral("13"),
          QStringLiteral("17/03/2024 08:00:00"),
          QStringLiteral("CAIO"),
          QStringLiteral("Texto livre") },
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TOcorrenciaFrameAdapter *row = list[i];
        EXPECT_EQ(row->LabelLocalAlteracao->text(), expected[i].Local);
        // The id label carries text before the number, so only its ending is compared. The
        // 10-digit first id checks that ids past 32 bits are not cut.
        EXPECT_TRUE(row->LabelIDObjeto->text().endsWith(expected[i].Id));
        EXPECT_EQ(row->LabelDataCadastro->text(), expected[i].Data);
        EXPECT_EQ(row->LabelUsuario->text(), expected[i].Usuario);
        EXPECT_EQ(row->LabelOcorrencia->text(), expected[i].Ocorrencia);
        // isVisibleTo against the main window checks each button's own visibility setting, whether
        // or not the row is scrolled into view.
        EXPECT_FALSE(row->SpeedButtonEdit->isVisibleTo(principal.get()));
        EXPECT_FALSE(row->SpeedButtonRemove->isVisibleTo(principal.get()));
        EXPECT_FALSE(row->SpeedButtonView->isVisibleTo(principal.get()));
        EXPECT_TRUE(row->SpeedButtonVisualizarAlteracoes->isVisibleTo(principal.get()));
    }
    // No way to create an occurrence.
    EXPECT_FALSE(form->SpeedButtonNovo->isVisibleTo(principal.get()));
}

// Even with every filter empty, the GET carries a JSON body with each filter key present.
TEST_F(FormCadastroOcorrenciaTest, ListRequestCarriesTheFilterObjectEvenWithoutFilters)
{
    search();
    const RecordedRequest get = lastSearch();
    EXPECT_EQ(get.param("page"), "1");
    EXPECT_EQ(get.param("limit"), "100");
    const QJsonObject filter = cadastroOcorrenciaJsonOf(get.body);
    for (const char *name :
         { "idObjeto", "idUsuario", "idNomeClasse", "periodoDataInicial", "periodoDataFinal" })
        EXPECT_EQ(filter.value(QLatin1String(name)).toString(), QString()) << name;
    // The delete-only flag is never empty: unchecked it is sent as "0#NÃO", and checked as
    // "-1#SIM".
    EXPECT_EQ(filter.value("somenteDelete").toString(), QStringLiteral("0#NÃO"));

    form->CheckBoxFilterSomenteDelete->setChecked(true);
    search();
    EXPECT_EQ(cadastroOcorrenciaJsonOf(lastSearch().body).value("somenteDelete").toString(),
              QStringLiteral("-1#SIM"));
}

TEST_F(FormCadastroOcorrenciaTest, ChangingAFilterEmptiesTheListAndTheSearchText)
{
    // Searches with a text first, so that there is both a list and a search text for the filter
    // change to clear.
    search(QStringLiteral("LISTAS"));
    ASSERT_FALSE(frames().isEmpty());
    form->SpeedButtonFiltro->click();
    form->CheckBoxFilterSomenteDelete->click();
    // Changing a filter drops the rows already listed and the typed search text, so no result of
    // the old filter stays on screen.
    EXPECT_TRUE(frames().isEmpty());
    EXPECT_TRUE(form->EditPesquisar->text().isEmpty());
}

// Ids are 64-bit: the largest one is typed whole, shown whole and searched for.
TEST_F(FormCadastroOcorrenciaTest, RecordIdFilterTakesAWhole64BitIdAndSearchesForIt)
{
    form->SpeedButtonFiltro->click();
    form->EditFilterIdObjeto->setFocus();
    // Letters and the minus sign are not taken. The twentieth digit does not get in either,
    // leaving the 19 digits of the largest signed 64-bit value.
    typeText(form->EditFilterIdObjeto, QStringLiteral("9a2-233720368547758079"));
    const QString id = QStringLiteral("9223372036854775807");
    EXPECT_EQ(form->EditFilterIdObjeto->text(), id);
    // The edit must fit the whole id with a spare width equal to its own height, so no digit is
    // scrolled out of sight.
    EXPECT_GE(form->EditFilterIdObjeto->contentsRect().width() - form->EditFilterIdObjeto->height(),
              form->EditFilterIdObjeto->fontMetrics().horizontalAdvance(id));
    search();
    // The record id filter is sent as the same id on both sides of '#'.
    EXPECT_EQ(cadastroOcorrenciaJsonOf(lastSearch().body).value("idObjeto").toString(),
              id + u'#' + id);
}

// A place typed in the filter and not confirmed with Enter is looked up when the list is
// searched: found, the search carries it; not found, the search is refused. Never "0#" and the
// text, which the back end reads as no place.
TEST_F(FormCadastroOcorrenciaTest, APlaceTypedButNotConfirmedIsLookedUpBeforeTheSearch)
{
    form->SpeedButtonFiltro->click();
    form->EditFilterNomeClasse->setFocus();
    typeText(form->EditFilterNomeClasse, QStringLiteral("usuários"));
    search();
    // The first lookup finds the place, so no message is shown and the search goes ahead with the
    // found id and its upper-case name.
    EXPECT_EQ(dialogs.messageTexts(), QStringList());
    EXPECT_EQ(cadastroOcorrenciaJsonOf(lastSearch().body).value("idNomeClasse").toString(),
              QStringLiteral("2#USUÁRIOS"));

    // The GET count is taken before the refused search, so an unchanged count proves that no
    // request was sent.
    const std::size_t searches = demo.backend().count("GET", "/ocorrencia");
    form->EditFilterNomeClasse->clear();
    typeText(form->EditFilterNomeClasse, QStringLiteral("contratos"));
    search();
    const QString refused
        = QStringLiteral("WARNING:O campo Local da Alteração não possui um valor válido.\r\n");
    // The warning is polled with waitFor rather than read at once, since it may be shown after
    // search returns.
    EXPECT_TRUE(waitFor([&] { return dialogs.messageTexts().contains(refused); }))
        << dialogs.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(demo.backend().count("GET", "/ocorrencia"), searches);
}

TEST_F(FormCadastroOcorrenciaTest, TextButtonShowsTheOccurrenceReadOnlyAndFreesTheView)
{
    // This uses the seeded data, not the three-row page, so the manual row's text is the seed's.
    search();
    TFormSubViewOcorrenciaManual *shown = nullptr;
    QString memo;
    bool readOnly = false;
    bool saveOffered = true;
    // The row's button opens the view and returns only after the view closes. The zero-delay timer
    // therefore runs inside the view's own loop, reads its state there, and closes it with its
    // close button.
    QTimer::singleShot(0, [&] {
        for (QWidget *widget : QApplication::allWidgets())
            if (auto *view = dynamic_cast<TFormSubViewOcorrenciaManual *>(widget))
                shown = view;
        ASSERT_NE(shown, nullptr);
        memo = shown->MemoOcorrencia->toPlainText();
        readOnly = shown->MemoOcorrencia->isReadOnly();
        saveOffered = shown->RectangleGravar->isVisibleTo(shown);
        shown->SpeedButtonClose->click();
    });
    TOcorrenciaFrameAdapter *manual
        = frameOf(&TOcorrenciaFrameAdapter::LabelOcorrencia, QStringLiteral("Ocorrência Manual"));
    ASSERT_NE(manual, nullptr);
    manual->SpeedButtonVisualizarAlteracoes->click();

    EXPECT_EQ(memo, QStringLiteral("Motivo: item cadastrado em duplicidade."));
    EXPECT_TRUE(readOnly);
    EXPECT_FALSE(saveOffered);
    // Deferred deletions are processed first. A view freed by deleteLater would otherwise still be
    // listed among all widgets.
    FlushDeletes();
    bool left = false;
    for (QWidget *widget : QApplication::allWidgets())
        left = left || dynamic_cast<TFormSubViewOcorrenciaManual *>(widget);
    EXPECT_FALSE(left) << "the view lives for one showing";
}

} // namespace
