/*
 * Lays out the neighbourhood sub-form's neighbourhood, town and state fields and the period block,
 * and gives the neighbourhood edit the first focus. It then binds these controls after the period
 * base's own bindings.
 */
#include "App.Form.SubCadastro.BairroCarteira.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormSubCadastroBairroCarteira)

TFormSubCadastroBairroCarteira::TFormSubCadastroBairroCarteira(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroBairroCarteira"), AParent)
{
    setWindowTitle(QStringLiteral("Bairros"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelBairro, EditBairro, u"Bairro", 8, 8, 569);
    place.Field(LabelMunicipio, EditMunicipio, u"Municipio", 8, 66, 440);
    place.Field(LabelUf, EditUf, u"Uf", 460, 66, 117);
    placePeriodo(place, 124, 569);
    SetControlFocus(EditBairro);
}

void TFormSubCadastroBairroCarteira::fillListControl()
{
    TFormBaseSubCadastroPeriodo::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    // BindBairro comes from TBairroLookup and ties the neighbourhood controls to this manager.
    BindBairro(manager);
    bindPeriodo(QStringLiteral("Motivo da Finalização"), QStringLiteral("02"));
}
