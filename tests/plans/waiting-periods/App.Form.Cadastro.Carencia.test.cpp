/*
 * Drives the waiting-period rule window against the demo back end. A rule is found in the list and
 * opened, and its items are shown in the second menu group, where a sub-form lists, adds and
 * removes kinship items. Helpers read the listed items as text, add an item through the kinship
 * lookup and save through the form, whose POST the tests parse. The tests check the shown units
 * and formats and the required-field message. They also check that items hidden by a search are
 * still sent, that removed stored ids travel in their own list and survive a refused save, and
 * that a fractional age band goes back as it was read.
 */
#include "App.Form.Cadastro.Carencia.h"

#include "App.Adapter.Frame.Carencia.h"
#include "App.Adapter.Frame.ItemCarencia.h"
#include "App.Form.SubCadastro.ItemCarencia.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Menu.Grupo.h"
#include "App.Presenter.Carencia.h"
#include "Edit.h"
#include "Label.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "SpeedButton.h"
#include "TabControl.h"

#include "support/TestTexts.h"
#include "support/RegistrationWindowFixture.h"
#include "support/WidgetInput.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// The stand-in back end's seed: rule 1 "CARÊNCIA PADRÃO" with items 1 (CÔNJUGE, 0 years, 90 days,
// 100 %) and 2 (FILHO(A), 18 years, 180 days, 50 %); rule 2 without items.
class FormCadastroCarenciaTest
    : public RegistrationWindowFixture<TFormCadastroCarencia, TCarenciaFrameAdapter>
{
protected:
    FormCadastroCarenciaTest()
        : RegistrationWindowFixture("TFormCadastroCarencia", "/carencia/complex")
    { }

    void SetUp() override
    {
        RegistrationWindowFixture::SetUp();
        // Guarded so that a null form is not dereferenced; itens then stays null.
        if (form)
            itens = form->FormSubCadastroItemCarencia();
    }

    // Opens the listed rule and shows its items.
    void openRule(const QString &ADescricao)
    {
        search();
        TCarenciaFrameAdapter *row = frameOf(&TCarenciaFrameAdapter::LabelDescricao, ADescricao);
        ASSERT_NE(row, nullptr) << ADescricao.toStdString();
        row->SpeedButtonEdit->click();
        waitIdle();
        ASSERT_TRUE(recordTabActive());
        // Index 1 is the menu group that shows the items; it is clicked only after the record tab
        // is confirmed.
        form->ListMenuGrupo()[1]->Click();
    }
    // The listed items as "kinship|age|days|percentage".
    QStringList items() const
    {
        // Pending deletions are flushed and hidden frames are skipped, so only rows still on
        // screen are listed; the sort makes the result independent of frame order.
        FlushDeletes();
        QStringList texts;
        for (TItemCarenciaFrameAdapter *row :
             itens->VertScrollBoxDados->findChildren<TItemCarenciaFrameAdapter *>()) {
            if (!row->isHidden())
                texts << row->LabelDescricao->text() + u'|' + row->LabelFaixaEtaria->text() + u'|'
                        + row->LabelDiasCarencia->text() + u'|' + row->LabelPercentual->text();
        }
        texts.sort();
        return texts;
    }
    TItemCarenciaFrameAdapter *itemOf(const QString &AParentesco) const
    {
        // The same walk as items(), returning the first visible row with that kinship, or null
        // after a non-fatal failure.
        FlushDeletes();
        for (TItemCarenciaFrameAdapter *row :
             itens->VertScrollBoxDados->findChildren<TItemCarenciaFrameAdapter *>())
            if (!row->isHidden() && row->LabelDescricao->text() == AParentesco)
                return row;
        ADD_FAILURE() << "no listed item " << AParentesco.toStdString();
        return nullptr;
    }
    void removeItem(const QString &AParentesco)
    {
        // The yes answer is queued before the click so that the removal's confirmation question
        // takes it.
        dialogs.answerQuestion(kYes);
        if (TItemCarenciaFrameAdapter *row = itemOf(AParentesco))
            row->SpeedButtonRemove->click();
    }
    // Types a new item as a clerk does and stores it in the item list.
    void addItem(std::int64_t AParentesco,
                 const QString &AIdade,
                 const QString &ADias,
                 const QString &APercentual)
    {
        itens->SpeedButtonNovo->click();
        // The kinship is chosen by id through its lookup, and waitIdle lets the lookup answer
        // before the other edits are typed.
        itens->Presenter()
            ->FindItemControl(QStringLiteral("EditListaParentesco"))
            ->SetValueControl(QString::number(AParentesco));
        waitIdle();
        typeText(itens->EditFaixaEtaria, AIdade);
        typeText(itens->EditDiasCarencia, ADias);
        typeText(itens->EditPercentual, APercentual);
        // This save stores the item only in the sub-form's table; the rule reaches the back end
        // through save().
        itens->SpeedButtonSalvar->click();
    }
    void save()
    {
        // Messages are cleared first so that only this save's messages are compared.
        dialogs.clearMessages();
        form->SpeedButtonSalvar->click();
        waitIdle();
    }
    static QJsonArray listOf(const QJsonObject &ABody, const char *AName)
    {
        return ABody.value(QLatin1String(AName)).toObject().value("listHelper").toArray();
    }
    TCarenciaPresenter &presenter() const
    {
        // The form's presenter is cast to TCarenciaPresenter to reach its list of removed ids.
        return *static_cast<TCarenciaPresenter *>(form->Presenter());
    }
    int allItemRows() const
    {
        TMemTable &table = itens->DataSetSubCadastro();
        // The filter is lifted for the count and then restored, and a table that is not active
        // counts as 0 rows.
        const bool filtered = table.Filtered();
        table.SetFiltered(false);
        const int count = table.Active() ? table.RecordCount() : 0;
        table.SetFiltered(filtered);
        return count;
    }

    TFormSubCadastroItemCarencia *itens = nullptr;
};

