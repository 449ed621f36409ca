#include "App.Adapter.Frame.DependenteContratoContato.h"
#include "App.Interf.Presenter.TokenAcesso.h"
#include "App.View.Sub.DependenteContratoContato.h"
#include "App.View.Sub.QrCode.h"

#include "App.Base.Presenter.h"
#include "App.Base.Service.h"
#include "App.Lib.Application.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.Service.Connection.h"
#include "App.Lib.Utils.h"
#include "AniIndicator.h"
#include "RestRequest.h"
#include "Common.Base.ClassInfo.Build.h"
#include "Common.Base.Dto.h"
#include "Common.Dto.Empresa.h"

#include "AniIndicator.h"
#include "Image.h"
#include "Label.h"
#include "RestRequest.h"
#include "ScrollBox.h"
#include "SpeedButton.h"

#include "support/FakeConnection.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMainWindow.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <ZXing/DecodeHints.h>
#include <ZXing/ReadBarcode.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <vector>

// The member app's token record as the access-token subsystem declares it; the window reads it
// by property name only.
class TTokenAcessoAppTesteDto final : public TBaseDto
{
    // Gives the DTO its class info so the service can build it from a reply.
    ZUNTA_CLASS(TTokenAcessoAppTesteDto)

    std::int64_t IdUsuario = 0;
    QString Usuario;
    bool IsAppAssociado = false;
};
// Lists the base and the three fields for reflection, so idUsuario, usuario and isAppAssociado are
// filled and written by name.
BOOST_DESCRIBE_STRUCT(TTokenAcessoAppTesteDto, (TBaseDto), (IdUsuario, Usuario, IsAppAssociado))
ZUNTA_DEFINE_CLASS_UNREGISTERED(TTokenAcessoAppTesteDto)

namespace {

// The warning that every token failure must show, whether the clerk copies the text or asks for
// the QR code.
const QString kNaoLocalizadas = QStringLiteral("WARNING:Informações não localizadas.");
// The confirmation asked before every reset, including one for a contact that is already marked.
const QString kPerguntaReset
    = QStringLiteral("QUESTION:Confirma gerar o reset da senha desse contato?");

// The two token requests of the access-token presenter, as small as the window needs them.
class TTokenAcessoTestePresenter final : public TBasePresenter, public ITokenAcessoPresenter
{
public:
    // Registered under the real presenter's name, so the window's lookup by name finds this class.
    TTokenAcessoTestePresenter()
        : TBasePresenter(QStringLiteral("TTokenAcessoPresenter"))
    { }

