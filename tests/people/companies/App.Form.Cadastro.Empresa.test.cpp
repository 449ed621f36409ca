/*
 * Drives the company registration window through RegistrationWindowFixture against /empresa. Each
 * test searches for a record or opens one, acts on its widgets as a person would, and then checks
 * the widgets, the messages the dialogs object recorded and the JSON body of the last POST.
 * Colours are checked as typed text, picker and sample. Pictures are built as random noise by
 * ruido and encoded by png, then either written into the fixture's temporary folder and chosen
 * through a queued open-file answer, or planted in the stored record that is served on GET
 * /empresa/2. Dialog answers and file choices must be queued before the click that raises them.
 */
#include "App.Form.Cadastro.Empresa.h"

#include "App.Adapter.Frame.Empresa.h"
#include "App.Presenter.Empresa.h"
#include "App.Lib.Theme.h"
#include "ColorButton.h"
#include "ColorPanel.h"
#include "Common.Lib.PictureText.h"
#include "App.Lib.Exception.h"
#include "Edit.h"
#include "Events.h"
#include "Image.h"
#include "Label.h"
#include "SpeedButton.h"

#include "support/TestTexts.h"
#include "support/RegistrationWindowFixture.h"
#include "support/WidgetInput.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// A picture of noise, which PNG cannot shrink, about AKB kilobytes as PNG.
QImage ruido(int AKB)
{
    // Noise does not compress, so the PNG stays close to the raw three bytes per pixel: for 1000
    // KB, sqrt(1024000 / 3) ≈ 584.2 gives a 584 by 584 picture of 1,023,168 bytes, about 999 KB.
    const int side = int(std::sqrt(AKB * 1024.0 / 3));
    QImage image(side, side, QImage::Format_RGB32);
    // A fixed seed gives the same picture, and so the same encoded size, on every run.
    QRandomGenerator random(7);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    return image;
}

// Encodes the picture as PNG into the returned array through a QBuffer, so sizes can be measured
// and bytes planted without writing a file.
QByteArray png(const QImage &AImage)
{
    QByteArray bytes;
    QBuffer stream(&bytes);
    stream.open(QIODevice::WriteOnly);
    AImage.save(&stream, "PNG");
    return bytes;
}

class FormCadastroEmpresaTest
    : public RegistrationWindowFixture<TFormCadastroEmpresa, TEmpresaFrameAdapter>
{
protected:
    FormCadastroEmpresaTest()
        : RegistrationWindowFixture("TFormCadastroEmpresa", "/empresa")
    { }

    // Opens record AId for editing by searching and then clicking the edit button of the last
    // listed row whose TagString reads as that number. Its ASSERTs end only this helper and not
    // the calling test, so the caller carries on even when the row is missing.
    void editar(qint64 AId)
    {
        search();
        TEmpresaFrameAdapter *row = nullptr;
        for (TEmpresaFrameAdapter *frame : frames())
            if (frame->TagString.toLongLong() == AId)
                row = frame;
        ASSERT_NE(row, nullptr);
        row->SpeedButtonEdit->click();
        // Lets the events queued by the click run before the record tab is checked.
        waitIdle();
        ASSERT_TRUE(recordTabActive());
    }
    // The picture a save sent, as it arrived.
    QImage enviada(const char *AMember)
    {
        // Reads the member as text from the last POST body and turns it back into image bytes;
        // QImage::fromData gives a null image when those bytes are no picture, and callers assert
        // against that.
        const QString wire = lastPost().value(QLatin1String(AMember)).toString();
        return QImage::fromData(TPictureText::ToBytes(TPictureText::Decode(wire)));
    }
    void salvar()
    {
        // Clearing first means the expectation below sees only the messages this save raised,
        // which must be exactly one success.
        dialogs.clearMessages();
        form->SpeedButtonSalvar->click();
        waitIdle();
        EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    }

    // Holds the files offered to open dialogs; QTemporaryDir removes it, and them, when the
    // fixture is destroyed.
    QTemporaryDir folder;
};

