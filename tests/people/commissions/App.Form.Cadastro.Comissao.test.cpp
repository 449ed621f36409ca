/*
 * Drives the commission-table registration window against the fixture's fake backend, using seed
 * table 550. Tests open the table, move through the time-band sub-form and the band sub-form
 * nested in it, remove or add rows, and save. They then check the in-memory tables, the rows
 * listed, the dialog messages and the JSON body posted to "/comissao/complex". In that body each
 * list member holds its entries under "listHelper". The fixture's SetUp has to run before the
 * sub-form pointers are read, and openTable has to run before any helper that looks at time bands.
 */
#include "App.Form.Cadastro.Comissao.h"

#include "App.Adapter.Frame.Comissao.h"
#include "App.Adapter.Frame.FaixaComissao.h"
#include "App.Adapter.Frame.FaixaHorarioComissao.h"
#include "App.Form.SubCadastro.FaixaComissao.h"
#include "App.Form.SubCadastro.FaixaHorarioComissao.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Menu.Grupo.h"
#include "App.Presenter.Comissao.h"
#include "Edit.h"
#include "Label.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "SpeedButton.h"

#include "support/AppliedLists.h"
#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WidgetInput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <map>

namespace {

// Table 550 of the seed: time band 550 (08:00 to 12:00) with band 550 ("VENDA"), time band 551
// (13:00 to 18:00) with band 551 ("COBRANÇA").
class FormCadastroComissaoTest
    : public RegistrationWindowFixture<TFormCadastroComissao, TComissaoFrameAdapter>
{
protected:
    FormCadastroComissaoTest()
        : RegistrationWindowFixture("TFormCadastroComissao", "/comissao")
    { }

    // The base SetUp builds the form, so the sub-form pointers can only be read after it. The band
    // sub-form is reached through the time-band sub-form, not through the main form.
    void SetUp() override
    {
        RegistrationWindowFixture::SetUp();
        faixasHorario = form->FormFaixaHorarioComissao;
        faixas = faixasHorario->FormFaixaComissao;
    }

    void openTable()
    {
        // The id is set before executeEditar so that the edit loads record 550. waitIdle lets the
        // replies arrive before EditID is checked.
        form->SetIdRegistro(550);
        form->executeEditar(nullptr);
        waitIdle();
        ASSERT_EQ(form->EditID->text(), QStringLiteral("550"));
    }
    // The time band starting at that hour, opened in its sub-form with its bands shown.
    void openTimeBand(const QString &AHoraInicial)
    {
        showGroup(form, QStringLiteral("Faixa Horário de Comissão"));
        // Rows are matched on their start-hour label, and the first match wins.
        for (TFaixaHorarioComissaoFrameAdapter *row :
             rowsOf<TFaixaHorarioComissaoFrameAdapter>(faixasHorario))
            if (row->LabelHoraInicial->text() == AHoraInicial) {
                // Edit opens this time band in the sub-form. Its bands group is then shown, so the
                // band rows listed are only those under this time band.
                row->SpeedButtonEdit->click();
                waitIdle();
                showGroup(faixasHorario, QStringLiteral("Faixas de Comissões"));
                return;
            }
        // FAIL only returns from this helper, and the calling test carries on with whatever is
        // open.
        FAIL() << "no time band " << AHoraInicial.toStdString();
    }
    void removeTimeBand(const QString &AHoraInicial)
    {
        showGroup(form, QStringLiteral("Faixa Horário de Comissão"));
        for (TFaixaHorarioComissaoFrameAdapter *row :
             rowsOf<TFaixaHorarioComissaoFrameAdapter>(faixasHorario))
            if (row->LabelHoraInicial->text() == AHoraInicial) {
                // The yes answer is queued before the click so that the remove confirmation finds
                // it.
                dialogs.answerQuestion(kYes);
                row->SpeedButtonRemove->click();
                waitIdle();
                return;
            }
        FAIL() << "no time band " << AHoraInicial.toStdString();
    }
    // The sub-form tables are filtered to the open parent, so the filter is lifted to count every
    // record. It is then put back as it was, leaving the caller's view unchanged.
    static int allRows(TMemTable &ATable)
    {
        const bool filtered = ATable.Filtered();
        ATable.SetFiltered(false);
        const int count = ATable.RecordCount();
        ATable.SetFiltered(filtered);
        return count;
    }
    void save(const char *AReply = R"({"id":550})")
    {
        // The success reply is registered before the click so that the POST succeeds. Messages are
        // cleared so a test can expect exactly kSuccess.
        demo.backend().on("POST", "/comissao/complex", FakeReply::json(AReply));
        dialogs.clearMessages();
        form->SpeedButtonSalvar->click();
        waitIdle();
    }
    QJsonObject lastComplexPost()
    {
        // With no POST recorded the result is an empty object, so list() yields empty arrays
        // instead of failing.
        const auto post = demo.backend().last("POST", "/comissao/complex");
        return post ? QJsonDocument::fromJson(QByteArray::fromStdString(post->body)).object()
                    : QJsonObject();
    }
    static QJsonArray list(const QJsonObject &ABody, const char *AMember)
    {
        // A missing member, or one without "listHelper", gives an empty array.
        return ABody.value(QLatin1String(AMember)).toObject().value("listHelper").toArray();
    }
    static QJsonObject item(const QJsonArray &AList, int AIndex)
    {
        return AList.at(AIndex).toObject();
    }

    TFormSubCadastroFaixaHorarioComissao *faixasHorario = nullptr;
    TFormSubCadastroFaixaComissao *faixas = nullptr;
};

TEST_F(FormCadastroComissaoTest,
       OpeningATableAppliesTimeBandsThenBandsAndHangsEachBandUnderItsTimeBand)
{
    // AppliedLists records the order in which the form applies its sub-lists.
    const AppliedLists applied(*form);
    openTable();
    QStringList reads;
    // Only GETs ending in "/550" are kept. They are sorted because the three reads may happen in
    // any order. The applied order below still has to be time bands first, then bands.
    for (const RecordedRequest &request : demo.backend().requests())
        if (request.method == "GET" && QString::fromStdString(request.path).endsWith(u"/550"))
            reads << QString::fromStdString(request.path);
    reads.sort();
    EXPECT_EQ(reads,
              (QStringList { "/comissao/550",
                             "/faixa-comissao/comissao/550",
                             "/faixa-horario-comissao/comissao/550" }));
    EXPECT_EQ(applied.paths(), (QStringList { "/faixa-horario-comissao", "/faixa-comissao" }));

    TMemTable &horarios = faixasHorario->DataSetSubCadastro();
    std::map<std::int64_t, std::int64_t> registroDoHorario;
    // With filters off, each time band's ID is mapped to its ID_REGISTRO. Each band's
    // ID_REGISTRO_FK must then equal the ID_REGISTRO of the time band named by its
    // ID_FAIXA_HORARIO_COMISSAO. Example: band 551 points at time band 551.
    horarios.SetFiltered(false);
    for (horarios.First(); !horarios.Eof(); horarios.Next())
        registroDoHorario[horarios.FieldByName("ID")->AsLargeInt()]
            = horarios.FieldByName("ID_REGISTRO")->AsLargeInt();
    ASSERT_EQ(registroDoHorario.size(), 2u);
    TMemTable &bandas = faixas->DataSetSubCadastro();
    bandas.SetFiltered(false);
    ASSERT_EQ(bandas.RecordCount(), 2);
    for (bandas.First(); !bandas.Eof(); bandas.Next())
        EXPECT_EQ(bandas.FieldByName("ID_REGISTRO_FK")->AsLargeInt(),
                  registroDoHorario[bandas.FieldByName("ID_FAIXA_HORARIO_COMISSAO")->AsLargeInt()]);

    showGroup(form, QStringLiteral("Faixa Horário de Comissão"));
    QStringList horas;
    for (TFaixaHorarioComissaoFrameAdapter *row :
         rowsOf<TFaixaHorarioComissaoFrameAdapter>(faixasHorario))
        horas << row->LabelHoraInicial->text() + u'-' + row->LabelHoraFinal->text();
    EXPECT_EQ(horas, (QStringList { "08:00-12:00", "13:00-18:00" }));

    openTimeBand(QStringLiteral("13:00"));
    // Once 13:00 is open, only band 551 is listed. Percent shows four decimals and value shows
    // two, both with a comma.
    EXPECT_EQ(faixasHorario->LabelTopText->text(), QStringLiteral("H.I.: 13:00 - H.F.: 18:00"));
    const auto linhas = rowsOf<TFaixaComissaoFrameAdapter>(faixas);
    ASSERT_EQ(linhas.size(), 1) << "only the bands of the open time band";
    EXPECT_EQ(linhas[0]->LabelListaTipoComissao->text(), QStringLiteral("COBRANÇA"));
    EXPECT_EQ(linhas[0]->LabelPercentual->text(), QStringLiteral("2,5000"));
    EXPECT_EQ(linhas[0]->LabelValor->text(), QStringLiteral("15,00"));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'\n').toStdString();
}

