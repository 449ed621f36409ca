/*
 * Tests the electronic-charges sub-view alone, against a fake back end with a logged-in user and
 * with dialogs, clipboard and file choosers scripted. Loads run on background threads, so each
 * test polls until no thread is running and either rows or a new message are present. The cases
 * cover which id picks the endpoint and the paging sent, how empty, non-JSON and failed replies
 * are reported, how one charge is rendered, copied and saved, and that an undecodable picture
 * leaves the image empty.
 */
#include "App.View.Sub.CobrancaEletronica.h"

#include "App.Adapter.Frame.CobrancaEletronica.h"
#include "App.Lib.CreateView.h"
#include "App.Presenter.CobrancaEletronica.h"
#include "App.View.Sub.QrCode.h"
#include "Common.Lib.Utils.h"

#include "Image.h"
#include "Label.h"
#include "ScrollBox.h"
#include "Shapes.h"

#include "support/ApplicationGuard.h"
#include "support/FakeConnection.h"
#include "support/QrCodeText.h"
#include "support/ScriptedDialogs.h"
#include "support/WaitFor.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace receipts_app_view_sub_cobrancaeletronica {
namespace {

// The warning every load that lists nothing must show; a failed read must show something else.
const QString kSemCobrancas
    = QStringLiteral("WARNING:Não existe(m) cobrança(s) eletrônica(s) aberta(s) para o contrato.");
const QString kPix = QStringLiteral("00020126580014BR.GOV.BCB.PIX0136zunta-demo-pix");

// The PIX picture as the back end sends it: a PNG in Base64 wrapped in double quotes.
std::string pixEntreAspas()
{
    // Builds the picture with the view's own generator, so what the view decodes can be compared
    // with kPix.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    TFormSubViewQrCode::GerarQRCodeBitmap(kPix).save(&buffer, "PNG");
    // The quotes are backslash-escaped because the result is spliced into a JSON literal: the JSON
    // value then holds the Base64 between literal quotes, which the view must strip.
    return "\\\"" + png.toBase64().toStdString() + "\\\"";
}

class SubViewCobrancaEletronicaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        backend.on("GET", "/acesso", FakeReply::json(R"({"id":41,"nome":"ANA","login":"ana"})"));
        // Any request without its own route gets an empty 304 reply; the id-type tests rely on
        // this and so expect the warning.
        backend.setFallback([](const RecordedRequest &) -> std::optional<FakeReply> {
            return FakeReply::empty(304);
        });
        fake.connection().Logar(QStringLiteral("ana"), QStringLiteral("d"));
        form.reset(TFormBase::Create<TFormSubViewCobrancaEletronica>());
    }
    void TearDown() override
    {
        // The form goes first, then the wait makes sure no load thread outlives the back end and
        // dialogs it uses.
        form.reset();
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
    }

    QList<TCobrancaEletronicaFrameAdapter *> linhas() const
    {
        QList<TCobrancaEletronicaFrameAdapter *> rows;
        // Only controls of the scroll box are scanned; qobject_cast drops any child that is not a
        // charge row.
        for (QWidget *control : form->VertScrollBoxDados->controls())
            if (auto *row = qobject_cast<TCobrancaEletronicaFrameAdapter *>(control))
                rows << row;
        return rows;
    }
    // Waits for the load to end: rows drawn or a message shown.
    void aguardar(std::size_t AMensagens = 0)
    {
        ASSERT_TRUE(waitFor([&] {
            return TUtils::RunningThreadCount() == 0
                && (!linhas().isEmpty() || dialogs.messages().size() > AMensagens);
        }));
    }

    ApplicationGuard application;
    FakeBackend backend;
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
    std::unique_ptr<TFormSubViewCobrancaEletronica> form;
};

// Name labels the instance; the three ids are set on the view, and Path is the route the load is
// expected to request.
struct TTipoCobranca
{
    const char *Name;
    std::int64_t IdContrato;
    std::int64_t IdOrdemServico;
    std::int64_t IdParcelaTitulo;
    const char *Path;
};

