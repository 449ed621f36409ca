#include "App.Lib.AcaoSemResposta.h"

#include "App.Base.Service.h"
#include "App.Lib.Application.h"

#include "SysUtils.h"

#include "support/FailureOf.h"
#include "support/ScriptedDialogs.h"
#include "support/TestTexts.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <ostream>

namespace {

const QString kDuvida = QStringLiteral(
    "QUESTION:O servidor não respondeu a tempo à tentativa anterior e não se sabe se ela foi "
    "concluída: a transferência.\r\nRepetida, a operação pode ser feita duas vezes. Deseja "
    "repetir mesmo assim?");
const QString kFeita = QStringLiteral(
    "WARNING:A tentativa anterior foi concluída: a transferência.\r\nNada foi enviado novamente.");

class AcaoSemRespostaTest : public ::testing::Test
{
protected:
    void TearDown() override { TAcaoSemResposta::EsquecerTodas(); }

    // A POST that went out and got no reply.
    static void semResposta(const TAcaoSemResposta &AAcao)
    {
        EXPECT_THROW(AAcao.Enviar([] { throw EPostOutcomeUnknown(); }), EPostOutcomeUnknown);
    }

    const TAcaoSemResposta transferencia { QStringLiteral("a transferência"),
                                           QStringLiteral("1050;1051;100.00") };
    ScriptedDialogs dialogs;
};

TEST_F(AcaoSemRespostaTest, AnActionInNoDoubtIsSentWithoutAQuestion)
{
    EXPECT_TRUE(transferencia.Liberar());
    int enviadas = 0;
    transferencia.Enviar([&] { ++enviadas; });
    EXPECT_EQ(enviadas, 1);
    EXPECT_TRUE(transferencia.Liberar());
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

// "Não" sends nothing and keeps the doubt; "Sim" sends, and once the back end answers the
// doubt is gone.
TEST_F(AcaoSemRespostaTest, AfterAnUnknownOutcomeTheNextPressAsksUntilAnAnswerComes)
{
    semResposta(transferencia);

    dialogs.answerQuestion(kNo);
    EXPECT_FALSE(transferencia.Liberar());
    dialogs.answerQuestion(kNo);
    EXPECT_FALSE(transferencia.Liberar());
    dialogs.answerQuestion(kYes);
    EXPECT_TRUE(transferencia.Liberar());
    EXPECT_EQ(dialogs.messageTexts(), QStringList(3, kDuvida));

    transferencia.Enviar([] {});
    dialogs.clearMessages();
    EXPECT_TRUE(transferencia.Liberar());
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

// A refusal says nothing of the attempt in doubt; the same action made again, or another action
// on the same subject, is judged by its own identity.
TEST_F(AcaoSemRespostaTest, TheDoubtBelongsToTheActionAndItsSubjectAndARefusalLeavesIt)
{
    semResposta(transferencia);
    EXPECT_EQ(FailureOf([&] {
                  transferencia.Enviar(
                      [] { throw Exception(QStringLiteral("WARNING:Recusada.")); });
              }),
              QStringLiteral("WARNING:Recusada."));
    dialogs.answerQuestion(kNo);
    EXPECT_FALSE(transferencia.Liberar());
    // So does one the post shows itself and returns.
    EXPECT_FALSE(transferencia.EnviarAceita([] { return false; }));
    dialogs.answerQuestion(kNo);
    EXPECT_FALSE(transferencia.Liberar());

    const TAcaoSemResposta outroValor(QStringLiteral("a transferência"),
                                      QStringLiteral("1050;1051;90.00"));
    const TAcaoSemResposta outraAcao(QStringLiteral("o estorno"),
                                     QStringLiteral("1050;1051;100.00"));
    dialogs.clearMessages();
    EXPECT_TRUE(outroValor.Liberar());
    EXPECT_TRUE(outraAcao.Liberar());
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());

    // A refusal of an action in no doubt leaves it in none.
    EXPECT_THROW(outroValor.Enviar([] { throw Exception(QStringLiteral("WARNING:Recusada.")); }),
                 Exception);
    EXPECT_TRUE(outroValor.Liberar());
}

TEST_F(AcaoSemRespostaTest, TheSubjectOfRecordsIsTheirIdsInOrderOnceEach)
{
    EXPECT_EQ(TAcaoSemResposta::SujeitoDeIds({ 1203, 3000000000, 1202, 1203 }),
              QStringLiteral("1202,1203,3000000000"));
    EXPECT_EQ(TAcaoSemResposta::SujeitoDeIds({}), QString());
}

// An action on records: one of them in doubt holds the action on it with fewer or more others,
// until the action on it is answered; records of the attempt not acted on again stay in doubt.
TEST_F(AcaoSemRespostaTest, ARecordInDoubtHoldsEveryActionThatIncludesIt)
{
    const QString nome = QStringLiteral("a baixa");
    semResposta(TAcaoSemResposta(nome, TListInt64 { 21, 22 }));
    dialogs.answerAllQuestions(kNo);
    EXPECT_FALSE(TAcaoSemResposta(nome, TListInt64 { 22 }).Liberar());
    EXPECT_FALSE(TAcaoSemResposta(nome, TListInt64 { 21, 23 }).Liberar());
    EXPECT_EQ(dialogs.messageTexts().size(), 2);
    dialogs.clearMessages();
    EXPECT_TRUE(TAcaoSemResposta(nome, TListInt64 { 23 }).Liberar());
    EXPECT_TRUE(TAcaoSemResposta(QStringLiteral("o estorno"), TListInt64 { 21 }).Liberar());
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());

    TAcaoSemResposta(nome, TListInt64 { 21 }).Enviar([] {});
    EXPECT_TRUE(TAcaoSemResposta(nome, TListInt64 { 21 }).Liberar());
    EXPECT_FALSE(TAcaoSemResposta(nome, TListInt64 { 22 }).Liberar());
}

TEST_F(AcaoSemRespostaTest, ResettingTheApplicationForgetsEveryDoubt)
{
    semResposta(transferencia);
    TApplicationZunta::GetInstance();
    TApplicationZunta::ResetInstance();
    EXPECT_TRUE(transferencia.Liberar());
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

// What a read of the subject tells, and what the press does then.
struct LeituraCase
{
    const char *name;
    TAcaoSemResposta::TLeitura leitura;
    bool envia;
    QStringList mensagens;
    bool concluida; // the window's step after a success ran
    bool emDuvidaDepois;
};

void PrintTo(const LeituraCase &row, std::ostream *out)
{
    *out << row.name;
}

class AcaoSemRespostaLeituraTest : public AcaoSemRespostaTest,
                                   public ::testing::WithParamInterface<LeituraCase>
{
};

TEST_P(AcaoSemRespostaLeituraTest, TheReadBackDecidesBeforeAnyQuestion)
{
    const LeituraCase &row = GetParam();
    semResposta(transferencia);
    dialogs.answerAllQuestions(kNo);
    bool foraDaPrincipal = false;
    bool concluida = false;
    const bool envia = transferencia.Liberar(
        [&] {
            // The window keeps painting while the read runs.
            foraDaPrincipal = QThread::currentThread() != QCoreApplication::instance()->thread();
            return row.leitura;
        },
        [&] { concluida = true; });
    EXPECT_EQ(envia, row.envia);
    EXPECT_TRUE(foraDaPrincipal);
    EXPECT_EQ(dialogs.messageTexts(), row.mensagens);
    EXPECT_EQ(concluida, row.concluida);

    dialogs.clearMessages();
    transferencia.Liberar();
    EXPECT_EQ(dialogs.messageTexts(), row.emDuvidaDepois ? QStringList { kDuvida } : QStringList());
}

const LeituraCase kLeituras[] = {
    { "DoneTellsTheClerkAndSendsNothing",
      TAcaoSemResposta::TLeitura::Feita,
      false,
      { kFeita },
      true,
      false },
    { "NotDoneSendsWithoutAQuestion",
      TAcaoSemResposta::TLeitura::NaoFeita,
      true,
      {},
      false,
      false },
    { "UncertainAsks", TAcaoSemResposta::TLeitura::Incerta, false, { kDuvida }, false, true },
};

INSTANTIATE_TEST_SUITE_P(Leituras,
                         AcaoSemRespostaLeituraTest,
                         ::testing::ValuesIn(kLeituras),
                         [](const auto &info) { return std::string(info.param.name); });

// A read that fails tells nothing: it is shown by the caller, nothing is sent and the doubt
// stays.
TEST_F(AcaoSemRespostaTest, AFailedReadBackRaisesAndKeepsTheDoubt)
{
    semResposta(transferencia);
    EXPECT_EQ(FailureOf([&] {
                  transferencia.Liberar([]() -> TAcaoSemResposta::TLeitura {
                      throw Exception(QStringLiteral("ERROR:Servidor indisponível no momento."));
                  });
              }),
              QStringLiteral("ERROR:Servidor indisponível no momento."));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
    dialogs.answerQuestion(kNo);
    EXPECT_FALSE(transferencia.Liberar());
}

} // namespace
