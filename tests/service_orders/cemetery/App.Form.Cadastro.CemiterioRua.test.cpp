/*
 * Drives the street, block and burial-place size registration windows against a fake backend. It
 * checks the company given to a new street, what each save posts, the length limits of the edits,
 * and how each record reads in the list and in the lookup. Each fixture opens its window for its
 * own endpoint path. Tests click buttons, type into edits and wait for the event loop to go idle,
 * then read the posted JSON, the dialogs shown and the list frames. The shared presenter contract
 * suite runs once for each of the three presenters.
 */
#include "App.Form.Cadastro.CemiterioBloco.h"
#include "App.Form.Cadastro.CemiterioLocalTamanho.h"
#include "App.Form.Cadastro.CemiterioRua.h"

#include "App.Adapter.Frame.CemiterioBloco.h"
#include "App.Adapter.Frame.CemiterioLocalTamanho.h"
#include "App.Adapter.Frame.CemiterioRua.h"
#include "App.Lib.Application.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Pesquisa.Catalogo.h"
#include "App.Presenter.CemiterioBloco.h"
#include "App.Presenter.CemiterioLocalTamanho.h"
#include "App.Presenter.CemiterioRua.h"
#include "Common.Dto.Empresa.h"
#include "Edit.h"
#include "Label.h"
#include "MemTable.h"
#include "SpeedButton.h"

#include "support/PresenterContract.h"
#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WidgetInput.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Runs every PresenterContract typed test against the street presenter; the next two lines do the
// same for the block and size presenters.
INSTANTIATE_TYPED_TEST_SUITE_P(CemiterioRua, PresenterContract, TCemiterioRuaPresenter);
INSTANTIATE_TYPED_TEST_SUITE_P(CemiterioBloco, PresenterContract, TCemiterioBlocoPresenter);
INSTANTIATE_TYPED_TEST_SUITE_P(CemiterioLocalTamanho,
                               PresenterContract,
                               TCemiterioLocalTamanhoPresenter);

// The lookup's result row for the seed record found by the search text, from the real presenter.
template<class TPresenter>
QString rowTextOf(const char *APesquisa, const QString &ASearch)
{
    // A standalone presenter, apart from the open window, is filtered by the search text and its
    // result table is moved to the first record, so only the first match is formatted.
    const auto presenter = TBasePresenter::Create<TPresenter>();
    presenter->TextSearch = ASearch;
    presenter->findByFilterToDataSet();
    TMemTable &table = presenter->DataSetInfo();
    table.First();
    // The catalogue entry whose Pesquisa equals the given lookup name formats the current table
    // row through RowText.
    for (const TPesquisaCatalogoInfo *entry : catalogoEntries())
        if (entry->Pesquisa == QLatin1String(APesquisa))
            return entry->RowText(table);
    // When no entry matches, this message is returned instead, so the caller's EXPECT_EQ fails
    // with the missing lookup's name in its output.
    return QStringLiteral("no lookup ") + QLatin1String(APesquisa);
}

// The seed's streets 8520 "RUA DAS ACÁCIAS" and 8521 "RUA DOS IPÊS" of company 1; its companies
// 1 and 2.
class FormCadastroCemiterioRuaTest
    : public RegistrationWindowFixture<TFormCadastroCemiterioRua, TCemiterioRuaFrameAdapter>
{
protected:
    FormCadastroCemiterioRuaTest()
        : RegistrationWindowFixture("TFormCadastroCemiterioRua", "/cemiterio-rua")
    { }

    TItemControl &empresa() const
    {
        // The item control bound to EditEmpresa; its Id is the company the street is saved with.
        // The result is dereferenced directly, so the form must have that control.
        return *form->Presenter()->FindItemControl(QStringLiteral("EditEmpresa"));
    }
};

