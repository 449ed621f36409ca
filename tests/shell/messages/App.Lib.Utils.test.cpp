/*
 * Covers the TAppUtils helpers the screens use around messages and controls. ScriptedDialogs
 * records every message, raw print and opened URL and supplies scripted answers, so results can be
 * read back. The largest table pins how MessageSystem picks the kind from a leading prefix, strips
 * every prefix, splits off a file log part and cuts the text at a hidden part. Further tests cover
 * deferred execution and focus, clearing scroll boxes, text helpers, inserting at the cursor, QR
 * pictures, opening and printing report files, and the floating caption of an edit.
 */
#include "App.Lib.Utils.h"

#include "Edit.h"
#include "Image.h"
#include "Label.h"
#include "Layouts.h"
#include "Memo.h"
#include "ScrollBox.h"
#include "ScriptedDialogs.h"
#include "SysUtils.h"
#include "App.Lib.Theme.h"
#include "WaitFor.h"

#include <QApplication>
#include <QBuffer>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Message is what MessageSystem receives; Kind, Text and FileLog are what the shown request must
// carry.
struct MessageRow
{
    const char *Name;
    QString Message;
    TMessageType Kind;
    QString Text;
    QString FileLog;
};

void PrintTo(const MessageRow &row, std::ostream *out)
{
    *out << row.Name;
}

// The kind comes only from an upper-case prefix at the very start, and the first prefix wins:
// "WARNING:QUESTION:x" is information, while " WARNING:x", "warning:x", plain text and the empty
// string all fall back to error. Prefixes are then removed wherever they stand, SUCCESS even
// without a colon. So "SUCCESSO relatório" becomes "O relatório", and "b SUCCESS c" leaves two
// blanks between b and c.
const MessageRow messageRows[] = {
    { "WarningThenQuestion",
      QStringLiteral("WARNING:QUESTION:x"),
      TMessageType::mtInformation,
      QStringLiteral("x"),
      {} },
    { "QuestionThenWarning",
      QStringLiteral("QUESTION:WARNING:x"),
      TMessageType::mtQuestion,
      QStringLiteral("x"),
      {} },
    { "ErrorThenWarning",
      QStringLiteral("ERROR:WARNING:x"),
      TMessageType::mtError,
      QStringLiteral("x"),
      {} },
    { "BlankBeforePrefix",
      QStringLiteral(" WARNING:x"),
      TMessageType::mtError,
      QStringLiteral(" x"),
      {} },
    { "LowerCasePrefix",
      QStringLiteral("warning:x"),
      TMessageType::mtError,
      QStringLiteral("warning:x"),
      {} },
    { "NoPrefix",
      QStringLiteral("Erro inesperado"),
      TMessageType::mtError,
      QStringLiteral("Erro inesperado"),
      {} },
    { "Empty", QString(), TMessageType::mtError, QString(), {} },
    { "SuccessWithoutColon",
      QStringLiteral("SUCCESSO relatório se encontra aberto em um programa externo.\r\nAo "
                     "finalizar esse programa, clique em [OK]."),
      TMessageType::mtSuccess,
      QStringLiteral("O relatório se encontra aberto em um programa externo.\r\nAo finalizar "
                     "esse programa, clique em [OK]."),
      {} },
    { "EveryPrefixRemovedWherever",
      QStringLiteral("WARNING:a\r\nERROR:b SUCCESS c QUESTION:d"),
      TMessageType::mtInformation,
      QStringLiteral("a\r\nb  c d"),
      {} },
    { "FileLogShownApart",
      QStringLiteral("ERROR:Falhou ao gravar.\r\nFile Log: /var/log/z.log\r\n"),
      TMessageType::mtError,
      QStringLiteral("Falhou ao gravar.\r\n"),
      QStringLiteral("File Log: /var/log/z.log") },
    { "HiddenPartCut",
      QStringLiteral("ERROR:Servidor indisponível no momento. IDU:Timeout 42"),
      TMessageType::mtError,
      QStringLiteral("Servidor indisponível no momento. "),
      {} },
    { "HiddenPartBeforeFileLog",
      QStringLiteral("ERROR:x IDU:9 File Log:/tmp/a"),
      TMessageType::mtError,
      QStringLiteral("x "),
      {} },
    { "FileLogBeforeHiddenPart",
      QStringLiteral("ERROR:x File Log:/tmp/a IDU:5"),
      TMessageType::mtError,
      QStringLiteral("x "),
      QStringLiteral("File Log:/tmp/a") },
    { "TitleTagIsPlainTextHere",
      QStringLiteral("<Form:Dependentes>ERROR:x"),
      TMessageType::mtError,
      QStringLiteral("<Form:Dependentes>x"),
      {} },
    { "FormatWithOneS",
      Format(QStringLiteral("QUESTION:Confirma gerar %s?"), { QStringLiteral("as cobranças") }),
      TMessageType::mtQuestion,
      QStringLiteral("Confirma gerar as cobranças?"),
      {} },
};