    // Asks the token service for the member app's record, using a timeout of 30000.
    std::unique_ptr<TSerializeObject> getAppAssociado() override
    {
        TBaseService service(QStringLiteral("TTokenAcessoService"));
        service.ClearRequest();
        service.SetTimeOut(30000);
        service.ExecuteGet(
            service.ResourceName() + QStringLiteral("/app-associado"), {}, {}, true, 1, 100, {});
        // As the access-token service reads it: a failure is raised, none is no record.
        if (service.StatusCode() >= 400 && service.StatusCode() != 404)
            throw Exception(service.replyMessage());
        // Any other status that is not 200, including the 404 let through above, is read as "no
        // record".
        if (service.StatusCode() != 200)
            return nullptr;
        return service.readReplyObject<TTokenAcessoAppTesteDto>();
    }
    // Posts the token record as JSON. A 304 gives an empty token; any other reply's raw text is
    // returned unchanged, even a warning. The token tests expect the window to refuse such a text.
    QString getTokenUser(const TSerializeObject &ATokenAcesso) override
    {
        TBaseService service(QStringLiteral("TTokenAcessoService"));
        service.ClearRequest();
        service.Request().AddBody(ATokenAcesso.AsJson(), QStringLiteral("application/json"));
        service.ExecutePost(service.ResourceName() + QStringLiteral("/token-user"));
        return service.StatusCode() == 304 ? QString() : service.ResponseContent();
    }

protected:
    // Has no entity or service of its own: each request builds a TBaseService under the token
    // service's name.
    std::unique_ptr<TBaseEntity> CreateEntity() override { return nullptr; }
    std::unique_ptr<TBaseService> CreateService() override { return nullptr; }
};

// The contacts window of member 39 (person 9, contract 77 of code "1234") with two contacts: 31
// with an e-mail, 32 with a phone only; the token presenter stands in while a test runs.
class DependenteContratoContatoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Lets pending events settle before the routes are registered.
        waitIdle();
        backend.on("GET", "/acesso", FakeReply::json(R"({"id":1})"));
        backend.on(
            "GET",
            "/contato/pessoa/9",
            FakeReply::json(R"({"listHelper":[{"id":31,"tipoContato":"CELULAR","telefone":"",)"
                            R"("internet":"maria@exemplo.com","isCobranca":true},)"
                            R"({"id":32,"tipoContato":"FIXO","telefone":"(31) 3333-4444",)"
                            R"("internet":""}]})"));
        backend.on("GET",
                   "/token-acesso/app-associado",
                   FakeReply::json(R"({"id":5,"idUsuario":44,"usuario":"APP ASSOCIADO"})"));
        backend.on("POST", "/token-acesso/token-user", FakeReply::text("tok.en.123"));
        // The login and the logged company are set up before the window opens, since the copy text
        // reads the company.
        fake.connection().Logar(QStringLiteral("ana"), QStringLiteral("x"));
        TEmpresaDto &empresa = TApplicationZunta::GetInstance().EmpresaLogado();
        empresa.Id = 2;
        empresa.Empresa = QStringLiteral("FUNERÁRIA CENTRAL");
        empresa.CpfCnpj = QStringLiteral("11222333000181");
        abrir(QStringLiteral("MARIA DA SILVA"), QStringLiteral("1234"));
    }
    void TearDown() override
    {
        // Waits until no worker thread is running, then frees the window, resets the application
        // singleton and flushes deferred deletions, in that order.
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
        view.reset();
        TApplicationZunta::ResetInstance();
        FlushDeletes();
    }

    void abrir(const QString &ANome, const QString &ACodigo)
    {
        // Replaces any window already open, so a test can reopen with another name or code.
        // Setting the person id starts the contact load, which is awaited until both rows exist.
        view.reset(TFormBase::Create<TFormSubViewDependenteContratoContato>());
        view->LabelNome->setText(ANome);
        view->SetIdDependenteContrato(39);
        view->SetIdContrato(77);
        view->SetCodigoContrato(ACodigo);
        view->SetCpfAssociado(QStringLiteral("12345678909"));
        view->SetProcAddContato([this] { ++adicionados; });
        view->SetIdPessoa(9);
        waitIdle();
        ASSERT_TRUE(waitFor([this] { return linhas().size() == 2; }));
    }
    std::vector<TDependenteContratoContatoFrameAdapter *> linhas() const
    {
        // findChildren returns rows in child order. Sorting by TagString gives the order the tests
        // index, with the e-mail contact at 0 and the phone-only contact at 1.
        auto rows
            = view->VertScrollBoxContatos->findChildren<TDependenteContratoContatoFrameAdapter *>();
        std::vector<TDependenteContratoContatoFrameAdapter *> ordered(rows.begin(), rows.end());
        std::sort(ordered.begin(), ordered.end(), [](auto *a, auto *b) {
            return a->TagString < b->TagString;
        });
        return ordered;
    }
    TDependenteContratoContatoFrameAdapter &linha(int AIndex) const { return *linhas().at(AIndex); }
    // Clicks copy on one row and parses the clipboard as JSON; text that is not JSON gives an
    // empty object.
    QJsonObject copiar(int ALinha)
    {
        linha(ALinha).ButtonCopiarToken->click();
        waitIdle();
        return QJsonDocument::fromJson(dialogs.clipboardText().toUtf8()).object();
    }
    // True while any form container is showing, such as the QR window.
    static bool overlayShowing()
    {
        for (QWidget *widget : QApplication::allWidgets())
            if (const auto *container = dynamic_cast<const TFormContainer *>(widget);
                container && container->IsShowing())
                return true;
        return false;
    }

    FakeBackend backend;
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
    const TClassRegistration tokenAcesso {
        QStringLiteral("TTokenAcessoPresenter"),
        TPresenterFactory([] { return TBasePresenter::Create<TTokenAcessoTestePresenter>(); })
    };
    std::unique_ptr<TFormSubViewDependenteContratoContato> view;
    int adicionados = 0;
};

