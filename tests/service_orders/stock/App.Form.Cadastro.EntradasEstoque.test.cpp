/*
 * Tests the stock-entry registration window and its items sub-form against seeded data, using a
 * fixture that drives the real window. Helpers log in a company and a staff member, create or open
 * an entry, pick lookups by id, type into edits and save. The tests then check the displayed
 * totals, the number formatting, the validation messages and the JSON body of the last post. Each
 * test starts with newEntry or openEntry, which also switches to the items group, before it adds
 * or removes items. The shared presenter contract suite is also instantiated for both presenters.
 */
#include "App.Form.Cadastro.EntradasEstoque.h"

#include "App.Adapter.Frame.EntradasEstoque.h"
#include "App.Adapter.Frame.ItensEntradaEstoque.h"
#include "App.Form.SubCadastro.ItensEntradaEstoque.h"
#include "App.Lib.Application.h"
#include "App.Lib.ItemControl.h"
#include "App.Presenter.EntradasEstoque.h"
#include "App.Presenter.ItensEntradaEstoque.h"
#include "Common.Dto.Empresa.h"
#include "Common.Dto.Usuario.h"
#include "Edit.h"
#include "Label.h"
#include "SpeedButton.h"

#include "support/PresenterContract.h"
#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WidgetInput.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Runs the typed PresenterContract suite once for the entry presenter and once for the items
// presenter.
INSTANTIATE_TYPED_TEST_SUITE_P(EntradasEstoque, PresenterContract, TEntradasEstoquePresenter);
INSTANTIATE_TYPED_TEST_SUITE_P(ItensEntradaEstoque,
                               PresenterContract,
                               TItensEntradaEstoquePresenter);

// The seed's entry 8570 (supplier 1, document "4512") with items 8580 (2 × 850,00, total
// 1700,00) and 8581 (1,5 × 100,00, total 150,00); services 403 and 404; staff member 500.
class FormCadastroEntradasEstoqueTest
    : public RegistrationWindowFixture<TFormCadastroEntradasEstoque, TEntradasEstoqueFrameAdapter>
{
protected:
    // The fixture is given the window's class name and the aggregate's endpoint.
    FormCadastroEntradasEstoqueTest()
        : RegistrationWindowFixture("TFormCadastroEntradasEstoque", "/entradas-estoque/complex")
    { }

    void SetUp() override
    {
        RegistrationWindowFixture::SetUp();
        // When no window was created, itens stays null.
        if (form)
            itens = form->FormSubCadastroItensEntradaEstoque();
    }

    // Sets a lookup's value by id through the presenter's item control, bypassing any search. It
    // then waits until idle so the lookup's follow-up effects complete before the next step.
    static void choose(TFormBaseMetodoCadastro *AForm, const char *AControl, std::int64_t AId)
    {
        AForm->Presenter()
            ->FindItemControl(QLatin1String(AControl))
            ->SetValueControl(QString::number(AId));
        waitIdle();
    }
    // Quantity and value are cleared before typing, so the typed text replaces any proposed value;
    // for example, choosing service 403 proposes 100,00.
    void addItem(std::int64_t AIdServico, const QString &AQuantidade, const QString &AValor)
    {
        itens->SpeedButtonNovo->click();
        waitIdle();
        choose(itens, "EditServico", AIdServico);
        itens->EditQuantidade->clear();
        typeText(itens->EditQuantidade, AQuantidade);
        itens->EditValor->clear();
        typeText(itens->EditValor, AValor);
        itens->SpeedButtonSalvar->click();
        waitIdle();
    }
    // Company 1 and staff member 500 are set before New is clicked, because a new entry proposes
    // them. The document typed as "nf-9876" is kept as "9876".
    void newEntry()
    {
        TApplicationZunta &application = TApplicationZunta::GetInstance();
        application.EmpresaLogado().Id = 1;
        application.UsuarioLogado()->IdColaborador = 500;
        form->SpeedButtonNovo->click();
        waitIdle();
        choose(form, "EditPessoa", 1);
        typeText(form->EditDocumento, QStringLiteral("nf-9876"));
        showGroup(form, QStringLiteral("Itens Entrada"));
    }
    // An ASSERT failure here returns only from this helper, so the calling test keeps running and
    // then fails on its own checks.
    void openEntry()
    {
        search();
        TEntradasEstoqueFrameAdapter *row = frameOf(&TEntradasEstoqueFrameAdapter::LabelFornecedor,
                                                    QStringLiteral("FUNERÁRIA SÃO JOSÉ LTDA"));
        ASSERT_NE(row, nullptr);
        row->SpeedButtonEdit->click();
        waitIdle();
        ASSERT_TRUE(recordTabActive());
        showGroup(form, QStringLiteral("Itens Entrada"));
    }
    // Messages are cleared first, so messageTexts reflects only this save.
    void save()
    {
        dialogs.clearMessages();
        form->SpeedButtonSalvar->click();
        waitIdle();
    }
    // Joins the value total and the quantity total, e.g. "R$ 24,50|3,50".
    QString totals() const
    {
        return form->LabelTotalizador->text() + u'|' + form->LabelQuantidadeTotal->text();
    }

    TFormSubCadastroItensEntradaEstoque *itens = nullptr;
};

