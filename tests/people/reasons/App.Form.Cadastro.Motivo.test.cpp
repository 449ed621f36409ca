/*
 * Tests the reason registration window by driving its widgets against a fake back end. The typed
 * PresenterContract suite runs for the reason presenter. The fixture opens the window on the
 * "/motivo" resource. Each test clicks buttons and types into edits, then reads the listed frames,
 * the dialog messages and the requests the back end recorded. One test checks the listing; the
 * other takes a new reason through a refused save, a type lookup and a save, then removes a stored
 * row.
 */
#include "App.Form.Cadastro.Motivo.h"

#include "App.Adapter.Frame.Motivo.h"
#include "App.Presenter.Motivo.h"
#include "Edit.h"
#include "Label.h"
#include "SpeedButton.h"

#include "support/TestTexts.h"
#include "support/PresenterContract.h"
#include "support/RegistrationWindowFixture.h"
#include "support/WidgetInput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Runs every test of the typed PresenterContract suite against TMotivoPresenter.
INSTANTIATE_TYPED_TEST_SUITE_P(Motivo, PresenterContract, TMotivoPresenter);

class FormCadastroMotivoTest
    : public RegistrationWindowFixture<TFormCadastroMotivo, TMotivoFrameAdapter>
{
protected:
    // Gives the shared fixture the window's class name and the resource path that the tests' POST
    // and DELETE checks use.
    FormCadastroMotivoTest()
        : RegistrationWindowFixture("TFormCadastroMotivo", "/motivo")
    { }

    // The listed rows as "description|type code|type".
    QStringList rows() const
    {
        // Joins each frame's three labels with '|', in the order frames() returns them, so a whole
        // listing compares in one EXPECT_EQ, e.g. "FINAL DE CONTRATO|09|ENCERRAMENTO DE PLANO DO
        // CONTRATO".
        QStringList texts;
        for (TMotivoFrameAdapter *frame : frames())
            texts << frame->LabelDescricao->text() + u'|' + frame->LabelCodigoTipoMotivo->text()
                    + u'|' + frame->LabelTipoMotivo->text();
        return texts;
    }
};

TEST_F(FormCadastroMotivoTest, ListsReasonsWithTheirTypeCodeAndDescription)
{
    EXPECT_EQ(form->LabelTitleForm->text(), QStringLiteral("CADASTRO DE MOTIVOS NO SISTEMA"));
    // The search must narrow the listing to exactly one row; any extra row fails the comparison
    // below.
    search(QStringLiteral("FINAL"));
    EXPECT_EQ(
        rows(),
        QStringList { QStringLiteral("FINAL DE CONTRATO|09|ENCERRAMENTO DE PLANO DO CONTRATO") });
}

// A reason needs its type: the save names the field, and the type is then looked up in the
// "TIPO_MOTIVO" list by its id. The description keeps 150 characters.
TEST_F(FormCadastroMotivoTest, ReasonIsSavedWithItsTypeAndRemovedByItsEntityClass)
{
    form->SpeedButtonNovo->click();
    EXPECT_EQ(form->LabelListaTipoMotivo->text(), QStringLiteral("Tipo do Motivo"));
    // 151 characters are typed, but the body checked below holds 150 upper-case X's, so the edit
    // both cuts and upper-cases the text.
    typeText(form->EditDescricao, QString(151, u'x'));
    form->SpeedButtonSalvar->click();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral(
                  "WARNING:O campo Tipo do Motivo não possui um valor válido.\r\n") });
    // The refused save never reaches the back end: not one POST is recorded.
    EXPECT_EQ(demo.backend().count("POST", "/motivo"), 0u);

    // The type is typed by its code in the list, as the clerk knows it; the back end looks the
    // code up among the rows of the lookup's list.
    demo.backend().on("GET", "/lista-sistema/pesquisa/0", [](const RecordedRequest &request) {
        // Only a request carrying both the code and the "TIPO_MOTIVO" filter gets the row; any
        // other gets a 404 warning, so a lookup that drops its filter shows up here.
        if (request.param("search") == "07" && request.param("fix-filter") == "TIPO_MOTIVO")
            return FakeReply::json(R"({"id":14,"codigo":"07","tipo":"TIPO_MOTIVO",)"
                                   R"("descricao":"ESTORNO DE MOVIMENTAÇÃO DE CAIXA"})");
        return FakeReply::json(R"({"message":"WARNING:Informações não localizadas."})", 404);
    });
    typeText(form->EditListaTipoMotivo, QStringLiteral("07"));
    pressKey(form->EditListaTipoMotivo, Qt::Key_Return);
    // Waits for the lookup reply, which replaces the typed code with the row's description.
    waitIdle();
    EXPECT_EQ(form->EditListaTipoMotivo->text(),
              QStringLiteral("ESTORNO DE MOVIMENTAÇÃO DE CAIXA"));
    // Clears the warning left by the first save, so only the second save's message is compared.
    dialogs.clearMessages();
    form->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    const QJsonObject body = lastPost();
    // The body carries the looked-up row's id 14, not the code "07" that was typed.
    EXPECT_EQ(body.value(QStringLiteral("listaTipoMotivo")).toInteger(), 14);
    EXPECT_EQ(body.value(QStringLiteral("descricao")).toString(), QString(150, u'X'));

    // Back to the list and a stored reason removed.
    dialogs.clearMessages();
    // The queued yes answers the question that Retornar raises while a record is open.
    dialogs.answerQuestion(kYes);
    form->SpeedButtonRetornar->click();
    waitIdle();
    search(QStringLiteral("PEDIDO"));
    TMotivoFrameAdapter *row
        = frameOf(&TMotivoFrameAdapter::LabelDescricao, QStringLiteral("PEDIDO DE DEMISSÃO"));
    // On failure, prints every listed row to show what the search returned.
    ASSERT_NE(row, nullptr) << rows().join(u'\n').toStdString();
    dialogs.answerQuestion(kYes);
    row->SpeedButtonRemove->click();
    waitIdle();
    const auto removal = demo.backend().last("DELETE", "/motivo");
    ASSERT_TRUE(removal);
    // The removal names the entity class in the "name_class" header and sends the row's id in a
    // one-element "listHelper" array.
    EXPECT_EQ(removal->header("name_class"), "TMotivoEntity");
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(removal->body))
                  .object()
                  .value(QStringLiteral("listHelper"))
                  .toArray(),
              QJsonArray { 1 });
}

} // namespace
