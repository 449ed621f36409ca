/*
 * Drives the service registration window end to end against a fake back end. The fixture opens
 * service 401, a kit, whose value, kit-member and stock lists come from the replies registered in
 * SetUp, and whose waiting-period list is answered by an empty 304. Helpers open the record, click
 * a menu group, find row frames in a sub-form's scroll box and parse the last complex-save POST.
 * The tests check the order in which child lists are applied and that the stock group is
 * read-only. They also check how a kit row's value and index are derived from each other through
 * the member's base value, and what a save sends, or keeps when the back end refuses it.
 */
#include "App.Form.Cadastro.Servico.h"

#include "App.Adapter.Frame.ItemKitServico.h"
#include "App.Adapter.Frame.Servico.Estoque.h"
#include "App.Adapter.Frame.Servico.h"
#include "App.Base.Adapter.Cadastro.h"
#include "App.Form.SubCadastro.ItemKitServico.h"
#include "App.Form.SubCadastro.Servico.Estoque.h"
#include "App.Form.SubCadastro.ValorServico.h"
#include "App.Lib.Menu.Grupo.h"
#include "App.Presenter.Servico.h"
#include "Edit.h"
#include "Label.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "SpeedButton.h"

#include "support/AppliedLists.h"
#include "support/TestTexts.h"
#include "support/RegistrationWindowFixture.h"
#include "support/WidgetInput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Service 401 of the seed, a kit: a value, no waiting-period rule, the members 402 (index 1 of
// 300,00) and 403 (index 1,5 of 100,00), and the stock of two companies.
const char *const kValores = R"({"total":1,"pages":1,"listHelper":[{"id":401,)"
                             R"("data":"2026-01-01T00:00:00.000Z","valor":450}]})";
// Rows 401 and 402 are kit-row ids and idServicoKit names the member; each row's kit value is
// valorBaseServico × indice, so 300 × 1 = 300,00 and 100 × 1,5 = 150,00.
const char *const kItensKit
    = R"({"total":2,"pages":1,"listHelper":[)"
      R"({"id":401,"idServico":401,"idServicoKit":402,"listaReligiao":407,"listaStatus":408,)"
      R"("indice":1,"servico":"TRANSLADO ATÉ 100 KM","religiao":"TODAS","status":"ATIVO",)"
      R"("valorBaseServico":300},)"
      R"({"id":402,"idServico":401,"idServicoKit":403,"listaReligiao":407,"listaStatus":408,)"
      R"("indice":1.5,"servico":"ORNAMENTAÇÃO DE URNA","religiao":"TODAS","status":"ATIVO",)"
      R"("valorBaseServico":100}]})";
// The same service's stock at two companies, 8 and 4; the stock group lists these two rows.
const char *const kEstoque = R"({"total":2,"pages":1,"listHelper":[)"
                             R"({"id":1,"idEmpresa":1,"empresa":"MATRIZ","estoque":8},)"
                             R"({"id":2,"idEmpresa":2,"empresa":"FILIAL","estoque":4}]})";

