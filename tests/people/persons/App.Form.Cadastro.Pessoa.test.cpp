/*
 * Exercises the person registration window against the demo back end, with a second fake server
 * playing the public postal-code service. The fixture opens a seeded person by name and switches
 * the menu groups that show the address, contact and payment-API sub-forms. Its helpers type an
 * address, choose a photo file through the scripted dialogs and read the last POST body. Tests
 * cover the list rows, the defaults a new person looks up, and the photo's size limit and removal.
 * They also cover addresses found by postal code, the geography windows that open for an unknown
 * one, read-only viewing, and how a save sends, refuses or reloads the child lists.
 */
#include "App.Form.Cadastro.Pessoa.h"

#include "App.Adapter.Frame.Contato.h"
#include "App.Adapter.Frame.Endereco.h"
#include "App.Adapter.Frame.Pessoa.h"
#include "App.Adapter.Frame.PessoaIntegracaoApi.h"
#include "App.Form.Cadastro.Bairro.h"
#include "App.Form.Cadastro.Logradouro.h"
#include "App.Form.SubCadastro.Contato.h"
#include "App.Form.SubCadastro.Endereco.h"
#include "App.Form.SubCadastro.PessoaIntegracaoApi.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Menu.Grupo.h"
#include "App.Presenter.Pessoa.h"
#include "Common.Lib.PictureText.h"
#include "CheckBox.h"
#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "Image.h"
#include "Label.h"
#include "Layouts.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "SpeedButton.h"
#include "SysUtils.h"
#include "TabControl.h"

#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// What the dialogs record for a successful save; tests compare the whole list of messages against
// it.
const QString kPessoaSucesso = QStringLiteral("SUCCESSOperação realizada com sucesso.");
// The answer the tests give as "Sim" to a confirmation question, handed to the scripted dialogs.
constexpr int kPessoaSim = 6;

// A street the back end does not know, in a neighbourhood it knows (BELA VISTA, SÃO PAULO, SP).
const char *const kPessoaTrezeDeMaio
    = R"({"cep":"01327-000","logradouro":"Rua Treze de Maio","complemento":"",)"
      R"("bairro":"Bela Vista","localidade":"São Paulo","uf":"SP","ibge":"3550308",)"
      R"("gia":"1004","ddd":"11","siafi":"7107"})";

// Encodes the picture as PNG in memory, so tests can both measure its size in bytes and write it
// to a file.
QByteArray pessoaPng(const QImage &AImage)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    AImage.save(&buffer, "PNG");
    return png;
}

// Noise compresses to nothing: a picture of this many rows is about 769 bytes per row as PNG.
QImage pessoaRuido(int AHeight)
{
    // 256 pixels of three bytes each, plus the row's filter byte, give the 769.
    QImage image(256, AHeight, QImage::Format_RGB32);
    // A fixed seed draws the same noise each run, so a given height always encodes to the same
    // size.
    QRandomGenerator random(42);
    for (int y = 0; y < AHeight; ++y)
        for (int x = 0; x < 256; ++x)
            image.setPixel(x, y, random.generate() | 0xff000000u);
    return image;
}

// The stand-in back end's seed: FUNERÁRIA SÃO JOSÉ LTDA (1) with one billing address and one
// contact, MARIA APARECIDA DOS SANTOS (2) with an address, a contact and a payment-API link, and
// JOSÉ CARLOS DOS SANTOS (3) with none.
class FormCadastroPessoaTest
    : public RegistrationWindowFixture<TFormCadastroPessoa, TPessoaFrameAdapter>
{
protected:
    FormCadastroPessoaTest()
        : RegistrationWindowFixture("TFormCadastroPessoa", "/pessoa/complex")
    {
        // Points the configuration's "API-CEP" section at the public fake; written in the
        // constructor, which runs before SetUp opens the window.
        QFile file(fake.folder() + QStringLiteral("/zunta_conf.ini"));
        if (file.open(QIODevice::Append))
            file.write(QStringLiteral("\n[API-CEP]\nHost=http://127.0.0.1\nPort=%1\nBase_URI=/\n")
                           .arg(publico.port())
                           .toUtf8());
        // Scripted for all tests: 01327000 is the code whose street the back end does not know.
        publico.on("GET", "/ws/01327000/json/", FakeReply::json(kPessoaTrezeDeMaio));
    }

    void SetUp() override
    {
        RegistrationWindowFixture::SetUp();
        // With no window from the base SetUp, the sub-form pointers stay null.
        if (!form)
            return;
        // The three sub-forms live inside the person window; tests reach them through these
        // pointers.
        enderecos = form->FormSubCadastroEndereco();
        contatos = form->FormSubCadastroContato();
        integracoes = form->FormSubCadastroPessoaIntegracaoApi();
    }

    // Finds a seeded person's row by its name and opens it for editing.
    void open(const QString &ANome)
    {
        // The seed's two persons contain "SANTOS" and the company "LTDA", so the second search is
        // needed only for the company.
        search(QStringLiteral("SANTOS"));
        TPessoaFrameAdapter *row = frameOf(&TPessoaFrameAdapter::LabelNome, ANome);
        if (!row) {
            search(QStringLiteral("LTDA"));
            row = frameOf(&TPessoaFrameAdapter::LabelNome, ANome);
        }
        // A failed ASSERT here returns from this helper alone; the test that called it carries on.
        ASSERT_NE(row, nullptr) << ANome.toStdString();
        row->SpeedButtonEdit->click();
        waitIdle();
        // Editing switches to the record tab and fills the edits; the name shows that the right
        // row was opened.
        ASSERT_TRUE(recordTabActive());
        ASSERT_EQ(form->EditNome->text(), ANome);
    }
    // Clicks one of the person window's menu groups; in these tests 1 shows the addresses, 2 the
    // contacts and 3 the payment-API links.
    void group(int AIndex) { form->ListMenuGrupo()[AIndex]->Click(); }

    QStringList enderecoRows() const
    {
        QStringList texts;
        // Each row is its four labels joined with "|", and the list is sorted so the checks do not
        // depend on the order of the rows.
        for (TEnderecoFrameAdapter *row : rowsOf<TEnderecoFrameAdapter>(enderecos))
            texts << row->LabelEndereco->text() + u'|' + row->LabelOutrasInformacoes->text() + u'|'
                    + row->LabelTipoEndereco->text() + u'|' + row->LabelIsCobranca->text();
        texts.sort();
        return texts;
    }
    static void setLookup(TFormBaseSubCadastro *AForm, const char *AControl, std::int64_t AId)
    {
        // Sets the lookup to an id through the sub-form's presenter; waitIdle lets the read of
        // that id finish before the caller continues.
        AForm->Presenter()
            ->FindItemControl(QLatin1String(AControl))
            ->SetValueControl(QString::number(AId));
        waitIdle();
    }
    // A new address typed by its postal code, number and type; saved into the list.
    void addEndereco(const QString &ACep, const QString &ANumero, bool ACobranca)
    {
        group(1);
        enderecos->SpeedButtonNovo->click();
        typeText(enderecos->EditCep, ACep);
        // The exit handler is called directly, as leaving the edit would; waitIdle lets the lookup
        // by code fill the street before the number is typed.
        enderecos->EditCepExit(enderecos->EditCep);
        waitIdle();
        typeText(enderecos->EditNumero, ANumero);
        // The address type is a lookup, set by its id.
        setLookup(enderecos, "EditListaEndereco", 67);
        enderecos->CheckBoxIsCobranca->setChecked(ACobranca);
        enderecos->SpeedButtonSalvar->click();
    }
    void save()
    {
        // Messages are cleared first, so after a save messageTexts holds only what the save told.
        dialogs.clearMessages();
        form->SpeedButtonSalvar->click();
        waitIdle();
    }
    static QJsonArray listOf(const QJsonObject &ABody, const char *AName)
    {
        // Child lists travel as an object whose "listHelper" member holds the rows.
        return ABody.value(QLatin1String(AName)).toObject().value("listHelper").toArray();
    }
    TPessoaPresenter &presenter() const
    {
        // The window's presenter is a TPessoaPresenter; the cast gives the tests its RemoverFoto
        // flag.
        return *static_cast<TPessoaPresenter *>(form->Presenter());
    }
    // A picture file in the test's folder.
    QString writeFile(const QString &AName, const QByteArray &ABytes)
    {
        // The file goes in the test's temporary folder, which QTemporaryDir deletes with the
        // fixture.
        const QString path = pasta.filePath(AName);
        QFile file(path);
        // EXPECT, not ASSERT: gtest's ASSERT can only be used in functions that return void.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ABytes);
        return path;
    }
    void choosePhoto(const QString &APath)
    {
        // The scripted dialog returns this path on the next open-file request; the click handler
        // is then called directly.
        dialogs.chooseOpenFile(APath);
        form->ImageFotoClick(form->ImageFoto);
    }
    // The photo the last save sent, as a picture.
    QImage sentPhoto()
    {
        const QString wire = lastPost().value("foto").toString();
        // The "foto" member is decoded from its text form back to bytes and loaded as a picture.
        return QImage::fromData(TPictureText::ToBytes(TPictureText::Decode(wire)));
    }

    // Second fake server playing the public postal-code service, named in the configuration the
    // constructor extends.
    FakeBackend publico;
    QTemporaryDir pasta;
    // Null until SetUp finds the window.
    TFormSubCadastroEndereco *enderecos = nullptr;
    TFormSubCadastroContato *contatos = nullptr;
    TFormSubCadastroPessoaIntegracaoApi *integracoes = nullptr;
};

