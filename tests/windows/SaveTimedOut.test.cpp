#include "App.Form.Cadastro.Banco.h"

#include "App.Adapter.Frame.Banco.h"
#include "App.Base.Presenter.h"
#include "App.Base.Service.h"
#include "Common.Lib.Utils.h"

#include "Edit.h"
#include "SpeedButton.h"

#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WidgetInput.h"

#include <QJsonObject>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

const QString kNewRecordTimedOut = QStringLiteral(
    "WARNING:O servidor não respondeu a tempo e não se sabe se o registro foi gravado.\r\n"
    "Pesquise o registro antes de salvar novamente, para não gravá-lo duas vezes.");
const QString kSaveNewRecordAgain = QStringLiteral(
    "QUESTION:Não se sabe se este registro já foi gravado na tentativa anterior: salvo de novo, "
    "pode ficar gravado duas vezes. Deseja salvar mesmo assim?");

class NewRecordSaveTimedOutTest
    : public RegistrationWindowFixture<TFormCadastroBanco, TBancoFrameAdapter>
{
protected:
    NewRecordSaveTimedOutTest()
        : RegistrationWindowFixture("TFormCadastroBanco", "/banco")
    { }
    void TearDown() override
    {
        held->store(false);
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
        RegistrationWindowFixture::TearDown();
    }
    void save()
    {
        form->SpeedButtonSalvar->click();
        waitIdle();
    }
    // The back end keeps its reply to every bank posted (storing it first when AStore) until the
    // test ends; the client stops waiting after a second.
    void holdBankReplies(bool AStore)
    {
        demo.backend().on("POST", "/banco", [this, AStore](const RecordedRequest &ARequest) {
            if (AStore)
                demo.store().answer(ARequest);
            FakeReply reply = FakeReply::json("{}");
            const std::shared_ptr<std::atomic<bool>> wait = held;
            reply.waitWhile = [wait] { return wait->load(); };
            return reply;
        });
        form->Presenter()->Service()->SetTimeOutLimit(1000);
    }
    void answerBankReplies()
    {
        demo.backend().on("POST", "/banco", [this](const RecordedRequest &ARequest) {
            return *demo.store().answer(ARequest);
        });
    }
    // "Novo", then the code and name typed.
    void newBank(const QString &ACodigo, const QString &ANome)
    {
        form->SpeedButtonNovo->click();
        typeText(form->EditCodigo, ACodigo);
        typeText(form->EditNome, ANome);
    }
    int storedBanks(const QString &ANome)
    {
        int count = 0;
        for (const QJsonValue &row : demo.store().rows(QStringLiteral("/banco")))
            count += row.toObject().value(QStringLiteral("nome")).toString() == ANome ? 1 : 0;
        return count;
    }

    // Replies held until the test ends: the client stops waiting long before.
    std::shared_ptr<std::atomic<bool>> held = std::make_shared<std::atomic<bool>>(true);
};

// A new record whose save timed out may be stored: the clerk is told to search for it, keeps what
// was typed, and saving it again asks first; "Não" sends nothing.
TEST_F(NewRecordSaveTimedOutTest, TheClerkIsToldToSearchAndASecondSaveAsksFirst)
{
    holdBankReplies(true);
    newBank(QStringLiteral("777"), QStringLiteral("banco lento"));
    save();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kNewRecordTimedOut });
    EXPECT_EQ(storedBanks(QStringLiteral("BANCO LENTO")), 1);
    ASSERT_TRUE(recordTabActive());
    EXPECT_TRUE(form->EditID->text().isEmpty());
    EXPECT_EQ(form->EditNome->text(), QStringLiteral("BANCO LENTO"));

    // Not found by the clerk, or not looked for: the save asks, and "Não" sends nothing.
    answerBankReplies();
    dialogs.clearMessages();
    dialogs.answerQuestion(kNo);
    save();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSaveNewRecordAgain });
    EXPECT_EQ(demo.backend().count("POST", "/banco"), 1u);

    // "Sim" saves it as the clerk decided; the next new record is saved without asking.
    dialogs.clearMessages();
    dialogs.answerQuestion(kYes);
    save();
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kSaveNewRecordAgain, kSuccess }));
    EXPECT_EQ(demo.backend().count("POST", "/banco"), 2u);

    dialogs.clearMessages();
    newBank(QStringLiteral("778"), QStringLiteral("banco rapido"));
    save();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    EXPECT_EQ(storedBanks(QStringLiteral("BANCO RAPIDO")), 1);
}

// Leaving the record (a new one started) forgets the doubt: that record is another one.
TEST_F(NewRecordSaveTimedOutTest, ANewRecordStartedAfterwardsIsSavedWithoutAsking)
{
    holdBankReplies(false);
    newBank(QStringLiteral("777"), QStringLiteral("banco lento"));
    save();
    ASSERT_EQ(dialogs.messageTexts(), QStringList { kNewRecordTimedOut });

    answerBankReplies();
    dialogs.clearMessages();
    dialogs.answerAllQuestions(kYes);
    form->SpeedButtonNovo->click();
    waitIdle();
    dialogs.clearMessages();
    typeText(form->EditCodigo, QStringLiteral("779"));
    typeText(form->EditNome, QStringLiteral("banco novo"));
    save();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    EXPECT_EQ(storedBanks(QStringLiteral("BANCO NOVO")), 1);
}

// The back end stored the record and the connection broke before its reply: "server unavailable"
// invited a second save that stored it twice. A request that went out and got no reply is as
// unknown as one that timed out.
TEST_F(NewRecordSaveTimedOutTest, AConnectionBrokenAfterTheRequestIsAnUnknownOutcomeToo)
{
    demo.backend().on("POST", "/banco", [this](const RecordedRequest &ARequest) {
        demo.store().answer(ARequest);
        FakeReply reply;
        reply.dropConnection = true;
        return reply;
    });
    newBank(QStringLiteral("777"), QStringLiteral("banco caido"));
    save();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kNewRecordTimedOut });
    EXPECT_EQ(storedBanks(QStringLiteral("BANCO CAIDO")), 1);
    ASSERT_TRUE(recordTabActive());
    EXPECT_EQ(form->EditNome->text(), QStringLiteral("BANCO CAIDO"));

    dialogs.clearMessages();
    dialogs.answerQuestion(kNo);
    save();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSaveNewRecordAgain });
    EXPECT_EQ(storedBanks(QStringLiteral("BANCO CAIDO")), 1);
}

} // namespace