class FormCadastroServicoTest
    : public RegistrationWindowFixture<TFormCadastroServico, TServicoFrameAdapter>
{
protected:
    // The fixture is given the window's class name and the service path.
    FormCadastroServicoTest()
        : RegistrationWindowFixture("TFormCadastroServico", "/servico")
    { }

    // The base SetUp runs first because it builds form and demo, which are used below; each on()
    // registers the reply for one GET, and kit caches the kit sub-form so helpers and tests reach
    // it directly.
    void SetUp() override
    {
        RegistrationWindowFixture::SetUp();
        FakeBackend &backend = demo.backend();
        backend.on("GET", "/valor-servico/servico/401", FakeReply::json(kValores));
        // A 304 with no body answers the waiting-period read, so that list opens empty yet is
        // still applied and later sent.
        backend.on("GET", "/carencia-servico/servico/401", FakeReply::empty(304));
        backend.on("GET", "/item-kit-servico/servico/401", FakeReply::json(kItensKit));
        backend.on("GET", "/servico-estoque/401", FakeReply::json(kEstoque));
        kit = form->FormItemKitServico;
    }

    void openKit()
    {
        // Sets the record id and runs the edit action with no sender; waitIdle lets the child-list
        // replies arrive before the id is checked, and a failed ASSERT here returns only from this
        // helper, not from the calling test.
        form->SetIdRegistro(401);
        form->executeEditar(nullptr);
        waitIdle();
        ASSERT_EQ(form->EditID->text(), QStringLiteral("401"));
    }
    // The sub-form's group shown, as the person clicks it.
    void showGroup(const QString &ATitle)
    {
        // Clicks the first menu-group button whose text matches; if none does, FAIL() marks the
        // test failed and returns from this helper.
        for (const auto &button : form->ListMenuGrupo())
            if (button->Text() == ATitle) {
                button->Click();
                return;
            }
        FAIL() << "no group " << ATitle.toStdString();
    }
    template<class TRow>
    static QList<TRow *> rowsOf(const TFormBaseMetodoCadastro *AForm)
    {
        // Row frames of type TRow are searched among the descendants of the scroll box's content
        // widget, since findChildren searches recursively by default.
        return AForm->VertScrollBoxDados->content()->findChildren<TRow *>();
    }
    TItemKitServicoFrameAdapter *kitRow(const QString &AServico) const
    {
        // Returns the first row whose service label matches; ADD_FAILURE is non-fatal, so callers
        // ASSERT on the null it returns before using it.
        for (TItemKitServicoFrameAdapter *row : rowsOf<TItemKitServicoFrameAdapter>(kit))
            if (row->LabelServico->text() == AServico)
                return row;
        ADD_FAILURE() << "no kit row " << AServico.toStdString();
        return nullptr;
    }
    // Every row of a table, whatever its filter shows.
    static int allRows(TMemTable &ATable)
    {
        // The filter is lifted only for the count and then restored, so rows hidden by the list's
        // search still count and the view the test left stays as it was.
        const bool filtered = ATable.Filtered();
        ATable.SetFiltered(false);
        const int count = ATable.RecordCount();
        ATable.SetFiltered(filtered);
        return count;
    }
    static void retype(TEdit *AEdit, const QString &AText)
    {
        // Cleared first so the text replaces what the edit held instead of adding to it; typeText
        // then enters it as typing does.
        AEdit->clear();
        typeText(AEdit, AText);
    }
    QJsonObject lastComplexPost()
    {
        // When no POST was made an empty object is returned, so lookups on it give undefined
        // values and the expectations fail instead of reading a missing reply.
        const auto post = demo.backend().last("POST", "/servico/complex");
        return post ? QJsonDocument::fromJson(QByteArray::fromStdString(post->body)).object()
                    : QJsonObject();
    }
    static QJsonArray list(const QJsonObject &ABody, const char *AMember)
    {
        // Each child list travels as an object holding a listHelper array; a missing member gives
        // an empty array.
        return ABody.value(QLatin1String(AMember)).toObject().value("listHelper").toArray();
    }

    TFormSubCadastroItemKitServico *kit = nullptr;
};

TEST_F(FormCadastroServicoTest, OpeningAServiceAppliesValuesWaitingPeriodsKitAndStockInThatOrder)
{
    // AppliedLists is created before the record opens so that it sees every child list applied to
    // the form.
    const AppliedLists applied(*form);
    openKit();
    QStringList children;
    // Only GETs ending in /401 outside /servico/ are kept, which drops the service's own read and
    // leaves the four child reads.
    for (const RecordedRequest &request : demo.backend().requests()) {
        const QString path = QString::fromStdString(request.path);
        if (request.method == "GET" && path.endsWith(QStringLiteral("/401"))
            && !path.startsWith(QStringLiteral("/servico/")))
            children << path;
    }
    // The sort keeps this check independent of the order the requests were sent in, while
    // applied.paths() below is compared unsorted because the order of application is what is
    // tested.
    children.sort();
    EXPECT_EQ(children,
              (QStringList { "/carencia-servico/servico/401",
                             "/item-kit-servico/servico/401",
                             "/servico-estoque/401",
                             "/valor-servico/servico/401" }));
    EXPECT_EQ(
        applied.paths(),
        (QStringList {
            "/valor-servico", "/carencia-servico", "/item-kit-servico", "/servico-estoque" }));
    // One value row and two kit rows, as in kValores and kItensKit.
    EXPECT_EQ(form->FormValorServico->DataSetSubCadastro().RecordCount(), 1);
    EXPECT_EQ(kit->DataSetSubCadastro().RecordCount(), 2);
    showGroup(QStringLiteral("Serviços do Kit"));
    EXPECT_EQ(form->LabelTopText->text(), QStringLiteral("KIT VELÓRIO COMPLETO"));
    // A kit line shows its value in the kit: base value × index.
    ASSERT_TRUE(kitRow(QStringLiteral("ORNAMENTAÇÃO DE URNA")));
    // For member 403: 100 × 1,5 = 150,00.
    EXPECT_EQ(kitRow(QStringLiteral("ORNAMENTAÇÃO DE URNA"))->LabelValorServico->text(),
              QStringLiteral("150,00"));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'\n').toStdString();
}