// One masking row: its name, the tax id given and the text the row must show.
struct PessoaMascaraCase
{
    const char *name;
    const char *cpfCnpj;
    const char *shown;
};

class PessoaFrameMascaraTest : public ::testing::TestWithParam<PessoaMascaraCase>
{
};

TEST_P(PessoaFrameMascaraTest, ShowsOnlyAFewDigitsOfTheTaxId)
{
    // CpfCnpjMascarado is static, so it is checked without a window.
    EXPECT_EQ(TPessoaFrameAdapter::CpfCnpjMascarado(QLatin1String(GetParam().cpfCnpj)),
              QLatin1String(GetParam().shown));
}

// Eleven digits use the CPF pattern, keeping the fourth to sixth digits and the last two:
// "12345678901" shows "***.456.***-01". Fourteen use the CNPJ pattern: "12345678000195" keeps 345,
// the twelfth digit 1, and 95. Twelve characters already take the CNPJ pattern, with nothing after
// the dash, and an empty id leaves every slot of the CPF pattern empty.
INSTANTIATE_TEST_SUITE_P(
    Rows,
    PessoaFrameMascaraTest,
    ::testing::Values(PessoaMascaraCase { "Cpf", "12345678901", "***.456.***-01" },
                      PessoaMascaraCase { "Cnpj", "12345678000195", "**.345.***/***1-95" },
                      PessoaMascaraCase {
                          "TwelveCharactersAsCnpj", "123456789012", "**.345.***/***2-" },
                      PessoaMascaraCase { "Empty", "", "***..***-" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(FormCadastroPessoaTest, RowsShowBirthdayContractLineAndAddress)
{
    EXPECT_EQ(form->LabelTitleForm->text(),
              QStringLiteral("CADASTRO DE PESSOAS (CLIENTES / FORNECEDORES / PARCEIROS)"));
    // The list is scripted here instead of read from the seed, so one row is active on its
    // contract, one inactive and one without a contract.
    demo.backend().on(
        "GET",
        "/pessoa",
        FakeReply::json(
            R"({"total":3,"pages":1,"listHelper":[)"
            R"({"id":1,"nome":"ATIVA","cpfCnpj":"12345678901","dataNascimento":"1961-09-14T12:00:00.000Z",)"
            R"("numeroContrato":123,"dependenteAtivo":true,"parentesco":"TITULAR",)"
            R"("logradouro":"RUA A","numero":"10","bairro":"CENTRO","complemento":"FUNDOS"},)"
            R"({"id":2,"nome":"DESATIVADA","cpfCnpj":"12345678000195","numeroContrato":77,)"
            R"("dependenteAtivo":false,"parentesco":"FILHA","logradouro":"RUA B","numero":"2",)"
            R"("bairro":"SUL"},)"
            R"({"id":3,"nome":"SEM CONTRATO","numeroContrato":0,"parentesco":"NENHUM"}]})"));
    search(QStringLiteral("TODAS"));
    TPessoaFrameAdapter *ativa = frameOf(&TPessoaFrameAdapter::LabelNome, QStringLiteral("ATIVA"));
    TPessoaFrameAdapter *desativada
        = frameOf(&TPessoaFrameAdapter::LabelNome, QStringLiteral("DESATIVADA"));
    TPessoaFrameAdapter *sem
        = frameOf(&TPessoaFrameAdapter::LabelNome, QStringLiteral("SEM CONTRATO"));
    ASSERT_TRUE(ativa && desativada && sem);

    EXPECT_EQ(ativa->LabelCpfCnpj->text(), QStringLiteral("***.456.***-01"));
    // The birth date shows as day/month only.
    EXPECT_EQ(ativa->LabelDataNascimento->text(), QStringLiteral("14/09"));
    EXPECT_FALSE(ativa->LayoutInformacoesContrato->isHidden());
    // The contract line reads "Ativo" or "Desativado" by dependenteAtivo, followed by
    // numeroContrato.
    EXPECT_EQ(ativa->LabelNumeroContrato->text(), QStringLiteral("Ativo no Contrato: 123"));
    EXPECT_EQ(ativa->LabelParentesco->text(), QStringLiteral("TITULAR"));
    // The address joins street, number, neighbourhood and complement with ", "; a missing
    // complement is left out with its comma, as in "RUA B, 2, SUL".
    EXPECT_EQ(ativa->LabelEndereco->text(), QStringLiteral("RUA A, 10, CENTRO, FUNDOS"));

    EXPECT_EQ(desativada->LabelCpfCnpj->text(), QStringLiteral("**.345.***/***1-95"));
    EXPECT_EQ(desativada->LabelDataNascimento->text(), QString());
    EXPECT_EQ(desativada->LabelNumeroContrato->text(),
              QStringLiteral("Desativado no Contrato: 77"));
    EXPECT_EQ(desativada->LabelEndereco->text(), QStringLiteral("RUA B, 2, SUL"));

    // A contract number of 0 hides the contract line.
    EXPECT_TRUE(sem->LayoutInformacoesContrato->isHidden());
    EXPECT_EQ(sem->LabelParentesco->text(), QString()) << "the kinship is left alone";
    EXPECT_EQ(sem->LabelEndereco->text(), QString());
}

TEST_F(FormCadastroPessoaTest, ANewPersonLooksEachDefaultListUpOnce)
{
    form->SpeedButtonNovo->click();
    // waitIdle lets the two default lookups answer before the checks.
    waitIdle();
    EXPECT_NE(form->Presenter()->FindItemControl(QStringLiteral("EditListaNacionalidade"))->Id, 0);
    EXPECT_NE(form->Presenter()->FindItemControl(QStringLiteral("EditListaTipoPessoa"))->Id, 0);
    // Two reads of the list route, one for each default; a second look-up of either would raise
    // the count.
    EXPECT_EQ(demo.backend().count("GET", "/lista-sistema/pesquisa/0"), 2u);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

// A new person looks its default nationality and person type up: with the server down that is
// one message of the failure, and neither lookup is marked as not found, since nothing said so.
TEST_F(FormCadastroPessoaTest, WithTheServerDownANewPersonTellsItOnceAndMarksNothingNotFound)
{
    std::unique_ptr<FakeConnection> semServidor;
    {
        // The back end lives only inside the braces; the connection kept past them points at a
        // port nobody listens on.
        const FakeBackend parado;
        semServidor = std::make_unique<FakeConnection>(parado);
    }
    // Novo with the connection down, so both default lookups fail.
    form->SpeedButtonNovo->click();
    waitIdle();
    ASSERT_EQ(dialogs.messageTexts().size(), 1) << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(dialogs.messageTexts().first().startsWith(ENetHTTPClientException::UserText()))
        << dialogs.messageTexts().first().toStdString();
    EXPECT_EQ(form->LabelListaNacionalidade->text(), QStringLiteral("Nacionalidade"));
    EXPECT_EQ(form->LabelListaTipoPessoa->text(), QStringLiteral("Tipo de Pessoa"));
}

TEST_F(FormCadastroPessoaTest, PhotoIsSentAsItIsUpTo500KBAndHalvedAt1000KB)
{
    // Heights whose PNG is about 400 KB, exactly 500 KB and about 1000 KB.
    const QImage maior = pessoaRuido(1400);
    int exato = 0;
    // Looks for the first height whose PNG is exactly 500 KB: 500 × 1024 = 512000 bytes, which at
    // 769 bytes a row is about 666 rows, inside the range searched.
    for (int altura = 660; altura < 700 && exato == 0; ++altura)
        if (pessoaPng(maior.copy(0, 0, 256, altura)).size() / 1024 == 500)
            exato = altura;
    ASSERT_GT(exato, 0);

    // About 530 × 769 ≈ 408000 bytes (398 KB), the exact 500 KB, and 1330 × 769 ≈ 1023000 bytes
    // (about 998 KB).
    for (const int altura : { 530, exato, 1330 }) {
        SCOPED_TRACE(altura);
        const QImage imagem = maior.copy(0, 0, 256, altura);
        const qsizetype kb = pessoaPng(imagem).size() / 1024;
        form->SpeedButtonNovo->click();
        typeText(form->EditNome, QStringLiteral("PESSOA COM FOTO"));
        choosePhoto(writeFile(QStringLiteral("retrato.PNG"), pessoaPng(imagem)));
        EXPECT_FALSE(form->ImageFoto->bitmap().isNull()) << "the upper-case suffix is accepted";
        save();
        EXPECT_EQ(dialogs.messageTexts(), QStringList { kPessoaSucesso });
        const QImage enviada = sentPhoto();
        // At exactly 500 KB the photo still goes as it is; the limit is inclusive.
        if (kb <= 500) {
            EXPECT_EQ(enviada.size(), imagem.size()) << kb << " KB";
        } else {
            // Above 500 KB both sides scale by 500 / kb: at 998 KB r ≈ 0.501, so 256 × 1330
            // becomes 128 × 666.
            const double r = 500.0 / double(kb);
            EXPECT_EQ(enviada.width(), int(256 * r)) << kb << " KB";
            EXPECT_EQ(enviada.height(), int(altura * r)) << kb << " KB";
            EXPECT_NEAR(r, 0.5, 0.02);
        }
        EXPECT_TRUE(form->ImageFoto->bitmap().isNull()) << "the photo area empties after a save";
    }
}

TEST_F(FormCadastroPessoaTest, RefusedFileLeavesThePhotoAsItWas)
{
    form->SpeedButtonNovo->click();
    const QImage imagem = pessoaRuido(20);
    choosePhoto(writeFile(QStringLiteral("retrato.png"), pessoaPng(imagem)));
    ASSERT_EQ(form->ImageFoto->bitmap().size(), imagem.size());
    // Set by hand, so the check at the end shows that a refused file leaves the flag alone too.
    presenter().RemoverFoto = true;

    // A folder named like a picture makes no picture of what it holds.
    QDir(pasta.path()).mkdir(QStringLiteral("fotos.png"));
    // The file is refused by its own suffix, ".bmp", not the folder's ".png".
    choosePhoto(writeFile(QStringLiteral("fotos.png/retrato.bmp"), pessoaPng(pessoaRuido(5))));
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:Extensão de arquivo inválido.\r\nFormatos "
                                           "aceitos: .jpg, .jpeg e .png") });
    dialogs.clearMessages();
    // A permitted suffix whose bytes are no picture is refused with its own message.
    choosePhoto(writeFile(QStringLiteral("quebrada.jpg"), QByteArray("no picture here")));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(dialogs.lastMessage().Text.startsWith(
        QStringLiteral("Não foi possível abrir a imagem escolhida.")))
        << dialogs.lastMessage().Text.toStdString();
    EXPECT_EQ(form->ImageFoto->bitmap().size(), imagem.size());
    EXPECT_TRUE(presenter().RemoverFoto);
}

// The removal confirmed stands when the button is pressed again and answered "Não": the photo
// area stays empty, and the stored photo must not come back with the save.
TEST_F(FormCadastroPessoaTest, ConfirmedRemovalSendsRemoverFotoAndNoPhoto)
{
    open(QStringLiteral("JOSÉ CARLOS DOS SANTOS"));
    choosePhoto(writeFile(QStringLiteral("retrato.jpeg"), pessoaPng(pessoaRuido(10))));
    // One answer for each press, in order: "Sim" for the first question, kNo for the second.
    dialogs.answerQuestions({ kPessoaSim, kNo });
    form->SpeedButtonExcluirFoto->click();
    EXPECT_EQ(dialogs.lastMessage().Text, QStringLiteral("Deseja realizar a exclusão da foto?"));
    // The first "Sim" empties the photo area at once.
    EXPECT_TRUE(form->ImageFoto->bitmap().isNull());
    form->SpeedButtonExcluirFoto->click();
    EXPECT_TRUE(presenter().RemoverFoto) << "a removal answered \"Não\" takes nothing back";
    dialogs.clearMessages();
    save();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kPessoaSucesso });
    // The save sends the removal flag and an empty photo, so the stored photo is not sent back.
    EXPECT_TRUE(lastPost().value("removerFoto").toBool());
    EXPECT_EQ(lastPost().value("foto").toString(), QString());
}

