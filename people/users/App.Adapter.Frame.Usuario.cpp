/*
 * Builds the user row. It widens the button strip for an extra reset-password button and shows the
 * NOME headline and a Login field. On a reset click it asks the person to confirm, showing the
 * name taken from LabelNome, before handing the row to ProcResetSenha.
 */
#include "App.Adapter.Frame.Usuario.h"

#include "App.Lib.Message.Form.h"
#include "App.Lib.Utils.h"

#include "Label.h"
#include "SpeedButton.h"
#include "SysUtils.h"

TUsuarioFrameAdapter::TUsuarioFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    // Widened to make room for the reset button added next.
    LayoutButtons->setWidth(145);
    SpeedButtonResetSenha = AddButton(QStringLiteral("SpeedButtonResetSenha"),
                                      QStringLiteral("bookmarkstoolbutton"),
                                      [this] { SpeedButtonResetSenhaClick(); });
    SpeedButtonResetSenha->setToolTip(QStringLiteral("Reset da senha"));
    LabelNome = AddHeadline(u"LabelNome", u"NOME");
    AddField(LabelTitleLogin, LabelLogin, { u"Login", u"Login:", 184, 221, 42, u"LOGIN" });
    SetupLabels();
}

void TUsuarioFrameAdapter::SpeedButtonResetSenhaClick()
{
    // Only an mrNo answer stops the reset; any other result goes on.
    if (TAppUtils::MessageSystem(
            Format(QStringLiteral("QUESTION:Deseja efetuar o reset da senha\r\ndo usuário %s?"),
                   { LabelNome->text() }))
        == mrNo)
        return;
    // With no ProcResetSenha set, a confirmed reset does nothing.
    if (ProcResetSenha)
        ProcResetSenha(this);
}