// Band 551 of time band 551 (the second) is removed. On save its id goes in removeFaixaComissaos
// of the first time band (550), and the second time band's remove list stays empty. The second
// time band then sends no bands, while the first still sends band 550.
TEST_F(FormCadastroComissaoTest, RemovedBandOfTheSecondTimeBandTravelsInTheFirstTimeBand)
{
    openTable();
    openTimeBand(QStringLiteral("13:00"));
    const auto linhas = rowsOf<TFaixaComissaoFrameAdapter>(faixas);
    ASSERT_EQ(linhas.size(), 1);
    dialogs.answerQuestion(kYes);
    linhas[0]->SpeedButtonRemove->click();
    waitIdle();
    EXPECT_TRUE(rowsOf<TFaixaComissaoFrameAdapter>(faixas).isEmpty());

    save();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    const QJsonObject body = lastComplexPost();
    EXPECT_EQ(body.value("descricao").toString(), QStringLiteral("COMISSÃO DIURNA"));
    const QJsonArray horarios = list(body, "faixaHorarioComissaos");
    ASSERT_EQ(horarios.size(), 2);
    EXPECT_EQ(item(horarios, 0).value("id").toInteger(), 550);
    EXPECT_EQ(list(item(horarios, 0), "removeFaixaComissaos"), QJsonArray { 551 });
    EXPECT_TRUE(list(item(horarios, 1), "removeFaixaComissaos").isEmpty());
    ASSERT_EQ(list(item(horarios, 0), "faixaComissaos").size(), 1);
    EXPECT_EQ(item(list(item(horarios, 0), "faixaComissaos"), 0).value("id").toInteger(), 550);
    EXPECT_TRUE(list(item(horarios, 1), "faixaComissaos").isEmpty());
    EXPECT_TRUE(list(body, "removeFaixaHorarioComissaos").isEmpty());
}

