/*
 * Drives the message dialog directly, without its modal loop. Each test builds a window with New,
 * sets kind, file log, message and title through chained setters, and then inspects children found
 * by object name. One parameter table covers, per kind, the title text, the colours, the one
 * visible picture and the buttons. Another covers, per answer, which button, key or close gives
 * which result. Other tests fix the layout sizes, the height growth rule with its cap at the work
 * area, and the window's permission and change-of-user flags, and can save screenshots to a folder
 * given in the environment.
 */
#include "App.Lib.Message.Form.h"

#include "App.Lib.Theme.h"
#include "Image.h"
#include "Label.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {

// Finds a child by object name. When none is found it records a non-fatal failure naming the part
// and returns null.
template<class T>
T *part(TFormMessage &window, const char *name)
{
    T *found = window.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// One row per message kind: the expected title bar caption, the bar's fill colour, the caption's
// font colour and the object name of the only picture that should be visible.
struct KindRow
{
    const char *Name;
    TMessageType Kind;
    const char *Title;
    TAlphaColor TitleBar;
    TAlphaColor TitleText;
    const char *Image;
};

// Gives gtest the row's name when it prints a parameter, instead of a byte dump of the struct.
void PrintTo(const KindRow &row, std::ostream *out)
{
    *out << row.Name;
}

// Success reuses the information picture but swaps the colours: its bar takes the colour the other
// kinds use for their caption text, and its caption takes the question bar's colour.
const KindRow kindRows[] = {
    { "Information",
      TMessageType::mtInformation,
      "Aviso",
      0xFFFF863F,
      0xFF7AC7D1,
      "ImageInformacao" },
    { "Question",
      TMessageType::mtQuestion,
      "Confirmação",
      0xFF313842,
      0xFF7AC7D1,
      "ImageConfirmacao" },
    { "Error", TMessageType::mtError, "Erro", 0xFFB22222, 0xFF7AC7D1, "ImageErro" },
    { "Success", TMessageType::mtSuccess, "Informação", 0xFF7AC7D1, 0xFF313842, "ImageInformacao" },
};

class FormMessageKindTest : public ::testing::TestWithParam<KindRow>
{
};

TEST_P(FormMessageKindTest, ShowsTheKindsTitleColoursPictureAndButtons)
{
    const KindRow &row = GetParam();
    auto window = TFormMessage::New();
    // Empty file log and title leave only the kind to decide what the checks below see.
    window->MessageType(row.Kind).FileLog({}).Message(QStringLiteral("x")).TitleForm({});
    EXPECT_EQ(part<TLabel>(*window, "LabelTituloBarra")->text(), QString::fromUtf8(row.Title));
    EXPECT_EQ(part<TLabel>(*window, "LabelTituloBarra")->fontColor(), row.TitleText);
    EXPECT_EQ(part<TRectangle>(*window, "RectangleTitleBar")->fillColor(), row.TitleBar);
    // The dialog's border colour is the same for every kind.
    EXPECT_EQ(part<TRectangle>(*window, "RectangleDialog")->strokeColor(), 0xFF7AC7D1u);
    // Exactly one of the three pictures is visible: the one the row names.
    for (const char *image : { "ImageInformacao", "ImageErro", "ImageConfirmacao" })
        EXPECT_EQ(part<TImage>(*window, image)->Visible(), qstrcmp(image, row.Image) == 0) << image;
    // Questions offer Sim and Não and hide OK; every other kind shows only OK.
    const bool question = row.Kind == TMessageType::mtQuestion;
    EXPECT_EQ(part<TSpeedButton>(*window, "SpeedButtonOK")->Visible(), !question);
    EXPECT_EQ(part<TSpeedButton>(*window, "SpeedButtonSim")->Visible(), question);
    EXPECT_EQ(part<TSpeedButton>(*window, "SpeedButtonNao")->Visible(), question);
}

// The lambda names each instance after its row, so a failure reads as, for example,
// Kinds/FormMessageKindTest.ShowsTheKindsTitleColoursPictureAndButtons/Error.
INSTANTIATE_TEST_SUITE_P(Kinds,
                         FormMessageKindTest,
                         ::testing::ValuesIn(kindRows),
                         [](const auto &info) { return std::string(info.param.Name); });

TEST(FormMessageTest, LaysOutTheDialogInTheCentreWithSimNaoOkFromTheLeft)
{
    auto window = TFormMessage::New();
    window->MessageType(TMessageType::mtQuestion)
        .FileLog(QStringLiteral("File Log:/var/log/zunta.log"))
        .Message(QStringLiteral("Deseja encerrar o sistema?"))
        .TitleForm(QStringLiteral("Dependentes"));
    window->coverWorkArea();
    window->show();
    // Realigning after show makes the geometry read below match the laid-out window.
    RealignAll(window.get());

    auto *dialog = part<TRectangle>(*window, "RectangleDialog");
    // The dialog keeps a fixed 550-pixel width and is centred horizontally in the window.
    EXPECT_EQ(dialog->width(), 550);
    EXPECT_EQ(dialog->geometry().center().x(), window->rect().center().x());
    // The window's design height (480) is what the growth rule measures.
    EXPECT_EQ(window->dialogHeight(), int((300 + 480 - 97) / 1.7));
    // A non-empty title is shown with a "Tela: " prefix.
    EXPECT_EQ(part<TLabel>(*window, "LabelTitleForm")->text(), QStringLiteral("Tela: Dependentes"));
    EXPECT_TRUE(part<TLabel>(*window, "LabelFileLog")->Visible());
    EXPECT_EQ(part<TLabel>(*window, "LabelFileLog")->text(),
              QStringLiteral("File Log:/var/log/zunta.log"));
    auto *sim = part<TSpeedButton>(*window, "SpeedButtonSim");
    auto *nao = part<TSpeedButton>(*window, "SpeedButtonNao");
    EXPECT_LT(sim->x(), nao->x());
    // Buttons are 80 by 45 pixels.
    EXPECT_EQ(sim->size(), QSize(80, 45));
    // QRect::right() is x + width - 1. Não's right edge at 544 therefore leaves 5 pixels before
    // the dialog's last column at 549.
    EXPECT_EQ(nao->geometry().right(), 550 - 1 - 5);

    // The setters return the window, so they chain. Clearing title and log empties the title label
    // and hides the log label.
    window->TitleForm({}).FileLog({});
    EXPECT_EQ(part<TLabel>(*window, "LabelTitleForm")->text(), QString());
    EXPECT_FALSE(part<TLabel>(*window, "LabelFileLog")->Visible());

    // Saved on request: pictures to look at (xvfb-run with QT_QPA_PLATFORM=xcb for real fonts).
    const QString folder = qEnvironmentVariable("ZUNTA_SCREENSHOT_DIR");
    // With the variable unset, no pictures are written and the test ends after its checks.
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        const auto save = [&](TMessageType kind,
                              const QString &log,
                              const QString &text,
                              const QString &title,
                              const QString &file) {
            auto shot = TFormMessage::New();
            shot->MessageType(kind).FileLog(log).Message(text).TitleForm(title);
            shot->coverWorkArea();
            shot->show();
            // processEvents lets layout and painting happen before grab() copies the window.
            QApplication::processEvents();
            EXPECT_TRUE(shot->grab().save(QDir(folder).filePath(file)));
        };
        save(TMessageType::mtQuestion,
             {},
             QStringLiteral("Deseja alterar o usuário logado?"),
             QStringLiteral("Cadastro de Pessoas"),
             QStringLiteral("message-question.png"));
        save(TMessageType::mtError,
             QStringLiteral("File Log:/var/log/zunta/api-2024-03-15.log"),
             QStringLiteral("Não foi possível remover os itens.\r\nRegistro(s) já utilizado(s) no "
                            "sistema.."),
             {},
             QStringLiteral("message-error.png"));
    }
}