TEST_F(FormCadastroCemiterioRuaTest, NewStreetBelongsToTheLoggedCompanyFromEitherNewButton)
{
    // The logged company lives in the application singleton and outlives the test, so its Id is
    // kept here and put back on the last line. Only EXPECT checks come before that line, so it is
    // always reached.
    TEmpresaDto &logada = TApplicationZunta::GetInstance().EmpresaLogado();
    const std::int64_t antes = logada.Id;
    logada.Id = 2;
    form->SpeedButtonNovo->click();
    waitIdle();
    EXPECT_EQ(empresa().Id, 2);
    EXPECT_FALSE(form->EditEmpresa->text().isEmpty());
    // The company edit is filled but disabled, so the user cannot pick another company.
    EXPECT_FALSE(form->EditEmpresa->isEnabled());

    typeText(form->EditDescricao, QStringLiteral("rua das rosas"));
    form->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    const QJsonObject body = lastPost();
    // Lowercase text was typed, but the body holds it uppercased, so the edit or the save converts
    // the case.
    EXPECT_EQ(body.value(QStringLiteral("descricao")).toString(), QStringLiteral("RUA DAS ROSAS"));
    EXPECT_EQ(body.value(QStringLiteral("idEmpresa")).toInteger(), 2);

    // The record tab's own new button, over a street typed and not saved.
    form->SpeedButtonNovo->click();
    waitIdle();
    typeText(form->EditDescricao, QStringLiteral("rua x"));
    // The answer is queued before the click, because discarding the typed, unsaved "rua x" asks a
    // question.
    dialogs.answerQuestion(kYes);
    form->SpeedButtonNovoEdicao->click();
    waitIdle();
    EXPECT_TRUE(form->EditDescricao->text().isEmpty());
    EXPECT_EQ(empresa().Id, 2);
    EXPECT_FALSE(form->EditEmpresa->isEnabled());
    logada.Id = antes;
}

// A street saved: the blank street that follows, its company put in as a new street's is, holds
// nothing typed, so returning asks only whether to search the list again.
TEST_F(FormCadastroCemiterioRuaTest, ReturningFromTheBlankStreetThatFollowsASaveAsksOnlyToSearch)
{
    // Company 1 is set here and never restored; the next checks expect the blank street to carry
    // it.
    TApplicationZunta::GetInstance().EmpresaLogado().Id = 1;
    form->SpeedButtonNovo->click();
    waitIdle();
    typeText(form->EditDescricao, QStringLiteral("rua das rosas"));
    form->SpeedButtonSalvar->click();
    waitIdle();
    ASSERT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    ASSERT_TRUE(recordTabActive());
    ASSERT_TRUE(form->EditDescricao->text().isEmpty());
    ASSERT_EQ(empresa().Id, 1);

    dialogs.clearMessages();
    // Answering no keeps the list as it is. The expected messages hold only this question, with
    // none about discarding, because the blank street has nothing typed.
    dialogs.answerQuestion(kNo);
    form->SpeedButtonRetornar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("QUESTION:Deseja atualizar as informações da "
                                           "listagem?") });
    EXPECT_FALSE(recordTabActive());
    // A single POST shows that the blank street left behind was never saved.
    EXPECT_EQ(demo.backend().count("POST", "/cemiterio-rua"), 1u);
}

TEST_F(FormCadastroCemiterioRuaTest, WithoutALoggedCompanyTheCompanyStaysEmpty)
{
    TEmpresaDto &logada = TApplicationZunta::GetInstance().EmpresaLogado();
    const std::int64_t antes = logada.Id;
    // An Id of 0 stands for no logged company; the company edit must then stay empty.
    logada.Id = 0;
    form->SpeedButtonNovo->click();
    waitIdle();
    EXPECT_TRUE(form->EditEmpresa->text().isEmpty());
    EXPECT_EQ(empresa().Id, 0);
    logada.Id = antes;
}

TEST_F(FormCadastroCemiterioRuaTest, StreetLookupShowsTheDescription)
{
    // The search "IPÊS" finds seed street 8521, whose lookup row is just its description.
    EXPECT_EQ(rowTextOf<TCemiterioRuaPresenter>("TPesquisaCemiterioRua", QStringLiteral("IPÊS")),
              QStringLiteral("RUA DOS IPÊS"));
}

class FormCadastroCemiterioBlocoTest
    : public RegistrationWindowFixture<TFormCadastroCemiterioBloco, TCemiterioBlocoFrameAdapter>
{
protected:
    FormCadastroCemiterioBlocoTest()
        : RegistrationWindowFixture("TFormCadastroCemiterioBloco", "/cemiterio-bloco")
    { }
};

