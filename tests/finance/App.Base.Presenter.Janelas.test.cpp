#include "App.Base.Adapter.Cadastro.h"
#include "App.Base.Form.Cadastro.h"
#include "Common.Lib.Utils.h"
#include "SpeedButton.h"

#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

// A stored record opened in its registration window and saved untouched: the members no control
// of the window carries must travel back as they were read.
struct TCasoRegistro
{
    const char *Nome;
    const char *FormClass;
    // Where the window saves, and the resource and id of the record it opens.
    const char *PostPath;
    const char *Resource;
    qint64 Id;
    // Members no control carries, set on the stored record; the save must send them as they are.
    const char *SemControle;
};

QString textOf(const QJsonValue &AValue)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray { AValue }).toJson(QJsonDocument::Compact));
}

std::ostream &operator<<(std::ostream &AOut, const TCasoRegistro &ACaso)
{
    return AOut << ACaso.Nome;
}

class RegistroEditadoTest
    : public RegistrationWindowFixture<TFormBaseCadastro, TFrameBaseAdapterCadastro>,
      public ::testing::WithParamInterface<TCasoRegistro>
{
protected:
    RegistroEditadoTest()
        : RegistrationWindowFixture(GetParam().FormClass, GetParam().PostPath)
    { }

    void SetUp() override
    {
        const TCasoRegistro &caso = GetParam();
        // The stored record as the back end reads it back, with the members no control carries.
        const QString resource = QString::fromLatin1(caso.Resource);
        std::optional<QJsonObject> record = demo.store().find(resource, caso.Id);
        ASSERT_TRUE(record) << caso.Resource << "/" << caso.Id;
        const QJsonObject extras = semControle();
        for (auto it = extras.begin(); it != extras.end(); ++it)
            record->insert(it.key(), it.value());
        demo.backend().on(
            "GET",
            std::string(caso.Resource) + "/" + std::to_string(caso.Id),
            FakeReply::json(QJsonDocument(*record).toJson(QJsonDocument::Compact).toStdString()));
        // The contract is priced the same when opened and when saved: no value question.
        demo.backend().on("GET", "/simulador-calculo", FakeReply::json(R"({"valorPlano":100})"));
        // A validity period held by the holder, without which a contract is not saved.
        demo.store().seed(
            QStringLiteral("/periodo-contrato"),
            QJsonArray { QJsonObject { { "id", 1650 },
                                       { "idContrato", 750 },
                                       { "idPessoa", 2 },
                                       { "dataContrato", "2024-03-15T00:00:00.000Z" } } });
        RegistrationWindowFixture::SetUp();
    }
    void TearDown() override
    {
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
        RegistrationWindowFixture::TearDown();
    }

    QJsonObject semControle() const
    {
        return QJsonDocument::fromJson(QByteArray(GetParam().SemControle)).object();
    }
};

TEST_P(RegistroEditadoTest, AnUntouchedSaveSendsBackWhatNoControlCarries)
{
    form->SetIdRegistro(GetParam().Id);
    form->executeEditar(nullptr);
    waitIdle();
    ASSERT_TRUE(recordTabActive()) << dialogs.messageTexts().join(u'|').toStdString();
    dialogs.clearMessages();
    dialogs.answerAllQuestions(kNo);

    form->SpeedButtonSalvar->click();
    waitIdle();

    ASSERT_EQ(dialogs.messageTexts().value(0), kSuccess)
        << dialogs.messageTexts().join(u'|').toStdString();
    const QJsonObject body = lastPost();
    EXPECT_EQ(body.value("id").toInteger(), GetParam().Id);
    const QJsonObject esperado = semControle();
    for (auto it = esperado.begin(); it != esperado.end(); ++it)
        EXPECT_EQ(textOf(body.value(it.key())), textOf(it.value())) << it.key().toStdString();
}

const TCasoRegistro kCasosRegistro[] = {
    { "Contract",
      "TFormCadastroContrato",
      "/contrato/complex",
      "/contrato",
      750,
      R"({"idEmpresa":2,"ordemCobranca":14,"ordemColaborador":3,"idOwner":5,)"
      R"("dataCadastro":"2024-03-15T10:20:30.000Z"})" },
    { "Account",
      "TFormCadastroConta",
      "/conta",
      "/conta",
      1051,
      R"({"codigoContaApiFinanceira":"ACC1","idOwner":5,)"
      R"("dataCadastro":"2023-01-02T08:00:00.000Z"})" },
    { "Title",
      "TFormCadastroTitulo",
      "/titulo/complex",
      "/titulo",
      1220,
      R"({"idContrato":750,"idCarteira":650,"idOrdemServico":9,"idPlanoPeriodoContrato":1701,)"
      R"("idServicoContrato":4,"idServicoDependente":6,"idOwner":5})" },
    { "Person",
      "TFormCadastroPessoa",
      "/pessoa/complex",
      "/pessoa",
      2,
      R"({"pesquisa":"MARIA APARECIDA","idOwner":5,"dataCadastro":"2020-06-01T00:00:00.000Z"})" },
    { "Plan",
      "TFormCadastroPlano",
      "/plano/complex",
      "/plano",
      700,
      R"({"idOwner":5,"dataCadastro":"2019-02-03T04:05:06.000Z"})" },
};

INSTANTIATE_TEST_SUITE_P(Janelas,
                         RegistroEditadoTest,
                         ::testing::ValuesIn(kCasosRegistro),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

} // namespace
