/*
 * Exercises the vehicle registration window against the seeded demo back end, through a fixture
 * that opens TFormCadastroVeiculo on the "/veiculo" resource. Each test drives the widgets as a
 * user would, by typing and clicking. It then waits for the event loop to go idle and checks two
 * things: the dialog messages the scripted dialogs recorded, and the requests the fake back end
 * counted or captured. The tests cover required-field validation, upper-casing and plate
 * truncation, a refused save, and the catalogue lookup that turns a vehicle id into its display
 * text.
 */
#include "App.Form.Cadastro.Veiculo.h"

#include "App.Adapter.Frame.Veiculo.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Pesquisa.Catalogo.h"
#include "App.Presenter.Veiculo.h"
#include "DateEdit.h"
#include "Edit.h"
#include "Label.h"
#include "MemTable.h"
#include "SpeedButton.h"

#include "support/PresenterContract.h"
#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WidgetInput.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Runs the shared presenter contract suite against TVeiculoPresenter, so the vehicle presenter is
// held to the same behaviour checked for every presenter instantiated there.
INSTANTIATE_TYPED_TEST_SUITE_P(Veiculo, PresenterContract, TVeiculoPresenter);

// The seed's vehicles: 8510 "SPRINTER FUNERÁRIA" (MERCEDES-BENZ, ABC1D23) and 8511.
class FormCadastroVeiculoTest
    : public RegistrationWindowFixture<TFormCadastroVeiculo, TVeiculoFrameAdapter>
{
protected:
    // The fixture is given the window's class name and its resource path. Both must match what the
    // form and presenter use, or the save and search assertions look at the wrong requests.
    FormCadastroVeiculoTest()
        : RegistrationWindowFixture("TFormCadastroVeiculo", "/veiculo")
    { }

    // Fills make, model and colour in lower case and leaves the plate to the caller, so each test
    // varies only the plate. The saved body is expected to come back upper-cased.
    void typeRequired(const QString &APlaca)
    {
        typeText(form->EditMarca, QStringLiteral("fiat"));
        typeText(form->EditModelo, QStringLiteral("fiorino"));
        typeText(form->EditCor, QStringLiteral("branca"));
        typeText(form->EditPlaca, APlaca);
    }
    // Clears the recorded messages first, so each assertion sees only the dialogs this save
    // raised. waitIdle lets the request and its reply finish before the test checks the outcome.
    void save()
    {
        dialogs.clearMessages();
        form->SpeedButtonSalvar->click();
        waitIdle();
    }
};

TEST_F(FormCadastroVeiculoTest, EmptyPlateStopsTheSaveNamingItsField)
{
    form->SpeedButtonNovo->click();
    typeRequired(QString());
    save();
    EXPECT_TRUE(dialogs.messageTexts().join(QString()).contains(
        QStringLiteral("WARNING:O campo Placa não possui um valor válido.")));
    // No POST at all proves the empty-plate check runs in the window, before any request is sent.
    EXPECT_EQ(demo.backend().count("POST", "/veiculo"), 0u);
}