TEST_F(FormCadastroServicoTest, StockIsOnlyLookedAt)
{
    openKit();
    showGroup(QStringLiteral("Estoque"));
    TFormSubCadastroServicoEstoque *estoque = form->FormServicoEstoque;
    const auto rows = rowsOf<TServicoEstoqueFrameAdapter>(estoque);
    ASSERT_EQ(rows.size(), 2);
    for (TServicoEstoqueFrameAdapter *row : rows)
        EXPECT_FALSE(qobject_cast<TFrameBaseAdapterCadastro *>(row)) << "no edit or remove";
    // Each button may exist, but none may be both visible and enabled.
    for (TSpeedButton *button :
         { estoque->SpeedButtonNovo, estoque->SpeedButtonEditar, estoque->SpeedButtonSalvar })
        EXPECT_FALSE(button->isVisible() && button->isEnabled())
            << button->objectName().toStdString();
    // Calling the New action directly, past its button, still leaves the list tab active.
    estoque->executeNovo(estoque->SpeedButtonNovo);
    EXPECT_TRUE(estoque->IsListTabActive());
}

TEST_F(FormCadastroServicoTest, ListShowsTheStockOnlyOfProductsKeptInStock)
{
    // search() fills the list; the two frames are then found by their description label.
    search();
    TServicoFrameAdapter *produto
        = frameOf(&TServicoFrameAdapter::LabelDescricao, QStringLiteral("URNA SEXTAVADA PADRÃO"));
    TServicoFrameAdapter *kitRow
        = frameOf(&TServicoFrameAdapter::LabelDescricao, QStringLiteral("KIT VELÓRIO COMPLETO"));
    ASSERT_TRUE(produto && kitRow);
    EXPECT_EQ(produto->LabelTitleEstoque->text(), QStringLiteral("Estoque"));
    EXPECT_EQ(produto->LabelEstoque->text(), QStringLiteral("12,00"));
    // A kit row shows no stock: both its stock labels stay empty.
    EXPECT_EQ(kitRow->LabelTitleEstoque->text(), QString());
    EXPECT_EQ(kitRow->LabelEstoque->text(), QString());
    EXPECT_EQ(kitRow->LabelIsServicoKit->text(), QStringLiteral("Sim"));
    EXPECT_EQ(produto->LabelIsServicoKit->text(), QStringLiteral("Não"));
}

// A new kit row: "Valor do Serviço" and "Índice" follow each other through the member's value.
struct KitValueCase
{
    const char *name;
    const char *indexBefore; // typed before the member is chosen; null types nothing
    const char *member; // id of the member chosen; null chooses none
    const char *field; // "valor" or "indice": the edit then typed into; null types nothing
    // Text entered into the edit named by field; unused when field is null.
    const char *typed;
    const char *valor; // expected texts
    const char *indice;
};

// Gives gtest the case name to print instead of the struct's raw bytes.
void PrintTo(const KitValueCase &row, std::ostream *out)
{
    *out << row.name;
}

// Reuses the whole window fixture, with one KitValueCase per instance.
class KitValueTest : public FormCadastroServicoTest,
                     public ::testing::WithParamInterface<KitValueCase>
{
};

TEST_P(KitValueTest, ValueAndIndexFollowTheMembersValue)
{
    const KitValueCase &c = GetParam();
    openKit();
    showGroup(QStringLiteral("Serviços do Kit"));
    // A new kit row is started; the record tab must be showing before its edits are typed into.
    kit->SpeedButtonNovo->click();
    ASSERT_FALSE(kit->IsListTabActive());
    if (c.indexBefore)
        retype(kit->EditIndice, QString::fromUtf8(c.indexBefore));
    if (c.member) {
        // The member chosen as the lookup does it: its id found by the service lookup.
        kit->Presenter()
            ->FindItemControl(QStringLiteral("EditServicoKit"))
            ->SetValueControl(QString::fromUtf8(c.member));
        // Waits for the member lookup's reply, which carries the member's value that the kit value
        // and index are computed from.
        waitIdle();
    }
    // Only the edit named by field is retyped; the other edit shows what the form derived.
    if (c.field)
        retype(QString::fromUtf8(c.field) == QStringLiteral("valor") ? kit->EditValor
                                                                     : kit->EditIndice,
               QString::fromUtf8(c.typed));
    // For member 403 at 100,00: index 2 gives 200,00, index 1,5 gives 150,00, and a value of
    // 120,00 gives 120 / 100 = 1,2000; with no member, index 3 leaves the value empty and a value
    // of 50 shows index 1,0000.
    EXPECT_EQ(kit->EditValor->text(), QString::fromUtf8(c.valor));
    EXPECT_EQ(kit->EditIndice->text(), QString::fromUtf8(c.indice));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'\n').toStdString();
}

