/*
 * Registers the member-services window, sets its title and first focus, and adds its service,
 * charge and finalization lookups after the base service-add-on bindings; each row shown is wired
 * through the base class.
 */
#include "App.Form.SubCadastro.ServicoDependente.h"

#include "App.Lib.ManagerControls.h"

#include "Edit.h"
#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormSubCadastroServicoDependente)

TFormSubCadastroServicoDependente::TFormSubCadastroServicoDependente(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroServicoDependente"), AParent)
{
    setWindowTitle(QStringLiteral("ADICIONAIS DE SERVIÇOS"));
    SetControlFocus(EditServico);
}

void TFormSubCadastroServicoDependente::fillListControl()
{
    // The base bindings come first so the lookups below are added on top of them.
    TFormBaseSubCadastroServicoAdicional::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    bindServico(manager, QStringLiteral("02"));
    bindCobrancaServico(manager, QStringLiteral("01"));
    bindFinalizacao(manager);
}

void TFormSubCadastroServicoDependente::connectRow(TServicoDependenteFrameAdapter &ARow,
                                                   TMemTable &)
{
    // The table argument is unused; wiring depends only on the row.
    wireRow(&ARow);
}