class MessageSystemTableTest : public ::testing::TestWithParam<MessageRow>
{
};

// From "IDU:" on, the text is dropped, and any file log after it goes too. A "File Log:" part
// before it is cut out of the text, trimmed, and shown apart. A "<Form:...>" tag is kept as plain
// text, and TitleForm stays empty.
TEST_P(MessageSystemTableTest, ShowsTheKindAndTheTextWithoutPrefixes)
{
    ScriptedDialogs dialogs;
    const MessageRow &row = GetParam();
    // Every question is answered Yes, so the returned value shows the kind: mrYes for a question,
    // mrOk otherwise.
    dialogs.answerAllQuestions(mrYes);
    const int answer = TAppUtils::MessageSystem(row.Message);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const TMessageRequest &shown = dialogs.lastMessage();
    EXPECT_EQ(shown.Message, row.Message);
    EXPECT_EQ(shown.Kind, row.Kind);
    EXPECT_EQ(shown.Text, row.Text);
    EXPECT_EQ(shown.FileLog, row.FileLog);
    EXPECT_EQ(shown.TitleForm, QString());
    EXPECT_FALSE(shown.IsInitializateApp);
    EXPECT_EQ(answer, row.Kind == TMessageType::mtQuestion ? mrYes : mrOk);
}

INSTANTIATE_TEST_SUITE_P(Messages,
                         MessageSystemTableTest,
                         ::testing::ValuesIn(messageRows),
                         [](const auto &info) { return std::string(info.param.Name); });

TEST(MessageSystemTest, ReturnsThePersonsAnswer)
{
    ScriptedDialogs dialogs;
    // Only the two questions use up scripted answers. The warning returns mrOk without taking one.
    dialogs.answerQuestions({ mrYes, mrNo });
    EXPECT_EQ(TAppUtils::MessageSystem(QStringLiteral("WARNING:aviso")), mrOk);
    EXPECT_EQ(TAppUtils::MessageSystem(QStringLiteral("QUESTION:Remover registro?")), mrYes);
    EXPECT_EQ(TAppUtils::MessageSystem(QStringLiteral("QUESTION:Remover registro?")), mrNo);
    // The second message, a question, is captioned "Confirmação".
    EXPECT_EQ(dialogs.messages().at(1).Caption(), QStringLiteral("Confirmação"));
}

TEST(MessageSystemTest, ChangeOfUserQuestionStopsTheInactivityTimer)
{
    // Only the change-of-user question and the warning that follows it are marked
    // IsInitializateApp, and each stops the inactivity timer once, giving two stops. The question
    // about closing the system does neither.
    ScriptedDialogs dialogs;
    dialogs.answerAllQuestions(mrNo);
    int stops = 0;
    TAppUtils::SetStopInactivityTimer([&] { ++stops; });
    TAppUtils::MessageSystem(QStringLiteral("QUESTION:Deseja alterar o usuário logado?"));
    TAppUtils::MessageSystem(QStringLiteral(
        "WARNING:Logue com o usuário utilizado anteriormente e efetue o logout\r\npara logar com "
        "um novo usuário."));
    TAppUtils::MessageSystem(QStringLiteral("QUESTION:Deseja encerrar o sistema?"));
    // The hook is cleared so that later tests never call into this test's local counter.
    TAppUtils::SetStopInactivityTimer({});
    EXPECT_EQ(stops, 2);
    EXPECT_TRUE(dialogs.messages().at(0).IsInitializateApp);
    EXPECT_TRUE(dialogs.messages().at(1).IsInitializateApp);
    EXPECT_FALSE(dialogs.messages().at(2).IsInitializateApp);
}

