/*
 * Tests the person service directly against the fake back end. It checks the time-out each call
 * applies, how the current-holder lookup reads its reply (flag key, missing holder, failure, wrong
 * shape), and the member order and wrappers of the aggregate body. It also checks what Clear on
 * the aggregate resets and keeps. Replies are registered per method and path before each call, and
 * each check reads back the recorded request or the applied time-out.
 */
#include "App.Service.Pessoa.h"
#include "Common.ComplexPost.Pessoa.h"
#include "Common.Dto.Pessoa.h"
#include "Common.Lib.JSON.h"

#include "JsonValue.h"
#include "RestRequest.h"
#include "SysUtils.h"

#include "support/FakeConnection.h"

#include <gtest/gtest.h>

namespace {

class PessoaServiceTest : public ::testing::Test
{
protected:
    FakeBackend backend;
    FakeConnection fake { backend };
    TPessoaService service;
};

// Time-outs are read in milliseconds: 600000 is ten minutes and 30000 is half a minute.
TEST_F(PessoaServiceTest, EveryCallWaitsTenMinutesAndTheHolderSearchHalfAMinute)
{
    backend.on("GET", "/pessoa/5", FakeReply::json(R"({"id":5})"));
    backend.on("GET", "/pessoa", FakeReply::json(R"({"total":0,"pages":0,"listHelper":[]})"));
    backend.on("POST", "/pessoa", FakeReply::json(R"({"id":6})"));
    backend.on("POST", "/pessoa/complex", FakeReply::json(R"({"id":7})"));
    backend.on("DELETE", "/pessoa", FakeReply::empty(204));
    // A 404 with an empty object; the holder call below is not wrapped in a try, so this reply
    // must not raise.
    backend.on("GET", "/pessoa/titular-atual/9", FakeReply::json("{}", 404));

    const std::vector<std::pair<const char *, std::function<void()>>> calls {
        { "findById", [&] { service.findById<TPessoaEntity>(5); } },
        { "findByFilter", [&] { service.findByFilter<TPessoaDto>({}, {}, 1, 10); } },
        { "post", [&] { service.post(TPessoaEntity()); } },
        { "postComplex", [&] { service.postComplex(TPessoaComplexPost()); } },
        { "deleteItems",
          [&] { service.deleteItems({ 5 }, QStringLiteral("TPessoaComplexPost")); } },
    };
    for (const auto &[name, call] : calls) {
        // Setting 5 before each call shows that the service applies its own ten-minute time-out
        // and ignores what was set.
        service.SetTimeOut(5);
        call();
        EXPECT_EQ(service.Request().AppliedTimeout(), 600000) << name;
    }
    // The holder search uses half a minute, and the following findById is back at ten minutes, so
    // the shorter time-out does not persist.
    service.findTitularAtualByDependente(9);
    EXPECT_EQ(service.Request().AppliedTimeout(), 30000);
    service.findById<TPessoaEntity>(5);
    EXPECT_EQ(service.Request().AppliedTimeout(), 600000)
        << "the holder's time-out was this call's";
}

TEST_F(PessoaServiceTest, CurrentHolderComesWithItsFlagAMissingOneGivesNothingAFailureRaises)
{
    const char *path = "/pessoa/titular-atual/12345678901";
    // The reply's single key is the flag: "true" sets AtualizarParentesco and its value is the
    // holder person.
    backend.on("GET", path, FakeReply::json(R"({"true":{"id":44,"nome":"ANA","cpfCnpj":"1"}})"));
    std::optional<TTitularAtual> titular = service.findTitularAtualByDependente(12345678901);
    ASSERT_TRUE(titular);
    EXPECT_TRUE(titular->AtualizarParentesco);
    ASSERT_TRUE(titular->Pessoa);
    EXPECT_EQ(titular->Pessoa->Id, 44);
    EXPECT_EQ(titular->Pessoa->Nome, QStringLiteral("ANA"));
    const auto request = backend.last("GET", path);
    // The holder read is paged as one page of up to 100 rows.
    EXPECT_EQ(request->header("X-Paginate"), "true");
    EXPECT_EQ(request->param("page"), "1");
    EXPECT_EQ(request->param("limit"), "100");

    // The key "false" gives the same holder shape with the flag cleared.
    backend.on("GET", path, FakeReply::json(R"({"false":{"id":45}})"));
    titular = service.findTitularAtualByDependente(12345678901);
    ASSERT_TRUE(titular);
    EXPECT_FALSE(titular->AtualizarParentesco);
    EXPECT_EQ(titular->Pessoa->Id, 45);

    // A 404 carrying a WARNING message and an empty 204 both mean no holder: an empty optional and
    // no exception.
    for (const FakeReply &reply :
         { FakeReply::json(R"({"message":"WARNING:Contrato não localizado."})", 404),
           FakeReply::empty(204) }) {
        backend.on("GET", path, reply);
        EXPECT_NO_THROW(EXPECT_FALSE(service.findTitularAtualByDependente(12345678901)))
            << reply.status;
    }
    // A read that failed is told as the failure, never as no holder.
    for (const FakeReply &reply : { FakeReply::text("ERROR:falha", 500),
                                    FakeReply::json(R"({"message":"ERROR:falha"})", 403) }) {
        backend.on("GET", path, reply);
        try {
            service.findTitularAtualByDependente(12345678901);
            ADD_FAILURE() << reply.status;
        } catch (const Exception &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("ERROR:falha")) << reply.status;
        }
    }
}

