/*
 * Tests the insurer batch presenter. Both it and the draw-number presenter are run through the
 * shared presenter contract. A parameterised test then saves a batch and reads back the JSON body
 * posted to /lote-envio-seguradora/complex. Each case sets the batch type, the draw request id and
 * the quantity before PostComplex, and checks the body's draw-number request list against whether
 * that type should carry one.
 */
#include "App.Presenter.LoteEnvioSeguradora.h"
#include "App.Presenter.NumeroSorteio.h"

#include "App.Lib.ManagerControls.h"
#include "Edit.h"

#include "support/FakeConnection.h"
#include "support/PresenterContract.h"
#include "support/TestTexts.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

INSTANTIATE_TYPED_TEST_SUITE_P(LoteEnvioSeguradora,
                               PresenterContract,
                               TLoteEnvioSeguradoraPresenter);
INSTANTIATE_TYPED_TEST_SUITE_P(NumeroSorteio, PresenterContract, TNumeroSorteioPresenter);

namespace {

// One save to try. expectsRequest says whether the body's draw-number request list must hold
// exactly one entry, built from idRequisicao and quantidade.
struct LoteRequestCase
{
    const char *name;
    const char *tipo;
    std::int64_t idRequisicao;
    int quantidade;
    bool expectsRequest;
};

class LoteEnvioSeguradoraSaveTest : public ::testing::TestWithParam<LoteRequestCase>
{
protected:
    FakeBackend backend;
    FakeConnection fake { backend };
    std::unique_ptr<TLoteEnvioSeguradoraPresenter> presenter
        = TBasePresenter::Create<TLoteEnvioSeguradoraPresenter>();
    // The edit bound to the Ano control, so the test can type the year the save reads. SetUp binds
    // it and applies the control properties before any test body runs.
    std::unique_ptr<TEdit> editAno = std::make_unique<TEdit>(nullptr, QStringLiteral("EditAno"));

    void SetUp() override
    {
        presenter->ManagerControls().Bind(editAno.get(), QStringLiteral("Ano"));
        presenter->ManagerControls().setPropertiesControls();
        // The POST is answered with id 7 so that PostComplex can finish. The test reads back only
        // the request that was recorded.
        backend.on("POST", "/lote-envio-seguradora/complex", FakeReply::json(R"({"id":7})"));
    }
};

} // namespace

// A NEW batch carries its one request (a loaded one keeps its id); any other code, "new" in lower
// case too, sends the list empty.
TEST_P(LoteEnvioSeguradoraSaveTest, OnlyANewBatchCarriesItsDrawNumberRequest)
{
    const LoteRequestCase &c = GetParam();
    editAno->setText(QStringLiteral("2026"));
    presenter->TipoLoteEnvio = QString::fromLatin1(c.tipo);
    presenter->IdRequisicaoNumeroSorteio = c.idRequisicao;
    presenter->QuantidadeNumeroSorte = c.quantidade;
    presenter->PostComplex();

    const auto request = backend.last("POST", "/lote-envio-seguradora/complex");
    ASSERT_TRUE(request);
    const QJsonObject body
        = QJsonDocument::fromJson(QByteArray::fromStdString(request->body)).object();
    const QJsonArray requisicoes = listOf(body, "requisicaoNumeroSorteios");
    // The dependents list is expected to be empty in every case.
    EXPECT_TRUE(listOf(body, "dependenteLoteTitulos").isEmpty());
    if (!c.expectsRequest) {
        EXPECT_TRUE(requisicoes.isEmpty());
        return;
    }
    ASSERT_EQ(requisicoes.size(), 1);
    const QJsonObject item = requisicoes.at(0).toObject();
    // A loaded request keeps its id (33 in NewLoaded) and a fresh one sends 0. The batch id inside
    // the request is 0 in every case here.
    EXPECT_EQ(item.value(QStringLiteral("id")).toInteger(), c.idRequisicao);
    EXPECT_EQ(item.value(QStringLiteral("quantidade")).toInt(), c.quantidade);
    EXPECT_EQ(item.value(QStringLiteral("idLoteEnvioSeguradora")).toInteger(), 0);
}

// The type match is case sensitive: "NEW" carries the request whatever its id, "new" does not, and
// "PAG" does not.
INSTANTIATE_TEST_SUITE_P(Tipos,
                         LoteEnvioSeguradoraSaveTest,
                         ::testing::Values(LoteRequestCase { "Pag", "PAG", 0, 0, false },
                                           LoteRequestCase { "NewLoaded", "NEW", 33, 50, true },
                                           LoteRequestCase { "NewFresh", "NEW", 0, 10, true },
                                           LoteRequestCase { "LowerCase", "new", 0, 10, false }),
                         [](const auto &info) { return std::string(info.param.name); });