// Collects what Qt's message handler receives while it lives.
class ContatoLogCapture
{
public:
    // Keeps the previous handler so the destructor can put it back.
    ContatoLogCapture() { m_previous = qInstallMessageHandler(&ContatoLogCapture::handler); }
    ~ContatoLogCapture() { qInstallMessageHandler(m_previous); }
    static QStringList &lines()
    {
        // One static list shared by every capture; it is cleared before use.
        static QStringList captured;
        return captured;
    }

private:
    static void handler(QtMsgType, const QMessageLogContext &, const QString &AText)
    {
        // Every message type is captured alike, whatever its level.
        lines() << AText;
    }
    QtMessageHandler m_previous = nullptr;
};

TEST_F(DependenteContratoContatoTest, ShowsTheContactsOfTheMembersPerson)
{
    EXPECT_EQ(linha(0).LabelInternet->text(), QStringLiteral("maria@exemplo.com"));
    EXPECT_EQ(linha(0).LabelIsCobranca->text(), QStringLiteral("Sim"));
    EXPECT_EQ(linha(1).LabelTelefone->text(), QStringLiteral("(31) 3333-4444"));
    EXPECT_EQ(linha(1).LabelIsCobranca->text(), QStringLiteral("Não"));
    EXPECT_EQ(linha(0).ButtonResetarSenha->text(), QStringLiteral("Resetar Senha"));
}

// Closed while the person's contacts are still read: the read ends on its own and the rest of
// the load touches neither the freed window nor its presenter.
TEST_F(DependenteContratoContatoTest, ClosingWhileTheContactsLoadLeavesTheLoadToEndAlone)
{
    // The reply blocks until it is released, at most 10 seconds, so the window can be freed
    // mid-read. The promise and the flag are shared so the handler can still use them after the
    // test body ends.
    auto liberar = std::make_shared<std::promise<void>>();
    const std::shared_future<void> liberado = liberar->get_future().share();
    auto chegou = std::make_shared<std::atomic<bool>>(false);
    backend.on("GET", "/contato/pessoa/9", [liberado, chegou](const RecordedRequest &) {
        *chegou = true;
        liberado.wait_for(std::chrono::seconds(10));
        return FakeReply::json(R"({"listHelper":[{"id":31,"tipoContato":"CELULAR"}]})");
    });
    view.reset(TFormBase::Create<TFormSubViewDependenteContratoContato>());
    view->SetIdPessoa(9);
    ASSERT_TRUE(waitFor([chegou] { return chegou->load(); }));

    // The window is freed first and the reply released only afterwards, so the load ends without
    // its window.
    view.reset();
    liberar->set_value();

    EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
    waitIdle();
    // Any dialog shown after the close counts as a failure.
    for (const TMessageRequest &shown : dialogs.messages())
        ADD_FAILURE() << shown.Message.toStdString();
}

struct PrefixoSenhaWeb
{
    const char *name;
    const char *ini; // the configuration's line, nullptr: none
    const char *senha; // the password shown, nullptr: none
};

class DependenteContratoContatoResetTest : public DependenteContratoContatoTest,
                                           public ::testing::WithParamInterface<PrefixoSenhaWeb>
{
};