TEST_F(FormCadastroPessoaTest, CountersShowTheRowsTheAddressListHolds)
{
    open(QStringLiteral("FUNERÁRIA SÃO JOSÉ LTDA"));
    group(1);
    // The counter is ten digits, zero-padded, so one row shows as "0000000001".
    EXPECT_EQ(enderecos->LabelQuantidadeRegistros->text(), QStringLiteral("0000000001"));
    // Starting a new record from the edited one empties the address list, and both counters fall
    // to zero.
    form->SpeedButtonNovoEdicao->click();
    waitIdle();
    group(1);
    EXPECT_EQ(enderecos->LabelQuantidadeRegistros->text(), QStringLiteral("0000000000"));
    EXPECT_EQ(enderecos->LabelRegistrosListados->text(), QStringLiteral("0000000000"));
    addEndereco(QStringLiteral("01424000"), QStringLiteral("55"), true);
    waitIdle();
    EXPECT_EQ(enderecos->LabelQuantidadeRegistros->text(), QStringLiteral("0000000001"));
}

TEST_F(FormCadastroPessoaTest, AddressesByPostalCodeKeepOneBillingAddress)
{
    open(QStringLiteral("FUNERÁRIA SÃO JOSÉ LTDA"));
    group(1);
    EXPECT_EQ(enderecoRows(),
              QStringList { QStringLiteral(
                  "AVENIDA PAULISTA, 1000|BELA VISTA - SÃO PAULO - SP|COMERCIAL|Sim") });

    enderecos->SpeedButtonNovo->click();
    // Billing starts unchecked because the list already has a row; on an empty list it starts
    // checked.
    EXPECT_FALSE(enderecos->CheckBoxIsCobranca->isChecked()) << "the list has a row already";
    typeText(enderecos->EditCep, QStringLiteral("01424000"));
    // The edit masks the eight digits as "01.424-000".
    EXPECT_EQ(enderecos->EditCep->text(), QStringLiteral("01.424-000"));
    enderecos->EditCepExit(enderecos->EditCep);
    waitIdle();
    EXPECT_EQ(enderecos->EditLogradouro->text(), QStringLiteral("ALAMEDA LORENA"));
    EXPECT_EQ(enderecos->EditBairro->text(), QStringLiteral("JARDIM PAULISTA"));
    EXPECT_EQ(enderecos->EditMunicipio->text(), QStringLiteral("SÃO PAULO"));
    EXPECT_EQ(enderecos->EditUF->text(), QStringLiteral("SP"));

    // With a street chosen, leaving the code asks nothing.
    demo.backend().clearRequests();
    enderecos->EditCepExit(enderecos->EditCep);
    waitIdle();
    EXPECT_TRUE(demo.backend().requests().empty());

    typeText(enderecos->EditNumero, QStringLiteral("55"));
    setLookup(enderecos, "EditListaEndereco", 67);
    // Checking billing on the new row clears it on the old one: "Sim" moves to ALAMEDA LORENA and
    // AVENIDA PAULISTA shows "Não".
    enderecos->CheckBoxIsCobranca->setChecked(true);
    enderecos->SpeedButtonSalvar->click();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kPessoaSucesso });
    EXPECT_EQ(enderecoRows(),
              (QStringList { QStringLiteral("ALAMEDA LORENA, 55|JARDIM PAULISTA - SÃO PAULO - "
                                            "SP|RESIDENCIAL|Sim"),
                             QStringLiteral("AVENIDA PAULISTA, 1000|BELA VISTA - SÃO PAULO - "
                                            "SP|COMERCIAL|Não") }));

    // An empty address names its three required fields in one message.
    dialogs.clearMessages();
    enderecos->SpeedButtonNovo->click();
    enderecos->SpeedButtonSalvar->click();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const QString text = dialogs.lastMessage().Text;
    // Each required title gets its own sentence within the one message.
    for (const char *title : { "Logradouro", "Número", "Tipo do Endereço" })
        EXPECT_TRUE(text.contains(
            QStringLiteral("O campo %1 não possui um valor válido.").arg(QString::fromUtf8(title))))
            << text.toStdString();
}