// The lambda names each instance after its case, so the names must stay unique and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    NewKitRow,
    KitValueTest,
    ::testing::Values(
        // The index typed first is the clerk's: the value is the one it makes, which the row
        // stores.
        KitValueCase { "MemberChosenGivesItsValueTimesTheIndexTyped",
                       "2",
                       "403",
                       nullptr,
                       nullptr,
                       "200,00",
                       "2" },
        KitValueCase {
            "IndexTypedGivesBaseTimesIndex", nullptr, "403", "indice", "1,5", "150,00", "1,5" },
        KitValueCase {
            "ValueTypedGivesValueOverBase", nullptr, "403", "valor", "120,00", "120,00", "1,2000" },
        KitValueCase {
            "IndexWithoutMemberChangesNoValue", nullptr, nullptr, "indice", "3", "", "3" },
        KitValueCase {
            "ValueWithoutMemberChangesNoIndex", nullptr, nullptr, "valor", "50", "50", "1,0000" }),
    [](const ::testing::TestParamInfo<KitValueCase> &info) { return info.param.name; });

// A value the clerk typed on a new kit row, then the member typed over and left without Enter:
// the save confirms the member, and the row stores the index that keeps the clerk's value at the
// new member's price.
TEST_F(FormCadastroServicoTest, AValueTypedThenTheMemberTypedOverIsTheValueTheRowStores)
{
    openKit();
    showGroup(QStringLiteral("Serviços do Kit"));
    kit->SpeedButtonNovo->click();
    // Member 910 is chosen through its lookup; waitIdle lets the lookup answer before the value is
    // typed.
    kit->Presenter()->FindItemControl(QStringLiteral("EditServicoKit"))->SetValueControl("910");
    waitIdle();
    retype(kit->EditValor, QStringLiteral("90"));
    // Typing 90 as the value gives an index of 0,5000, the value over member 910's base, which
    // makes that base 180.
    EXPECT_EQ(kit->EditIndice->text(), QStringLiteral("0,5000"));
    // The member text is selected and typed over with 911 but with no Enter, so the member is
    // confirmed only by the save.
    kit->EditServicoKit->setFocus();
    kit->EditServicoKit->selectAll();
    typeText(kit->EditServicoKit, QStringLiteral("911"));

    dialogs.clearMessages();
    kit->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    // After the save the row is listed under the member found for 911 and still shows the 90,00
    // the clerk typed.
    TItemKitServicoFrameAdapter *row = kitRow(QStringLiteral("COROA DE FLORES NATURAIS"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->LabelValorServico->text(), QStringLiteral("90,00"));
}

TEST_F(FormCadastroServicoTest, StoredKitRowOpensWithBaseTimesIndexAndSavesAgainAsItIs)
{
    openKit();
    showGroup(QStringLiteral("Serviços do Kit"));
    kitRow(QStringLiteral("ORNAMENTAÇÃO DE URNA"))->SpeedButtonEdit->click();
    waitIdle();
    ASSERT_FALSE(kit->IsListTabActive());
    // The stored index 1,5 is read back as the value 100 × 1,5 = 150,00 and shown to four places
    // as 1,5000.
    EXPECT_EQ(kit->EditValor->text(), QStringLiteral("150,00"));
    EXPECT_EQ(kit->EditIndice->text(), QStringLiteral("1,5000"));

    dialogs.clearMessages();
    // Saving unchanged must keep INDICE at 1,5 and update row 402 in place, which allRows checks
    // by still counting two rows.
    kit->SpeedButtonSalvar->click();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    TMemTable &rows = kit->DataSetSubCadastro();
    ASSERT_TRUE(rows.Locate(QStringLiteral("ID"), TFieldValue(std::int64_t(402))));
    EXPECT_DOUBLE_EQ(rows.FieldByName(QStringLiteral("INDICE"))->AsFloat(), 1.5);
    EXPECT_EQ(allRows(rows), 2);
}

TEST_F(FormCadastroServicoTest, SaveSendsTheChildListsAndTheRemovedIds)
{
    openKit();
    showGroup(QStringLiteral("Serviços do Kit"));
    // The answer is queued before the remove click so that the removal's confirmation question
    // takes it.
    dialogs.answerQuestion(kYes);
    kitRow(QStringLiteral("TRANSLADO ATÉ 100 KM"))->SpeedButtonRemove->click();
    // The save's reply is registered only now, after the removal, and it answers with the service
    // id.
    demo.backend().on("POST", "/servico/complex", FakeReply::json(R"({"id":401})"));
    dialogs.clearMessages();
    form->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });

    const QJsonObject body = lastComplexPost();
    EXPECT_EQ(body.value("descricao").toString(), QStringLiteral("KIT VELÓRIO COMPLETO"));
    EXPECT_EQ(body.value("id").toInteger(), 401);
    // Value row 401 with 450 goes back as it was read.
    const QJsonArray valores = list(body, "valorServicos");
    ASSERT_EQ(valores.size(), 1);
    EXPECT_EQ(valores[0].toObject().value("id").toInteger(), 401);
    EXPECT_EQ(valores[0].toObject().value("valor").toDouble(), 450);
    EXPECT_TRUE(body.value("carenciaServicos").toObject().contains("listHelper"))
        << "an empty child list still travels";
    EXPECT_TRUE(list(body, "carenciaServicos").isEmpty());
    const QJsonArray itens = list(body, "itemKitServicos");
    // Only the member 403 row remains; the removed row is sent by its own row id 401, not by its
    // member id 402.
    ASSERT_EQ(itens.size(), 1);
    EXPECT_EQ(itens[0].toObject().value("idServicoKit").toInteger(), 403);
    EXPECT_EQ(itens[0].toObject().value("indice").toDouble(), 1.5);
    EXPECT_EQ(list(body, "removeItemKitServicos"), QJsonArray { 401 });
    EXPECT_TRUE(list(body, "removeValorServicos").isEmpty());
    EXPECT_TRUE(list(body, "removeCarenciaServicos").isEmpty());
}

