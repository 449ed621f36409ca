/*
 * Tests the collection-schedule registration window, where choosing a contract on a new record
 * proposes the last collector of the contract's portfolio and the contract's time. The tests check
 * that choice against a slow read, a close pressed meanwhile, clerk typing and values already set.
 * Each starts from novo(), which clicks New and expects the record tab. escolherContrato sets the
 * contract through the presenter's item control and waits idle, and colaboradoresDoContrato counts
 * the collector reads filtered by that contract, so a test can prove only one read was made. Other
 * tests cover the list's month filter and row, warnings on save, how a corrected hour is shown and
 * saved, and the side menu's history print.
 */
#include "App.Form.Cadastro.AgendaCobranca.h"

#include "App.Adapter.Frame.AgendaCobranca.h"
#include "App.Lib.Exception.h"
#include "App.Lib.ItemControl.h"
#include "HistoricoAgendamento.Teste.h"

#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "Memo.h"
#include "SpeedButton.h"

#include "support/ClerkInput.h"
#include "support/HeldUntilLooked.h"
#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QDate>
#include <QFocusEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

namespace {

// The seed: contract 750 (holder MARIA, portfolio 650, collected at 09:00) and contract 751
// (portfolio 651, no collector); collector 500 works portfolio 650.
class FormCadastroAgendaCobrancaTest
    : public RegistrationWindowFixture<TFormCadastroAgendaCobranca, TAgendaCobrancaFrameAdapter>
{
protected:
    FormCadastroAgendaCobrancaTest()
        : RegistrationWindowFixture("TFormCadastroAgendaCobranca", "/agenda-cobranca")
    { }
    // Seeding runs before RegistrationWindowFixture::SetUp, so the store already holds both rows
    // when the base fixture starts; portfolio 650 then has collectors 500 and 501.
    void SetUp() override
    {
        // A second collector of portfolio 650, listed after the first.
        demo.store().seed(QStringLiteral("/colaborador"),
                          QJsonArray { QJsonObject { { "id", 501 },
                                                     { "idPessoa", 501 },
                                                     { "colaborador", "ANDREIA SOUZA PRADO" } } });
        demo.store().seed(QStringLiteral("/colaborador-carteira"),
                          QJsonArray { QJsonObject {
                              { "id", 652 }, { "idCarteira", 650 }, { "idColaborador", 501 } } });
        RegistrationWindowFixture::SetUp();
    }
    void TearDown() override
    {
        // Closes any history menu a test left open, such as the one the side-menu test opens,
        // before the base fixture tears the window down.
        fecharMenusHistorico();
        RegistrationWindowFixture::TearDown();
    }

    // Finds the presenter's control for a widget by the widget's objectName, so both must share
    // that name; tests set values and read Id and ValueFixFilter through it.
    TItemControl *item(QWidget *AControl) const
    {
        return form->Presenter()->FindItemControl(AControl->objectName());
    }
    void novo()
    {
        // waitIdle lets the click's work finish before the record tab is checked.
        form->SpeedButtonNovo->click();
        waitIdle();
        ASSERT_TRUE(recordTabActive());
    }
    void escolherContrato(qint64 AId)
    {
        // The contract is set through its item control as if chosen; the following waitIdle lets
        // the collector and time lookups it starts finish before the test looks.
        item(form->EditContrato)->SetValueControl(QString::number(AId));
        waitIdle();
    }
    // Counts GET /colaborador requests whose fix-filter equals the given contract id; a request
    // without that parameter compares as an empty string, so it is never counted for a non-empty
    // id.
    std::size_t colaboradoresDoContrato(const char *AId)
    {
        std::size_t vezes = 0;
        for (const RecordedRequest &request : demo.backend().requests("GET", "/colaborador"))
            if (request.param("fix-filter").value_or("") == AId)
                ++vezes;
        return vezes;
    }
};

// The collectors' read runs under the busy sign, which the window is seen to show meanwhile.
TEST_F(FormCadastroAgendaCobrancaTest, ChoosingAContractProposesItsLastCollectorAndItsTime)
{
    novo();
    // Holds the collector read and answers it with the backend's ordinary reply; the last lambda
    // is the look taken while the read is held, and Seen() reports its result, here whether the
    // window shows busy.
    const HeldUntilLooked lenta(
        demo.backend(),
        "GET",
        "/colaborador",
        [this](const RecordedRequest &ARequest) { return *demo.answer(ARequest); },
        [this] { return form->IsBusy(); });
    escolherContrato(750);
    EXPECT_EQ(lenta.Seen(), std::optional<bool>(true)) << "the read showed the busy sign";
    // Exactly one collector read for contract 750: the choice does not list twice.
    EXPECT_EQ(colaboradoresDoContrato("750"), 1u);
    const auto lista = demo.backend().last("GET", "/colaborador");
    ASSERT_TRUE(lista);
    // The collectors are read from the first page, 100 at a time.
    EXPECT_EQ(lista->param("page").value_or(""), "1");
    EXPECT_EQ(lista->param("limit").value_or(""), "100");
    // Of the two collectors of portfolio 650, 500 from the seed and 501 from SetUp, the later one,
    // 501, is proposed.
    EXPECT_EQ(item(form->EditColaborador)->Id, 501);
    EXPECT_EQ(form->EditColaborador->text(), QStringLiteral("ANDREIA SOUZA PRADO"));
    // The collector control keeps the contract id as its fixed filter, so its own lookup is
    // limited to contract 750.
    EXPECT_EQ(item(form->EditColaborador)->ValueFixFilter, QStringLiteral("750"));
    // 09:00 is contract 750's collection time from the seed.
    EXPECT_EQ(form->EditHora->text(), QStringLiteral("09:00"));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());