TEST_F(FormCadastroEntradasEstoqueTest, NewEntryProposesTodayTheCompanyAndTheUsersStaffMember)
{
    newEntry();
    EXPECT_EQ(form->EditDocumento->text(), QStringLiteral("9876"));
    EXPECT_EQ(form->EditEmpresa->text(), QStringLiteral("FUNERÁRIA SÃO JOSÉ"));
    EXPECT_EQ(form->EditColaborador->text(), QStringLiteral("CARLOS EDUARDO LIMA"));

    // A user linked to no staff member must choose one.
    TApplicationZunta::GetInstance().UsuarioLogado()->IdColaborador = 0;
    // The question raised by NovoEdicao is answered yes, so a fresh entry opens. With staff id 0
    // no staff member is proposed, and saving fails validation.
    dialogs.answerQuestion(kYes);
    form->SpeedButtonNovoEdicao->click();
    waitIdle();
    EXPECT_TRUE(form->EditColaborador->text().isEmpty());
    choose(form, "EditPessoa", 1);
    save();
    EXPECT_EQ(dialogs.messageTexts().join(QString()),
              QStringLiteral("WARNING:O campo Colaborador não possui um valor válido.\r\n"));
}

// 2 × 10,00 = 20,00 and 1,5 × 3,00 = 4,50 give R$ 24,50, and the quantities 2 + 1,5 give 3,50.
// After the first item is saved the value edit is reset to 0,00. The rows are sorted because their
// order is not under test.
TEST_F(FormCadastroEntradasEstoqueTest, ItemsAddUpInTheTotalsBoxAndTravelWithTheirTotals)
{
    newEntry();
    addItem(404, QStringLiteral("2"), QStringLiteral("10,00"));
    EXPECT_EQ(itens->EditValor->text(), QStringLiteral("0,00"));
    addItem(403, QStringLiteral("1,5"), QStringLiteral("3,00"));
    EXPECT_EQ(totals(), QStringLiteral("R$ 24,50|3,50"));
    QStringList rows;
    for (TItensEntradaEstoqueFrameAdapter *row : rowsOf<TItensEntradaEstoqueFrameAdapter>(itens))
        rows << row->LabelDescricao->text() + u'|' + row->LabelQuantidade->text() + u'|'
                + row->LabelValor->text() + u'|' + row->LabelTotal->text();
    rows.sort();
    EXPECT_EQ(rows,
              (QStringList { QStringLiteral("ORNAMENTAÇÃO DE URNA|1,50|3,00|4,50"),
                             QStringLiteral("URNA SEXTAVADA PADRÃO|2,00|10,00|20,00") }));

    save();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    const QJsonObject body = lastPost();
    EXPECT_EQ(body.value(QStringLiteral("documento")).toString(), QStringLiteral("9876"));
    EXPECT_EQ(body.value(QStringLiteral("idColaborador")).toInteger(), 500);
    QStringList sent;
    // Each item is formatted as "id quantityxvalue=total", and the list is sorted before
    // comparison, so the order in which the items were sent does not matter.
    for (const QJsonValue &item : listOf(body, "itensEntradasEstoque")) {
        const QJsonObject o = item.toObject();
        sent << QStringLiteral("%1 %2x%3=%4")
                    .arg(o.value(QStringLiteral("idServico")).toInteger())
                    .arg(o.value(QStringLiteral("quantidade")).toDouble())
                    .arg(o.value(QStringLiteral("valor")).toDouble())
                    .arg(o.value(QStringLiteral("total")).toDouble());
    }
    sent.sort();
    EXPECT_EQ(sent, (QStringList { "403 1.5x3=4.5", "404 2x10=20" }));
    // The window is cleared for the next entry.
    EXPECT_EQ(form->LabelTotalizador->text(), QStringLiteral("R$ 0,00"));
}