TEST(MessageSystemTest, FromAWorkerWaitsForTheMainThread)
{
    ScriptedDialogs dialogs;
    dialogs.answerQuestion(mrYes);
    std::atomic<int> answer { 0 };
    Qt::HANDLE shownOn = nullptr;
    dialogs.onMessage([&](const TMessageRequest &) {
        shownOn = QThread::currentThreadId();
        return 0;
    });
    // The call is made on a worker. The hook shows the dialog ran on the test's main thread, and
    // the worker's call still returns the scripted Yes.
    runOnWorker([&] { answer = TAppUtils::MessageSystem(QStringLiteral("QUESTION:ok?")); });
    EXPECT_EQ(answer.load(), mrYes);
    EXPECT_EQ(shownOn, QThread::currentThreadId());
}

TEST(UtilsExceptionTest, RaisesTheTextAsTheMessage)
{
    try {
        // The text is raised unchanged as the Exception's message, prefix included.
        TAppUtils::UtilsException(QStringLiteral("WARNING:Informações não localizadas."));
        FAIL();
    } catch (const Exception &error) {
        EXPECT_EQ(error.Message(), QStringLiteral("WARNING:Informações não localizadas."));
    }
}

TEST(DelayedExecuteTest, RunsLaterOnTheMainThreadNeverInsideTheCaller)
{
    ScriptedDialogs dialogs;
    QStringList order;
    TAppUtils::DelayedCurrentThreadExecute([&] { order << QStringLiteral("current-thread"); });
    TAppUtils::DelayedExecute([&] { order << QStringLiteral("delayed"); });
    order << QStringLiteral("caller");
    // Neither procedure runs inside its call: after both are queued, only "caller" is in the list.
    // They then run in the order they were queued.
    EXPECT_EQ(order, QStringList { QStringLiteral("caller") });
    EXPECT_TRUE(waitFor([&] { return order.size() == 3; }));
    EXPECT_EQ(order,
              (QStringList { QStringLiteral("caller"),
                             QStringLiteral("current-thread"),
                             QStringLiteral("delayed") }));

    // From a worker the procedure runs on the main thread while the worker goes on.
    std::atomic<bool> ran { false };
    Qt::HANDLE ranOn = nullptr;
    std::thread worker([&] {
        TAppUtils::DelayedCurrentThreadExecute([&] {
            ranOn = QThread::currentThreadId();
            ran = true;
        });
    });
    worker.join();
    // The worker has already returned, yet the procedure has not run; it waits for the main
    // thread's event loop.
    EXPECT_FALSE(ran.load());
    EXPECT_TRUE(waitFor([&] { return ran.load(); }));
    EXPECT_EQ(ranOn, QThread::currentThreadId());

    // A failing procedure is shown, not thrown into the event loop.
    TAppUtils::DelayedExecute([] { TAppUtils::UtilsException(QStringLiteral("WARNING:falhou")); });
    EXPECT_TRUE(waitFor([&] { return !dialogs.messages().empty(); }));
    // The message shown is the raised text with its prefix intact.
    EXPECT_EQ(dialogs.lastMessage().Message, QStringLiteral("WARNING:falhou"));
}

TEST(DelayedSetFocusTest, FocusesOnlyAnEnabledControlThatStillExists)
{
    TLayout window;
    window.resize(200, 100);
    auto *first = new TEdit(&window, QStringLiteral("EditNome"));
    auto *second = new TEdit(&window, QStringLiteral("EditCodigo"));
    second->move(0, 40);
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    first->setFocus();
    second->setEnabled(false);
    // Queued while the edit is disabled; it is still disabled when the request runs, so focus
    // stays where it was.
    TAppUtils::DelayedSetFocus(second);
    auto *doomed = new TEdit(&window);
    TAppUtils::DelayedSetFocus(doomed);
    // The edit is deleted before its request runs, and the request must then do nothing.
    delete doomed;
    QApplication::processEvents();
    EXPECT_FALSE(second->hasFocus());
    second->setEnabled(true);
    TAppUtils::DelayedSetFocus(second);
    // Focus moves only when the queued request runs, never inside DelayedSetFocus.
    EXPECT_FALSE(second->hasFocus());
    EXPECT_TRUE(waitFor([&] { return second->hasFocus(); }));
}

