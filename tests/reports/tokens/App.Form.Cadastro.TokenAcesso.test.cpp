/*
 * Tests for the access token registration window, its presenter and the token service, driven
 * through widgets against the demo back end, which records every request. Parameterised suites
 * cover how a raw back-end reply becomes a token, copying the token to the clipboard, reading the
 * member app's token record, and how refused or empty token replies are shown. Fixture tests issue
 * tokens through POST /token-acesso/token-user and check validation, the busy sign, company
 * lookup, the clipboard and the QR code. They also cover device release, the list rows and the
 * webhook window's reprocessing status. Each fixture test works on a fresh window from
 * RegistrationWindowFixture, and assertions compare dialog texts exactly.
 */
#include "App.Form.Cadastro.TokenAcesso.h"

#include "App.Adapter.Frame.TokenAcesso.h"
#include "App.Lib.Application.h"
#include "App.Lib.ItemControl.h"
#include "Common.Dto.Empresa.h"
#include "App.Lib.Service.Connection.h"
#include "App.Presenter.StatusLogWebhook.h"
#include "App.Presenter.TokenAcesso.h"
#include "App.Service.TokenAcesso.h"
#include "App.View.Sub.DependenteContratoContato.h"
#include "Common.Lib.Crypt.h"

#include "CheckBox.h"
#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "Image.h"
#include "Label.h"
#include "Memo.h"
#include "SpeedButton.h"

#include "support/BusyWhileHeld.h"
#include "support/HeldReply.h"
#include "support/PresenterContract.h"
#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WidgetInput.h"

#include <QElapsedTimer>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <ZXing/DecodeHints.h>
#include <ZXing/ReadBarcode.h>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Expected message texts; they are compared with the shown text character for character.
const QString kForaDoLimite = QStringLiteral("A data está fora do limite permitido.");
const QString kCopiado = QStringLiteral("Copiado para área de transferência");
const char *const kTokenUser = "/token-acesso/token-user";

// Runs the shared presenter contract suite against the token presenter.
INSTANTIATE_TYPED_TEST_SUITE_P(TokenAcesso, PresenterContract, TTokenAcessoPresenter);