// A street whose lookup left fewer than three names gives the row none of them, and no failure.
TEST_F(FormCadastroPessoaTest, StreetWithoutItsThreeNamesLeavesThemEmptyInTheRow)
{
    open(QStringLiteral("JOSÉ CARLOS DOS SANTOS"));
    group(1);
    enderecos->SpeedButtonNovo->click();
    // The street is set by id, then its lookup's other information is replaced.
    setLookup(enderecos, "EditLogradouro", 2);
    // "JARDIM PAULISTA;SÃO PAULO" splits into two names where three are needed, so the row shows "
    // -  - " with neither of them.
    enderecos->Presenter()->FindItemControl(QStringLiteral("EditLogradouro"))->OtherInfo
        = QStringLiteral("JARDIM PAULISTA;SÃO PAULO");
    typeText(enderecos->EditNumero, QStringLiteral("1"));
    setLookup(enderecos, "EditListaEndereco", 67);
    enderecos->SpeedButtonSalvar->click();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kPessoaSucesso });
    EXPECT_EQ(enderecoRows(),
              QStringList { QStringLiteral("ALAMEDA LORENA, 1| -  - |RESIDENCIAL|Sim") });
}

TEST_F(FormCadastroPessoaTest, UnknownPostalCodeOpensTheStreetWindowWithItLookedUp)
{
    open(QStringLiteral("JOSÉ CARLOS DOS SANTOS"));
    group(1);
    enderecos->SpeedButtonNovo->click();
    EXPECT_TRUE(enderecos->CheckBoxIsCobranca->isChecked()) << "the first address bills";
    typeText(enderecos->EditCep, QStringLiteral("01327000"));
    enderecos->EditCepExit(enderecos->EditCep);
    waitIdle();
    // The street window is found by class name among the open windows, while the address's own
    // street edit stays empty.
    auto *rua = dynamic_cast<TFormCadastroLogradouro *>(
        TApplicationZunta::GetInstance().FormOpened(QStringLiteral("TFormCadastroLogradouro")));
    ASSERT_NE(rua, nullptr);
    // The street window opens with the code, masked, and with names from the public reply.
    EXPECT_EQ(rua->EditCep->text(), QStringLiteral("01.327-000"));
    EXPECT_EQ(rua->EditBairro->text(), QStringLiteral("BELA VISTA"))
        << "the public reply's neighbourhood, known to the back end";
    // The public reply's names come in upper case, so "Rua Treze de Maio" fills the description as
    // "RUA TREZE DE MAIO".
    EXPECT_EQ(rua->EditDescricao->text(), QStringLiteral("RUA TREZE DE MAIO"));
    EXPECT_EQ(publico.count("GET", "/ws/01327000/json/"), 1u);
    EXPECT_TRUE(enderecos->EditLogradouro->text().isEmpty());
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'\n').toStdString();
}