class CobrancaEletronicaTipoTest : public SubViewCobrancaEletronicaTest,
                                   public ::testing::WithParamInterface<TTipoCobranca>
{
};

// Zero means unset: the contract id beats the service order, which beats the instalment.
const TTipoCobranca kTipos[] = {
    { "ContractWinsOverTheServiceOrder", 5, 8, 9, "/cobranca-eletronica/contrato/5" },
    { "ServiceOrderWinsOverTheInstalment", 0, 8, 9, "/cobranca-eletronica/ordem-servico/8" },
    { "InstalmentAlone", 0, 0, 9, "/cobranca-eletronica/parcela-titulo/9" },
};

TEST_P(CobrancaEletronicaTipoTest, ReadsTheChargesOfTheFirstIdSetOnOnePageOfAHundred)
{
    const TTipoCobranca &tipo = GetParam();
    // Contract and order are set first because setting the instalment starts the load.
    form->SetIdContrato(tipo.IdContrato).SetIdOrdemServico(tipo.IdOrdemServico);
    // The title window's call: it loads at once.
    form->SetIdParcelaTitulo(tipo.IdParcelaTitulo);
    aguardar();
    const auto request = backend.last("GET", tipo.Path);
    ASSERT_TRUE(request);
    // Page 1 with a limit of 100 is sent whichever id is used.
    EXPECT_EQ(request->param("page"), "1");
    EXPECT_EQ(request->param("limit"), "100");
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSemCobrancas });
}

INSTANTIATE_TEST_SUITE_P(Tipos,
                         CobrancaEletronicaTipoTest,
                         ::testing::ValuesIn(kTipos),
                         [](const auto &info) { return std::string(info.param.Name); });

// No charges, an empty page or a reply without a list show the warning; a read that fails shows
// its own message: a charge that could not be read must not look absent (the next step would
// issue it again).
TEST_F(SubViewCobrancaEletronicaTest, NoChargesShowTheWarningAndAFailedReadItsOwnMessage)
{
    // With no id set the load asks for instalment 0, the route the loop below replaces; with no
    // holder name the label keeps its heading.
    form->Execute();
    EXPECT_EQ(form->LabelNomeTitular->text(), QStringLiteral("COBRANÇAS ELETRÔNICAS"));
    // This first load meets the 304 fallback and shows the warning, the first of the four messages
    // counted at the end.
    aguardar();
    const std::tuple<const char *, FakeReply, QString> respostas[] = {
        { "not JSON", FakeReply::text("nada", 200), kSemCobrancas },
        { "empty page",
          FakeReply::json(R"({"listHelper":[],"total":0,"pages":0})"),
          kSemCobrancas },
        { "server error",
          FakeReply::text("ERROR:Falha interna.", 500),
          QStringLiteral("ERROR:Falha interna.") },
    };
    for (const auto &[nome, resposta, mensagem] : respostas) {
        SCOPED_TRACE(nome);
        // Each pass reroutes the same path, so Execute reloads against the new reply.
        backend.on("GET", "/cobranca-eletronica/parcela-titulo/0", resposta);
        const std::size_t antes = dialogs.messages().size();
        form->Execute();
        aguardar(antes);
        EXPECT_EQ(dialogs.messageTexts().last(), mensagem);
        // None of the three replies may leave rows behind.
        EXPECT_TRUE(linhas().isEmpty());
    }
    // One warning from the first load plus one per reply: 1 + 3 = 4.
    EXPECT_EQ(dialogs.messages().size(), 4u);
}