// The text of a QR code drawn with one or more pixels a module (APuro: with sharp module edges);
// empty when none is read.
QString lerQRCode(const QImage &AImagem, bool APuro = true)
{
    // Converted to 8-bit grey so the bytes match ZXing's Lum format; bytesPerLine is passed as the
    // row stride because Qt pads each scan line.
    const QImage cinza = AImagem.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView imagem(cinza.constBits(),
                                  cinza.width(),
                                  cinza.height(),
                                  ZXing::ImageFormat::Lum,
                                  static_cast<int>(cinza.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    // With isPure set, ZXing reads the module grid straight from an upright, unscaled image. The
    // scaled 1024-pixel drawing is read with it off.
    hints.setIsPure(APuro);
    const ZXing::Result resultado = ZXing::ReadBarcode(imagem, hints);
    // A failed read gives a null QString, which compares equal to an empty one.
    return resultado.isValid() ? QString::fromStdWString(resultado.text()) : QString();
}

// One reply case: the test's name, the raw reply text and the token expected from it.
struct TRespostaToken
{
    const char *Name;
    const char *Resposta;
    const char *Token;
};

class TokenDaRespostaTest : public ::testing::TestWithParam<TRespostaToken>
{
};

TEST_P(TokenDaRespostaTest, JoinsTheLinesWithoutTheBackEndsLogLine)
{
    EXPECT_EQ(TTokenAcessoService::TokenDaResposta(QString::fromUtf8(GetParam().Resposta)),
              QString::fromUtf8(GetParam().Token));
}

// Line breaks are removed and the lines joined, and a trailing line that begins with "File Log:"
// in any letter case is dropped. For example, "AB\r\nCD\r\n" gives "ABCD". A log line that is not
// last is kept: "File Log: x\r\nABC" gives "File Log: xABC".
const TRespostaToken kRespostasToken[] = {
    { "LogLineDropped", "ABC\r\nFile Log: x", "ABC" },
    { "LogLineOfAnyCase", "ABC\nfile log:x\n", "ABC" },
    { "OneLineKept", "ABC", "ABC" },
    { "OnlyALogLine", "FILE LOG: tudo", "" },
    { "LinesJoined", "AB\r\nCD\r\n", "ABCD" },
    { "LogLineOnlyWhenLast", "File Log: x\r\nABC", "File Log: xABC" },
};

// Each case runs as its own test, named by its Name field.
INSTANTIATE_TEST_SUITE_P(Respostas,
                         TokenDaRespostaTest,
                         ::testing::ValuesIn(kRespostasToken),
                         [](const auto &info) { return std::string(info.param.Name); });

class FormCadastroTokenAcessoTest
    : public RegistrationWindowFixture<TFormCadastroTokenAcesso, TTokenAcessoFrameAdapter>
{
protected:
    // The window is opened by class name, and its list is read from /token-acesso.
    FormCadastroTokenAcessoTest()
        : RegistrationWindowFixture("TFormCadastroTokenAcesso", "/token-acesso")
    { }

    TItemControl &item(QWidget *AControl) const
    {
        // The presenter keys its item controls by the widget's object name.
        return *form->Presenter()->FindItemControl(AControl->objectName());
    }
    // A new token for the demo user of company 1, the limit date as given.
    void novoToken(TDateTime ADataLimite)
    {
        // "Novo" starts an empty record. The waits let the user and company lookups finish before
        // the date is set, so a later lookup cannot overwrite it.
        form->SpeedButtonNovo->click();
        waitIdle();
        item(form->EditUsuario).SetValueControl(QStringLiteral("1"));
        item(form->EditEmpresa).SetValueControl(QStringLiteral("1"));
        waitIdle();
        form->DateEditDataLimite->setDate(ADataLimite);
    }
    // The saved token of the seed opened from the list, as the person does.
    void abrirTokenSalvo()
    {
        search();
        // The seed's saved token is found by its row tag, 7340, which is the same id its save
        // sends back.
        TTokenAcessoFrameAdapter *row = nullptr;
        for (TTokenAcessoFrameAdapter *frame : frames())
            if (frame->TagString == QStringLiteral("7340"))
                row = frame;
        // A fatal assertion in a helper returns only from the helper. The calling test goes on
        // unless it checks for failure.
        ASSERT_NE(row, nullptr);
        row->SpeedButtonEdit->click();
        waitIdle();
        ASSERT_TRUE(recordTabActive());
    }
    QJsonObject ultimoPedido()
    {
        const auto post = demo.backend().last("POST", kTokenUser);
        // Gives an empty object when no token request was sent, so every field read from it is
        // undefined.
        return post ? QJsonDocument::fromJson(QByteArray::fromStdString(post->body)).object()
                    : QJsonObject();
    }
    std::size_t pedidos() { return demo.backend().count("POST", kTokenUser); }
};

TEST_F(FormCadastroTokenAcessoTest, ALimitOfTodayIsRefusedAndTomorrowIssuesTheToken)
{
    // A limit of today is refused before any request is made: the limit has to be later than
    // today.
    novoToken(Date());
    form->SpeedButtonGerarToken->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kForaDoLimite });
    EXPECT_EQ(pedidos(), 0u);

    dialogs.clearMessages();
    // The reply carries a trailing log line, which must not end up in the token.
    demo.backend().on("POST", kTokenUser, FakeReply::text("ABC\r\nFile Log: x"));
    form->DateEditDataLimite->setDate(Date() + 1);
    form->SpeedButtonGerarToken->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList());
    EXPECT_EQ(form->MemoToken->text(), QStringLiteral("ABC"));
    const QJsonObject pedido = ultimoPedido();
    EXPECT_EQ(pedido.value("idUsuario").toInteger(), 1);
    EXPECT_EQ(pedido.value("idEmpresa").toInteger(), 1);
    EXPECT_EQ(pedido.value("usuario").toString(), form->EditUsuario->text());
    // The user's name sent must be the one shown in the edit, and that name must not be empty.
    EXPECT_FALSE(pedido.value("usuario").toString().isEmpty());
    // "Gerar Token" hands the token on at once.
    EXPECT_EQ(dialogs.clipboardText(), QStringLiteral("ABC"));
}