// A geography read that fails is told as the failure: no registration window opens on its word
// (the clerk would register a record the back end may already hold) and nothing is filled. Only
// the back end's answer that it knows no such record opens one.
struct PessoaCepFalhaCase
{
    const char *name;
    const char *path; // the geography read that fails
    FakeReply reply;
    const char *message; // the message shown; null: the connection's own text
    const char *fechada; // the registration window that must stay closed
    const char *aberta; // the one the cascade opened before the failure; null when none
    const char *desconhecido = nullptr; // a read the back end answers it knows no such record
};

class PessoaCepFalhaTest : public FormCadastroPessoaTest,
                           public ::testing::WithParamInterface<PessoaCepFalhaCase>
{
};

// A 200 reply that is never sent: the server drops the connection instead.
FakeReply semResposta()
{
    FakeReply reply = FakeReply::text("", 200);
    reply.dropConnection = true;
    return reply;
}

// Street rows fail the first read, so no window opens and the public service is never asked.
// Neighbourhood rows fail after the street window has opened. City rows have the neighbourhood
// read answered as unknown, so that window opens before the city read fails.
const PessoaCepFalhaCase pessoaCepFalhaCases[] = {
    { "StreetServerError",
      "/logradouro/pesquisa-logradouro/",
      FakeReply::text("ERROR:Falha interna no servidor.", 500),
      "ERROR:Falha interna no servidor.",
      "TFormCadastroLogradouro",
      nullptr },
    { "StreetForbidden",
      "/logradouro/pesquisa-logradouro/",
      FakeReply::text("WARNING:Acesso negado.", 403),
      "WARNING:Acesso negado.",
      "TFormCadastroLogradouro",
      nullptr },
    { "StreetNoReply",
      "/logradouro/pesquisa-logradouro/",
      semResposta(),
      nullptr,
      "TFormCadastroLogradouro",
      nullptr },
    { "StreetGatewayPage",
      "/logradouro/pesquisa-logradouro/",
      FakeReply::text("Bad Gateway", 200),
      "Bad Gateway",
      "TFormCadastroLogradouro",
      nullptr },
    // Inside the cascade: the street window opened for the unknown street, filled from the public
    // reply, looks its neighbourhood (or that one's city) up and that read fails.
    { "NeighbourhoodServerError",
      "/bairro/pesquisa-bairro/",
      FakeReply::text("ERROR:Falha interna no servidor.", 500),
      "ERROR:Falha interna no servidor.",
      "TFormCadastroBairro",
      "TFormCadastroLogradouro" },
    { "NeighbourhoodNoReply",
      "/bairro/pesquisa-bairro/",
      semResposta(),
      nullptr,
      "TFormCadastroBairro",
      "TFormCadastroLogradouro" },
    { "CityServerError",
      "/municipio/pesquisa-municipio/",
      FakeReply::text("ERROR:Falha interna no servidor.", 500),
      "ERROR:Falha interna no servidor.",
      "TFormCadastroMunicipio",
      "TFormCadastroBairro",
      "/bairro/pesquisa-bairro/" },
    { "CityNoReply",
      "/municipio/pesquisa-municipio/",
      semResposta(),
      nullptr,
      "TFormCadastroMunicipio",
      "TFormCadastroBairro",
      "/bairro/pesquisa-bairro/" },
};

TEST_P(PessoaCepFalhaTest, AFailedGeographyReadIsToldAndRegistersNothing)
{
    const PessoaCepFalhaCase &caso = GetParam();
    const auto answer = [this](const char *APath, const FakeReply &AReply) {
        // Scripts the reply on the path and on the path without its last character, e.g.
        // "/bairro/pesquisa-bairro/" and "/bairro/pesquisa-bairro", so the read fails whichever
        // form is asked.
        for (const std::string &path :
             { std::string(APath), std::string(APath).substr(0, std::strlen(APath) - 1) })
            demo.backend().on("GET", path, AReply);
    };
    answer(caso.path, caso.reply);
    if (caso.desconhecido)
        answer(caso.desconhecido, FakeReply::text("WARNING:Informações não localizadas.", 404));
    open(QStringLiteral("JOSÉ CARLOS DOS SANTOS"));
    group(1);
    enderecos->SpeedButtonNovo->click();
    // A street typed in part, to be looked up by its code.
    typeText(enderecos->EditLogradouro, QStringLiteral("AV PAUL"));
    // Requests are cleared here so the counts below cover only what leaving the code set off.
    demo.backend().clearRequests();
    // Typed and left with Tab, as the clerk does; the focus the new record hands to the code's
    // edit comes after the lookup, and leaves the edit once more when the windows the lookup
    // opened take it.
    principal->activateWindow();
    QApplication::setActiveWindow(principal.get());
    enderecos->EditCep->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(waitFor([&] { return enderecos->EditCep->hasFocus(); }));
    typeText(enderecos->EditCep, QStringLiteral("01327000"));
    // Tab, not the exit handler, so leaving the edit runs as the clerk's key press would.
    pressKey(enderecos->EditCep, Qt::Key_Tab);
    waitIdle();

    TApplicationZunta &application = TApplicationZunta::GetInstance();
    EXPECT_EQ(application.FormOpened(QLatin1String(caso.fechada)), nullptr)
        << "a failed read is no unknown record";
    if (caso.aberta)
        EXPECT_NE(application.FormOpened(QLatin1String(caso.aberta)), nullptr);
    // Told once, the street looked up once, and nothing asked about what the cascade filled (an
    // unscripted question would fail the test as well).
    const std::vector<RecordedRequest> pedidos = demo.backend().requests();
    const auto ruas = std::count_if(pedidos.begin(), pedidos.end(), [](const auto &APedido) {
        // Counts the requests whose path starts with the street search.
        return APedido.path.rfind("/logradouro/pesquisa-logradouro", 0) == 0;
    });
    if (caso.aberta) // a street read whose connection dropped may be sent again by the pool
        EXPECT_EQ(ruas, 1);
    // Exactly one message, whether the failure came from a status, a page or a dropped connection.
    ASSERT_EQ(dialogs.messageTexts().size(), 1) << dialogs.messageTexts().join(u'|').toStdString();
    if (caso.message)
        EXPECT_EQ(dialogs.messageTexts().first(), QString::fromUtf8(caso.message));
    else
        EXPECT_TRUE(dialogs.messageTexts().first().startsWith(ENetHTTPClientException::UserText()))
            << dialogs.messageTexts().first().toStdString();
    // The code stays as typed, with its mask.
    EXPECT_EQ(enderecos->EditCep->text(), QStringLiteral("01.327-000"));
    // A read that failed leaves what the clerk typed; a street the back end does not know is
    // registered in the window the cascade opened.
    EXPECT_EQ(enderecos->EditLogradouro->text(),
              caso.aberta ? QString() : QStringLiteral("AV PAUL"));
    // With the street read failed, the public service is never reached.
    if (!caso.aberta)
        EXPECT_EQ(publico.count("GET", "/ws/01327000/json/"), 0u);
}
INSTANTIATE_TEST_SUITE_P(Falhas,
                         PessoaCepFalhaTest,
                         ::testing::ValuesIn(pessoaCepFalhaCases),
                         [](const auto &info) { return std::string(info.param.name); });
