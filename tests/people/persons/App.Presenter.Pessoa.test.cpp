/*
 * Tests the person presenter against a fake back end: how it gates searches, what the list table
 * holds, how a save builds the aggregate body from child tables, remove lists and photo, how
 * photos are encoded on save and decoded on load, and what a delete sends. Each test builds a
 * presenter whose calls reach the recorded fake through FakeConnection. The fixture binds EditNome
 * to the name field, so the text typed there becomes the body's "nome". Its helpers turn a thrown
 * Exception into its message, parse the last recorded request body, and answer saves by echoing
 * the body with id 31.
 */
#include "App.Presenter.Pessoa.h"

#include "App.Presenter.Contato.h"
#include "App.Presenter.Endereco.h"

#include "Common.Lib.PictureText.h"

#include "App.Lib.ManagerControls.h"
#include "Edit.h"
#include "MemTable.h"

#include "support/TestTexts.h"
#include "support/FakeBackend.h"
#include "support/FakeConnection.h"
#include "support/PresenterContract.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Runs the shared presenter contract suite for TPessoaPresenter as well as the person-specific
// tests below.
INSTANTIATE_TYPED_TEST_SUITE_P(Pessoa, PresenterContract, TPessoaPresenter);

// Compared verbatim with the thrown message, including the WARNING: prefix, so any change to the
// wording breaks the refusal cases.
const QString threeLetters
    = QStringLiteral("WARNING:Para realizar a pesquisa é necessário 3 letras no mínimo.");

class PessoaPresenterTest : public ::testing::Test
{
protected:
    // Members are built in declaration order, so the backend exists before FakeConnection takes a
    // reference to it.
    FakeBackend backend;
    FakeConnection fake { backend };
    QWidget window;
    // Created with window as its parent so the control has a widget context before the presenter
    // binds it.
    TEdit *EditNome = new TEdit(&window, QStringLiteral("EditNome"));
    std::unique_ptr<TPessoaPresenter> presenter = TBasePresenter::Create<TPessoaPresenter>();

    PessoaPresenterTest()
    {
        // The bind runs only when the presenter calls its fill-list procedure, not here, so
        // EditNome joins the managed controls lazily under the name "Nome".
        presenter->SetProcFillListControl(
            [this] { presenter->ManagerControls().Bind(EditNome, QStringLiteral("Nome")); });
    }

    // An empty result means the action did not throw; only Exception is caught, so any other
    // exception type still propagates and fails the test.
    QString failure(const std::function<void()> &action)
    {
        try {
            action();
        } catch (const Exception &e) {
            return e.Message();
        }
        return {};
    }
    QJsonObject lastBody(const std::string &method, const std::string &path) const
    {
        // The fake keeps the latest request per method and path, so this body belongs to the most
        // recent matching call.
        const auto request = backend.last(method, path);
        if (!request) {
            // Non-fatal: the test goes on with an empty object, and each later check on a member
            // then fails on its own line.
            ADD_FAILURE() << "no " << method << ' ' << path;
            return {};
        }
        return QJsonDocument::fromJson(QByteArray::fromStdString(request->body)).object();
    }
    // Answers a save with the body it got and the id 31.
    void echoSave(const std::string &path)
    {
        backend.on("POST", path, [](const RecordedRequest &request) {
            QJsonObject saved
                = QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object();
            // The id 31 appears in no request, so finding it on Entity() afterwards proves the
            // presenter read the reply back into its entity.
            saved[QStringLiteral("id")] = 31;
            return FakeReply::json(QJsonDocument(saved).toJson().toStdString());
        });
    }
};

// name becomes the test's suffix, text is put in TextSearch, and searched tells whether a GET
// /pessoa is expected.
struct SearchCase
{
    const char *name;
    const char *text;
    bool searched;
};

class PessoaSearchTest : public PessoaPresenterTest,
                         public ::testing::WithParamInterface<SearchCase>
{
};