// On a slow link the token is asked for under the window's busy sign, "Gerar Token" not offered
// meanwhile, and shows once the reply is in.
TEST_F(FormCadastroTokenAcessoTest, ATokenAskedOnASlowLinkShowsTheBusySignUntilItIsIn)
{
    novoToken(Date() + 1);
    bool oferecido = true;
    // The token reply is held back while the probes run. The returned flag says whether the busy
    // sign was seen, and the last lambda records whether "Gerar Token" was enabled at that time.
    const bool ocupada = BusyWhileHeld(
        demo.backend(),
        "POST",
        kTokenUser,
        [](const RecordedRequest &) { return FakeReply::text("ABC\r\nFile Log: x"); },
        [this] { return form->IsBusyIndicatorShown(); },
        [this] { form->SpeedButtonGerarToken->click(); },
        [&] { oferecido = form->SpeedButtonGerarToken->isEnabled(); });

    EXPECT_TRUE(ocupada) << "no busy sign while the token was asked for";
    EXPECT_FALSE(oferecido) << "\"Gerar Token\" was offered while the token was asked for";
    // Once the held reply has been given, the busy sign is gone and the button is offered again.
    EXPECT_FALSE(form->IsBusyIndicatorShown());
    EXPECT_TRUE(form->SpeedButtonGerarToken->isEnabled());
    EXPECT_EQ(form->MemoToken->text(), QStringLiteral("ABC"));
    EXPECT_EQ(pedidos(), 1u);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join('|').toStdString();
}

// The company typed over without Enter (or still being looked up on a slow link) and "Gerar
// Token": looked up then, the token asked for that company, never for none.
TEST_F(FormCadastroTokenAcessoTest, ACompanyTypedWithoutEnterIsLookedUpBeforeTheTokenIsAsked)
{
    novoToken(Date() + 1);
    demo.backend().on("POST", kTokenUser, FakeReply::text("ABC"));
    form->EditEmpresa->setFocus();
    form->EditEmpresa->clear();
    // The company name is typed without Enter, so the edit still holds the id of company 1 from
    // novoToken.
    typeText(form->EditEmpresa, QStringLiteral("BOA ESPERANÇA"));
    form->SpeedButtonGerarToken->click();
    waitIdle();

    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join('|').toStdString();
    EXPECT_EQ(pedidos(), 1u);
    // The typed name resolves to seed company 2, and that company is the one the request carries.
    EXPECT_EQ(ultimoPedido().value("idEmpresa").toInteger(), 2);
    EXPECT_EQ(item(form->EditEmpresa).Id, 2);
    EXPECT_EQ(form->MemoToken->text(), QStringLiteral("ABC"));
}

TEST_F(FormCadastroTokenAcessoTest, MissingUserOrDateIsNamedAndNothingIsAsked)
{
    form->SpeedButtonNovo->click();
    waitIdle();
    // The first click has no user. The date proposed by "Novo" is still set, so only the user is
    // named.
    form->SpeedButtonGerarToken->click();
    item(form->EditUsuario).SetValueControl(QStringLiteral("1"));
    waitIdle();
    // The second click has a user but no date, so only the date is named. The expected list
    // therefore holds one warning per click, in that order.
    form->DateEditDataLimite->setIsEmpty(true);
    form->SpeedButtonGerarToken->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList { "WARNING:Campo Usuário não preenchido.",
                             "WARNING:Campo Data Limite não preenchido." }));
    EXPECT_EQ(pedidos(), 0u);
}

TEST_F(FormCadastroTokenAcessoTest, ARefusedRequestKeepsTheTokenAndItsCode)
{
    novoToken(Date() + 10);
    // No reply is registered, so the demo back end's default reply issues this first token.
    form->SpeedButtonGerarToken->click();
    waitIdle();
    const QString token = form->MemoToken->text();
    ASSERT_FALSE(token.isEmpty());
    const QImage codigo = form->QRCodeBitmap();
    // The clipboard is preset so that any copy made by the refused request would show.
    dialogs.setClipboardText(QStringLiteral("antes"));

    demo.backend().on(
        "POST", kTokenUser, FakeReply::text("ERROR:Usuário sem acesso ao token.", 500));
    form->SpeedButtonGerarToken->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { "ERROR:Usuário sem acesso ao token." });
    EXPECT_EQ(form->MemoToken->text(), token);
    // The QR image is compared pixel by pixel with the one from the first token.
    EXPECT_EQ(form->QRCodeBitmap(), codigo);
    EXPECT_EQ(dialogs.clipboardText(), QStringLiteral("antes"));
}

