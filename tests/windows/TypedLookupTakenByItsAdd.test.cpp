#include "App.Form.Cadastro.Usuario.h"
#include "App.Lib.Menu.Grupo.h"
#include "App.Presenter.UsuarioConta.h"

#include "Edit.h"
#include "MemTable.h"
#include "SpeedButton.h"

#include "support/MainWindowDrive.h"
#include "support/TestTexts.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <gtest/gtest.h>

namespace windows_typed_lookup_taken_by_its_add {
namespace {

class TypedLookupTakenByItsAddTest : public MainWindowDrive
{
protected:
    TypedLookupTakenByItsAddTest()
        : MainWindowDrive({ .Size = kOfficeScreen, .CloseModals = true, .Answer = kYes })
    { }
};

// A new user's account typed without Enter (or still being looked up on a slow link) and "+"
// clicked in the "Conta" group: looked up then, the row added with the account found, never
// refused as not filled.
TEST_F(TypedLookupTakenByItsAddTest, AnAccountTypedWithoutEnterIsLookedUpByItsAdd)
{
    auto *usuario = dynamic_cast<TFormCadastroUsuario *>(
        openRegistration(QStringLiteral("TFormCadastroUsuario")));
    ASSERT_NE(usuario, nullptr);
    usuario->SpeedButtonNovo->click();
    waitIdle();
    for (const auto &grupo : usuario->ListMenuGrupo())
        if (grupo->Text() == QLatin1String("Conta"))
            grupo->Click();
    waitIdle();
    dialogs.clearMessages();
    usuario->EditConta->setFocus();
    typeText(usuario->EditConta, QStringLiteral("CAIXA GERAL"));
    usuario->SpeedButtonAddUsuarioConta->click();
    waitIdle();

    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    TMemTable &contas = usuario->UsuarioContaPresenter().DataSetInfo();
    ASSERT_EQ(contas.RecordCount(), 1);
    contas.First();
    EXPECT_EQ(contas.FieldByName(QStringLiteral("ID_CONTA"))->AsLargeInt(), 1050);
    closeRegistration(usuario);
}

} // namespace
} // namespace windows_typed_lookup_taken_by_its_add
