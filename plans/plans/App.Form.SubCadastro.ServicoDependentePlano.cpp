/*
 * Builds the dependents' services sub-form. It places the shared service fields, the charging
 * fields and a deceased check box, then starts tracking value and index. fillListControl binds the
 * fields with code "02" and a charging default of "01".
 */
#include "App.Form.SubCadastro.ServicoDependentePlano.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "CheckBox.h"
#include "Edit.h"
#include "Label.h"
#include "ScrollBox.h"

TFormSubCadastroServicoDependentePlano::TFormSubCadastroServicoDependentePlano(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroServicoDependentePlano"), AParent)
{
    setWindowTitle(QStringLiteral("Serviços Dependentes"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    // Places the same service fields as the plan services form; the rows added here start at 182.
    placeServico(place);
    place.Field(
        LabelListaCobrancaServico, EditListaCobrancaServico, u"ListaCobrancaServico", 8, 182, 280);
    place.Field(LabelListaTipoCobranca, EditListaTipoCobranca, u"ListaTipoCobranca", 297, 182, 280);
    place.Control(CheckBoxCalculaFalecido, u"CalculaFalecido", 8, 240, 280, 19);
    CheckBoxCalculaFalecido->setText(QStringLiteral("Calcular Falecido?"));
    // Called after every field is placed.
    trackValorIndice();
    SetControlFocus(EditServico);
}

void TFormSubCadastroServicoDependentePlano::fillListControl()
{
    TFormBaseSubCadastroServicoPlano::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    // "02" is this form's code; add-ons pass "01" and plan services "03".
    bindServicoValor(manager, QStringLiteral("02"));
    bindIndice(manager, QStringLiteral("Índice"));
    bindUtilizacao(manager, QStringLiteral("###"));
    // The sixth argument "01" is passed only here; the add-ons form omits it.
    BindCobrancaServico(manager,
                        EditListaCobrancaServico,
                        LabelListaCobrancaServico,
                        EditListaTipoCobranca,
                        LabelListaTipoCobranca,
                        QStringLiteral("01"));
    // Starts unticked on a new row.
    manager.Bind(CheckBoxCalculaFalecido, QStringLiteral("Calcular Falecido?"))
        .Default(QStringLiteral("False"));
}