TEST_F(FormCadastroEmpresaTest, ListsCompaniesWithoutRemoveAndEditsTheirColours)
{
    EXPECT_EQ(form->LabelTitleForm->text(), QStringLiteral("CADASTRO DE EMPRESAS"));
    search();
    ASSERT_EQ(frames().size(), 2);
    // isVisibleTo(row) judges the button against its own row, so the check holds whether or not
    // the window is on screen.
    for (TEmpresaFrameAdapter *row : frames())
        EXPECT_FALSE(row->SpeedButtonRemove->isVisibleTo(row));
    EXPECT_NE(frameOf(&TEmpresaFrameAdapter::LabelEmpresa, QStringLiteral("FUNERÁRIA SÃO JOSÉ")),
              nullptr);

    editar(1);
    EXPECT_FALSE(form->EditPessoa->isEnabled());
    EXPECT_EQ(form->EditPessoa->text(), QStringLiteral("FUNERÁRIA SÃO JOSÉ LTDA"));
    EXPECT_EQ(form->EditCorBarra->text(), QStringLiteral("313842"));
    // The panel and the button hold the six hex digits with FF in front as an opaque alpha byte.
    EXPECT_EQ(form->ColorPanelCorBarra->color(), 0xFF313842u);
    EXPECT_EQ(form->ColorButtonCorBarra->color(), 0xFF313842u);

    // A colour picked: the edit takes its digits.
    form->ColorPanelCorTelaInicial->pickAt(QPoint(0, 0));
    EXPECT_EQ(form->EditCorTelaInicial->text(), QStringLiteral("FFFFFF"));
    salvar();
    // The body keys the record and its person by id.
    const QJsonObject body = lastPost();
    EXPECT_EQ(body.value(QStringLiteral("id")).toInteger(), 1);
    EXPECT_EQ(body.value(QStringLiteral("idPessoa")).toInteger(), 1);
    EXPECT_EQ(body.value(QStringLiteral("corTelaInicial")).toString(), QStringLiteral("FFFFFF"));
    EXPECT_EQ(body.value(QStringLiteral("corBarra")).toString(), QStringLiteral("313842"));
    // Only the presence of the header is checked, not its value.
    EXPECT_EQ(demo.backend().last("POST", "/empresa")->header("Authorization").has_value(), true);
    // The stored company keeps its name, which its body does not carry.
    const auto stored = demo.store().find(QStringLiteral("/empresa"), 1);
    // ASSERT because the stored object is dereferenced below.
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->value(QStringLiteral("empresa")).toString(),
              QStringLiteral("FUNERÁRIA SÃO JOSÉ"));
    EXPECT_EQ(stored->value(QStringLiteral("corTelaInicial")).toString(), QStringLiteral("FFFFFF"));
}

TEST_F(FormCadastroEmpresaTest, NewRecordShowsTheDefaultColourInBothEdits)
{
    // A new record starts both colours at 1D144B, the same value the colour cases below fall back
    // to for text that is not hex.
    form->SpeedButtonNovo->click();
    EXPECT_EQ(form->EditCorTelaInicial->text(), QStringLiteral("1D144B"));
    EXPECT_EQ(form->EditCorBarra->text(), QStringLiteral("1D144B"));
    EXPECT_EQ(form->ColorPanelCorTelaInicial->color(), 0xFF1D144Bu);
    EXPECT_EQ(form->ColorButtonCorBarra->color(), 0xFF1D144Bu);
}

// One row of the colour test: name becomes the suffix of the test name, typed is the text entered,
// and shown is what both edits must hold afterwards.
struct CorCase
{
    const char *name;
    const char *typed;
    const char *shown;
};

// gtest calls this to print a parameter, so a failure names the case instead of dumping the
// struct's raw bytes.
void PrintTo(const CorCase &row, std::ostream *out)
{
    *out << row.name;
}

class CorEmpresaTest : public FormCadastroEmpresaTest, public ::testing::WithParamInterface<CorCase>
{
};