TEST_F(FormCadastroEntradasEstoqueTest, ItemTotalFollowsQuantityAndValueAndThousandsAreRead)
{
    newEntry();
    itens->SpeedButtonNovo->click();
    waitIdle();
    choose(itens, "EditServico", 403);
    // Choosing service 403 proposes its price, 100,00.
    EXPECT_EQ(itens->EditValor->text(), QStringLiteral("100,00"));
    itens->EditValor->clear();
    // The thousands point in "1.234,56" is read as a separator, so the value is 1234,56 and 2 ×
    // 1234,56 = 2469,12.
    typeText(itens->EditValor, QStringLiteral("1.234,56"));
    typeText(itens->EditQuantidade, QStringLiteral("2"));
    EXPECT_EQ(itens->EditTotal->text(), QStringLiteral("2.469,12"));
    itens->EditQuantidade->clear();
    typeText(itens->EditQuantidade, QStringLiteral("0"));
    EXPECT_EQ(itens->EditTotal->text(), QStringLiteral("2.469,12"))
        << "a quantity of 0 changes nothing";
    itens->EditQuantidade->clear();
    // With quantity 1 the saved value and total are both 1234.56.
    typeText(itens->EditQuantidade, QStringLiteral("1"));
    itens->SpeedButtonSalvar->click();
    waitIdle();
    save();
    const QJsonArray sent = listOf(lastPost(), "itensEntradasEstoque");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.at(0).toObject().value(QStringLiteral("valor")).toDouble(), 1234.56);
    EXPECT_EQ(sent.at(0).toObject().value(QStringLiteral("total")).toDouble(), 1234.56);
}