TEST_F(FormCadastroServicoTest, RefusedSaveKeepsTheRowsAndTheRemovedIds)
{
    openKit();
    showGroup(QStringLiteral("Serviços do Kit"));
    dialogs.answerQuestion(kYes);
    kitRow(QStringLiteral("TRANSLADO ATÉ 100 KM"))->SpeedButtonRemove->click();

    // A reply that is no JSON (a proxy's error page) is reported, not taken for a save.
    demo.backend().on(
        "POST", "/servico/complex", FakeReply::text("<html><body>Bad Gateway</body></html>", 502));
    dialogs.clearMessages();
    form->SpeedButtonSalvar->click();
    waitIdle();
    // There must be exactly one message; it must not be the success text and must name the status
    // 502.
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_NE(dialogs.messageTexts().front(), kSuccess);
    EXPECT_TRUE(dialogs.messageTexts().front().contains(QStringLiteral("502")))
        << dialogs.messageTexts().front().toStdString();
    // Both sub-forms keep their rows: the kit still holds the one row left after the removal.
    EXPECT_EQ(allRows(kit->DataSetSubCadastro()), 1);
    EXPECT_EQ(allRows(form->FormValorServico->DataSetSubCadastro()), 1);

    // A JSON reply now takes the place of the 502 for the same path.
    demo.backend().on("POST", "/servico/complex", FakeReply::json(R"({"id":401})"));
    dialogs.clearMessages();
    form->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    EXPECT_EQ(list(lastComplexPost(), "removeItemKitServicos"), QJsonArray { 401 })
        << "the removed row is still sent";
    EXPECT_EQ(list(lastComplexPost(), "itemKitServicos").size(), 1);
}

} // namespace

// A member without a price chosen on a new kit row: its value is zero, a value the save takes.
TEST_F(FormCadastroServicoTest, AMemberWithoutAPriceGivesAZeroValue)
{
    openKit();
    showGroup(QStringLiteral("Serviços do Kit"));
    kit->SpeedButtonNovo->click();
    // The lookup reply for 910 is registered after New is clicked and before the member is chosen,
    // and it has a valor of 0.0.
    demo.backend().on(
        "GET",
        "/servico/pesquisa/910",
        FakeReply::json(
            R"({"id": 910, "listaServico": 403, "descricao": "CAFÉ E LANCHE PARA )"
            R"(VELÓRIO", "baseUtilizacao": 1, "valor": 0.0, "listaTipoUtilizacao": 405})"));
    kit->Presenter()->FindItemControl(QStringLiteral("EditServicoKit"))->SetValueControl("910");
    waitIdle();
    ASSERT_EQ(kit->EditServicoKit->text(), QStringLiteral("CAFÉ E LANCHE PARA VELÓRIO"));
    // A zero value is shown as 0,00, not left empty.
    EXPECT_EQ(kit->EditValor->text(), QStringLiteral("0,00"));
}