// Each contact is marked once per opening and reaches the contract's list through the opener.
// The password shown is the configured prefix and the contract's code, shown to the clerk and
// written to no log; without a prefix of twelve letters none is guessed.
TEST_P(DependenteContratoContatoResetTest, MarksEachContactForAPasswordResetOnce)
{
    const PrefixoSenhaWeb &row = GetParam();
    // Appends an [ASSOCIADO] section, holding the case's line, to the configuration file in the
    // fake's folder.
    if (row.ini) {
        QFile ini(fake.folder() + QStringLiteral("/zunta_conf.ini"));
        ASSERT_TRUE(ini.open(QIODevice::Append));
        ini.write(QByteArray("\n[ASSOCIADO]\n") + row.ini + '\n');
    }
    // The configuration is read again at the next use of the connection.
    TServiceConnection::ResetInstance();
    // The warning shown after a confirmed reset. It ends with the generated password, or with the
    // server note when no prefix applies.
    const QString aviso
        = QStringLiteral("WARNING:ATENÇÃO: Para efetuar o reset da senha, é necessário "
                         "salvar o contrato.\r\n")
        + (row.senha ? QStringLiteral("Senha que será gerada: ") + QLatin1String(row.senha)
                     : QStringLiteral("A nova senha será gerada pelo servidor."));
    // Captures log output for the rest of the test, so the password can be searched for in it.
    ContatoLogCapture log;
    ContatoLogCapture::lines().clear();

    // Four answers for four questions. The first click is refused, so nothing is marked. The
    // second is confirmed and shows the warning. The third is confirmed but the contact is already
    // marked, so the duplicate warning follows. The click on row 1 is confirmed and shows the
    // warning.
    dialogs.answerQuestions({ kNo, kYes, kYes, kYes });
    linha(0).ButtonResetarSenha->click();
    EXPECT_TRUE(view->ListContatos().empty());
    linha(0).ButtonResetarSenha->click();
    linha(0).ButtonResetarSenha->click();
    linha(1).ButtonResetarSenha->click();

    // The default password is the twelve-letter prefix followed by the contract code 1234, and
    // empty when no prefix qualifies.
    EXPECT_EQ(view->SenhaWebPadrao(), row.senha ? QLatin1String(row.senha) : QString());
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList { kPerguntaReset,
                             kPerguntaReset,
                             aviso,
                             kPerguntaReset,
                             QStringLiteral("WARNING:A informação não pode ser duplicada."),
                             kPerguntaReset,
                             aviso }));
    // Only the two confirmed, distinct contacts are listed, in click order, and the opener's
    // callback ran once for each.
    EXPECT_EQ(view->ListContatos(), (TListInt64 { 31, 32 }));
    EXPECT_EQ(adicionados, 2);
    // No captured log line may contain the generated password.
    for (const QString &line : ContatoLogCapture::lines())
        EXPECT_TRUE(!row.senha || !line.contains(QLatin1String(row.senha))) << line.toStdString();
}

