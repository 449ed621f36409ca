#pragma once

#include "App.Form.Login.h"
#include "Align.h"
#include "ComboBox.h"
#include "Edit.h"
#include "Shapes.h"
#include "WaitFor.h"
#include "WidgetInput.h"

#include <QPointer>
#include <QString>

#include <gtest/gtest.h>

// What a person does in the login window, through its controls.
namespace LoginSteps {

// Presses the button; a button of the login window returns once what it read has come in (the
// window reads on a worker).
inline void press(TRectangle *AButton)
{
    RealignAll(AButton->window());
    const QPointer<TFormLogin> login = dynamic_cast<TFormLogin *>(AButton->window());
    clickAt(AButton, AButton->rect().center());
    if (login)
        EXPECT_TRUE(waitFor([&login] { return !login || !login->IsAguardando(); }));
}

// Types the credentials into the two edits and presses "Logar".
inline void logar(TFormLogin &ALogin, const QString &AUsuario, const QString &ASenha)
{
    typeText(ALogin.EditLogin, AUsuario);
    typeText(ALogin.EditSenha, ASenha);
    press(ALogin.RectangleLogar);
}

// Chooses the combo's item (0 is "SELECIONE UMA EMPRESA") and presses "Acessar".
inline void acessar(TFormLogin &ALogin, int AItem)
{
    ALogin.ComboBoxEmpresa->setItemIndex(AItem);
    press(ALogin.RectangleAcessar);
}

inline void cancelar(TFormLogin &ALogin)
{
    press(ALogin.RectangleCancelar);
}

} // namespace LoginSteps