    // Clearing the contract clears the collector and its filter.
    item(form->EditContrato)->Clear(form->EditContrato);
    // Checked with no waitIdle: clearing the contract clears the collector at once.
    EXPECT_EQ(item(form->EditColaborador)->Id, 0);
    EXPECT_TRUE(form->EditColaborador->text().isEmpty());
    EXPECT_TRUE(item(form->EditColaborador)->ValueFixFilter.isEmpty());
}

// A close pressed while the chosen contract's collector is read, and the read then failing: the
// choice ends there. Beyond the close's own question nothing is told over the closed window, and
// nothing more (the contract's time) is proposed to it.
TEST_F(FormCadastroAgendaCobrancaTest, ACloseWhileTheCollectorIsReadEndsTheChoice)
{
    novo();
    // The QPointer becomes null once the window is deleted, which is how the test sees that the
    // close took effect.
    const QPointer<TFormCadastroAgendaCobranca> janela = form;
    bool fechada = false;
    QStringList depois;
    // Records every text the time edit takes after the close, so any time proposed to the closed
    // window shows up in depois.
    QObject::connect(form->EditHora, &QLineEdit::textChanged, [&](const QString &ATexto) {
        if (fechada)
            depois << ATexto;
    });
    // The collector read fails with a 500; while it is held, the look presses the window's close
    // at the button's centre, marks the close, then reports whether the window still shows busy.
    const HeldUntilLooked lenta(demo.backend(),
                                "GET",
                                "/colaborador",
                                FakeReply::json(R"({"message":"ERROR:Falha ao listar."})", 500),
                                [&] {
                                    clickAt(janela->SpeedButtonClose,
                                            janela->SpeedButtonClose->rect().center());
                                    fechada = true;
                                    return janela->IsBusy();
                                });
    // Clears earlier messages so the final list holds only what the choice and the close raised.
    dialogs.clearMessages();
    // The close asks for the contract typed, and leaves it unsaved. The choice is a step of its
    // own, as the clerk's event that makes it: the close ends it there.
    dialogs.answerQuestion(kNo);
    // The choice runs inside TDravikHandleException::Guard, the way the clerk's event would be
    // run.
    TDravikHandleException::Guard([this] { escolherContrato(750); });
    // Pending deletions are processed so a window closed meanwhile is gone before janela is
    // checked.
    FlushDeletes();
    EXPECT_EQ(lenta.Seen(), std::optional<bool>(true)) << "the read showed the busy sign";
    EXPECT_TRUE(fechada);
    EXPECT_EQ(janela, nullptr) << "the close pressed meanwhile did not close the window";
    EXPECT_TRUE(depois.isEmpty()) << "proposed after the close: "
                                  << depois.join(u'|').toStdString();
    // Only the close's question is shown: the failed read's message is not told over the closed
    // window.
    EXPECT_EQ(
        dialogs.messageTexts(),
        QStringList { QStringLiteral("QUESTION:Você não salvou o cadastro. Confirma salvar?") });
    EXPECT_EQ(colaboradoresDoContrato("750"), 1u);
}

