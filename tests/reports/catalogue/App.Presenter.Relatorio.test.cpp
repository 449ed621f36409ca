/*
 * Checks the report catalogue from three sides. The shared presenter contract suite runs against
 * the report presenter, and the catalogue's record classes must be registered by name. The plan
 * registration window's report lookup is then checked both ways, listing by typed text and finding
 * by id, and each of its requests must carry the plan's fixed report-type filter.
 */
#include "App.Presenter.Relatorio.h"

#include "App.Form.Cadastro.Plano.h"
#include "App.Lib.ItemControl.h"
#include "Common.Entity.RegraRelatorio.h"

#include "Edit.h"
#include "SpeedButton.h"

#include "support/PresenterContract.h"
#include "support/RegistrationWindowFixture.h"
#include "support/WidgetInput.h"

#include <gtest/gtest.h>

namespace {

// Runs each typed case of the shared PresenterContract suite with TRelatorioPresenter as the type
// under test.
INSTANTIATE_TYPED_TEST_SUITE_P(Relatorio, PresenterContract, TRelatorioPresenter);

TEST(RelatorioTest, TheCatalogueRecordsAreKnownByName)
{
    // Each name must resolve in the class registry; the streamed name tells which of the three
    // failed.
    for (const char *classe : { "TRelatorioEntity", "TRelatorioDto", "TRegraRelatorioEntity" })
        EXPECT_NE(TClassRegistry::FindClass(QLatin1String(classe)), nullptr) << classe;
}

// The plan's "Relatório": the report lookup lists and finds the reports of the plan's type only
// and shows the name users see.
class PlanoRelatorioTest : public RegistrationWindowFixture<TFormCadastroPlano, TFrameBaseAdapter>
{
protected:
    PlanoRelatorioTest()
        : RegistrationWindowFixture("TFormCadastroPlano", "/plano")
    { }
};

TEST_F(PlanoRelatorioTest, TheReportLookupServesThePlansReportTypeByItsUsersName)
{
    form->SpeedButtonNovo->click();
    waitIdle();
    // Typing and Return makes the lookup search its list, and the one match, report 7331, shows
    // its users' name rather than the typed text.
    typeText(form->EditRelatorio, QStringLiteral("lgpd"));
    pressKey(form->EditRelatorio, Qt::Key_Return);
    waitIdle();
    EXPECT_EQ(form->EditRelatorio->text(), QStringLiteral("CONTRATO COM TERMO LGPD"));
    const auto lista = demo.backend().last("GET", "/relatorio");
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->param("fix-filter").value_or(""), "CONTRATO_PROPRIO_DEPENDENTE_CONTRATO");
    TItemControl *relatorio = form->Presenter()->FindItemControl(QStringLiteral("EditRelatorio"));
    EXPECT_EQ(relatorio->Id, 7331);

    // Setting an id by code makes the lookup ask for report 7330 directly instead of searching the
    // list, and that request must carry the same fixed filter as the list.
    relatorio->SetValueControl(QStringLiteral("7330"));
    waitIdle();
    EXPECT_EQ(form->EditRelatorio->text(), QStringLiteral("CONTRATO PADRÃO"));
    const auto registro = demo.backend().last("GET", "/relatorio/pesquisa/7330");
    ASSERT_TRUE(registro);
    EXPECT_EQ(registro->param("fix-filter").value_or(""), "CONTRATO_PROPRIO_DEPENDENTE_CONTRATO");
    EXPECT_EQ(dialogs.messageTexts(), QStringList());
}

} // namespace