TEST(FormMessageTest, GrowsForALongTextUpToTheWorkArea)
{
    QStringList lines;
    for (int i = 0; i < 15; ++i)
        lines << QStringLiteral("WARNING:O campo %1 não possui um valor válido.").arg(i);
    auto window = TFormMessage::New();
    window->MessageType(TMessageType::mtInformation).Message(lines.join(QStringLiteral("\r\n")));
    // Fifteen long lines need more than the 401-pixel height a short message gets.
    EXPECT_GT(window->dialogHeight(), int((300 + 480 - 97) / 1.7));

    lines.clear();
    for (int i = 0; i < 200; ++i)
        lines << QStringLiteral("linha %1").arg(i);
    // Message can be set again on the same window and the height is worked out anew. Two hundred
    // lines would be taller than the screen, so the height stops 3 pixels short of the primary
    // screen's available height.
    window->Message(lines.join(QStringLiteral("\r\n")));
    EXPECT_EQ(window->dialogHeight(),
              QApplication::primaryScreen()->availableGeometry().height() - 3);
}

// One row per way of answering: a button clicked, Escape pressed or the window closed, and the
// dialog result that must follow.
struct AnswerRow
{
    const char *Name;
    TMessageType Kind;
    const char *Button; // nullptr: Escape; "close": the window closed
    int Result;
};