TEST(ClearVertScrollTest, RemovesAndFreesEveryRow)
{
    TVertScrollBox box(nullptr, QStringLiteral("VertScrollBoxDados"));
    QPointer<TLayout> row = new TLayout(box.content());
    new TLabel(box.content());
    TAppUtils::ClearVertScroll(&box);
    // The rows leave the box's controls at once but are freed by deferred deletion, so the
    // QPointer stays set until DeferredDelete events are delivered.
    EXPECT_TRUE(box.controls().isEmpty());
    EXPECT_FALSE(row.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(row.isNull());
    // A null box is accepted and does nothing.
    TAppUtils::ClearVertScroll(nullptr);
}

TEST(TextHelpersTest, FirstNameRemoveCharEnterAndIdade)
{
    // FirstName drops the surrounding blanks and keeps the text before the first space. A single
    // word comes back whole.
    EXPECT_EQ(TAppUtils::FirstName(QStringLiteral("  JOÃO DA SILVA ")), QStringLiteral("JOÃO"));
    EXPECT_EQ(TAppUtils::FirstName(QStringLiteral("ANA")), QStringLiteral("ANA"));
    // Every CR and LF is removed, with nothing put in its place.
    EXPECT_EQ(TAppUtils::RemoveCharENTER(QStringLiteral("a\r\r\n\nb\r\nc")), QStringLiteral("abc"));

    // Ages count whole years back from a date value in days: 365 days ago is still 0 years, 366
    // days ago is 1. Zero and negative dates give an empty text.
    EXPECT_EQ(TAppUtils::Idade(Now().Value() - 365), QStringLiteral("0 ANO(S)"));
    EXPECT_EQ(TAppUtils::Idade(Now().Value() - 366), QStringLiteral("1 ANO(S)"));
    EXPECT_EQ(TAppUtils::Idade(EncodeDate(1950, 1, 1)).endsWith(QStringLiteral(" ANO(S)")), true);
    EXPECT_EQ(TAppUtils::Idade(0), QString());
    EXPECT_EQ(TAppUtils::Idade(-5), QString());
}

struct PropositionCase
{
    const char *name;
    const char *text;
    const char *result;
};

void PrintTo(const PropositionCase &row, std::ostream *out)
{
    *out << row.name;
}

class RemovePropositionTest : public ::testing::TestWithParam<PropositionCase>
{
};

TEST_P(RemovePropositionTest, DropsTheConnectingWordsBetweenWords)
{
    EXPECT_EQ(TAppUtils::RemoveProposition(QString::fromUtf8(GetParam().text)),
              QString::fromUtf8(GetParam().result));
}

// Upper-case connecting words such as DA, DE, DO, DOS, DAS and POR are dropped only between two
// words, after runs of blanks have become one. A word at either end stays, and of two in a row one
// stays. Lower-case text and words that merely contain them are left alone, and blank text gives
// an empty result.
const PropositionCase propositionCases[] = {
    { "BetweenTwoWords", "MARIA DA SILVA", "MARIA SILVA" },
    { "EveryWordOfTheList",
      "ANA DE JOSE DO POVO DA VILA POR ELE DOS REIS DAS DORES",
      "ANA JOSE POVO VILA ELE REIS DORES" },
    { "BlanksCollapsedFirst", "JOAO    DOS   SANTOS", "JOAO SANTOS" },
    { "AtTheStartOrEndStays", "DA SILVA DE", "DA SILVA DE" },
    { "TwoInARowLeaveOne", "JOSE DE DE SOUZA", "JOSE DE SOUZA" },
    { "LowerCaseStays", "maria da silva", "maria da silva" },
    { "InsideAWordStays", "ADAO DAVI", "ADAO DAVI" },
    { "BlankText", "   ", "" },
};

INSTANTIATE_TEST_SUITE_P(Texts,
                         RemovePropositionTest,
                         ::testing::ValuesIn(propositionCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct WordsCase
{
    const char *name;
    const char *text;
    int count;
    const char *result;
};

void PrintTo(const WordsCase &row, std::ostream *out)
{
    *out << row.name;
}

class ResultWordsTest : public ::testing::TestWithParam<WordsCase>
{
};

TEST_P(ResultWordsTest, KeepsTheFirstWords)
{
    EXPECT_EQ(TAppUtils::ResultWords(QString::fromUtf8(GetParam().text), GetParam().count),
              QString::fromUtf8(GetParam().result));
}

// Words are split on runs of blanks and joined with one space. A count beyond the text gives every
// word, 0 still gives the first word, and a negative count gives an empty text. Quotes do not
// group words.
const WordsCase wordsCases[] = {
    { "FewerThanTheText", "JOSE  DA SILVA SAURO", 2, "JOSE DA" },
    { "AsManyAsTheText", "JOSE DA SILVA", 3, "JOSE DA SILVA" },
    { "MoreThanTheText", " JOSE   DA SILVA ", 9, "JOSE DA SILVA" },
    { "ZeroGivesTheFirst", "JOSE DA SILVA", 0, "JOSE" },
    { "NegativeGivesNone", "JOSE DA SILVA", -1, "" },
    { "QuotesAreNoSpecial", "\"JOSE DA\" SILVA", 2, "\"JOSE DA\"" },
    { "EmptyText", "", 2, "" },
};

INSTANTIATE_TEST_SUITE_P(Texts,
                         ResultWordsTest,
                         ::testing::ValuesIn(wordsCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(InsertTextAtCursorTest, ReplacesTheSelectionOfAMemoOrEdit)
{
    TLayout window;
    auto *edit = new TEdit(&window);
    edit->setText(QStringLiteral("abcdef"));
    // setSelection(2, 2) selects "cd", which "XY" replaces. The cursor lands after the insert at 2
    // + 2 = 4, with no selection left.
    edit->setSelection(2, 2);
    TAppUtils::InsertTextAtCursor(edit, QStringLiteral("XY"));
    EXPECT_EQ(edit->text(), QStringLiteral("abXYef"));
    EXPECT_EQ(edit->cursorPosition(), 4);
    EXPECT_FALSE(edit->hasSelectedText());

    auto *memo = new TMemo(&window);
    memo->setText(QStringLiteral("Olá\n[NOME]!"));
    QTextCursor cursor = memo->textCursor();
    // Positions 4 to 10 select the six characters of the bracketed tag after the accented word and
    // its newline. Five characters go in, so the cursor ends at 4 + 5 = 9.
    cursor.setPosition(4);
    cursor.setPosition(10, QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);
    TAppUtils::InsertTextAtCursor(memo, QStringLiteral("#nome"));
    EXPECT_EQ(memo->text(), QStringLiteral("Olá\n#nome!"));
    EXPECT_EQ(memo->textCursor().position(), 9);

    TLabel label;
    label.setText(QStringLiteral("x"));
    // A label is neither a memo nor an edit, and a null control is ignored. Neither call throws or
    // changes the label.
    TAppUtils::InsertTextAtCursor(&label, QStringLiteral("y"));
    TAppUtils::InsertTextAtCursor(nullptr, QStringLiteral("y"));
    EXPECT_EQ(label.text(), QStringLiteral("x"));
}

TEST(LoadQRCodeToImageTest, ShowsABase64PictureAndRaisesForOtherText)
{
    // An 8 by 8 PNG, encoded as Base64, must load into the image at its own size.
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::black);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");

    TImage image;
    TAppUtils::LoadQRCodeToImage(QString::fromLatin1(png.toBase64()), &image);
    EXPECT_EQ(image.bitmap().size(), QSize(8, 8));
    try {
        // Text that is not such a picture raises this error. With a null image the same call
        // returns without raising.
        TAppUtils::LoadQRCodeToImage(QStringLiteral("bm8gcGljdHVyZQ=="), &image);
        ADD_FAILURE() << "no failure";
    } catch (const Exception &failure) {
        EXPECT_EQ(failure.Message(), QStringLiteral("ERROR:A imagem recebida não é válida."));
    }
    TAppUtils::LoadQRCodeToImage(QStringLiteral("bm8gcGljdHVyZQ=="), nullptr);
}

TEST(ReportFileTest, OpenFileOpensWithTheDesktopAndTellsThePerson)
{
    ScriptedDialogs dialogs;
    // OpenFile hands the path to the desktop as a local-file URL, shows ReportOpenedMessage as a
    // success message and returns true.
    EXPECT_TRUE(TAppUtils::OpenFile(QStringLiteral("/opt/zunta/temp/ReportContrato_7.pdf")));
    ASSERT_EQ(dialogs.openedUrls().size(), 1);
    EXPECT_EQ(dialogs.openedUrls().first(),
              QUrl::fromLocalFile(QStringLiteral("/opt/zunta/temp/ReportContrato_7.pdf")));
    EXPECT_EQ(dialogs.messageTexts(), QStringList { TAppUtils::ReportOpenedMessage() });
    EXPECT_EQ(dialogs.lastMessage().Kind, TMessageType::mtSuccess);
    EXPECT_TRUE(dialogs.lastMessage().Text.startsWith(QStringLiteral("O relatório")));
}

TEST(ReportFileTest, OpenFileThatNoProgramOpensSaysWhereTheFileIs)
{
    ScriptedDialogs dialogs;
    // When no program takes the file, OpenFile returns false and a warning names the folder and
    // the file name instead.
    dialogs.openNothing(true);
    EXPECT_FALSE(TAppUtils::OpenFile(QStringLiteral("/opt/zunta/temp/ReportContrato_7.pdf")));
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral(
                  "WARNING:Nenhum programa externo abriu o relatório.\r\nO arquivo foi mantido "
                  "na pasta \"temp\" (/opt/zunta/temp) com o nome ReportContrato_7.pdf.") });
}

TEST(ReportFileTest, PrintFileTxtSendsWindows1252LinesAndSixEmptyOnes)
{
    ScriptedDialogs dialogs;
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("ReportRecibo_1.txt"));
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Written as UTF-8, with one LF ending and one CRLF ending; both come out as CRLF.
    file.write(QStringLiteral("RECIBO Nº 1\nAção € 10,00\r\n").toUtf8());
    file.close();

    TAppUtils::PrintFileTXT(fileName);
    ASSERT_EQ(dialogs.rawPrints().size(), 1);
    // The print job receives the text in Windows-1252 followed by six empty CRLF lines, and
    // ReportOpenedMessage is shown afterwards.
    EXPECT_EQ(dialogs.rawPrints().first(),
              QByteArray("RECIBO N\xBA 1\r\nA\xE7\xE3o \x80 10,00\r\n")
                  + QByteArray("\r\n").repeated(6));
    EXPECT_EQ(dialogs.messageTexts(), QStringList { TAppUtils::ReportOpenedMessage() });
}

TEST(ReportFileTest, PrintFileTxtFailuresShowNoMessage)
{
    ScriptedDialogs dialogs;
    try {
        TAppUtils::PrintFileTXT(QStringLiteral("/nonexistent/report.txt"));
        ADD_FAILURE() << "no failure";
    } catch (const Exception &failure) {
        // The system's own account of the failure after the client's words.
        EXPECT_TRUE(failure.Message().startsWith(
            QStringLiteral("ERROR:Não foi possível abrir o arquivo \"/nonexistent/report.txt\". ")))
            << failure.Message().toStdString();
    }

    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("r.txt"));
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x\n");
    file.close();
    // When printing fails, the error is raised instead of shown, and no raw print is recorded.
    dialogs.failPrinting(QStringLiteral("ERROR:Falha na impressão: lp: no default destination"));
    EXPECT_THROW(TAppUtils::PrintFileTXT(fileName), Exception);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(dialogs.rawPrints().isEmpty());
}