// The clerk typing the time into "Hora" while the chosen contract's collector is read: once the
// read is in, "Hora" shows what he typed.
TEST_F(FormCadastroAgendaCobrancaTest, ATimeTypedWhileTheCollectorIsReadStays)
{
    novo();
    // The main window must be active and the time edit focused for typed keys to reach it; waitFor
    // polls until the focus has arrived.
    QApplication::setActiveWindow(principal.get());
    form->EditHora->setFocus();
    ASSERT_TRUE(waitFor([this] { return QApplication::focusWidget() == form->EditHora; }));
    const HeldUntilLooked lenta(
        demo.backend(),
        "GET",
        "/colaborador",
        [this](const RecordedRequest &ARequest) { return *demo.answer(ARequest); },
        [this] {
            // Each digit goes as its key, Key_0 plus the digit ('3' gives Key_3), with its text;
            // the edit shows 1030 as 10:30.
            for (const char digito : { '1', '0', '3', '0' })
                typeAsTheClerk(principal.get(),
                               Qt::Key(Qt::Key_0 + (digito - '0')),
                               QString(QChar::fromLatin1(digito)));
            // The keys reach the window now, while the read waits.
            QCoreApplication::processEvents();
            return form->IsBusy();
        });
    escolherContrato(750);
    EXPECT_EQ(lenta.Seen(), std::optional<bool>(true)) << "the read showed the busy sign";
    // What the clerk typed while the read waited wins over the contract's 09:00.
    EXPECT_EQ(form->EditHora->text(), QStringLiteral("10:30"));
    EXPECT_EQ(colaboradoresDoContrato("750"), 1u);
}

TEST_F(FormCadastroAgendaCobrancaTest, ACollectorOrTimeAlreadyChosenStays)
{
    novo();
    escolherContrato(751);
    // Portfolio 651 has no collector: only the time is proposed.
    EXPECT_EQ(item(form->EditColaborador)->Id, 0);
    EXPECT_EQ(form->EditHora->text(), QStringLiteral("09:00"));
    // The time typed by the clerk.
    form->EditHora->setFocus();
    form->EditHora->selectAll();
    typeText(form->EditHora, QStringLiteral("15:45"));
    waitIdle();
    ASSERT_EQ(form->EditHora->text(), QStringLiteral("15:45"));

    // Another contract: its collector, but the time typed stays.
    escolherContrato(750);
    EXPECT_EQ(item(form->EditColaborador)->Id, 501);
    EXPECT_EQ(form->EditHora->text(), QStringLiteral("15:45"));

    // The contract looked up again: the collector the clerk chose meanwhile (typed and Enter)
    // stays, nothing is listed.
    form->EditColaborador->setFocus();
    form->EditColaborador->selectAll();
    // The collector is chosen by typing its id and Enter, so 500 replaces the proposed 501.
    typeText(form->EditColaborador, QStringLiteral("500"));
    pressKey(form->EditColaborador, Qt::Key_Return);
    waitIdle();
    ASSERT_EQ(item(form->EditColaborador)->Id, 500);
    // The same contract is looked up again; the read count staying at 1 shows no collector list
    // was fetched, and both the clerk's collector and time remain.
    item(form->EditContrato)->ClickSearch();
    waitIdle();
    EXPECT_EQ(colaboradoresDoContrato("750"), 1u);
    EXPECT_EQ(item(form->EditColaborador)->Id, 500);
    EXPECT_EQ(form->EditHora->text(), QStringLiteral("15:45"));
}