void PrintTo(const AnswerRow &row, std::ostream *out)
{
    *out << row.Name;
}

// Escape and closing count as No on a question, while Escape on a warning still gives Ok.
const AnswerRow answerRows[] = {
    { "SimIsYes", TMessageType::mtQuestion, "SpeedButtonSim", mrYes },
    { "NaoIsNo", TMessageType::mtQuestion, "SpeedButtonNao", mrNo },
    { "OkIsOne", TMessageType::mtError, "SpeedButtonOK", mrOk },
    { "EscapeOnAQuestionIsNo", TMessageType::mtQuestion, nullptr, mrNo },
    { "ClosingAQuestionIsNo", TMessageType::mtQuestion, "close", mrNo },
    { "EscapeOnAWarningIsOk", TMessageType::mtInformation, nullptr, mrOk },
};

class FormMessageAnswerTest : public ::testing::TestWithParam<AnswerRow>
{
};

TEST_P(FormMessageAnswerTest, AnswersAsThePersonDid)
{
    const AnswerRow &row = GetParam();
    auto window = TFormMessage::New();
    window->MessageType(row.Kind).FileLog({}).Message(QStringLiteral("x")).TitleForm({});
    int finished = -1;
    // finished stays -1 unless the dialog reports a result through QDialog::finished.
    QObject::connect(window.get(), &QDialog::finished, [&](int result) { finished = result; });
    // Shown without its modal loop: the test never waits for a person.
    window->show();
    if (!row.Button) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &escape);
    } else if (qstrcmp(row.Button, "close") == 0) {
        window->close();
    } else {
        part<TSpeedButton>(*window, row.Button)->click();
    }
    // The result must reach both the finished signal and result(), and the window must be hidden
    // whichever way it was answered.
    EXPECT_EQ(finished, row.Result);
    EXPECT_EQ(window->result(), row.Result);
    EXPECT_FALSE(window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Answers,
                         FormMessageAnswerTest,
                         ::testing::ValuesIn(answerRows),
                         [](const auto &info) { return std::string(info.param.Name); });

TEST(FormMessageTest, NeedsNoPermissionAndMarksTheChangeOfUserQuestion)
{
    auto window = TFormMessage::New();
    // The message window skips the permission check.
    EXPECT_TRUE(window->IgnorePermission());
    EXPECT_FALSE(window->isInitializateApp());
    // The change-of-user mark starts off and stays on once IsInitializateApp() has been called.
    window->IsInitializateApp();
    EXPECT_TRUE(window->isInitializateApp());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Mensagem"));
}

} // namespace