TEST_F(PessoaServiceTest, CurrentHolderOfAnotherShapeIsAStructureError)
{
    const char *path = "/pessoa/titular-atual/3";
    // Not JSON, no key, an unknown key, a null person and both keys at once all raise the
    // structure error text.
    for (const char *body : { "sem json",
                              "{}",
                              R"({"talvez":{"id":1}})",
                              R"({"true":null})",
                              R"({"true":{"id":1},"false":{"id":2}})" }) {
        backend.on("GET", path, FakeReply::json(body));
        try {
            service.findTitularAtualByDependente(3);
            ADD_FAILURE() << body;
        } catch (const Exception &e) {
            EXPECT_EQ(e.Message(), TDravikJson::StructureErrorText()) << body;
        }
    }
}

// The aggregate as the back end receives it: the person, then every child list in its wrapper,
// the lists of removed ids, and the photo removal mark.
TEST_F(PessoaServiceTest, AggregateBodyCarriesTheChildListsAndTheRemovedIds)
{
    backend.on("POST",
               "/pessoa/complex",
               FakeReply::json(R"({"id":90,"nome":"ANA","enderecos":{"listHelper":[)"
                               R"({"id":91,"idLogradouro":12345678901,"numero":"10"}]}})"));
    TPessoaComplexPost pessoa;
    pessoa.Nome = QStringLiteral("ANA");
    // This value also exceeds 32 bits, checking that the aggregate sends it as a 64-bit number.
    pessoa.ListaTipoPessoa = 12345678901;
    auto endereco = std::make_unique<TEnderecoEntity>();
    endereco->IdLogradouro = 12345678901;
    endereco->Numero = QStringLiteral("10");
    pessoa.Enderecos->push_back(std::move(endereco));
    // A default contact with nothing set still counts as one element in the sent contacts list.
    pessoa.Contatos->push_back(std::make_unique<TContatoEntity>());
    *pessoa.RemoveEnderecos = { 41, 0 };
    pessoa.RemoverFoto = true;

    // The reply is parsed into a new object, so its id 90 and single address come from the reply,
    // not from pessoa.
    const std::unique_ptr<TPessoaComplexPost> saved = service.postComplex(pessoa);
    EXPECT_EQ(saved->Id, 90);
    ASSERT_EQ(saved->Enderecos->size(), 1u);
    EXPECT_EQ((*saved->Enderecos)[0]->IdLogradouro, 12345678901);

    const TJsonValue body = TJsonValue::Parse(backend.last("POST", "/pessoa/complex")->body);
    // The six lists come first, then the photo removal mark, then the person's own members
    // starting with nome.
    EXPECT_EQ(body.Names().mid(0, 8),
              QStringList({ "enderecos",
                            "removeEnderecos",
                            "contatos",
                            "removeContatos",
                            "removePessoaIntegracaoApis",
                            "pessoaIntegracaoApis",
                            "removerFoto",
                            "nome" }));
    EXPECT_EQ(body["listaTipoPessoa"].AsInt64(), 12345678901);
    // Removed ids travel wrapped in listHelper like the child lists; an untouched remove list is
    // an empty wrapper.
    EXPECT_EQ(body["removeEnderecos"].ToJson(), QStringLiteral(R"({"listHelper":[41,0]})"));
    EXPECT_EQ(body["removeContatos"].ToJson(), QStringLiteral(R"({"listHelper":[]})"));
    EXPECT_EQ(body["pessoaIntegracaoApis"].ToJson(), QStringLiteral(R"({"listHelper":[]})"));
    EXPECT_EQ(body["contatos"]["listHelper"].Count(), 1u);
    const TJsonValue sent = body["enderecos"]["listHelper"].Elements().at(0);
    EXPECT_EQ(sent["idLogradouro"].AsInt64(), 12345678901);
    // Every child row carries its own nameClass, and the aggregate carries TPessoaComplexPost.
    EXPECT_EQ(sent["nameClass"].AsString(), QStringLiteral("TEnderecoEntity"));
    EXPECT_TRUE(body["removerFoto"].AsBoolean());
    EXPECT_EQ(body["nameClass"].AsString(), QStringLiteral("TPessoaComplexPost"));
}

TEST_F(PessoaServiceTest, ClearEmptiesEveryListAndKeepsThePhoto)
{
    TPessoaComplexPost pessoa;
    // Contatos is null here, unlike the other lists, which are given values or left out.
    TDravikJson::JsonStringToObject(
        QStringLiteral(R"({"id":3,"nome":"ANA","foto":"iVBO","removerFoto":true,)"
                       R"("enderecos":{"listHelper":[{"id":1}]},"contatos":null,)"
                       R"("removeEnderecos":{"listHelper":[4]}})"),
        pessoa);
    ASSERT_EQ(pessoa.Enderecos->size(), 1u);
    // A null list leaves Contatos empty, so it reads as false.
    ASSERT_FALSE(pessoa.Contatos) << "null empties the list";

    // Clear resets the id, the name and the removal mark but keeps Foto; afterwards every list,
    // including the one that was null, serializes as an empty wrapper.
    pessoa.Clear();
    EXPECT_EQ(pessoa.Id, 0);
    EXPECT_TRUE(pessoa.Nome.isEmpty());
    EXPECT_EQ(pessoa.Foto, QStringLiteral("iVBO"));
    EXPECT_FALSE(pessoa.RemoverFoto);
    const TJsonValue body = TJsonValue::Parse(pessoa.AsJson());
    for (const char *list : { "enderecos",
                              "removeEnderecos",
                              "contatos",
                              "removeContatos",
                              "removePessoaIntegracaoApis",
                              "pessoaIntegracaoApis" })
        EXPECT_EQ(body[list].ToJson(), QStringLiteral(R"({"listHelper":[]})")) << list;
}

} // namespace
