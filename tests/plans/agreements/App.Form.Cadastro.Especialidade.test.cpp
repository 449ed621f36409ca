/*
 * Tests the specialty registration window on the same fixture: an empty description is refused
 * without any POST, a long description is upper-cased and cut, and a listed specialty is removed
 * by a DELETE naming its entity class.
 */
#include "App.Form.Cadastro.Especialidade.h"

#include "App.Adapter.Frame.Especialidade.h"
#include "Edit.h"
#include "SpeedButton.h"

#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WidgetInput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

class FormCadastroEspecialidadeTest
    : public RegistrationWindowFixture<TFormCadastroEspecialidade, TEspecialidadeFrameAdapter>
{
protected:
    FormCadastroEspecialidadeTest()
        : RegistrationWindowFixture("TFormCadastroEspecialidade", "/especialidade")
    { }
};

TEST_F(FormCadastroEspecialidadeTest, DescriptionIsRequiredUpperCaseAndKeeps200Characters)
{
    EXPECT_EQ(form->LabelTitleForm->text(), QStringLiteral("CADASTRO DE ESPECIALIDADES"));
    form->SpeedButtonNovo->click();
    // The empty save must show only the description warning and send no POST.
    form->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList {
                  QStringLiteral("WARNING:O campo Descrição não possui um valor válido.\r\n") });
    EXPECT_EQ(demo.backend().count("POST", "/especialidade"), 0u);

    // 199 'n' plus "éx" is 201 characters; the body holds 199 'N' plus "É", so the first 200 are
    // kept and the accented letter is upper-cased too.
    typeText(form->EditDescricao, QString(199, u'n') + QStringLiteral("éx"));
    dialogs.clearMessages();
    form->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    EXPECT_EQ(lastPost().value(QStringLiteral("descricao")).toString(),
              QString(199, u'N') + QStringLiteral("É"));
}

TEST_F(FormCadastroEspecialidadeTest, ListedSpecialtyIsRemovedByItsEntityClass)
{
    // "PEDIA" narrows the list so PEDIATRIA can be found by its label.
    search(QStringLiteral("PEDIA"));
    TEspecialidadeFrameAdapter *row
        = frameOf(&TEspecialidadeFrameAdapter::LabelDescricao, QStringLiteral("PEDIATRIA"));
    ASSERT_NE(row, nullptr);
    dialogs.answerQuestion(kYes);
    row->SpeedButtonRemove->click();
    waitIdle();
    const auto removal = demo.backend().last("DELETE", "/especialidade");
    ASSERT_TRUE(removal);
    // The DELETE carries the entity class in name_class and the removed id 601 under "listHelper".
    EXPECT_EQ(removal->header("name_class"), "TEspecialidadeEntity");
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(removal->body))
                  .object()
                  .value(QStringLiteral("listHelper"))
                  .toArray(),
              QJsonArray { 601 });
}

} // namespace