// Two letters, empty text and a letter with a digit are refused; two digits pass despite being
// short, and three letters pass.
INSTANTIATE_TEST_SUITE_P(Texts,
                         PessoaSearchTest,
                         ::testing::Values(SearchCase { "TwoLetters", "ab", false },
                                           SearchCase { "Empty", "", false },
                                           SearchCase { "LetterAndDigit", "a1", false },
                                           SearchCase { "ShortNumber", "12", true },
                                           SearchCase { "ThreeLetters", "ana", true }),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_P(PessoaSearchTest, ShortTextsMustBeNumbers)
{
    // One row comes back, with a foto member, so the list test below can show that the photo is
    // not copied into the list table.
    backend.on("GET",
               "/pessoa",
               FakeReply::json(R"({"total":1,"pages":1,"listHelper":[)"
                               R"({"id":2,"nome":"MARIA","cpfCnpj":"52998224725",)"
                               R"("foto":"aGVsbG8="}]})"));
    presenter->TextSearch = QString::fromUtf8(GetParam().text);

    const QString refusal = failure([&] { presenter->findByFilterToDataSet(); });

    // An accepted text must leave the refusal empty, be sent unchanged as the search parameter,
    // and fill one row.
    if (GetParam().searched) {
        EXPECT_EQ(refusal, QString());
        EXPECT_EQ(backend.last("GET", "/pessoa")->param("search"), GetParam().text);
        ASSERT_EQ(presenter->DataSetInfo().RecordCount(), 1);
        EXPECT_EQ(presenter->DataSetInfo().FieldByName(QStringLiteral("NOME"))->AsString(),
                  QStringLiteral("MARIA"));
    } else {
        // A refused text raises the exact warning before any request goes out, so the fake records
        // no GET at all.
        EXPECT_EQ(refusal, threeLetters);
        EXPECT_EQ(backend.count("GET", "/pessoa"), 0u);
    }
}

TEST_F(PessoaPresenterTest, ListTableHoldsNoPhoto)
{
    // The list table has no FOTO field at all, and the birth date column shows as dd/mm/yyyy.
    EXPECT_EQ(presenter->DataSetInfo().FindField(QStringLiteral("FOTO")), nullptr);
    EXPECT_EQ(
        presenter->DataSetInfo().FieldByName(QStringLiteral("DATA_NASCIMENTO"))->DisplayFormat(),
        QStringLiteral("dd/mm/yyyy"));
}

// Two address rows (one hidden by the sub-form's search), no contact or link table: every row
// goes, the missing tables give empty lists, and the remove lines become ids.
TEST_F(PessoaPresenterTest, AggregateCarriesChildRowsRemovedIdsAndPhoto)
{
    // The address child table: row id 0 is new, row id 9 is stored, and only row 9 is marked as
    // the billing address.
    TMemTable enderecos;
    enderecos.AddField(QStringLiteral("ID"), TFieldType::LargeInt);
    enderecos.AddField(QStringLiteral("ID_PESSOA"), TFieldType::LargeInt);
    enderecos.AddField(QStringLiteral("NUMERO"), TFieldType::String, 100);
    enderecos.AddField(QStringLiteral("IS_COBRANCA"), TFieldType::Boolean);
    enderecos.CreateDataSet();
    for (const auto &[id, numero] : { std::pair { 0, "250" }, std::pair { 9, "1000" } }) {
        enderecos.Append();
        enderecos.FieldByName(QStringLiteral("ID"))->SetAsLargeInt(id);
        enderecos.FieldByName(QStringLiteral("ID_PESSOA"))->SetAsLargeInt(7);
        enderecos.FieldByName(QStringLiteral("NUMERO"))->SetAsString(QString::fromLatin1(numero));
        enderecos.FieldByName(QStringLiteral("IS_COBRANCA"))->SetAsBoolean(id == 9);
        enderecos.Post();
    }
    // The filter hides row 0, as the sub-form's search would, yet the save below must still send
    // both rows.
    enderecos.SetFilter(QStringLiteral("ID = 9"));
    enderecos.SetFiltered(true);
    // Never created with CreateDataSet, so it stands for a closed contact table, which must send
    // an empty list.
    TMemTable contatosFechada;
    presenter->SetChildDataSet<TEnderecoPresenter>(&enderecos);
    presenter->SetChildDataSet<TContatoPresenter>(&contatosFechada);

    *presenter->ListRemoveEndereco() << QStringLiteral("41") << QString();
    *presenter->ListRemoveContato() << QStringLiteral("5");
    // The photo is built from raw bytes so the check below can compare the bytes after they travel
    // encoded in the body.
    presenter->Foto = TPictureText::FromBytes(QByteArray("\x89PNG\x81", 5));
    presenter->RemoverFoto = true;
    EditNome->setText(QStringLiteral("ANA"));
    // Registered before the save, so PostComplex gets the echoed body with id 31 as its reply.
    echoSave("/pessoa/complex");

    presenter->PostComplex();

    const QJsonObject body = lastBody("POST", "/pessoa/complex");
    EXPECT_EQ(body[QStringLiteral("nome")].toString(), QStringLiteral("ANA"));
    const QJsonArray sent = listOf(body, "enderecos");
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0][QStringLiteral("numero")].toString(), QStringLiteral("250"));
    // The new row keeps id 0; the stored row keeps its parent id 7 and its billing flag.
    EXPECT_EQ(sent[0][QStringLiteral("id")].toInt(), 0);
    EXPECT_EQ(sent[1][QStringLiteral("idPessoa")].toInt(), 7);
    EXPECT_TRUE(sent[1][QStringLiteral("isCobranca")].toBool());
    // The remove lines "41" and an empty string become the ids 41 and 0.
    EXPECT_EQ(listOf(body, "removeEnderecos"), (QJsonArray { 41, 0 }));
    EXPECT_EQ(listOf(body, "removeContatos"), (QJsonArray { 5 }));
    EXPECT_EQ(listOf(body, "contatos"), QJsonArray());
    // Each list travels as a wrapper object rather than a bare JSON array, even when the table
    // behind it is closed or absent.
    for (const char *member : { "contatos", "pessoaIntegracaoApis", "removePessoaIntegracaoApis" })
        EXPECT_TRUE(body.value(QLatin1String(member)).isObject()) << member << " travels as a list";
    EXPECT_EQ(listOf(body, "pessoaIntegracaoApis"), QJsonArray());
    EXPECT_EQ(listOf(body, "removePessoaIntegracaoApis"), QJsonArray());
    EXPECT_TRUE(body[QStringLiteral("removerFoto")].toBool());
    // Decoding the sent text gives back the exact bytes put in, so the photo goes through Encode
    // on the way out.
    EXPECT_EQ(TPictureText::ToBytes(TPictureText::Decode(body[QStringLiteral("foto")].toString())),
              QByteArray("\x89PNG\x81", 5));
    EXPECT_EQ(presenter->Entity()->Id, 31);

    // Clearing for the next record empties the remove lists.
    presenter->Clear(false, false, true);
    EXPECT_TRUE(presenter->ListRemoveEndereco()->isEmpty());
    EXPECT_TRUE(presenter->ListRemoveContato()->isEmpty());
}

