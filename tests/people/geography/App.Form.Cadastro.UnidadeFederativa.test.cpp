/*
 * Drives the state registration window. The shared presenter contract runs for the state
 * presenter, and one test finds a listed row by its name. It then saves a new state and reads the
 * saved values back from the last POST body.
 */
#include "App.Adapter.Frame.UnidadeFederativa.h"
#include "App.Form.Cadastro.UnidadeFederativa.h"
#include "App.Presenter.UnidadeFederativa.h"
#include "Edit.h"
#include "Label.h"
#include "SpeedButton.h"

#include "support/PresenterContract.h"
#include "support/RegistrationWindowFixture.h"
#include "support/WidgetInput.h"

#include <gtest/gtest.h>

namespace {

INSTANTIATE_TYPED_TEST_SUITE_P(UnidadeFederativa, PresenterContract, TUnidadeFederativaPresenter);

class FormCadastroUnidadeFederativaTest
    : public RegistrationWindowFixture<TFormCadastroUnidadeFederativa,
                                       TUnidadeFederativaFrameAdapter>
{
protected:
    FormCadastroUnidadeFederativaTest()
        : RegistrationWindowFixture("TFormCadastroUnidadeFederativa", "/unidade-federativa")
    { }
};

TEST_F(FormCadastroUnidadeFederativaTest, ListsTheStatesAndSavesANewOneInUpperCase)
{
    EXPECT_EQ(form->LabelTitleForm->text(), QStringLiteral("CADASTRO DE UNIDADES FEDERATIVAS"));
    // No filter, so the whole list comes back and the row is picked by its name label rather than
    // by position.
    search();
    TUnidadeFederativaFrameAdapter *row
        = frameOf(&TUnidadeFederativaFrameAdapter::LabelNome, QStringLiteral("SÃO PAULO"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->LabelTitleSigla->text(), QStringLiteral("Sigla:"));
    EXPECT_EQ(row->LabelSigla->text(), QStringLiteral("SP"));

    form->SpeedButtonNovo->click();
    EXPECT_EQ(form->EditNome->maxLength(), 50);
    EXPECT_EQ(form->EditSigla->maxLength(), 2);
    typeText(form->EditNome, QStringLiteral("espírito santo"));
    // Three letters into an edit of two: the edit keeps "es", and the body carries "ES".
    typeText(form->EditSigla, QStringLiteral("esx"));
    form->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("SUCCESSOperação realizada com sucesso.") });
    const QJsonObject body = lastPost();
    // Both members go out upper-cased, the name with its accent.
    EXPECT_EQ(body.value(QStringLiteral("nome")).toString(), QStringLiteral("ESPÍRITO SANTO"));
    EXPECT_EQ(body.value(QStringLiteral("sigla")).toString(), QStringLiteral("ES"));
}

} // namespace
