#include "App.Adapter.Frame.Contrato.h"
#include "App.Form.Cadastro.Contrato.h"
#include "App.Form.Report.Filter.DependenteContrato.h"
#include "App.Lib.Button.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.FormMenuPrint.h"

#include "ScrollBox.h"
#include "SpeedButton.h"

#include "support/MainWindowDrive.h"
#include "support/MenuPrintChoice.h"
#include "support/ModalScript.h"
#include "support/WaitFor.h"

#include <QPointer>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

class ContractPrintsOneAtATimeTest : public MainWindowDrive
{
protected:
    ContractPrintsOneAtATimeTest()
        : MainWindowDrive({ .Size = kOfficeScreen })
    { }
};

// The side menu of contract 750's row in the contract window: a print whose filter window brings
// the side area up with it (the members' own contract) runs with the menu gone from the side area,
// so no second print is offered while the first's window is open. Once the window closes, the
// menu is freed as after any choice.
TEST_F(ContractPrintsOneAtATimeTest, ASecondPrintIsNotOfferedWhileTheFirstsFilterWindowIsOpen)
{
    const QPointer<TFormCadastroContrato> form = dynamic_cast<TFormCadastroContrato *>(
        openRegistration(QStringLiteral("TFormCadastroContrato")));
    ASSERT_TRUE(form);
    const auto linha = [&form]() -> TContratoFrameAdapter * {
        for (TFrameBaseAdapterCadastro *row : RowsWith(form->VertScrollBoxDados))
            if (row->TagString == QStringLiteral("750"))
                return dynamic_cast<TContratoFrameAdapter *>(row);
        return nullptr;
    };
    SearchUntilListed(form, [&] { return linha() != nullptr; });
    ASSERT_NE(linha(), nullptr);
    linha()->SpeedButtonMenuLateral->click();
    waitIdle();
    const QPointer<TFormMenuPrint> menu = openMenuPrint();
    ASSERT_TRUE(menu);

    bool menuEmVista = true;
    ModalScript script;
    script.thenView<TFormReportFilterDependenteContrato>(
        [&](TFormReportFilterDependenteContrato &AView, TFormContainer &) {
            waitIdle();
            menuEmVista = menu && menu->VertScrollBoxButton->isVisible();
            AView.SpeedButtonClose->click();
        });
    clickInMenuPrint(QStringLiteral("Contrato Próprio"));
    waitIdle();
    FlushDeletes();

    EXPECT_TRUE(script.done());
    EXPECT_EQ(script.shown(), QStringList { QStringLiteral("TFormContainer") });
    EXPECT_FALSE(menuEmVista) << "the menu came up with the filter window";
    EXPECT_FALSE(menu);
    EXPECT_EQ(openMenuPrint(), nullptr);
    ASSERT_TRUE(form);
    closeRegistration(form);
}

} // namespace