TEST_P(CorEmpresaTest, TypedColourIsNormalisedInTheEditPickerAndSample)
{
    editar(2);
    // Both edits get the same input, and Return commits each one so that it shows its normalised
    // digits.
    for (TEdit *edit : { form->EditCorTelaInicial, form->EditCorBarra }) {
        edit->clear();
        typeText(edit, QString::fromUtf8(GetParam().typed));
        pressKey(edit, Qt::Key_Return);
        EXPECT_EQ(edit->text(), QString::fromUtf8(GetParam().shown));
    }
    // The expected colour is derived from the expected text, so pickers and samples are checked
    // against the same digits the edits show.
    const TAlphaColor color = TThemeApp::HexToAlphaColor(QString::fromUtf8(GetParam().shown));
    EXPECT_EQ(form->ColorPanelCorTelaInicial->color(), color);
    EXPECT_EQ(form->ColorButtonCorTelaInicial->color(), color);
    EXPECT_EQ(form->ColorPanelCorBarra->color(), color);
    // Even text that is not hex raises no dialog and falls back silently.
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

// In the first case the hash is dropped and the letters are raised; of eight digits only the last
// six, 345678, are kept; zz has no hex digit and falls back to 1D144B; hashes anywhere in the text
// are dropped, which leaves ABCDEF.
const CorCase kCorCases[] = {
    { "HashAndLowerCase", "#1d144b", "1D144B" },
    { "LongerKeepsTheLastSix", "12345678", "345678" },
    { "NotHexadecimal", "zz", "1D144B" },
    { "HashInside", "ab#cd#ef", "ABCDEF" },
};

// The generator names each instance after its case, and gtest accepts only letters, digits and
// underscores in these names, as all of them are.
INSTANTIATE_TEST_SUITE_P(Cases,
                         CorEmpresaTest,
                         ::testing::ValuesIn(kCorCases),
                         [](const auto &info) { return std::string(info.param.name); });

// kb is the PNG size aimed at, and halved says whether the logo that is sent must be half as wide
// and half as high.
struct LogoCase
{
    const char *name;
    int kb;
    bool halved;
};

// As for CorCase, only the name is printed.
void PrintTo(const LogoCase &row, std::ostream *out)
{
    *out << row.name;
}

class LogoEmpresaTest : public FormCadastroEmpresaTest,
                        public ::testing::WithParamInterface<LogoCase>
{
};

TEST_P(LogoEmpresaTest, ChosenLogoIsReducedOverFiveHundredKilobytesBeforeItIsSent)
{
    const QImage logo = ruido(GetParam().kb);
    const QByteArray bytes = png(logo);
    // Integer division truncates the byte count to whole kilobytes, and the noise must land within
    // 10 KB of the aim for the case to test the size it names.
    ASSERT_NEAR(bytes.size() / 1024, GetParam().kb, 10);
    const QString file = folder.filePath(QStringLiteral("logo.png"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();

    editar(1);
    // Queued before the click so that the dialog the click opens receives this file.
    dialogs.chooseOpenFile(file);
    clickAt(form->ImageLogo, form->ImageLogo->rect().center());
    ASSERT_EQ(dialogs.fileDialogs().size(), 1u);
    EXPECT_EQ(dialogs.fileDialogs().front().Kind, QStringLiteral("open"));
    // The chosen picture shows at full size, so any reduction happens only when the record is
    // saved.
    EXPECT_EQ(form->ImageLogo->bitmap().size(), logo.size());
    salvar();

    const QImage sent = enviada("logo");
    ASSERT_FALSE(sent.isNull());
    // 1000 KB gives a 584-pixel square, so about 292 pixels a side is expected; 400 KB gives 369
    // by 369 pixels, about 398 KB, which must be sent unchanged.
    if (GetParam().halved) {
        EXPECT_NEAR(sent.width(), logo.width() / 2.0, 2);
        EXPECT_NEAR(sent.height(), logo.height() / 2.0, 2);
    } else {
        // Decoding may give another pixel format, so the original is converted to that format
        // before the pixel-by-pixel comparison.
        EXPECT_EQ(sent, logo.convertToFormat(sent.format()));
    }
    EXPECT_TRUE(lastPost().value(QStringLiteral("layoutCartaoDesconto")).toString().isEmpty())
        << "an empty picture area sends nothing";

    // Read back: the stored logo shows again.
    EXPECT_EQ(form->ImageLogo->bitmap().size(), sent.size());
}

const LogoCase kLogoCases[] = {
    { "Of1000KBIsHalved", 1000, true },
    { "Of400KBIsSentUnchanged", 400, false },
};

INSTANTIATE_TEST_SUITE_P(Cases,
                         LogoEmpresaTest,
                         ::testing::ValuesIn(kLogoCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(FormCadastroEmpresaTest, StoredPicturesShowAndAnUnreadableOneLeavesTheAreaEmpty)
{
    // Copies company 2 as stored, which must exist because the result is dereferenced, and serves
    // it for GET /empresa/2 with a readable card layout and a logo whose bytes are no picture.
    QJsonObject empresa = *demo.store().find(QStringLiteral("/empresa"), 2);
    const QImage layout = ruido(4);
    empresa.insert(QStringLiteral("layoutCartaoDesconto"),
                   TPictureText::Encode(TPictureText::FromBytes(png(layout))));
    empresa.insert(QStringLiteral("logo"),
                   TPictureText::Encode(TPictureText::FromBytes("no picture at all")));
    demo.backend().on(
        "GET", "/empresa/2", FakeReply::json(QJsonDocument(empresa).toJson().toStdString()));

    editar(2);
    // The unreadable stored logo leaves its area empty and raises no dialog, unlike the unreadable
    // chosen file in the last test.
    EXPECT_TRUE(form->ImageLogo->bitmap().isNull());
    EXPECT_EQ(form->ImageLayoutCartaoDesconto->bitmap().size(), layout.size());
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());

    // The card layout is removed by its button and, once the person agrees to drop that
    // removal, a new record starts without pictures.
    form->SpeedButtonLayoutCartaoDesconto->click();
    EXPECT_TRUE(form->ImageLayoutCartaoDesconto->bitmap().isNull());
    // Queued before the click so the confirmation the click asks for is answered yes.
    dialogs.answerQuestion(kYes);
    form->SpeedButtonNovoEdicao->click();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("QUESTION:Após a confirmação, as informações "
                                           "preenchidas serão perdidas.\r\nDeseja continuar?") });
    EXPECT_TRUE(form->ImageLogo->bitmap().isNull());
}

// A company read with both pictures: the logo removed by its button goes empty, the untouched
// card layout goes as it shows, and every other member as it was read.
TEST_F(FormCadastroEmpresaTest, APictureRemovedByItsButtonIsSentEmptyAndTheOtherKept)
{
    QJsonObject empresa = *demo.store().find(QStringLiteral("/empresa"), 2);
    const QImage logo = ruido(3);
    const QImage layout = ruido(4);
    empresa.insert(QStringLiteral("logo"),
                   TPictureText::Encode(TPictureText::FromBytes(png(logo))));
    empresa.insert(QStringLiteral("layoutCartaoDesconto"),
                   TPictureText::Encode(TPictureText::FromBytes(png(layout))));
    demo.backend().on(
        "GET", "/empresa/2", FakeReply::json(QJsonDocument(empresa).toJson().toStdString()));

    editar(2);
    // ASSERT because the removal below must act on a logo that was actually shown.
    ASSERT_EQ(form->ImageLogo->bitmap().size(), logo.size());
    form->SpeedButtonRemoverLogo->click();
    salvar();

    const QJsonObject body = lastPost();
    const QImage sentLayout = enviada("layoutCartaoDesconto");
    // The untouched layout goes out with the same pixels it was read with.
    EXPECT_EQ(sentLayout, layout.convertToFormat(sentLayout.format()));
    QJsonObject expected = QJsonDocument::fromJson(R"({
        "idPessoa": 0, "logo": "", "corBarra": "1D144B", "corTelaInicial": "7AC7D1",
        "id": 2, "idOwner": 0, "dataCadastro": "1899-12-30T00:00:00.000Z",
        "nameClass": "TEmpresaEntity"})")
                               .object();
    // The layout's pixels were already checked above, so its text is copied from the body, and the
    // whole-object comparison then covers only the other members, with the logo sent as an empty
    // string.
    expected.insert(QStringLiteral("layoutCartaoDesconto"),
                    body.value(QStringLiteral("layoutCartaoDesconto")));
    // On failure the full body is printed as JSON.
    EXPECT_EQ(body, expected) << QJsonDocument(body).toJson().toStdString();
}

// A company opened to view keeps both pictures stored: a picture chosen for either is not taken
// (no file is asked for), and either removal clears and marks nothing.
struct ViewedPictureCase
{
    // Performs the action on the form; the captureless lambdas in the case table convert to this
    // function pointer.
    const char *name;
    void (*act)(TFormCadastroEmpresa &);
};

void PrintTo(const ViewedPictureCase &row, std::ostream *out)
{
    *out << row.name;
}

class ViewedCompanyPictureTest : public FormCadastroEmpresaTest,
                                 public ::testing::WithParamInterface<ViewedPictureCase>
{
};

TEST_P(ViewedCompanyPictureTest, IsNeitherChangedNorRemoved)
{
    QJsonObject empresa = *demo.store().find(QStringLiteral("/empresa"), 2);
    const QImage logo = ruido(3);
    const QImage layout = ruido(4);
    empresa.insert(QStringLiteral("logo"),
                   TPictureText::Encode(TPictureText::FromBytes(png(logo))));
    empresa.insert(QStringLiteral("layoutCartaoDesconto"),
                   TPictureText::Encode(TPictureText::FromBytes(png(layout))));
    demo.backend().on(
        "GET", "/empresa/2", FakeReply::json(QJsonDocument(empresa).toJson().toStdString()));
    // A readable picture is offered, so any refusal to take it cannot be blamed on a bad file.
    const QString file = folder.filePath(QStringLiteral("outra.png"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(png(ruido(2)));
    out.close();

    // The row is opened with its view button here, whereas editar clicks the edit button.
    search();
    TEmpresaFrameAdapter *row = nullptr;
    // TagString is compared as text here, while editar reads it as a number.
    for (TEmpresaFrameAdapter *frame : frames())
        if (frame->TagString == QStringLiteral("2"))
            row = frame;
    ASSERT_NE(row, nullptr);
    row->SpeedButtonView->click();
    waitIdle();
    ASSERT_TRUE(recordTabActive());
    ASSERT_TRUE(form->IsReadOnly());
    const QImage logoShown = form->ImageLogo->bitmap();
    const QImage layoutShown = form->ImageLayoutCartaoDesconto->bitmap();
    ASSERT_EQ(logoShown.size(), logo.size());
    ASSERT_EQ(layoutShown.size(), layout.size());

    dialogs.clearMessages();
    // Queued so that, if the action did open a dialog, the dialog would be recorded and answered
    // with this file.
    dialogs.chooseOpenFile(file);
    GetParam().act(*form);
    EXPECT_TRUE(dialogs.fileDialogs().empty()) << "no file is asked for";
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(form->ImageLogo->bitmap(), logoShown);
    EXPECT_EQ(form->ImageLayoutCartaoDesconto->bitmap(), layoutShown);
    // The form's presenter is cast to TEmpresaPresenter to read RemoverLogo and
    // RemoverLayoutCartaoDesconto, which must both stay false.
    const auto &presenter = *static_cast<const TEmpresaPresenter *>(form->Presenter());
    EXPECT_FALSE(presenter.RemoverLogo);
    EXPECT_FALSE(presenter.RemoverLayoutCartaoDesconto);
}

// Four cases cover choosing and removing each of the two pictures.
const ViewedPictureCase kViewedPictureCases[] = {
    { "LogoChosen",
      [](TFormCadastroEmpresa &AForm) {
          clickAt(AForm.ImageLogo, AForm.ImageLogo->rect().center());
      } },
    { "LogoRemoved", [](TFormCadastroEmpresa &AForm) { AForm.SpeedButtonRemoverLogo->click(); } },
    { "CardLayoutChosen",
      [](TFormCadastroEmpresa &AForm) {
          clickAt(AForm.ImageLayoutCartaoDesconto,
                  AForm.ImageLayoutCartaoDesconto->rect().center());
      } },
    { "CardLayoutRemoved",
      [](TFormCadastroEmpresa &AForm) { AForm.SpeedButtonLayoutCartaoDesconto->click(); } },
};

INSTANTIATE_TEST_SUITE_P(Cases,
                         ViewedCompanyPictureTest,
                         ::testing::ValuesIn(kViewedPictureCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(FormCadastroEmpresaTest, AFileThatIsNoPictureShowsTheErrorAndKeepsThePicture)
{
    const QString file = folder.filePath(QStringLiteral("logo.png"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("not a picture");
    out.close();
    // The application's net shows what a control's event raised.
    const TApplicationExceptionHandler previous = SetApplicationExceptionHandler(
        [](std::exception_ptr failure) { TDravikHandleException::Handle(failure); });
    editar(1);
    dialogs.chooseOpenFile(file);
    clickAt(form->ImageLogo, form->ImageLogo->rect().center());
    // Restored straight after the click so later tests keep the handler they started with.
    SetApplicationExceptionHandler(previous);
    // Told in the clerk's words, naming the file, never the image reader's own text.
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:Não foi possível abrir a imagem escolhida.\r\n")
                            + file });
    // After the failed choice the logo area shows no picture.
    EXPECT_TRUE(form->ImageLogo->bitmap().isNull());
}

} // namespace
