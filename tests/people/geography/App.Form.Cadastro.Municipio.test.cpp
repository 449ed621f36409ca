/*
 * Drives the city registration window through its fixture. The shared presenter contract runs for
 * the city presenter. One test lists a searched city's row and then saves a new city, checking the
 * save in the JSON body of the last POST the fake back end recorded after waitIdle.
 */
#include "App.Adapter.Frame.Municipio.h"
#include "App.Form.Cadastro.Municipio.h"
#include "App.Lib.ItemControl.h"
#include "App.Presenter.Municipio.h"
#include "Edit.h"
#include "Label.h"
#include "SpeedButton.h"

#include "support/PresenterContract.h"
#include "support/RegistrationWindowFixture.h"
#include "support/WidgetInput.h"

#include <gtest/gtest.h>

namespace {

INSTANTIATE_TYPED_TEST_SUITE_P(Municipio, PresenterContract, TMunicipioPresenter);

class FormCadastroMunicipioTest
    : public RegistrationWindowFixture<TFormCadastroMunicipio, TMunicipioFrameAdapter>
{
protected:
    // The fixture is given the window's class name and the back-end path of its records.
    FormCadastroMunicipioTest()
        : RegistrationWindowFixture("TFormCadastroMunicipio", "/municipio")
    { }
};

TEST_F(FormCadastroMunicipioTest, ListsTheCitiesAndSavesANewOneWithItsState)
{
    EXPECT_EQ(form->LabelTitleForm->text(), QStringLiteral("CADASTRO DE MUNICÍPIOS"));
    search(QStringLiteral("CAMPINAS"));
    ASSERT_EQ(frames().size(), 1);
    EXPECT_EQ(frames().first()->LabelNome->text(), QStringLiteral("CAMPINAS"));
    EXPECT_EQ(frames().first()->LabelTitleUf->text(), QStringLiteral("UF:"));
    EXPECT_EQ(frames().first()->LabelUf->text(), QStringLiteral("SP"));

    form->SpeedButtonNovo->click();
    // Typed in lower case; the body carries it upper-cased with its accent kept, so "niterói" goes
    // out as "NITERÓI".
    typeText(form->EditNome, QStringLiteral("niterói"));
    // The state as its lookup finds it by id.
    form->Presenter()
        ->FindItemControl(QStringLiteral("EditUnidadeFederativa"))
        ->SetValueControl(QStringLiteral("2"));
    EXPECT_EQ(form->EditUnidadeFederativa->text(), QStringLiteral("RIO DE JANEIRO"));
    // Eight digits typed; the body holds only the first seven, "3303302".
    typeText(form->EditCodigoIbge, QStringLiteral("33033021"));
    typeText(form->EditDdd, QStringLiteral("21"));
    form->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("SUCCESSOperação realizada com sucesso.") });
    const QJsonObject body = lastPost();
    EXPECT_EQ(body.value(QStringLiteral("nome")).toString(), QStringLiteral("NITERÓI"));
    EXPECT_EQ(body.value(QStringLiteral("idUnidadeFederativa")).toInteger(), 2);
    EXPECT_EQ(body.value(QStringLiteral("codigoIbge")).toString(), QStringLiteral("3303302"))
        << "seven digits at the most";
    EXPECT_EQ(body.value(QStringLiteral("ddd")).toString(), QStringLiteral("21"));
}

} // namespace
