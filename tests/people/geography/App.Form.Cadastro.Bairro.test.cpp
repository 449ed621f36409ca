/*
 * Runs PresenterContract for TBairroPresenter and drives the neighbourhood registration window
 * through RegistrationWindowFixture against /bairro. A search result is listed with its city and
 * state, and then a new record is built: the state edit stays disabled and follows the city chosen
 * through its item control, and the save posts the description in upper case and the city id,
 * without the state.
 */
#include "App.Adapter.Frame.Bairro.h"
#include "App.Form.Cadastro.Bairro.h"
#include "App.Lib.ItemControl.h"
#include "App.Presenter.Bairro.h"
#include "Edit.h"
#include "Label.h"
#include "SpeedButton.h"

#include "support/PresenterContract.h"
#include "support/RegistrationWindowFixture.h"
#include "support/WidgetInput.h"

#include <gtest/gtest.h>

namespace {

INSTANTIATE_TYPED_TEST_SUITE_P(Bairro, PresenterContract, TBairroPresenter);

class FormCadastroBairroTest
    : public RegistrationWindowFixture<TFormCadastroBairro, TBairroFrameAdapter>
{
protected:
    FormCadastroBairroTest()
        : RegistrationWindowFixture("TFormCadastroBairro", "/bairro")
    { }
};

TEST_F(FormCadastroBairroTest, ListsTheNeighbourhoodsAndSavesANewOneWithItsCityOnly)
{
    EXPECT_EQ(form->LabelTitleForm->text(), QStringLiteral("CADASTRO DE BAIRROS"));
    // A search by name narrows the list to a single row.
    search(QStringLiteral("COPACABANA"));
    ASSERT_EQ(frames().size(), 1);
    EXPECT_EQ(frames().first()->LabelBairro->text(), QStringLiteral("COPACABANA"));
    EXPECT_EQ(frames().first()->LabelTitleMunicipioUF->text(), QStringLiteral("Município/UF:"));
    EXPECT_EQ(frames().first()->LabelMunicipioUF->text(), QStringLiteral("RIO DE JANEIRO - RJ"));

    form->SpeedButtonNovo->click();
    // The state cannot be typed; it only follows the chosen city.
    EXPECT_FALSE(form->EditUf->isEnabled());
    typeText(form->EditDescricao, QStringLiteral("ipanema"));
    // The city is set by id through its item control, and FindItemControl's result is
    // dereferenced, so a control named EditMunicipio must exist.
    TItemControl &municipio = *form->Presenter()->FindItemControl(QStringLiteral("EditMunicipio"));
    municipio.SetValueControl(QStringLiteral("3"));
    EXPECT_EQ(form->EditMunicipio->text(), QStringLiteral("RIO DE JANEIRO"));
    EXPECT_EQ(form->EditUf->text(), QStringLiteral("RJ")) << "the city's lookup fills its state";
    municipio.Clear();
    EXPECT_TRUE(form->EditUf->text().isEmpty()) << "and clearing the city empties it";
    // Set again because the Clear above left the record without a city before the save.
    municipio.SetValueControl(QStringLiteral("3"));

    form->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("SUCCESSOperação realizada com sucesso.") });
    const QJsonObject body = lastPost();
    // The description was typed in lower case and is saved in upper case.
    EXPECT_EQ(body.value(QStringLiteral("descricao")).toString(), QStringLiteral("IPANEMA"));
    EXPECT_EQ(body.value(QStringLiteral("idMunicipio")).toInteger(), 3);
    // The state shown in the window is not sent; only the city id is.
    EXPECT_FALSE(body.contains(QStringLiteral("uf")));
}

} // namespace
