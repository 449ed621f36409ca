/*
 * Block register: the shared description plus a required street field filled through the street
 * lookup.
 */
#include "App.Form.Cadastro.CemiterioBloco.h"

#include "App.Lib.ManagerControls.h"

#include "Edit.h"

ZUNTA_REGISTER_FORM(TFormCadastroCemiterioBloco)

TFormCadastroCemiterioBloco::TFormCadastroCemiterioBloco(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroCemiterioBloco"), AParent)
{
    setWindowTitle(QStringLiteral("Bloco do Cemiterio"));
    placeCampo(LabelCemiterioRua, EditCemiterioRua, u"CemiterioRua", 569);
    // Focus starts on the street field, not on the description as in the other short registers.
    SetControlFocus(EditCemiterioRua);
}

void TFormCadastroCemiterioBloco::fillListControl()
{
    TFormBaseCadastroCemiterio::fillListControl();
    bindCampo(EditCemiterioRua, QStringLiteral("Rua"), LabelCemiterioRua, 100)
        .Lookup(QStringLiteral("TPesquisaCemiterioRua"));
}