TEST_F(FormCadastroAgendaCobrancaTest, CollectorLookupWithoutContractWarnsAndOpensNothing)
{
    novo();
    const std::size_t antes = demo.backend().count("GET", "/colaborador");
    // The collector's search button is found by its objectName.
    auto *busca = form->EditColaborador->findChild<TEditButton *>(
        QStringLiteral("SearchEditButtonEditColaborador"));
    ASSERT_NE(busca, nullptr);
    busca->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:Não é possível realizar a pesquisa sem um "
                                           "filtro de contrato ativo.") });
    // No collector read was sent and no lookup window is left open.
    EXPECT_EQ(demo.backend().count("GET", "/colaborador"), antes);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(FormCadastroAgendaCobrancaTest, ListCarriesTheCurrentMonthAndShowsTheVisit)
{
    search();
    const auto request = demo.backend().last("GET", "/agenda-cobranca");
    ASSERT_TRUE(request);
    // The list's filter travels as the JSON body of the GET.
    const QJsonObject filtro
        = QJsonDocument::fromJson(QByteArray::fromStdString(request->body)).object();
    const QDate hoje = QDate::currentDate();
    // Each period bound holds the same MM-dd-yyyy date twice around '#': the start uses the
    // month's first day, the end its last day from daysInMonth.
    const QString inicio
        = QDate(hoje.year(), hoje.month(), 1).toString(QStringLiteral("MM-dd-yyyy"));
    const QString fim = QDate(hoje.year(), hoje.month(), hoje.daysInMonth())
                            .toString(QStringLiteral("MM-dd-yyyy"));
    EXPECT_EQ(filtro.value("periodoInicial").toString(), inicio + u'#' + inicio);
    EXPECT_EQ(filtro.value("periodoFinal").toString(), fim + u'#' + fim);
    // toString("?") returns "?" when the key is missing or not a string, so an empty result shows
    // idPessoa is sent as an empty string.
    EXPECT_EQ(filtro.value("idPessoa").toString(QStringLiteral("?")), QString());

    // frameOf finds the list row whose holder label reads that name.
    const TAgendaCobrancaFrameAdapter *row = frameOf(&TAgendaCobrancaFrameAdapter::LabelTitular,
                                                     QStringLiteral("MARIA APARECIDA SOUZA"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->LabelAgendamento->text(), QStringLiteral("15/12/2026 09:00"));
    EXPECT_EQ(row->LabelCodigoContrato->text(), QStringLiteral("1001"));
    EXPECT_EQ(row->LabelNomeColaborador->text(), QStringLiteral("CARLOS EDUARDO LIMA"));
    EXPECT_EQ(row->MemoObservacao->text(), QStringLiteral("LEVAR O CARNÊ NOVO"));
    EXPECT_TRUE(row->MemoObservacao->isReadOnly());
    // The row keeps the holder's person id, 2, which the side menu uses later.
    EXPECT_EQ(row->IdPessoa, 2);
}

// One save case: whether a date is set, whether the proposed time is kept, the single warning
// expected, and optionally text typed over the time.
struct AgendaCampoObrigatorioCase
{
    const char *Name;
    bool ComData;
    bool ComHora;
    QString Mensagem;
    // Typed over the proposed time, when given: "143" shows "14:3", a time typed in part.
    QString HoraDigitada = {};
};

// gtest prints a case by its Name instead of its raw bytes in test output.
void PrintTo(const AgendaCampoObrigatorioCase &row, std::ostream *out)
{
    *out << row.Name;
}

class AgendaCampoObrigatorioTest : public FormCadastroAgendaCobrancaTest,
                                   public ::testing::WithParamInterface<AgendaCampoObrigatorioCase>
{
};

TEST_P(AgendaCampoObrigatorioTest, SaveNamesTheFieldMissingOrInvalidAndSendsNothing)
{
    const AgendaCampoObrigatorioCase &c = GetParam();
    novo();
    escolherContrato(750);
    // The contract proposed 09:00; cases without a time clear it through the time's item control.
    if (!c.ComHora)
        item(form->EditHora)->SetValueControl(QString());
    if (!c.HoraDigitada.isEmpty()) {
        form->EditHora->setFocus();
        form->EditHora->clear();
        typeText(form->EditHora, c.HoraDigitada);
    }
    if (c.ComData)
        form->DateEditData->setDate(QDateToDateTime(QDate(2026, 12, 20)));
    form->SpeedButtonSalvar->click();
    waitIdle();
    // Exactly one warning, ended by \r\n, names the bad field, and no POST /agenda-cobranca is
    // sent.
    EXPECT_EQ(dialogs.messageTexts(), QStringList { c.Mensagem + QStringLiteral("\r\n") });
    EXPECT_EQ(demo.backend().count("POST", "/agenda-cobranca"), 0u);
}

// Each case is named by its Name, so names must be unique valid test names; the 2500 case is hour
// 25, which does not exist.
INSTANTIATE_TEST_SUITE_P(
    Campos,
    AgendaCampoObrigatorioTest,
    ::testing::Values(
        AgendaCampoObrigatorioCase {
            "NoDate",
            false,
            true,
            QStringLiteral("WARNING:O campo Data de Cobrança não possui um valor válido.") },
        AgendaCampoObrigatorioCase {
            "NoTime",
            true,
            false,
            QStringLiteral("WARNING:O campo Hora de Cobrança não possui um valor válido.") },
        AgendaCampoObrigatorioCase {
            "TimeTypedInPart",
            true,
            true,
            QStringLiteral("WARNING:O campo Hora de Cobrança não possui um valor válido."),
            QStringLiteral("143") },
        AgendaCampoObrigatorioCase {
            "TimeThatDoesNotExist",
            true,
            true,
            QStringLiteral("WARNING:O campo Hora de Cobrança não possui um valor válido."),
            QStringLiteral("2500") }),
    [](const auto &info) { return std::string(info.param.Name); });

// The posted record carries the proposed collector 501 and time 09:00 along with the date and note
// set here.
TEST_F(FormCadastroAgendaCobrancaTest, SavesTheVisitWithTheProposedCollectorAndTime)
{
    novo();
    escolherContrato(750);
    form->DateEditData->setDate(QDateToDateTime(QDate(2026, 12, 20)));
    form->MemoObservacao->setText(QStringLiteral("PORTÃO AZUL"));
    form->SpeedButtonSalvar->click();
    waitIdle();
    const QJsonObject body = lastPost();
    EXPECT_EQ(body.value("idContrato").toInteger(), 750);
    EXPECT_EQ(body.value("idColaborador").toInteger(), 501);
    EXPECT_TRUE(body.value("data").toString().startsWith(QStringLiteral("2026-12-20")))
        << body.value("data").toString().toStdString();
    // hora is sent as a date-time text, so only the part from 'T' is checked.
    EXPECT_TRUE(body.value("hora").toString().contains(QStringLiteral("T09:00")))
        << body.value("hora").toString().toStdString();
    EXPECT_EQ(body.value("observacao").toString(), QStringLiteral("PORTÃO AZUL"));
}

// How a clerk changes the proposed "09:00" to another hour: the time the edit shows is the one
// saved, never digits shifted into another hour.
struct AgendaHoraCorrigidaCase
{
    const char *Name;
    // Edits the time edit between the focus-in and focus-out the test sends.
    std::function<void(TEdit *)> Correcao;
    QString Mostrada; // shown once the edit is left, and saved
};

void PrintTo(const AgendaHoraCorrigidaCase &row, std::ostream *out)
{
    *out << row.Name;
}

class AgendaHoraCorrigidaTest : public FormCadastroAgendaCobrancaTest,
                                public ::testing::WithParamInterface<AgendaHoraCorrigidaCase>
{
};

TEST_P(AgendaHoraCorrigidaTest, TheHourTheClerkPutsInIsTheOneShownAndSaved)
{
    const AgendaHoraCorrigidaCase &c = GetParam();
    novo();
    escolherContrato(750);
    ASSERT_EQ(form->EditHora->text(), QStringLiteral("09:00"));
    form->DateEditData->setDate(QDateToDateTime(QDate(2026, 12, 20)));
    // Focus events are sent straight to the edit, so its enter and leave handling runs without the
    // window being active; the shown text is read after the focus-out.
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(form->EditHora, &in);
    c.Correcao(form->EditHora);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(form->EditHora, &out);
    EXPECT_EQ(form->EditHora->text(), c.Mostrada);
    dialogs.clearMessages();
    form->SpeedButtonSalvar->click();
    waitIdle();
    // The save succeeds and the posted hora holds 'T' followed by the shown time, for example
    // T08:30.
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    EXPECT_TRUE(lastPost().value("hora").toString().contains(u'T' + c.Mostrada))
        << lastPost().value("hora").toString().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Correcoes,
    AgendaHoraCorrigidaTest,
    ::testing::Values(AgendaHoraCorrigidaCase { "TypedOverAllWithAOneDigitHour",
                                                [](TEdit *AEdit) {
                                                    // Typing 8:30 over the whole selection leaves a
                                                    // one-digit hour, shown as 08:30 once the edit is
                                                    // left.
                                                    AEdit->selectAll();
                                                    typeText(AEdit, QStringLiteral("8:30"));
                                                },
                                                QStringLiteral("08:30") },
                      AgendaHoraCorrigidaCase { "PastedWithAOneDigitHour",
                                                [](TEdit *AEdit) {
                                                    AEdit->selectAll();
                                                    pasteText(AEdit, QStringLiteral("8:30"));
                                                },
                                                QStringLiteral("08:30") },
                      // The hour "09" selected (a double click) and one digit typed over it.
                      AgendaHoraCorrigidaCase { "OneDigitTypedOverTheSelectedHour",
                                                [](TEdit *AEdit) {
                                                    // Selects the 09 of 09:00; typing 8 over it leaves
                                                    // 8:00, shown as 08:00.
                                                    AEdit->setSelection(0, 2);
                                                    typeText(AEdit, QStringLiteral("8"));
                                                },
                                                QStringLiteral("08:00") },
                      // The hour erased with two Backspaces and typed again with both its digits.
                      AgendaHoraCorrigidaCase { "HourErasedAndTypedAgain",
                                                [](TEdit *AEdit) {
                                                    // With the cursor after 09, two Backspaces leave
                                                    // :00, and 08 is typed in front of it.
                                                    AEdit->setCursorPosition(2);
                                                    pressKey(AEdit, Qt::Key_Backspace);
                                                    pressKey(AEdit, Qt::Key_Backspace);
                                                    typeText(AEdit, QStringLiteral("08"));
                                                },
                                                QStringLiteral("08:00") },
                      // The same with Delete from the start of the edit.
                      AgendaHoraCorrigidaCase { "HourDeletedAndTypedAgain",
                                                [](TEdit *AEdit) {
                                                    // Two Deletes from position 0 remove 09, then 07 is
                                                    // typed in its place.
                                                    AEdit->setCursorPosition(0);
                                                    pressKey(AEdit, Qt::Key_Delete);
                                                    pressKey(AEdit, Qt::Key_Delete);
                                                    typeText(AEdit, QStringLiteral("07"));
                                                },
                                                QStringLiteral("07:00") }),
    [](const auto &info) { return std::string(info.param.Name); });

TEST_F(FormCadastroAgendaCobrancaTest, SideMenuPrintsTheHoldersSchedulingHistory)
{
    // Registers the test history report and holds the registration for the rest of the test.
    const TClassRegistration relatorio = registrarRelatorioHistoricoTeste();
    search();
    TAgendaCobrancaFrameAdapter *row = frameOf(&TAgendaCobrancaFrameAdapter::LabelTitular,
                                               QStringLiteral("MARIA APARECIDA SOUZA"));
    ASSERT_NE(row, nullptr);
    row->SpeedButtonMenuLateral->click();
    waitIdle();
    TFormMenuPrint *menu = menuHistoricoAberto();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->LabelTitleForm->text(), QStringLiteral("MARIA APARECIDA SOUZA"));
    EXPECT_EQ(textosMenuHistorico(*menu),
              (QStringList { QStringLiteral("# Impressões"),
                             QStringLiteral("Histórico de Agendamento") }));
    // Choosing the entry prints the history of the row's person, id 2, with the report name and
    // the parameter 2#2, then leaves no history menu open.
    escolherNoMenuHistorico(QStringLiteral("Histórico de Agendamento"));
    EXPECT_EQ(form->IdPessoaMenuLateral(), 2);
    EXPECT_EQ(historicosImpressos(),
              (std::vector<THistoricoImpresso> {
                  { QStringLiteral("historico-agendamento"), QStringLiteral("2#2") } }));
    EXPECT_EQ(menuHistoricoAberto(), nullptr);
}

} // namespace