TEST_F(FormCadastroCemiterioBlocoTest, BlockIsSavedWithItsStreetAndListedWithTheStreetsName)
{
    form->SpeedButtonNovo->click();
    waitIdle();
    typeText(form->EditCemiterioRua, QStringLiteral("8521"));
    // Return on the typed id resolves the street, and the edit then shows its description instead
    // of the id.
    pressKey(form->EditCemiterioRua, Qt::Key_Return);
    waitIdle();
    EXPECT_EQ(form->EditCemiterioRua->text(), QStringLiteral("RUA DOS IPÊS"));
    // The window takes up to 100 characters, more than the list's 20.
    typeText(form->EditDescricao, QString(120, u'b'));
    // Of the 120 lowercase characters typed, 100 are kept, and they are uppercased.
    EXPECT_EQ(form->EditDescricao->text(), QString(100, u'B'));
    form->EditDescricao->setText(QStringLiteral("BLOCO C"));
    form->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    // The body carries the street's id, 8521, not its name.
    EXPECT_EQ(lastPost().value(QStringLiteral("idCemiterioRua")).toInteger(), 8521);

    search(QStringLiteral("BLOCO C"));
    TCemiterioBlocoFrameAdapter *row
        = frameOf(&TCemiterioBlocoFrameAdapter::LabelDescricao, QStringLiteral("BLOCO C"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->LabelTitleRua->text(), QStringLiteral("Rua :"));
    EXPECT_EQ(row->LabelRua->text(), QStringLiteral("RUA DOS IPÊS"));
    // The lookup row puts the description and a "Rua: " line together, joined by CRLF.
    EXPECT_EQ(
        rowTextOf<TCemiterioBlocoPresenter>("TPesquisaCemiterioBloco", QStringLiteral("BLOCO C")),
        QStringLiteral("BLOCO C\r\nRua: RUA DOS IPÊS"));
}

class FormCadastroCemiterioLocalTamanhoTest
    : public RegistrationWindowFixture<TFormCadastroCemiterioLocalTamanho,
                                       TCemiterioLocalTamanhoFrameAdapter>
{
protected:
    FormCadastroCemiterioLocalTamanhoTest()
        : RegistrationWindowFixture("TFormCadastroCemiterioLocalTamanho",
                                    "/cemiterio-local-tamanho")
    { }
};

TEST_F(FormCadastroCemiterioLocalTamanhoTest, SizeNeedsItsCapacityAndListsIt)
{
    form->SpeedButtonNovo->click();
    typeText(form->EditDescricao, QStringLiteral("jazigo quádruplo"));
    form->SpeedButtonSalvar->click();
    waitIdle();
    // The messages are joined because the validation warning ends in CRLF.
    EXPECT_EQ(dialogs.messageTexts().join(QString()),
              QStringLiteral("WARNING:O campo Quantidade não possui um valor válido.\r\n"));
    // No POST reaches the backend, so validation refuses the save before any request is sent.
    EXPECT_EQ(demo.backend().count("POST", "/cemiterio-local-tamanho"), 0u);

    dialogs.clearMessages();
    typeText(form->EditQuantidade, QStringLiteral("123456789012"));
    // Of the 12 digits typed, 10 are kept.
    EXPECT_EQ(form->EditQuantidade->text(), QStringLiteral("1234567890"));
    form->EditQuantidade->setText(QStringLiteral("4"));
    form->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    EXPECT_EQ(lastPost().value(QStringLiteral("quantidade")).toInteger(), 4);

    search(QStringLiteral("QUÁDRUPLO"));
    TCemiterioLocalTamanhoFrameAdapter *row = frameOf(
        &TCemiterioLocalTamanhoFrameAdapter::LabelDescricao, QStringLiteral("JAZIGO QUÁDRUPLO"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->LabelTitleQuantidadeCorpos->text(), QStringLiteral("Quantidade "));
    EXPECT_EQ(row->LabelQuantidadeCorpos->text(), QStringLiteral("4"));
    EXPECT_EQ(rowTextOf<TCemiterioLocalTamanhoPresenter>("TPesquisaCemiterioLocalTamanho",
                                                         QStringLiteral("QUÁDRUPLO")),
              QStringLiteral("JAZIGO QUÁDRUPLO\r\nQuantidade: 4"));
}

// A capacity typed as a word or past a 32-bit number is no number: refused naming the field,
// never stored as 0.
TEST_F(FormCadastroCemiterioLocalTamanhoTest, ACapacityThatIsNoNumberIsRefusedAndNothingSent)
{
    form->SpeedButtonNovo->click();
    typeText(form->EditDescricao, QStringLiteral("jazigo duplo"));
    // "DOIS" is no number at all, and 3000000000 is above 2147483647, the largest signed 32-bit
    // value. Messages are cleared on each pass so each refusal is checked alone, and the streamed
    // value names the failing case.
    for (const QString &quantidade : { QStringLiteral("DOIS"), QStringLiteral("3000000000") }) {
        form->EditQuantidade->setText(quantidade);
        dialogs.clearMessages();
        form->SpeedButtonSalvar->click();
        waitIdle();
        EXPECT_EQ(dialogs.messageTexts(),
                  QStringList {
                      QStringLiteral("WARNING:O campo Quantidade não possui um valor válido.") })
            << quantidade.toStdString();
    }
    // Neither refusal posted anything.
    EXPECT_EQ(demo.backend().count("POST", "/cemiterio-local-tamanho"), 0u);
}

} // namespace