// A new person's postal code of a town not registered yet, left with Tab: the geography windows
// open one above the other, each filled from the public reply, and nothing is asked, since
// nothing typed would be lost; nor when the street's code is changed to another unknown one and
// the cascade fills the neighbourhood window again. What the person types in one of them is asked
// for before the cascade fills it again; "Não" keeps it.
TEST_F(FormCadastroPessoaTest, UnknownPostalCodeOpensTheGeographyWindowsAskingOnlyForTypedWork)
{
    publico.on("GET",
               "/ws/30130010/json/",
               FakeReply::json(R"({"cep":"30130-010","logradouro":"Avenida Afonso Pena",)"
                               R"("bairro":"Centro","localidade":"Belo Horizonte","uf":"MG"})"));
    // A new person, then a new address, so nothing is typed that an opened window could overwrite.
    form->SpeedButtonNovo->click();
    waitIdle();
    group(1);
    enderecos->SpeedButtonNovo->click();
    waitIdle();
    // Messages from opening the new records are cleared, so the check below sees only what the
    // exit told.
    dialogs.clearMessages();
    enderecos->EditCep->setFocus();
    typeText(enderecos->EditCep, QStringLiteral("30130010"));
    pressKey(enderecos->EditCep, Qt::Key_Tab);
    waitIdle();
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'\n').toStdString();
    auto *rua = dynamic_cast<TFormCadastroLogradouro *>(
        TApplicationZunta::GetInstance().FormOpened(QStringLiteral("TFormCadastroLogradouro")));
    ASSERT_NE(rua, nullptr);
    EXPECT_EQ(rua->EditCep->text(), QStringLiteral("30.130-010"));
    // Both windows stand open at once: the street window with the code, the neighbourhood window
    // with the reply's name upper-cased.
    auto *bairro = dynamic_cast<TFormCadastroBairro *>(
        TApplicationZunta::GetInstance().FormOpened(QStringLiteral("TFormCadastroBairro")));
    ASSERT_NE(bairro, nullptr);
    EXPECT_EQ(bairro->EditDescricao->text(), QStringLiteral("CENTRO"));

    // Another code with nothing typed: the neighbourhood window is filled again unasked.
    publico.on(
        "GET",
        "/ws/30130020/json/",
        FakeReply::json(R"({"cep":"30130-020","logradouro":"Rua da Bahia",)"
                        R"("bairro":"Funcionarios","localidade":"Belo Horizonte","uf":"MG"})"));
    // The code is changed in the street window itself, then its exit handler is run.
    rua->EditCep->setText(QStringLiteral("30.130-020"));
    rua->EditCepExit(rua->EditCep);
    waitIdle();
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'\n').toStdString();
    // The same neighbourhood window is reused, not a second one opened.
    ASSERT_EQ(TApplicationZunta::GetInstance().FormOpened(QStringLiteral("TFormCadastroBairro")),
              bairro);
    EXPECT_EQ(bairro->EditDescricao->text(), QStringLiteral("FUNCIONARIOS"));

    // Typed work in the neighbourhood window, which the next refill must ask about.
    bairro->EditDescricao->setText(QStringLiteral("CENTRO HISTORICO"));
    // The same code left again while its neighbourhood window is open looks nothing up.
    rua->EditCepExit(rua->EditCep);
    waitIdle();
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(bairro->EditDescricao->text(), QStringLiteral("CENTRO HISTORICO"));

    // Another code would fill the neighbourhood window again: asked first, "Não" keeps it.
    rua->EditCep->setText(QStringLiteral("30.130-010"));
    // The answer is queued before the exit that asks for it.
    dialogs.answerQuestion(kNo);
    rua->EditCepExit(rua->EditCep);
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("QUESTION:Após a confirmação, as informações "
                                           "preenchidas serão perdidas.\r\nDeseja continuar?") });
    EXPECT_EQ(bairro->EditDescricao->text(), QStringLiteral("CENTRO HISTORICO"));
}

// A person opened to view: its contacts take no row and lose none. "+" and the rows' removal are
// not offered and, pressed all the same, change nothing; a row's edit opens it to be seen, with no
// "Salvar". "Editar" asks nothing and offers them again.
// A person opened to view keeps the photo stored: a picture chosen is not taken and the photo's
// removal asks nothing and marks nothing.
TEST_F(FormCadastroPessoaTest, AViewedPersonsPhotoIsNeitherChangedNorRemoved)
{
    search(QStringLiteral("SANTOS"));
    TPessoaFrameAdapter *pessoa
        = frameOf(&TPessoaFrameAdapter::LabelNome, QStringLiteral("MARIA APARECIDA DOS SANTOS"));
    ASSERT_NE(pessoa, nullptr);
    pessoa->SpeedButtonView->click();
    waitIdle();
    // The view button opens the person read-only, with the stored photo.
    ASSERT_TRUE(form->IsReadOnly());
    const QImage antes = form->ImageFoto->bitmap();
    choosePhoto(writeFile(QStringLiteral("retrato.png"), pessoaPng(pessoaRuido(20))));
    // Because no file dialog is asked for, the picture written is never read and the stored photo
    // stays.
    EXPECT_TRUE(dialogs.fileDialogs().empty()) << "no file is asked for";
    EXPECT_EQ(form->ImageFoto->bitmap(), antes);
    dialogs.clearMessages();
    // Every question would be answered yes, so no removal here means none was attempted, not one
    // declined.
    dialogs.answerAllQuestions(kYes);
    // The handler is called directly, so the check holds whether or not the button is shown.
    form->SpeedButtonExcluirFotoClick(form->SpeedButtonExcluirFoto);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
    EXPECT_EQ(form->ImageFoto->bitmap(), antes);
    EXPECT_FALSE(presenter().RemoverFoto);
}