TEST_F(FormCadastroVeiculoTest, SavesInUpperCaseWithThePlateCutAtTenAndListsModelMakeAndPlate)
{
    form->SpeedButtonNovo->click();
    EXPECT_EQ(form->LabelTitleForm->text(), QStringLiteral("CADASTRO DE VEICULOS"));
    typeRequired(QStringLiteral("abc1d23xyz99"));
    // Twelve typed characters leave ten: "abc1d23xyz99" becomes "ABC1D23XYZ" while typing, before
    // any save.
    EXPECT_EQ(form->EditPlaca->text(), QStringLiteral("ABC1D23XYZ"));
    typeText(form->EditKmInicial, QStringLiteral("1500"));
    // The comma decimal "45000,5" must reach the posted body as 45000.5, as checked below.
    typeText(form->EditValor, QStringLiteral("45000,5"));
    save();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    const QJsonObject body = lastPost();
    EXPECT_EQ(body.value(QStringLiteral("marca")).toString(), QStringLiteral("FIAT"));
    EXPECT_EQ(body.value(QStringLiteral("modelo")).toString(), QStringLiteral("FIORINO"));
    EXPECT_EQ(body.value(QStringLiteral("placa")).toString(), QStringLiteral("ABC1D23XYZ"));
    EXPECT_EQ(body.value(QStringLiteral("kmInicial")).toDouble(), 1500.0);
    EXPECT_EQ(body.value(QStringLiteral("valor")).toDouble(), 45000.5);

    // After the save, a search for the model must list a row frame whose labels show the make and
    // the plate.
    search(QStringLiteral("FIORINO"));
    TVeiculoFrameAdapter *row
        = frameOf(&TVeiculoFrameAdapter::LabelModelo, QStringLiteral("FIORINO"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->LabelTitleMarca->text(), QStringLiteral("Marca:"));
    EXPECT_EQ(row->LabelMarca->text(), QStringLiteral("FIAT"));
    EXPECT_EQ(row->LabelTitlePlaca->text(), QStringLiteral("Placa:"));
    EXPECT_EQ(row->LabelPlaca->text(), QStringLiteral("ABC1D23XYZ"));
}

TEST_F(FormCadastroVeiculoTest, RefusedSaveKeepsTheTypedRecord)
{
    // The fake back end answers the POST with 400 and a WARNING text. The window must show that
    // text as it is and stay on the record tab with the typed, upper-cased values.
    demo.backend().on("POST", "/veiculo", FakeReply::text("WARNING:Placa já cadastrada.", 400));
    form->SpeedButtonNovo->click();
    typeRequired(QStringLiteral("abc1d23"));
    save();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:Placa já cadastrada.") });
    EXPECT_TRUE(recordTabActive());
    EXPECT_EQ(form->EditMarca->text(), QStringLiteral("FIAT"));
    EXPECT_EQ(form->EditPlaca->text(), QStringLiteral("ABC1D23"));
}

TEST_F(FormCadastroVeiculoTest, VehicleLookupReadsByIdAndShowsModelMakeAndPlate)
{
    // A free-standing edit and item control, outside any window, resolve id 8510 through the
    // TPesquisaVeiculo lookup. This takes exactly one GET, after which the edit shows the model
    // and Id holds the number.
    TEdit edit(nullptr, QStringLiteral("EditVeiculo"));
    TItemControl item;
    item.SetControl(&edit);
    item.SetClassPesquisa(QStringLiteral("TPesquisaVeiculo"));
    item.SetValueControl(QStringLiteral("8510"));
    waitIdle();
    EXPECT_EQ(demo.backend().count("GET", "/veiculo/pesquisa/8510"), 1u);
    EXPECT_EQ(edit.text(), QStringLiteral("SPRINTER FUNERÁRIA"));
    EXPECT_EQ(item.Id, 8510);

    // The lookup's result row, from the real presenter's list.
    const auto presenter = TBasePresenter::Create<TVeiculoPresenter>();
    presenter->TextSearch = QStringLiteral("SPRINTER");
    presenter->findByFilterToDataSet();
    TMemTable &table = presenter->DataSetInfo();
    ASSERT_EQ(table.RecordCount(), 1);
    table.First();
    // Only the catalogue entry named TPesquisaVeiculo is checked. Its row text joins the model,
    // make and plate lines with CRLF.
    for (const TPesquisaCatalogoInfo *entry : catalogoEntries()) {
        if (entry->Pesquisa == QLatin1String("TPesquisaVeiculo")) {
            EXPECT_EQ(
                entry->RowText(table),
                QStringLiteral("SPRINTER FUNERÁRIA\r\nMarca: MERCEDES-BENZ\r\nPlaca: ABC1D23"));
        }
    }
}

} // namespace