TEST(FloatingLabelTest, RisesWhileTheEmptyEditIsEnteredAndGoesBack)
{
    const TColorApp &colors = TThemeApp::Instance().ColorApp();
    TLayout window;
    window.resize(400, 200);
    auto *edit = new TEdit(&window, QStringLiteral("EditLogin"));
    edit->setGeometry(50, 80, 200, 40);
    // AddFloatingLabel creates a caption named "Label" plus the edit's name. It rests 3 pixels
    // below the edit's top (80 + 3 = 83) in the primary colour.
    TEditHelper::AddFloatingLabel(edit, QStringLiteral("E-mail/Login"));
    window.show();
    auto *label = window.findChild<TLabel *>(QStringLiteral("LabelEditLogin"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("E-mail/Login"));
    EXPECT_EQ(label->y(), 83);
    EXPECT_EQ(label->fontColor(), colors.PrimaryColor);

    // Entering the empty edit animates the caption up to y 64 at font size 14 in the secondary
    // colour, so waitFor polls until it arrives.
    TAppUtils::EntraEdit(edit);
    EXPECT_TRUE(waitFor([&] { return label->y() == 64 && label->fontSize() == 14; }));
    EXPECT_EQ(label->fontColor(), colors.SecondaryColor);

    // Leaving animates it back to 83, in the primary colour.
    TAppUtils::SaiEdit(edit);
    EXPECT_TRUE(waitFor([&] { return label->y() == 83; }));
    EXPECT_EQ(label->fontColor(), colors.PrimaryColor);

    // An edit with text keeps its caption where it is.
    edit->setText(QStringLiteral("admin"));
    TAppUtils::EntraEdit(edit);
    QApplication::processEvents();
    EXPECT_EQ(label->y(), 83);

    // Deleting the edit also removes its caption, once deferred deletions have been delivered.
    delete edit;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window.findChild<TLabel *>(QStringLiteral("LabelEditLogin")), nullptr);
}

} // namespace