// The window as opened by a clerk logged into company 1.
class FormCadastroTokenAcessoEmpresaTest : public FormCadastroTokenAcessoTest
{
protected:
    void SetUp() override
    {
        // Put back with the application by the fixture's tear-down.
        TApplicationZunta::GetInstance().EmpresaLogado().Id = 1;
        FormCadastroTokenAcessoTest::SetUp();
    }
};

// The company a new token proposes is emptied by the edit's clear button, its record forgotten:
// what the clerk types next is searched as typed.
TEST_F(FormCadastroTokenAcessoEmpresaTest, ClearingTheProposedCompanyEmptiesItForTheNextSearch)
{
    form->SpeedButtonNovo->click();
    waitIdle();
    ASSERT_EQ(item(form->EditEmpresa).Id, 1) << "the logged company is proposed";
    ASSERT_FALSE(form->EditEmpresa->text().isEmpty());

    TEditButton *limpar = nullptr;
    // The clear button is picked out among the edit's buttons by its kind.
    for (TEditButton *button : form->EditEmpresa->buttons())
        if (button->kind() == TEditButtonKind::Clear)
            limpar = button;
    ASSERT_NE(limpar, nullptr);
    limpar->click();
    waitIdle();
    EXPECT_EQ(form->EditEmpresa->text(), QString());
    // An Id of 0 means the record behind the proposed company is forgotten, not only its text.
    EXPECT_EQ(item(form->EditEmpresa).Id, 0);

    // Requests are cleared so that the company search found below is the one made by the typing.
    demo.backend().clearRequests();
    typeText(form->EditEmpresa, QStringLiteral("FUNER"));
    pressKey(form->EditEmpresa, Qt::Key_Return);
    waitIdle();
    const auto procura = demo.backend().last("GET", "/empresa");
    ASSERT_TRUE(procura);
    EXPECT_EQ(procura->param("search"), "FUNER");
    // "FUNER" finds company 1.
    EXPECT_EQ(item(form->EditEmpresa).Id, 1);
}