// Removing time band 550 also removes its band 550, so only band 551 is left. On save, 550 goes to
// removeFaixaHorarioComissaos, and band 550 goes in removeFaixaComissaos of the remaining time
// band 551.
TEST_F(FormCadastroComissaoTest, RemovedTimeBandTakesItsBandsAndSendsTheirIds)
{
    openTable();
    removeTimeBand(QStringLiteral("08:00"));
    EXPECT_EQ(allRows(faixasHorario->DataSetSubCadastro()), 1);
    TMemTable &bandas = faixas->DataSetSubCadastro();
    ASSERT_EQ(allRows(bandas), 1) << "the removed time band's band left the window";
    bandas.SetFiltered(false);
    bandas.First();
    EXPECT_EQ(bandas.FieldByName("ID")->AsLargeInt(), 551);

    save();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    const QJsonObject body = lastComplexPost();
    EXPECT_EQ(list(body, "removeFaixaHorarioComissaos"), QJsonArray { 550 });
    const QJsonArray horarios = list(body, "faixaHorarioComissaos");
    ASSERT_EQ(horarios.size(), 1);
    EXPECT_EQ(item(horarios, 0).value("id").toInteger(), 551);
    EXPECT_EQ(list(item(horarios, 0), "removeFaixaComissaos"), QJsonArray { 550 });
}

TEST_F(FormCadastroComissaoTest, NewBandShowsTheChosenTypeAndIsSavedUnderItsTimeBand)
{
    openTable();
    openTimeBand(QStringLiteral("13:00"));
    faixas->SpeedButtonNovo->click();
    waitIdle();
    // Novo leaves the list tab, which puts the sub-form in its edit view.
    ASSERT_FALSE(faixas->IsListTabActive());
    // Choosing lookup id 550 fills TIPO_COMISSAO "VENDA" and code "01". The typed "1,25" is read
    // with a comma as 1.25.
    faixas->Presenter()
        ->FindItemControl(QStringLiteral("EditListaTipoComissao"))
        ->SetValueControl(QStringLiteral("550"));
    waitIdle();
    typeText(faixas->EditQuantidade, QStringLiteral("3"));
    typeText(faixas->EditPercentual, QStringLiteral("1,25"));
    typeText(faixas->EditValor, QStringLiteral("40"));
    dialogs.clearMessages();
    faixas->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });

    TMemTable &bandas = faixas->DataSetSubCadastro();
    bandas.SetFiltered(false);
    // A new row has ID 0 until the backend saves it.
    ASSERT_TRUE(bandas.Locate(QStringLiteral("ID"), TFieldValue(std::int64_t(0))));
    EXPECT_EQ(bandas.FieldByName("TIPO_COMISSAO")->AsString(), QStringLiteral("VENDA"));
    EXPECT_EQ(bandas.FieldByName("CODIGO_TIPO_COMISSAO")->AsString(), QStringLiteral("01"));
    // With the filter back on, the open time band lists its existing COBRANÇA band first and the
    // new VENDA band second.
    bandas.SetFiltered(true);
    QStringList tipos;
    for (TFaixaComissaoFrameAdapter *row : rowsOf<TFaixaComissaoFrameAdapter>(faixas))
        tipos << row->LabelListaTipoComissao->text();
    EXPECT_EQ(tipos, (QStringList { "COBRANÇA", "VENDA" }));

    save();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    const QJsonArray horarios = list(lastComplexPost(), "faixaHorarioComissaos");
    ASSERT_EQ(horarios.size(), 2);
    // The new band is the second entry under time band 551 (index 1), sent with id 0 and its
    // lookup id 550. Time band 550 still sends its single band.
    const QJsonArray novas = list(item(horarios, 1), "faixaComissaos");
    ASSERT_EQ(novas.size(), 2);
    const QJsonObject nova = item(novas, 1);
    EXPECT_EQ(nova.value("id").toInteger(), 0);
    EXPECT_EQ(nova.value("listaTipoComissao").toInteger(), 550);
    EXPECT_DOUBLE_EQ(nova.value("quantidade").toDouble(), 3);
    EXPECT_DOUBLE_EQ(nova.value("percentual").toDouble(), 1.25);
    EXPECT_DOUBLE_EQ(nova.value("valor").toDouble(), 40);
    EXPECT_EQ(list(item(horarios, 0), "faixaComissaos").size(), 1);
}

