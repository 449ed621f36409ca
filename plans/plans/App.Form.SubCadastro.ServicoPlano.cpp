/*
 * Builds the plan services sub-form: the shared service fields with value and index tracking. It
 * binds with code "03" and a four-digit utilisation.
 */
#include "App.Form.SubCadastro.ServicoPlano.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "Label.h"
#include "ScrollBox.h"

TFormSubCadastroServicoPlano::TFormSubCadastroServicoPlano(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroServicoPlano"), AParent)
{
    setWindowTitle(QStringLiteral("Serviços Ofertados pelo Plano"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    placeServico(place);
    trackValorIndice();
    SetControlFocus(EditServico);
}

void TFormSubCadastroServicoPlano::fillListControl()
{
    TFormBaseSubCadastroServicoPlano::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    bindServicoValor(manager, QStringLiteral("03"));
    bindIndice(manager, QStringLiteral("Índice pra cálculo"));
    // Four digits here (up to 9999), against three in the add-ons and dependents' services forms.
    bindUtilizacao(manager, QStringLiteral("####"));
}