TEST_F(FormCadastroPessoaTest, AViewedPersonsContactsTakeAndLoseNoRow)
{
    search(QStringLiteral("SANTOS"));
    TPessoaFrameAdapter *pessoa
        = frameOf(&TPessoaFrameAdapter::LabelNome, QStringLiteral("MARIA APARECIDA DOS SANTOS"));
    ASSERT_NE(pessoa, nullptr);
    pessoa->SpeedButtonView->click();
    waitIdle();
    ASSERT_TRUE(recordTabActive());
    group(2);
    waitIdle();
    EXPECT_TRUE(contatos->SpeedButtonNovo->isHidden());
    QList<TContatoFrameAdapter *> rows = rowsOf<TContatoFrameAdapter>(contatos);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0]->SpeedButtonRemove->isHidden());

    dialogs.clearMessages();
    // Yes to every question, so a row kept means the removal was refused, not declined.
    dialogs.answerAllQuestions(kYes);
    contatos->SpeedButtonNovo->click();
    waitIdle();
    EXPECT_TRUE(contatos->IsListTabActive()) << "no row started";
    // ProcRemove is called directly, since its button is hidden.
    rows[0]->ProcRemove(rows[0]);
    waitIdle();
    rows = rowsOf<TContatoFrameAdapter>(contatos);
    ASSERT_EQ(rows.size(), 1) << "no row removed";
    rows[0]->SpeedButtonEdit->click();
    waitIdle();
    ASSERT_FALSE(contatos->IsListTabActive());
    EXPECT_TRUE(contatos->SpeedButtonSalvar->isHidden());
    // The contact opens to be seen, with its phone edit disabled.
    EXPECT_FALSE(contatos->EditTelefone->isEnabled());
    contatos->SpeedButtonRetornar->click();
    waitIdle();
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'\n').toStdString();

    form->SpeedButtonEditar->click();
    waitIdle();
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'\n').toStdString();
    ASSERT_FALSE(form->IsViewForm());
    group(2);
    waitIdle();
    EXPECT_FALSE(contatos->SpeedButtonNovo->isHidden());
    rows = rowsOf<TContatoFrameAdapter>(contatos);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_FALSE(rows[0]->SpeedButtonRemove->isHidden());
    // Nothing viewed or edited here is saved: there is no POST of the person.
    EXPECT_EQ(demo.backend().count("POST", "/pessoa/complex"), 0u);
}

TEST_F(FormCadastroPessoaTest, SavedPersonReopensWithEveryChildRow)
{
    // An ended payment-API link for person 3, stored before the person is opened so that it is
    // read with it.
    demo.store().seed(QStringLiteral("/pessoa-integracao-api"),
                      QJsonArray { QJsonObject { { "id", 50 },
                                                 { "idPessoa", 3 },
                                                 { "idIntegracaoApiFinanceira", 1 },
                                                 { "codigoClienteIntegracaoApi", "CUS_9" },
                                                 { "dataInicial", "2024-05-01T12:00:00.000Z" },
                                                 { "dataFinal", "2024-06-01T12:00:00.000Z" } } });
    open(QStringLiteral("JOSÉ CARLOS DOS SANTOS"));
    // An address with billing on, the first in this person's list.
    addEndereco(QStringLiteral("01424000"), QStringLiteral("7"), true);

    group(2);
    contatos->SpeedButtonNovo->click();
    // The first contact starts as billing, as the first address does.
    EXPECT_TRUE(contatos->CheckBoxIsCobranca->isChecked());
    // The contact type is set by its id.
    setLookup(contatos, "EditListaTipoContato", 69);
    typeText(contatos->EditTelefone, QStringLiteral("(11) 98765-4321"));
    contatos->SpeedButtonSalvar->click();
    const auto contatoRows = rowsOf<TContatoFrameAdapter>(contatos);
    ASSERT_EQ(contatoRows.size(), 1);
    // The phone is shown as its digits only: "(11) 98765-4321" becomes "11987654321".
    EXPECT_EQ(contatoRows[0]->LabelTelefone->text(), QStringLiteral("11987654321"));
    EXPECT_EQ(contatoRows[0]->LabelTipoContato->text(), QStringLiteral("CELULAR"));

    // Cleared so the reads after the save can be counted on their own.
    demo.backend().clearRequests();
    save();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kPessoaSucesso });
    const QJsonObject body = lastPost();
    EXPECT_EQ(body.value("id").toInteger(), 3);
    const QJsonArray enviados = listOf(body, "enderecos");
    ASSERT_EQ(enviados.size(), 1);
    // The address goes by its street's id, found from the postal code.
    EXPECT_EQ(enviados[0].toObject().value("idLogradouro").toInteger(), 2);
    EXPECT_EQ(enviados[0].toObject().value("numero").toString(), QStringLiteral("7"));
    EXPECT_TRUE(enviados[0].toObject().value("isCobranca").toBool());
    ASSERT_EQ(listOf(body, "contatos").size(), 1);
    EXPECT_EQ(listOf(body, "contatos")[0].toObject().value("telefone").toString(),
              QStringLiteral("11987654321"));

    // The stored person is read back with its three child lists, each once.
    std::vector<std::string> leituras;
    // Paths holding "/pessoa/3", other than the person's own, are the child-list reads; they are
    // sorted so their order does not matter.
    for (const RecordedRequest &request : demo.backend().requests())
        if (request.method == "GET" && request.path.find("/pessoa/3") != std::string::npos
            && request.path != "/pessoa/3")
            leituras.push_back(request.path);
    std::sort(leituras.begin(), leituras.end());
    EXPECT_EQ(leituras,
              (std::vector<std::string> {
                  "/contato/pessoa/3", "/endereco/pessoa/3", "/pessoa-integracao-api/pessoa/3" }));
    group(1);
    EXPECT_EQ(rowsOf<TEnderecoFrameAdapter>(enderecos).size(), 1);
    group(2);
    EXPECT_EQ(rowsOf<TContatoFrameAdapter>(contatos).size(), 1);
    group(3);
    const auto links = rowsOf<TPessoaIntegracaoApiFrameAdapter>(integracoes);
    ASSERT_EQ(links.size(), 1);
    // The end date shows as day/month/year.
    EXPECT_EQ(links[0]->LabelDataFinal->text(), QStringLiteral("01/06/2024"));
    // With no motive stored, the label reads "Sem Motivo".
    EXPECT_EQ(links[0]->LabelMotivo->text(), QStringLiteral("Sem Motivo"));
    EXPECT_EQ(links[0]->LabelIntegracaoApiFinanceira->text(), QString());
}

TEST_F(FormCadastroPessoaTest, NewPaymentApiLinkStartsTodayAndEndsWithAPaymentApiReason)
{
    open(QStringLiteral("JOSÉ CARLOS DOS SANTOS"));
    group(3);
    integracoes->SpeedButtonNovo->click();
    // The start date is today's.
    EXPECT_EQ(integracoes->DateEditDataInicial->date(), Date());
    EXPECT_EQ(integracoes->LabelMotivo->text(), QStringLiteral("Descrição do Motivo"));
    // A code typed and confirmed with Return looks the motive up by that code.
    typeText(integracoes->EditMotivo, QStringLiteral("3"));
    pressKey(integracoes->EditMotivo, Qt::Key_Return);
    waitIdle();
    const auto motivo = demo.backend().last("GET", "/motivo/pesquisa/3");
    ASSERT_TRUE(motivo);
    // The motive search carries a fixed filter besides the code in the path.
    EXPECT_EQ(motivo->param("fix-filter"), "08");
    EXPECT_EQ(integracoes->EditMotivo->text(), QStringLiteral("ADESÃO À COBRANÇA AUTOMÁTICA"));
}