TEST_F(FormCadastroComissaoTest, RefusedSaveKeepsTheRowsAndTheRemovedIds)
{
    openTable();
    removeTimeBand(QStringLiteral("08:00"));
    // A 400 reply's text is shown as the message exactly as received.
    demo.backend().on(
        "POST", "/comissao/complex", FakeReply::text("WARNING:Tabela em uso no momento.", 400));
    dialogs.clearMessages();
    form->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { "WARNING:Tabela em uso no momento." });
    // After the refused save, the removed rows stay out of the tables.
    EXPECT_EQ(allRows(faixasHorario->DataSetSubCadastro()), 1);
    EXPECT_EQ(allRows(faixas->DataSetSubCadastro()), 1);

    // On the retry, id 550 appears once in each remove list, which shows the refused attempt did
    // not queue it twice.
    save();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    const QJsonObject body = lastComplexPost();
    EXPECT_EQ(list(body, "removeFaixaHorarioComissaos"), QJsonArray { 550 });
    const QJsonArray horarios = list(body, "faixaHorarioComissaos");
    ASSERT_EQ(horarios.size(), 1);
    EXPECT_EQ(list(item(horarios, 0), "removeFaixaComissaos"), QJsonArray { 550 })
        << "sent once, not twice";
    EXPECT_EQ(list(item(horarios, 0), "faixaComissaos").size(), 1);
}

// "083" shows as "08:3": a time typed in part, never stored as 08:03.
TEST_F(FormCadastroComissaoTest, AStartTimeTypedInPartIsRefusedAndTheTimeBandKeepsItsHour)
{
    openTable();
    openTimeBand(QStringLiteral("08:00"));
    faixasHorario->EditHoraInicial->setFocus();
    faixasHorario->EditHoraInicial->clear();
    // The partial time "083" is shown as "08:3". The sub-form save is refused with a message
    // ending in "\r\n", and the stored HORA_INICIAL still shows 08:00.
    typeText(faixasHorario->EditHoraInicial, QStringLiteral("083"));
    EXPECT_EQ(faixasHorario->EditHoraInicial->text(), QStringLiteral("08:3"));
    dialogs.clearMessages();
    faixasHorario->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { "WARNING:O campo Hora Inicial não possui um valor válido.\r\n" });
    TMemTable &horarios = faixasHorario->DataSetSubCadastro();
    ASSERT_TRUE(horarios.Locate(QStringLiteral("ID"), TFieldValue(std::int64_t(550))));
    EXPECT_EQ(horarios.FieldByName("HORA_INICIAL")->DisplayText(), QStringLiteral("08:00"));

    dialogs.clearMessages();
    // The main-form save is refused as well, with the same warning but no "\r\n", and nothing is
    // posted.
    form->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { "WARNING:O campo Hora Inicial não possui um valor válido." });
    EXPECT_EQ(demo.backend().count("POST", "/comissao/complex"), 0u);
}

TEST_F(FormCadastroComissaoTest, BandListWithoutRowsMemberStopsTheLoad)
{
    // A band-list reply that has only "total" makes the load show one ERROR message.
    demo.backend().on("GET", "/faixa-comissao/comissao/550", FakeReply::json(R"({"total":1})"));
    form->SetIdRegistro(550);
    form->executeEditar(nullptr);
    waitIdle();
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_TRUE(dialogs.messageTexts().front().contains(
        QStringLiteral("ERROR:Estrutura do JSON não obedece os requisitos.")))
        << dialogs.messageTexts().front().toStdString();
}

} // namespace