// With no configuration line, or with a prefix that is not twelve letters, no password is shown.
INSTANTIATE_TEST_SUITE_P(
    Prefixos,
    DependenteContratoContatoResetTest,
    ::testing::Values(
        PrefixoSenhaWeb { "Configured", "Prefixo_Senha_Web=ACESSOWEBZUN", "ACESSOWEBZUN1234" },
        PrefixoSenhaWeb { "Missing", nullptr, nullptr },
        PrefixoSenhaWeb { "NotTwelveLetters", "Prefixo_Senha_Web=ZUNTA2024", nullptr }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(DependenteContratoContatoTest, CopiesTheDeviceReleaseTextOfTheContact)
{
    // Copies the release text of contact 31, which has an e-mail.
    const QJsonObject porEmail = copiar(0);
    ASSERT_TRUE(backend.last("GET", "/token-acesso/app-associado"));
    const auto pedido = backend.last("POST", "/token-acesso/token-user");
    ASSERT_TRUE(pedido);
    // The token request asks for the member app, with isAppAssociado set to true.
    EXPECT_TRUE(QJsonDocument::fromJson(QByteArray::fromStdString(pedido->body))
                    .object()
                    .value("isAppAssociado")
                    .toBool())
        << pedido->body;
    EXPECT_EQ(porEmail.value("idEmpresa").toInteger(), 2);
    EXPECT_EQ(porEmail.value("empresa").toString(), QStringLiteral("FUNERÁRIA CENTRAL"));
    EXPECT_EQ(porEmail.value("idUsuario").toInteger(), 44);
    EXPECT_EQ(porEmail.value("usuario").toString(), QStringLiteral("APP ASSOCIADO"));
    EXPECT_EQ(porEmail.value("token").toString(), QStringLiteral("tok.en.123"));
    // The release text carries the member id 39, not person 9.
    EXPECT_EQ(porEmail.value("idAssociado").toInteger(), 39);
    EXPECT_EQ(porEmail.value("loginAssociado").toString(), QStringLiteral("maria@exemplo.com"));
    EXPECT_EQ(porEmail.value("nomeAssociado").toString(), QStringLiteral("MARIA DA SILVA"));
    // The contract code read as a number: "1234" gives 1234.
    EXPECT_EQ(porEmail.value("numeroContrato").toInteger(), 1234);
    EXPECT_EQ(porEmail.value("idContrato").toInteger(), 77);
    EXPECT_EQ(porEmail.value("cpfAssociado").toString(), QStringLiteral("12345678909"));
    EXPECT_EQ(porEmail.value("cnpjEmpresa").toString(), QStringLiteral("11222333000181"));
    // urlBase is an http address, and the clipboard text leaves its slashes unescaped.
    EXPECT_TRUE(porEmail.value("urlBase").toString().startsWith(QStringLiteral("http://")));
    EXPECT_TRUE(dialogs.clipboardText().contains(QStringLiteral("\"urlBase\":\"http://")));
    EXPECT_FALSE(dialogs.clipboardText().contains(QStringLiteral("\\/")));
    EXPECT_EQ(view->LabelMessageBottom->text(),
              QStringLiteral("Copiado para área de transferência"));

    // Without an e-mail the phone is the login; a code that is no number gives contract 0.
    abrir(QStringLiteral("MARIA DA SILVA"), QStringLiteral("A-12"));
    // After reopening with code "A-12", row 1 has only a phone, so the phone becomes the login and
    // the contract number is 0.
    const QJsonObject porTelefone = copiar(1);
    EXPECT_EQ(porTelefone.value("loginAssociado").toString(), QStringLiteral("(31) 3333-4444"));
    EXPECT_EQ(porTelefone.value("numeroContrato").toInteger(), 0);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join('|').toStdString();
}

TEST_F(DependenteContratoContatoTest, WithoutTheTokenPresenterAWarningNamesItsClass)
{
    // Registers the token presenter's name again with a value that is not a presenter factory, so
    // copying finds no usable presenter.
    const TClassRegistration semToken { QStringLiteral("TTokenAcessoPresenter"),
                                        QStringLiteral("not a presenter factory") };
    dialogs.setClipboardText(QStringLiteral("antes"));
    linha(0).ButtonCopiarToken->click();
    waitIdle();
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_TRUE(dialogs.messageTexts().front().startsWith(QStringLiteral("WARNING:")));
    EXPECT_TRUE(dialogs.messageTexts().front().contains(QStringLiteral("TTokenAcessoPresenter")));
    // A failed copy leaves the earlier clipboard text untouched.
    EXPECT_EQ(dialogs.clipboardText(), QStringLiteral("antes"));
}

struct TokenFalho
{
    const char *Nome;
    FakeReply AppAssociado;
    FakeReply Token;
};

class DependenteContratoContatoTokenTest : public DependenteContratoContatoTest,
                                           public ::testing::WithParamInterface<TokenFalho>
{
};

// Copy and QR code alike: the warning, nothing copied, no window, the wait screen gone.
TEST_P(DependenteContratoContatoTokenTest, AMissingTokenIsReportedAndNothingIsCopiedOrShown)
{
    // Both token routes are replaced by the case's replies before the two clicks.
    backend.on("GET", "/token-acesso/app-associado", GetParam().AppAssociado);
    backend.on("POST", "/token-acesso/token-user", GetParam().Token);
    dialogs.setClipboardText(QStringLiteral("antes"));

    linha(0).ButtonCopiarToken->click();
    waitIdle();
    linha(0).ButtonQrCode->click();
    waitIdle();

    // One warning for each click, and nothing else.
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kNaoLocalizadas, kNaoLocalizadas }));
    EXPECT_EQ(dialogs.clipboardText(), QStringLiteral("antes"));
    EXPECT_FALSE(overlayShowing());
    EXPECT_FALSE(view->AniIndicatorLoading->isVisible());
}