TEST_F(FormCadastroPessoaTest, OpenLinkShowsSemDataAndRemovedAddressIsSentForRemoval)
{
    open(QStringLiteral("MARIA APARECIDA DOS SANTOS"));
    group(3);
    const auto links = rowsOf<TPessoaIntegracaoApiFrameAdapter>(integracoes);
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(links[0]->LabelDataFinal->text(), QStringLiteral("Sem Data"));
    EXPECT_EQ(links[0]->LabelMotivo->text(), QStringLiteral("ADESÃO À COBRANÇA AUTOMÁTICA"));
    // The customer code is shown as stored.
    EXPECT_EQ(links[0]->LabelCodigoClienteIntegracaoApi->text(), QStringLiteral("CUS_000123"));

    group(1);
    const auto rows = rowsOf<TEnderecoFrameAdapter>(enderecos);
    ASSERT_EQ(rows.size(), 1);
    // The answer to the removal's confirmation, queued before the click.
    dialogs.answerQuestion(kPessoaSim);
    rows[0]->SpeedButtonRemove->click();
    save();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kPessoaSucesso });
    // The removed address goes out by its id in "removeEnderecos" and no longer in "enderecos".
    EXPECT_EQ(listOf(lastPost(), "removeEnderecos"), QJsonArray { 2 });
    EXPECT_TRUE(listOf(lastPost(), "enderecos").isEmpty());
    // Of the seed's two addresses, the company's and this person's, one is left once this person's
    // is deleted.
    EXPECT_TRUE(demo.store().rows(QStringLiteral("/endereco")).size() == 1)
        << "the back end deleted the address";
}

struct PessoaRecusaCase
{
    const char *name;
    bool json;
    int status;
    const char *body;
    const char *shown;
    // The form keeps what was typed (a refusal), or reads the person back as the back end holds
    // it (a reply that cannot be read: the new address may have been stored already).
    bool keepsTyped;
};

class FormCadastroPessoaRecusaTest : public FormCadastroPessoaTest,
                                     public ::testing::WithParamInterface<PessoaRecusaCase>
{
};

TEST_P(FormCadastroPessoaRecusaTest, RefusedSaveIsShownAndKeepsWhatWasTyped)
{
    open(QStringLiteral("FUNERÁRIA SÃO JOSÉ LTDA"));
    // Typed work that a reload would lose.
    form->EditRg->setText(QStringLiteral("MG123"));
    // A second, non-billing address joins the company's stored one, so a form that keeps its work
    // shows two rows.
    addEndereco(QStringLiteral("01424000"), QStringLiteral("9"), false);
    // The save's reply is replaced for this test only; the row's body is sent as JSON or as text.
    demo.backend().on("POST",
                      "/pessoa/complex",
                      GetParam().json ? FakeReply::json(GetParam().body, GetParam().status)
                                      : FakeReply::text(GetParam().body, GetParam().status));
    save();
    // One message, with the reply's text somewhere in it.
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(dialogs.lastMessage().Text.contains(QString::fromUtf8(GetParam().shown)))
        << dialogs.lastMessage().Text.toStdString();
    // Either way the form stays on the record tab.
    EXPECT_TRUE(recordTabActive());
    // A refusal keeps "MG123" in the RG edit; a reply that cannot be read reloads the person, so
    // the RG goes back to what is stored.
    EXPECT_EQ(form->EditRg->text() == QStringLiteral("MG123"), GetParam().keepsTyped);
    // Two rows while typed work is kept; one row after the reload, the company's stored address,
    // since the scripted reply stored nothing.
    EXPECT_EQ(enderecoRows().size(), GetParam().keepsTyped ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Replies,
    FormCadastroPessoaRecusaTest,
    ::testing::Values(PessoaRecusaCase { "Refused",
                                         true,
                                         400,
                                         R"({"message":"WARNING:CPF/CNPJ já cadastrado."})",
                                         "CPF/CNPJ já cadastrado.",
                                         true },
                      PessoaRecusaCase { "NotJson",
                                         false,
                                         200,
                                         "<html>proxy</html>",
                                         "O registro foi enviado, mas a resposta do servidor não "
                                         "pôde ser lida.",
                                         false }),
    [](const auto &info) { return std::string(info.param.name); });

// The address's position and the payment-API customer code the back end keeps, shown in
// disabled edits (four decimals, upper case), go back exactly as read when the clerk merely opens
// the address and the link and saves the person: the position never moves, the code keeps its
// letters' case.
TEST_F(FormCadastroPessoaTest, UntouchedPositionAndCustomerCodeAreSavedAsRead)
{
    // The stored address and link are given values with more digits, and with mixed case, beyond
    // what the edits show.
    storeMember(QStringLiteral("/endereco"), 2, QStringLiteral("latitude"), -23.5616843);
    storeMember(QStringLiteral("/endereco"), 2, QStringLiteral("longitude"), -46.6560123);
    storeMember(QStringLiteral("/pessoa-integracao-api"),
                1,
                QStringLiteral("codigoClienteIntegracaoApi"),
                QStringLiteral("cus_9f3Kx2LmQ"));
    open(QStringLiteral("MARIA APARECIDA DOS SANTOS"));
    group(1);
    const auto enderecoRows = rowsOf<TEnderecoFrameAdapter>(enderecos);
    ASSERT_EQ(enderecoRows.size(), 1);
    // The address is opened and saved without a change, as the link is below.
    enderecoRows[0]->SpeedButtonEdit->click();
    waitIdle();
    // Four decimals with a comma: -23.5616843 shows as "-23,5617".
    EXPECT_EQ(enderecos->EditLatitude->text(), QStringLiteral("-23,5617"));
    enderecos->SpeedButtonSalvar->click();
    waitIdle();
    group(3);
    const auto links = rowsOf<TPessoaIntegracaoApiFrameAdapter>(integracoes);
    ASSERT_EQ(links.size(), 1);
    links[0]->SpeedButtonEdit->click();
    waitIdle();
    EXPECT_EQ(integracoes->EditCodigoClienteIntegracaoApi->text(), QStringLiteral("cus_9f3Kx2LmQ"));
    integracoes->SpeedButtonSalvar->click();
    waitIdle();

    save();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kPessoaSucesso });
    const QJsonArray enviados = listOf(lastPost(), "enderecos");
    ASSERT_EQ(enviados.size(), 1);
    // The rounded text is not what goes back: the stored value is sent whole.
    EXPECT_EQ(enviados[0].toObject().value("latitude").toDouble(), -23.5616843);
    EXPECT_EQ(enviados[0].toObject().value("longitude").toDouble(), -46.6560123);
    const QJsonArray vinculos = listOf(lastPost(), "pessoaIntegracaoApis");
    ASSERT_EQ(vinculos.size(), 1);
    // The link's code goes back with its case as stored.
    EXPECT_EQ(vinculos[0].toObject().value("codigoClienteIntegracaoApi").toString(),
              QStringLiteral("cus_9f3Kx2LmQ"));
}

} // namespace