TEST_F(FormCadastroTokenAcessoTest, TheCodeCarriesTheDeviceReleaseOfTheToken)
{
    novoToken(Date() + 10);
    form->SpeedButtonGerarToken->click();
    waitIdle();
    const QString texto = form->TextoLiberacaoDispositivo();
    // The device release JSON must not escape slashes as "\/".
    EXPECT_FALSE(texto.contains(QStringLiteral("\\/")));
    const QJsonObject liberacao = QJsonDocument::fromJson(texto.toUtf8()).object();
    EXPECT_EQ(liberacao.value("token").toString(),
              form->MemoToken->text() + QStringLiteral("\r\n"));
    EXPECT_EQ(liberacao.value("urlBase").toString(),
              TServiceConnection::GetInstance().BaseUrlWebService());
    EXPECT_TRUE(liberacao.value("urlBase").toString().contains(u'/'));
    EXPECT_EQ(liberacao.value("idUsuario").toInteger(), 1);
    EXPECT_EQ(liberacao.value("idEmpresa").toInteger(), 1);
    EXPECT_EQ(liberacao.value("cnpjEmpresa").toString(), QStringLiteral("11222333000181"));
    EXPECT_EQ(liberacao.value("empresa").toString(), form->EditEmpresa->text());

    // One pixel a module, the quiet zone of 4 modules included.
    const QImage codigo = form->QRCodeBitmap();
    EXPECT_EQ(codigo.width(), codigo.height());
    // A version-v QR code is 17+4v modules wide, so version 1 is 21 modules and each further
    // version adds 4, plus 8 for the quiet zones. For example, a 37-pixel image gives (37−8−21) %
    // 4 = 0, which is version 3 with 29 modules.
    EXPECT_EQ((codigo.width() - 8 - 21) % 4, 0);
    // The corner pixel lies in the quiet zone and must be opaque white.
    EXPECT_EQ(codigo.pixel(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(lerQRCode(codigo), texto);
    const QImage desenho = form->ImageQRCode->bitmap();
    EXPECT_EQ(desenho.size(), QSize(1024, 1024));
    EXPECT_EQ(lerQRCode(desenho, false), texto);

    // The click handler is called directly, with the image as the sender.
    form->ImageQRCode->OnClick(form->ImageQRCode);
    EXPECT_EQ(dialogs.clipboardText(), texto);
    EXPECT_EQ(form->LabelMessageBottom->text(), kCopiado);
}

struct TCopiaToken
{
    const char *Name;
    // Pointer to the button member on the window, so one test body can click any of the three
    // buttons.
    TSpeedButton *TFormCadastroTokenAcesso::*Botao;
    int Forma; // 0 as it is, 1 trimmed, 2 encoded
    const char *Aviso;
};

class CopiaTokenTest : public FormCadastroTokenAcessoTest,
                       public ::testing::WithParamInterface<TCopiaToken>
{
};

TEST_P(CopiaTokenTest, EachButtonCopiesItsFormAndSaysSo)
{
    // The expected copies are derived from the memo's text as read back, so only the button's own
    // transformation is tested.
    form->MemoToken->setText(QStringLiteral("  ABC.DEF \n"));
    const QString memo = form->MemoToken->text();
    (form->*GetParam().Botao)->click();
    // The order must match Forma: 0 is the memo as it is, 1 is trimmed to "ABC.DEF", and 2 is
    // EncodeText of the memo.
    const QString esperado[] = { memo, QStringLiteral("ABC.DEF"), EncodeText(memo) };
    EXPECT_EQ(dialogs.clipboardText(), esperado[GetParam().Forma]);
    EXPECT_EQ(form->LabelMessageBottom->text(), QString::fromUtf8(GetParam().Aviso));
}

// Only the trimmed copy has its own notice; the other two use the plain "copied" text.
const TCopiaToken kCopiasToken[] = {
    { "AsItIs",
      &TFormCadastroTokenAcesso::SpeedButtonCopiar,
      0,
      "Copiado para área de transferência" },
    { "Trimmed",
      &TFormCadastroTokenAcesso::SpeedButtonCopiarTokenCompress,
      1,
      "Copiado token comprimido para área de transferência" },
    { "Encoded",
      &TFormCadastroTokenAcesso::SpeedButtonCopyTextMemoToken,
      2,
      "Copiado para área de transferência" },
};

INSTANTIATE_TEST_SUITE_P(Botoes,
                         CopiaTokenTest,
                         ::testing::ValuesIn(kCopiasToken),
                         [](const auto &info) { return std::string(info.param.Name); });

TEST_F(FormCadastroTokenAcessoTest, OpeningTheWindowOrATokenLeavesTheClipboardAlone)
{
    dialogs.setClipboardText(QStringLiteral("antes"));
    // A second window, deleted when the test ends. It already has a QR image before it has any
    // token.
    std::unique_ptr<TFormCadastroTokenAcesso> outra(TFormBase::Create<TFormCadastroTokenAcesso>());
    EXPECT_FALSE(outra->QRCodeBitmap().isNull());
    EXPECT_EQ(dialogs.clipboardText(), QStringLiteral("antes"));

    abrirTokenSalvo();
    // Opening a token asks for a new one.
    EXPECT_EQ(pedidos(), 1u);
    // The token issued on opening is a new one from the back end, which is why it begins with
    // "ZT1.".
    EXPECT_TRUE(form->MemoToken->text().startsWith(QStringLiteral("ZT1.")));
    EXPECT_EQ(dialogs.clipboardText(), QStringLiteral("antes"));
    EXPECT_EQ(dialogs.messageTexts(), QStringList());
}

TEST_F(FormCadastroTokenAcessoTest, APeriodProposesTheLimitOfANewTokenOnly)
{
    // A zero date leaves the limit unset, so only the chosen period sets it.
    novoToken(TDateTime());
    item(form->EditListaPrazoExpiracao).SetValueTyped(QStringLiteral("04"));
    waitIdle();
    // Period code "04" shows as "60 DIAS" and sets the limit to 60 days from now.
    EXPECT_EQ(form->EditListaPrazoExpiracao->text(), QStringLiteral("60 DIAS"));
    EXPECT_EQ(DateOf(form->DateEditDataLimite->date()), DateOf(Now() + 60));
    item(form->EditListaPrazoExpiracao).Clear();
    // Clearing the period empties the limit date as well.
    EXPECT_TRUE(form->DateEditDataLimite->isEmpty());

    abrirTokenSalvo();
    const TDateTime salva = form->DateEditDataLimite->date();
    EXPECT_EQ(DateOf(salva), EncodeDate(2031, 6, 30));
    item(form->EditListaPrazoExpiracao).SetValueTyped(QStringLiteral("04"));
    waitIdle();
    // On a saved token, choosing a period leaves the saved limit of 2031-06-30 as it is.
    EXPECT_EQ(form->DateEditDataLimite->date(), salva);
}

TEST_F(FormCadastroTokenAcessoTest, DisablingRefusesThePastDateAndEnablingRestoresTheLoadedOne)
{
    abrirTokenSalvo();
    const QString token = form->MemoToken->text();
    ASSERT_EQ(pedidos(), 1u);

    // Clicked near the left edge at mid-height, so the click lands on the box.
    clickAt(form->CheckBoxDesabilitado, QPoint(4, form->CheckBoxDesabilitado->height() / 2));
    waitIdle();
    EXPECT_TRUE(form->CheckBoxDesabilitado->isChecked());
    // Disabling moves the limit to 15 days ago. That date is refused with the limit message, and
    // the token is kept without a new request.
    EXPECT_EQ(DateOf(form->DateEditDataLimite->date()), DateOf(Now() - 15));
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kForaDoLimite });
    EXPECT_EQ(form->MemoToken->text(), token);
    EXPECT_EQ(pedidos(), 1u);

    clickAt(form->CheckBoxDesabilitado, QPoint(4, form->CheckBoxDesabilitado->height() / 2));
    waitIdle();
    // Re-enabling restores the limit as loaded and asks for a token again, which makes two
    // requests.
    EXPECT_EQ(DateOf(form->DateEditDataLimite->date()), EncodeDate(2031, 6, 30));
    EXPECT_EQ(pedidos(), 2u);
}