// Quantity and value typed with a point are read as typed, and the line's total is rounded once,
// as it is shown: 1,02 × 1,25 is 1,275, whose double (and its double times 100) lies just below
// the half; the edit, the row, the entry's total and the body all say 1,28.
TEST_F(FormCadastroEntradasEstoqueTest, ItemTypedWithPointsIsRoundedAlikeEverywhere)
{
    newEntry();
    itens->SpeedButtonNovo->click();
    waitIdle();
    choose(itens, "EditServico", 404);
    itens->EditQuantidade->clear();
    typeText(itens->EditQuantidade, QStringLiteral("1.02"));
    itens->EditValor->clear();
    itens->EditValor->setFocus();
    typeText(itens->EditValor, QStringLiteral("1.25"));
    // Numbers typed with a point are shown with a decimal comma.
    EXPECT_EQ(itens->EditQuantidade->text(), QStringLiteral("1,02"));
    EXPECT_EQ(itens->EditValor->text(), QStringLiteral("1,25"));
    EXPECT_EQ(itens->EditTotal->text(), QStringLiteral("1,28"));
    itens->SpeedButtonSalvar->click();
    waitIdle();
    const auto rows = rowsOf<TItensEntradaEstoqueFrameAdapter>(itens);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.front()->LabelTotal->text(), QStringLiteral("1,28"));
    // A single item gives a value total of 1,28 and a quantity total of 1,02.
    EXPECT_EQ(totals(), QStringLiteral("R$ 1,28|1,02"));
    save();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    const QJsonArray sent = listOf(lastPost(), "itensEntradasEstoque");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.at(0).toObject().value(QStringLiteral("quantidade")).toDouble(), 1.02);
    EXPECT_EQ(sent.at(0).toObject().value(QStringLiteral("valor")).toDouble(), 1.25);
    EXPECT_EQ(sent.at(0).toObject().value(QStringLiteral("total")).toDouble(), 1.28);
}

TEST_F(FormCadastroEntradasEstoqueTest, StoredItemsKeepTheirTotalsAndARemovedOneIsSentById)
{
    openEntry();
    // The seed gives 1700,00 + 150,00 = 1850,00 and quantities 2 + 1,5 = 3,50. Removing item 8581
    // leaves 1700,00 and 2,00.
    EXPECT_EQ(totals(), QStringLiteral("R$ 1.850,00|3,50"));
    // Every row with this description is removed, each after a yes to the confirmation; the second
    // loop below removes the newly added 403 row the same way.
    for (TItensEntradaEstoqueFrameAdapter *row : rowsOf<TItensEntradaEstoqueFrameAdapter>(itens))
        if (row->LabelDescricao->text() == QStringLiteral("ORNAMENTAÇÃO DE URNA")) {
            dialogs.answerQuestion(kYes);
            row->SpeedButtonRemove->click();
            waitIdle();
        }
    EXPECT_EQ(totals(), QStringLiteral("R$ 1.700,00|2,00"));
    // Added and removed before saving: sent neither as an item nor as a removal.
    addItem(403, QStringLiteral("1"), QStringLiteral("5,00"));
    for (TItensEntradaEstoqueFrameAdapter *row : rowsOf<TItensEntradaEstoqueFrameAdapter>(itens))
        if (row->LabelDescricao->text() == QStringLiteral("ORNAMENTAÇÃO DE URNA")) {
            dialogs.answerQuestion(kYes);
            row->SpeedButtonRemove->click();
            waitIdle();
        }
    save();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    const QJsonObject body = lastPost();
    const QJsonArray sent = listOf(body, "itensEntradasEstoque");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.at(0).toObject().value(QStringLiteral("id")).toInteger(), 8580);
    EXPECT_EQ(sent.at(0).toObject().value(QStringLiteral("total")).toDouble(), 1700.0);
    // The removal list holds only the stored id 8581, and the item list holds only 8580 with its
    // total unchanged.
    EXPECT_EQ(listOf(body, "removeItensEntradasEstoque"), (QJsonArray { 8581 }));
    // The entry read back after its save.
    EXPECT_EQ(totals(), QStringLiteral("R$ 1.700,00|2,00"));
}

TEST_F(FormCadastroEntradasEstoqueTest, EntryWithoutItemsShowsZeroTotals)
{
    newEntry();
    showGroup(form, QStringLiteral("Entrada Estoque"));
    // Switching away from the tab and back refreshes the header. With no items it shows zero
    // totals, and the top text joins the supplier's name and the document.
    form->changeTab(0);
    form->changeTab(1);
    EXPECT_EQ(totals(), QStringLiteral("R$ 0,00|0,00"));
    EXPECT_EQ(form->LabelTopText->text(), QStringLiteral("FUNERÁRIA SÃO JOSÉ LTDA-9876"));
}

} // namespace