// A failing token can come from four places: a record with id 0, no record (404), an empty token
// (304), or a token whose text equals the not-found warning.
INSTANTIATE_TEST_SUITE_P(
    Casos,
    DependenteContratoContatoTokenTest,
    ::testing::Values(TokenFalho { "TokenRecordWithIdZero",
                                   FakeReply::json(R"({"id":0,"idUsuario":44})"),
                                   FakeReply::text("tok") },
                      TokenFalho { "NoTokenRecord", FakeReply::empty(404), FakeReply::text("tok") },
                      TokenFalho { "EmptyToken",
                                   FakeReply::json(R"({"id":5,"idUsuario":44})"),
                                   FakeReply::empty(304) },
                      TokenFalho { "TokenIsTheNotFoundText",
                                   FakeReply::json(R"({"id":5,"idUsuario":44})"),
                                   FakeReply::text("WARNING:Informações não localizadas.") }),
    [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

// The code's modules decoded back with a reader: the exact text, one pixel a module.
QString decodificar(const QImage &ABitmap)
{
    // ZXing's Lum view expects one byte per pixel, so the image is first converted to 8-bit grey.
    // bytesPerLine passes the row stride, padding included.
    const QImage cinza = ABitmap.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView imagem(cinza.constBits(),
                                  cinza.width(),
                                  cinza.height(),
                                  ZXing::ImageFormat::Lum,
                                  static_cast<int>(cinza.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    // A pure image holds only the code, aligned and without distortion, so the reader skips
    // detection.
    hints.setIsPure(true);
    const ZXing::Result resultado = ZXing::ReadBarcode(imagem, hints);
    // An image that cannot be read gives an empty text.
    return resultado.isValid() ? QString::fromStdWString(resultado.text()) : QString();
}

TEST_F(DependenteContratoContatoTest, TheQrCodeCarriesExactlyTheCopiedTextEvenForNamesBeyondLatin1)
{
    // Reopens with a name holding characters beyond Latin-1, so the text must go through the code
    // unchanged.
    abrir(QStringLiteral("ŁUKASZ – SILVA"), QStringLiteral("1234"));
    const QJsonObject copiado = copiar(0);
    const QString texto = dialogs.clipboardText();
    ASSERT_FALSE(texto.isEmpty());
    EXPECT_EQ(copiado.value("nomeAssociado").toString(), QStringLiteral("ŁUKASZ – SILVA"));

    QString conteudo;
    QImage modulos;
    QSize desenho;
    // Every 10 ms, for each showing container, the timer records the QR view's content, module
    // image and drawn size. It then clears the clipboard, clicks the image and closes the
    // container.
    QTimer passo;
    QObject::connect(&passo, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::allWidgets()) {
            auto *container = dynamic_cast<TFormContainer *>(widget);
            if (!container || !container->IsShowing())
                continue;
            for (QWidget *other : QApplication::allWidgets())
                if (auto *qr = dynamic_cast<TFormSubViewQrCode *>(other)) {
                    conteudo = qr->Conteudo;
                    modulos = qr->QRCodeBitmap();
                    desenho = qr->ImageQRCode->bitmap().size();
                    // Clearing the clipboard first means the later check proves that the image
                    // click copied the text again.
                    dialogs.setClipboardText(QString());
                    qr->ImageQRCodeClick();
                }
            container->CloseForm();
        }
    });
    passo.start(10);
    dialogs.clearMessages();
    linha(0).ButtonQrCode->click();
    ASSERT_TRUE(waitFor([&] { return !conteudo.isEmpty(); }));
    waitIdle();
    passo.stop();

    EXPECT_EQ(conteudo, texto);
    EXPECT_EQ(dialogs.clipboardText(), texto);
    // The code is drawn at 1024 × 1024, whatever its module count.
    EXPECT_EQ(desenho, QSize(1024, 1024));
    // Worked example: a width of 41 gives 41 − 8 − 17 = 16, a multiple of 4, so version 4.
    ASSERT_EQ(modulos.width(), modulos.height());
    // A version-v code has 17 + 4v modules and the quiet zone 4 on each side.
    EXPECT_EQ((modulos.width() - 8 - 17) % 4, 0) << modulos.width();
    // The corners (0,0) and (3,3) lie in the white quiet zone. (4,4) is the dark top-left corner
    // of the first finder pattern.
    EXPECT_EQ(modulos.pixel(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(modulos.pixel(3, 3), 0xFFFFFFFFu);
    EXPECT_EQ(modulos.pixel(4, 4), 0xFF000000u);
    const QString lido = decodificar(modulos);
    // The decoded text must equal the clipboard text exactly, name included.
    EXPECT_EQ(lido, texto);
    EXPECT_EQ(QJsonDocument::fromJson(lido.toUtf8()).object().value("nomeAssociado").toString(),
              QStringLiteral("ŁUKASZ – SILVA"));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

} // namespace