TEST_F(FormCadastroTokenAcessoTest, ReleasingTheDeviceEmptiesItsCodeForTheSave)
{
    abrirTokenSalvo();
    EXPECT_EQ(form->EditCodigoDispositivo->text(), QStringLiteral("A1B2C3D4"));
    // A saved device code is shown but cannot be edited.
    EXPECT_FALSE(form->EditCodigoDispositivo->isEnabled());
    form->SpeedButtonDesativar->click();
    // "Desativar" only warns. The device code is cleared in the save that follows.
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { "WARNING:Para efetuar a desativação do dispositivo, é necessário "
                            "salvar o registro." });
    const QString token = form->MemoToken->text();
    form->SpeedButtonSalvar->click();
    waitIdle();
    const QJsonObject salvo = lastPost();
    EXPECT_EQ(salvo.value("id").toInteger(), 7340);
    EXPECT_EQ(salvo.value("codigoDispositivo").toString(), QString());
    EXPECT_EQ(salvo.value("token").toString(), token);
    EXPECT_TRUE(salvo.value("isCobradorUniversal").toBool());
    // The save sends the token unchanged and the universal collector flag, and it has no idEmpresa
    // key.
    EXPECT_FALSE(salvo.contains("idEmpresa"));
}

TEST_F(FormCadastroTokenAcessoTest, RowsShowTheFlagsInWords)
{
    search();
    // The seed lists two tokens; the first row is checked.
    ASSERT_EQ(frames().size(), 2);
    TTokenAcessoFrameAdapter *row = frames().first();
    EXPECT_EQ(row->LabelUsuario->text(), QStringLiteral("USUÁRIO DEMONSTRAÇÃO"));
    EXPECT_EQ(row->LabelDataLimite->text(), QStringLiteral("30/06/2031"));
    EXPECT_EQ(row->LabelPrazoExpiracao->text(), QStringLiteral("360 DIAS"));
    EXPECT_EQ(row->LabelIsAppAssociado->text(), QStringLiteral("Não"));
    EXPECT_EQ(row->LabelIsCobradorUniversal->text(), QStringLiteral("Sim"));
    EXPECT_FALSE(row->LabelDesabilitado->isVisible());
}

// The member app's token record: only a JSON object answered with 200 is one.
struct TRespostaAppAssociado
{
    const char *Name;
    int Status;
    const char *Corpo;
    // Whether a record is expected back.
    bool Registro;
    const char *Falha; // the message raised; nullptr: none
};