TEST_F(SubViewCobrancaEletronicaTest, AChargeShowsItsPixPictureAndCopiesAndSavesWithoutQuotes)
{
    backend.on(
        "GET",
        "/cobranca-eletronica/contrato/5",
        FakeReply::json(R"({"listHelper":[{"id":3,"qrCodePix":")" + pixEntreAspas()
                        + R"(","linhaDigitavel":"\"34191.79001 01043.510047\"",)"
                          R"("linkBoleto":"https://boleto/3","valor":1234.5,)"
                          R"("vencimento":"2025-03-10T00:00:00",)"
                          R"("linkFatura":"https://fatura/3","linkCarne":"https://carne/3"}],)"
                          R"("total":1,"pages":1})"));
    form->SetIdContrato(5).SetNomeTitular(QStringLiteral("MARIA SOUZA")).Execute();
    aguardar();
    ASSERT_EQ(linhas().size(), 1);
    TCobrancaEletronicaFrameAdapter *row = linhas().at(0);
    EXPECT_EQ(form->LabelNomeTitular->text(), QStringLiteral("MARIA SOUZA"));
    // The literal quotes around the line are stripped before it is shown.
    EXPECT_EQ(row->LabelLinhaDigitavel->text(), QStringLiteral("34191.79001 01043.510047"));
    // 1234.5 is shown with a decimal comma and two places: "1234,50"; the due date below goes from
    // ISO form to 10/03/2025.
    EXPECT_EQ(row->LabelValor->text(), QStringLiteral("1234,50"));
    EXPECT_EQ(row->LabelVencimento->text(), QStringLiteral("10/03/2025"));
    EXPECT_EQ(row->LabelLinkCarne->text(), QStringLiteral("https://carne/3"));
    EXPECT_EQ(QrCodeText(row->ImageItem->bitmap()), kPix);

    // A click copies the shown text, without quotes, and confirms it at the bottom of the form.
    row->RectangleLinhaDigitavel->click();
    EXPECT_EQ(dialogs.clipboardText(), QStringLiteral("34191.79001 01043.510047"));
    EXPECT_EQ(form->LabelMessageBottom->text(),
              QStringLiteral("Copiado para área de transferência"));
    row->RectangleLinkBoleto->click();
    EXPECT_EQ(dialogs.clipboardText(), QStringLiteral("https://boleto/3"));

    QTemporaryDir pasta;
    // For each extension the file chooser is scripted to answer that path, and the saved file must
    // decode back to kPix.
    for (const char *extensao : { ".png", ".jpg" }) {
        SCOPED_TRACE(extensao);
        const QString arquivo = pasta.filePath(QStringLiteral("pix") + QLatin1String(extensao));
        dialogs.chooseSaveFile(arquivo);
        row->ImageItem->OnClick(row->ImageItem);
        EXPECT_EQ(QrCodeText(QImage(arquivo)), kPix);
    }
    // An empty answer cancels the save; the chooser still opened, so the count is two saves plus
    // this one.
    dialogs.chooseSaveFile(QString());
    row->ImageItem->OnClick(row->ImageItem);
    EXPECT_EQ(dialogs.fileDialogs().size(), 3u);
}

TEST_F(SubViewCobrancaEletronicaTest, AChargeWithoutPictureShowsNone)
{
    // One charge has no picture and the other a Base64 value that this test expects to yield no
    // image.
    backend.on("GET",
               "/cobranca-eletronica/parcela-titulo/9",
               FakeReply::json(R"({"listHelper":[{"id":3,"qrCodePix":"","valor":10},)"
                               R"({"id":4,"qrCodePix":"bm8gcGljdHVyZQ==","valor":20}]})"));
    // Created by class name as other windows do; setting the instalment then starts the load at
    // once.
    auto view = CreateViewByClassName<IFormSubViewCobrancaEletronica>(
        QStringLiteral("TFormSubViewCobrancaEletronica"));
    view->SetIdParcelaTitulo(9);
    auto *janela = static_cast<TFormSubViewCobrancaEletronica *>(view.Form());
    // Waits for both charges to be drawn, not just the first.
    ASSERT_TRUE(waitFor([&] {
        return TUtils::RunningThreadCount() == 0
            && janela->VertScrollBoxDados->controls().size() >= 2;
    }));
    for (QWidget *control : janela->VertScrollBoxDados->controls()) {
        if (auto *row = qobject_cast<TCobrancaEletronicaFrameAdapter *>(control)) {
            EXPECT_TRUE(row->ImageItem->bitmap().isNull());
        }
    }
    // A missing or unreadable picture is not reported as an error.
    EXPECT_TRUE(dialogs.messages().empty());
}

} // namespace
} // namespace receipts_app_view_sub_cobrancaeletronica
