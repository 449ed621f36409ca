#include "Common.Dto.Mensagem.h"
#include "Common.FilterClass.Cobranca.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// A fresh billing filter sends all of its criteria, each empty, in the order the back end reads
// them; windows that print by code reach the members they set by property name.
TEST(CobrancaFilterClassTest, FreshFilterSendsEveryCriterionEmptyInOrder)
{
    const QString json = TCobrancaFilterClass().AsJson();
    const QJsonObject object = QJsonDocument::fromJson(json.toUtf8()).object();
    ASSERT_EQ(object.size(), 36) << json.toStdString(); // 35 criteria and the class name
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key() != QLatin1String("nameClass")) {
            EXPECT_EQ(it.value(), QJsonValue(QString())) << it.key().toStdString();
        }
    }
    EXPECT_TRUE(
        json.startsWith(QStringLiteral(R"({"idCarteira":"","idVendedor":"","diaFinal":"",)")))
        << json.toStdString();
    EXPECT_TRUE(json.contains(QStringLiteral(
        R"("isComprovanteCobranca":"","somenteCobrancasPagas":"","todasCobrancas":"",)")));
    EXPECT_TRUE(json.endsWith(QStringLiteral(
        R"("idContrato":"","verificarApiFinanceiraGerada":"","nameClass":"TCobrancaFilterClass"})")))
        << json.toStdString();
    for (const char *name : { "IdReciboAvulso", "IdPessoa", "IdContrato", "ListaParcelaTitulo" })
        EXPECT_TRUE(TCobrancaFilterClass::StaticClassInfo().FindProperty(QString::fromLatin1(name)))
            << name;
}

TEST(MensagemDtoTest, ReadsTheChargeGeneratorsAnswer)
{
    TMensagemDto message;
    message.SetAsJson(QStringLiteral(R"({"id":4,"corpoMensagem":"Contrato 12 sem plano"})"));
    EXPECT_EQ(message.Id, 4);
    EXPECT_EQ(message.CorpoMensagem, QStringLiteral("Contrato 12 sem plano"));
    EXPECT_EQ(message.ListaTipoMensagem, 0);
}

} // namespace