class AppAssociadoTest : public FormCadastroTokenAcessoTest,
                         public ::testing::WithParamInterface<TRespostaAppAssociado>
{
};

// A failed read raises its own message: the member's contacts then tell it, not "not found".
TEST_P(AppAssociadoTest, IsARecordOnlyForAJsonObjectOf200AndAFailureIsRaised)
{
    const TRespostaAppAssociado &caso = GetParam();
    // Only a 200 reply whose body starts with '{' is served as JSON; every other case is served as
    // text with its status. The empty body of the 304 case reads as '\0' here.
    demo.backend().on("GET",
                      "/token-acesso/app-associado",
                      caso.Status == 200 && *caso.Corpo == '{'
                          ? FakeReply::json(caso.Corpo)
                          : FakeReply::text(caso.Corpo, caso.Status));
    const auto presenter = TBasePresenter::Create<TTokenAcessoPresenter>();
    std::unique_ptr<TSerializeObject> registro;
    QString falha;
    try {
        registro = presenter->getAppAssociado();
    } catch (const Exception &erro) {
        falha = erro.Message();
    }
    EXPECT_EQ(falha, caso.Falha ? QString::fromUtf8(caso.Falha) : QString());
    EXPECT_EQ(registro != nullptr, caso.Registro);
    if (registro) {
        // A returned record is taken to be the token DTO, and it must be flagged as the member
        // app's.
        EXPECT_TRUE(static_cast<TTokenAcessoDto &>(*registro).IsAppAssociado);
    }
}

// 304 and 404 give no record and no failure. 400 and 500 raise the back end's text. A 200 that is
// not JSON gives nothing.
const TRespostaAppAssociado kRespostasAppAssociado[] = {
    { "Record", 200, R"({"id":7341,"idUsuario":1,"isAppAssociado":true})", true, nullptr },
    { "NotModified", 304, "", false, nullptr },
    { "NotFound", 404, "WARNING:Informações não localizadas.", false, nullptr },
    { "Refused", 400, "WARNING:Sem token.", false, "WARNING:Sem token." },
    { "ServerError", 500, "ERROR:Falha interna.", false, "ERROR:Falha interna." },
    { "NotJson", 200, "ok", false, nullptr },
};

INSTANTIATE_TEST_SUITE_P(Respostas,
                         AppAssociadoTest,
                         ::testing::ValuesIn(kRespostasAppAssociado),
                         [](const auto &info) { return std::string(info.param.Name); });

TEST_F(FormCadastroTokenAcessoTest, TheMemberContactsReleaseCarriesTheMemberAppsToken)
{
    TDadosLiberacaoDispositivo dados;
    dados.IdEmpresa = 1;
    dados.Empresa = QStringLiteral("FUNERÁRIA SÃO JOSÉ");
    dados.UrlBase = QStringLiteral("http://127.0.0.1/api/");
    dados.IdAssociado = 55;
    // Building the release asks the back end for a token, so the request and the token can be
    // checked below.
    const QJsonObject liberacao
        = QJsonDocument::fromJson(
              TFormSubViewDependenteContratoContato::montarLiberacaoDispositivo(dados).toUtf8())
              .object();
    EXPECT_EQ(liberacao.value("idUsuario").toInteger(), 1);
    EXPECT_EQ(liberacao.value("usuario").toString(), QStringLiteral("USUÁRIO DEMONSTRAÇÃO"));
    // The token the back end issued, without its log line.
    EXPECT_TRUE(liberacao.value("token").toString().startsWith(QStringLiteral("ZT")));
    EXPECT_FALSE(liberacao.value("token").toString().contains(QStringLiteral("File Log")));
    // The token request made for the member's contacts is flagged as being for the member app.
    EXPECT_TRUE(ultimoPedido().value("isAppAssociado").toBool());
}