// With no child tables, no remove lines and no photo, the body still carries an empty foto, a
// false removal mark and empty lists.
TEST_F(PessoaPresenterTest, AggregateWithoutPhotoSendsItEmpty)
{
    echoSave("/pessoa/complex");
    presenter->PostComplex();

    const QJsonObject body = lastBody("POST", "/pessoa/complex");
    EXPECT_EQ(body[QStringLiteral("foto")].toString(), QString());
    EXPECT_FALSE(body[QStringLiteral("removerFoto")].toBool());
    EXPECT_EQ(listOf(body, "enderecos"), QJsonArray());
    EXPECT_EQ(listOf(body, "removeEnderecos"), QJsonArray());
}

TEST_F(PessoaPresenterTest, SinglePostSendsThePhotoEncoded)
{
    // A 57-character text; the single Post must send Encode of it, not the raw text.
    presenter->Foto = QString(57, u'a');
    echoSave("/pessoa");
    presenter->Post();

    EXPECT_EQ(lastBody("POST", "/pessoa")[QStringLiteral("foto")].toString(),
              TPictureText::Encode(QString(57, u'a')));
    EXPECT_EQ(presenter->Entity()->Id, 31);
}

TEST_F(PessoaPresenterTest, LoadingDecodesTheStoredPhotoAndKeepsItWhenThereIsNone)
{
    // Raw bytes that include a zero byte and 0xFF, so the check shows the decode keeps every byte.
    const QString held = TPictureText::FromBytes(QByteArray("\x89PNG\x00\xFF", 6));
    const QJsonObject stored { { "id", 7 },
                               { "nome", "ANA" },
                               { "foto", TPictureText::Encode(held) } };
    backend.on("GET", "/pessoa/7", FakeReply::json(QJsonDocument(stored).toJson().toStdString()));
    // Person 8 comes back with an empty foto string.
    backend.on("GET", "/pessoa/8", FakeReply::json(R"({"id":8,"nome":"BIA","foto":""})"));

    presenter->findById(7);
    EXPECT_EQ(presenter->Foto, held);
    EXPECT_EQ(presenter->EntityAs<TPessoaEntity>()->Nome, QStringLiteral("ANA"));

    presenter->findById(8);
    // Loading a record with an empty foto leaves the previously held photo in place rather than
    // clearing it.
    EXPECT_EQ(presenter->Foto, held);
}

TEST_F(PessoaPresenterTest, RemovalNamesTheAggregateClass)
{
    // A 204 with no body stands for a successful delete.
    backend.on("DELETE", "/pessoa", FakeReply::empty(204));
    presenter->Delete(7);
    const auto request = backend.last("DELETE", "/pessoa");
    ASSERT_TRUE(request);
    // The delete names the aggregate class TPessoaComplexPost in the name_class header, not the
    // simple entity.
    EXPECT_EQ(request->header("name_class"), "TPessoaComplexPost");
}

} // namespace