TEST_F(FormCadastroCarenciaTest, ListsRulesAndOpensOneWithItsItemsAndUnits)
{
    EXPECT_EQ(form->LabelTitleForm->text(), QStringLiteral("CADASTRO DE CARÊNCIAS"));
    search();
    TCarenciaFrameAdapter *row
        = frameOf(&TCarenciaFrameAdapter::LabelDescricao, QStringLiteral("CARÊNCIA PADRÃO"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->LabelTitleCodigoTipo->text(), QStringLiteral("Tipo:"));
    // The type's code shows as 01, and its description follows it in its own label.
    EXPECT_EQ(row->LabelCodigoTipo->text(), QStringLiteral("01"));
    EXPECT_EQ(row->LabelTipo->text(), QStringLiteral("PLANO FUNERAL"));
    EXPECT_GT(row->LabelTipo->x(), row->LabelCodigoTipo->x() + row->LabelCodigoTipo->width())
        << "the type's description follows its code";

    openRule(QStringLiteral("CARÊNCIA PADRÃO"));
    EXPECT_EQ(form->EditDescricao->text(), QStringLiteral("CARÊNCIA PADRÃO"));
    EXPECT_EQ(form->EditListaCarencia->text(), QStringLiteral("PLANO FUNERAL"));
    EXPECT_EQ(form->LabelTopText->text(), QStringLiteral("CARÊNCIA PADRÃO"));
    EXPECT_EQ(itens->LabelTitleForm->text(), QStringLiteral("PARENTESCOS"));
    // Each field gets its unit: years for the age band, days for the period, and four decimals
    // with % for the percentage.
    EXPECT_EQ(items(),
              (QStringList { QStringLiteral("CÔNJUGE|0 ano(s)|90 dias|100,0000 %"),
                             QStringLiteral("FILHO(A)|18 ano(s)|180 dias|50,0000 %") }));

    // Another rule shows only its own items, none of the rule read before.
    dialogs.answerAllQuestions(kYes);
    // answerAllQuestions covers any question the return asks, so leaving the open rule does not
    // stop the test.
    form->SpeedButtonRetornar->click();
    waitIdle();
    openRule(QStringLiteral("CARÊNCIA DE CONVÊNIO"));
    EXPECT_EQ(form->EditDescricao->text(), QStringLiteral("CARÊNCIA DE CONVÊNIO"));
    EXPECT_TRUE(items().isEmpty()) << items().join(u'\n').toStdString();
    // No row of the first rule remains in the item table, not even one filtered out.
    EXPECT_EQ(allItemRows(), 0);
}

TEST_F(FormCadastroCarenciaTest, ItemWithoutValuesNamesEveryMissingField)
{
    openRule(QStringLiteral("CARÊNCIA PADRÃO"));
    itens->SpeedButtonNovo->click();
    // Saving an empty item must be refused with one message that names all four required fields.
    itens->SpeedButtonSalvar->click();
    ASSERT_FALSE(dialogs.messages().empty());
    const QString text = dialogs.lastMessage().Text;
    for (const char *title : { "Parentesco", "Faixa Etária", "Dias Carência", "(%) Contrato" })
        EXPECT_TRUE(text.contains(
            QStringLiteral("O campo %1 não possui um valor válido.").arg(QString::fromUtf8(title))))
            << text.toStdString();
    // The refused item adds no row, and the two stored items remain.
    EXPECT_EQ(allItemRows(), 2);
}

// The search of the item list hides rows; the save still sends every one of them.
TEST_F(FormCadastroCarenciaTest, SavedRuleSendsEveryItemAndTheRemovedStoredIds)
{
    openRule(QStringLiteral("CARÊNCIA PADRÃO"));
    removeItem(QStringLiteral("CÔNJUGE"));
    // The new item's lookup gives the kinship listed as CÔNJUGE, the one just removed, so two rows
    // are listed again.
    addItem(1551, QStringLiteral("21"), QStringLiteral("60"), QStringLiteral("25"));
    EXPECT_EQ(items(),
              (QStringList { QStringLiteral("CÔNJUGE|21 ano(s)|60 dias|25,0000 %"),
                             QStringLiteral("FILHO(A)|18 ano(s)|180 dias|50,0000 %") }))
        << "the new row shows the kinship the lookup found";
    // Searching for FILHO hides the other row before the save.
    itens->EditPesquisar->setText(QStringLiteral("FILHO"));
    itens->SearchEditButtonPesquisar->click();
    ASSERT_EQ(items().size(), 1);

    save();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    const QJsonObject body = lastPost();
    EXPECT_EQ(body.value("id").toInteger(), 1);
    EXPECT_EQ(body.value("descricao").toString(), QStringLiteral("CARÊNCIA PADRÃO"));
    EXPECT_EQ(body.value("listaCarencia").toInteger(), 40);
    const QJsonArray sent = listOf(body, "itemCarencias");
    ASSERT_EQ(sent.size(), 2);
    // The array's order is not relied on: the row with id 0 is the typed one, and it is swapped
    // into place when it comes first.
    QJsonObject stored = sent[0].toObject();
    QJsonObject typed = sent[1].toObject();
    if (stored.value("id").toInteger() == 0)
        std::swap(stored, typed);
    EXPECT_EQ(stored.value("id").toInteger(), 2);
    EXPECT_EQ(stored.value("diasCarencia").toInt(), 180);
    EXPECT_EQ(typed.value("id").toInteger(), 0);
    EXPECT_EQ(typed.value("listaParentesco").toInteger(), 1551);
    EXPECT_EQ(typed.value("faixaEtaria").toDouble(), 21);
    EXPECT_EQ(typed.value("diasCarencia").toInt(), 60);
    EXPECT_EQ(typed.value("percentual").toDouble(), 25);
    // Only the removed stored item's id 1 is sent for removal, since the new item was never
    // stored.
    EXPECT_EQ(listOf(body, "removeItemCarencias"), QJsonArray { 1 });

    // The rule is read back with the items as the back end now keeps them.
    itens->ClearEditButtonPesquisar->click();
    // Clearing the search and searching again reads the rule's items back.
    itens->SearchEditButtonPesquisar->click();
    waitIdle();
    EXPECT_EQ(items(),
              (QStringList { QStringLiteral("CÔNJUGE|21 ano(s)|60 dias|25,0000 %"),
                             QStringLiteral("FILHO(A)|18 ano(s)|180 dias|50,0000 %") }));
    // After a successful save the list of removed ids is emptied.
    EXPECT_TRUE(presenter().ListRemoveItemCarencia.isEmpty());
}

TEST_F(FormCadastroCarenciaTest, RuleWhoseItemsWereAllRemovedSendsAnEmptyListAndTheIds)
{
    openRule(QStringLiteral("CARÊNCIA PADRÃO"));
    removeItem(QStringLiteral("CÔNJUGE"));
    removeItem(QStringLiteral("FILHO(A)"));
    EXPECT_TRUE(items().isEmpty());

    save();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    const QJsonObject body = lastPost();
    // With every item removed, the list still goes as an object with an empty listHelper.
    ASSERT_TRUE(body.value("itemCarencias").isObject());
    EXPECT_TRUE(listOf(body, "itemCarencias").isEmpty());
    QJsonArray removed = listOf(body, "removeItemCarencias");
    // Both stored ids, 1 and 2, in the order they were removed.
    EXPECT_EQ(removed, (QJsonArray { 1, 2 }));
}

TEST_F(FormCadastroCarenciaTest, RefusedSaveKeepsTheItemRowsAndTheRemovedIds)
{
    openRule(QStringLiteral("CARÊNCIA PADRÃO"));
    removeItem(QStringLiteral("CÔNJUGE"));
    addItem(1551, QStringLiteral("30"), QStringLiteral("45"), QStringLiteral("10"));
    demo.backend().on(
        "POST",
        "/carencia/complex",
        FakeReply::json(R"({"message":"WARNING:Já existe uma carência deste tipo."})", 400));
    // The 400 reply's message is shown as the back end sent it, and the window stays on the
    // record.
    save();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:Já existe uma carência deste tipo.") });
    EXPECT_TRUE(recordTabActive());
    EXPECT_EQ(form->EditDescricao->text(), QStringLiteral("CARÊNCIA PADRÃO"));
    EXPECT_EQ(items(),
              (QStringList { QStringLiteral("CÔNJUGE|30 ano(s)|45 dias|10,0000 %"),
                             QStringLiteral("FILHO(A)|18 ano(s)|180 dias|50,0000 %") }));
    // The removed id is still held, as text, for the next save.
    EXPECT_EQ(presenter().ListRemoveItemCarencia, QStringList { QStringLiteral("1") });

    // Saved again once the back end accepts it, nothing was lost on the way.
    demo.backend().on("POST", "/carencia/complex", FakeReply::json(R"({"id":1})"));
    save();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    const QJsonObject body = lastPost();
    // The second save carries both items and the removal kept from the refused save.
    EXPECT_EQ(listOf(body, "itemCarencias").size(), 2);
    EXPECT_EQ(listOf(body, "removeItemCarencias"), QJsonArray { 1 });
}

// An item's age band the back end holds as a fraction shows as it is ("0,5", never "05") and, the
// item opened and saved back into the list untouched, goes with the rule exactly as it was read.
TEST_F(FormCadastroCarenciaTest, AgeBandStoredAsAFractionShowsAndIsSavedAsRead)
{
    // The back end's item 1 is given an age band of 0,5 before the rule is opened.
    storeMember(QStringLiteral("/item-carencia"), 1, QStringLiteral("faixaEtaria"), 0.5);
    openRule(QStringLiteral("CARÊNCIA PADRÃO"));
    waitIdle();
    TItemCarenciaFrameAdapter *conjuge = itemOf(QStringLiteral("CÔNJUGE"));
    ASSERT_NE(conjuge, nullptr);
    conjuge->SpeedButtonEdit->click();
    waitIdle();
    EXPECT_EQ(itens->EditFaixaEtaria->text(), QStringLiteral("0,5"));
    // The item is saved back into the list with no edit before the rule itself is saved.
    itens->SpeedButtonSalvar->click();
    waitIdle();
    save();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    bool sent = false;
    // Only item 1 is checked, and sent records that it was present at all.
    for (const QJsonValue &item : listOf(lastPost(), "itemCarencias"))
        if (item.toObject().value(QStringLiteral("id")).toInteger() == 1) {
            sent = true;
            EXPECT_EQ(item.toObject().value(QStringLiteral("faixaEtaria")).toDouble(), 0.5);
        }
    EXPECT_TRUE(sent) << QJsonDocument(lastPost()).toJson().toStdString();
}

} // namespace