TEST_F(FormCadastroTokenAcessoTest, TheWebhookWindowReadsTheReprocessingStateWhateverItsStatus)
{
    // The demo back end's default reply comes first, with its SUCCESS prefix and text run
    // together.
    EXPECT_EQ(TStatusLogWebhookPresenter::getMensagemStatusReprocessamento(),
              QStringLiteral("SUCCESSNenhum reprocessamento em andamento."));
    demo.backend().on("GET",
                      "/log-processamento/status-reprocessamento",
                      FakeReply::text("ERROR:Reprocessamento interrompido.", 500));
    // The text of a 500 reply is shown as it is.
    EXPECT_EQ(TStatusLogWebhookPresenter::getMensagemStatusReprocessamento(),
              QStringLiteral("ERROR:Reprocessamento interrompido."));
    demo.backend().on(
        "GET",
        "/log-processamento/status-reprocessamento",
        FakeReply::json(R"({"message":"ERROR:Fila de reprocessamento indisponível."})", 503));
    // For a JSON reply, its "message" field is shown.
    EXPECT_EQ(TStatusLogWebhookPresenter::getMensagemStatusReprocessamento(),
              QStringLiteral("ERROR:Fila de reprocessamento indisponível."));
    // A 200 with no words for the clerk is told as such, never as an empty box or as markup.
    demo.backend().on("GET",
                      "/log-processamento/status-reprocessamento",
                      FakeReply::html("<html><body>Proxy: aguarde</body></html>"));
    EXPECT_EQ(TStatusLogWebhookPresenter::getMensagemStatusReprocessamento(),
              QStringLiteral("ERROR:Resposta inválida do servidor (status 200)."));
    demo.backend().on("GET", "/log-processamento/status-reprocessamento", FakeReply::empty(200));
    // An empty 200 reply is told as no reply from the server.
    EXPECT_EQ(TStatusLogWebhookPresenter::getMensagemStatusReprocessamento(),
              QStringLiteral("ERROR:Sem resposta do servidor."));
}

// A refused token request, whatever its status and form, shows the back end's text, and a reply
// that carries no token (nothing, or a gateway's page with status 200) is told as such; the text
// is never taken as the token.
struct RecusaTokenCase
{
    const char *name;
    // Each case holds its own reply by value.
    FakeReply reply;
    const char *mensagem;
};

// Lets gtest print a failing case by its name.
void PrintTo(const RecusaTokenCase &ACase, std::ostream *AOut)
{
    *AOut << ACase.name;
}

class TokenRecusadoTest : public FormCadastroTokenAcessoTest,
                          public ::testing::WithParamInterface<RecusaTokenCase>
{
};

TEST_P(TokenRecusadoTest, ShowsTheRefusalAndIssuesNoToken)
{
    // A valid limit, so the request is sent and only the reply decides the result.
    novoToken(Date() + 10);
    dialogs.setClipboardText(QStringLiteral("antes"));
    demo.backend().on("POST", kTokenUser, GetParam().reply);
    form->SpeedButtonGerarToken->click();
    waitIdle();
    EXPECT_EQ(pedidos(), 1u);
    EXPECT_EQ(dialogs.messageTexts(), QStringList { QString::fromUtf8(GetParam().mensagem) });
    // The memo stays empty: the refusal text is never taken as the token.
    EXPECT_TRUE(form->MemoToken->text().isEmpty()) << form->MemoToken->text().toStdString();
    EXPECT_EQ(dialogs.clipboardText(), QStringLiteral("antes"));
}

// 400, 403 and 422 show the back end's text, whether it comes as plain text or as a JSON message.
// An empty 200 and a gateway page with status 200 get the application's own texts.
const RecusaTokenCase kRecusasToken[] = {
    { "BadRequestText",
      FakeReply::text("WARNING:Data limite inválida.", 400),
      "WARNING:Data limite inválida." },
    { "ForbiddenJson",
      FakeReply::json(R"({"message":"WARNING:Usuário sem acesso ao token."})", 403),
      "WARNING:Usuário sem acesso ao token." },
    { "UnprocessableText",
      FakeReply::text("WARNING:Empresa sem licença de aplicativo.", 422),
      "WARNING:Empresa sem licença de aplicativo." },
    { "EmptyOk", FakeReply::empty(200), "ERROR:Sem resposta do servidor." },
    { "GatewayPageOk",
      FakeReply::html("<html><body>Proxy: aguarde</body></html>"),
      "ERROR:Resposta inválida do servidor (status 200)." },
};

INSTANTIATE_TEST_SUITE_P(Recusas,
                         TokenRecusadoTest,
                         ::testing::ValuesIn(kRecusasToken),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
