/*
 * Builds the dependents sub-form. It holds the age limit of each kinship and hosts the dependents'
 * services form, received in the constructor, as its own nested sub-form. FormCreate registers
 * that services form only after the base setup has run, and changeListMenuGrupo adds it as the
 * "Serviços Adicionais" group.
 */
#include "App.Form.SubCadastro.DependentePlano.h"

#include "App.Form.SubCadastro.ServicoDependentePlano.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "Label.h"
#include "ScrollBox.h"

TFormSubCadastroDependentePlano::TFormSubCadastroDependentePlano(
    TFormSubCadastroServicoDependentePlano *AServicos, QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroDependentePlano"), AParent)
    , FormServicoDependentePlano(AServicos)
{
    setWindowTitle(QStringLiteral("Dependentes do Plano"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    // Only the age limit is placed here; the kinship field used below comes from the base.
    place.Field(LabelFaixaEtaria, EditFaixaEtaria, u"FaixaEtaria", 8, 66, 180);
}

void TFormSubCadastroDependentePlano::fillListControl()
{
    TFormBaseSubCadastroParentesco::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    // Required, up to three digits, at most 999.
    manager.Bind(EditFaixaEtaria, QStringLiteral("Faixa Etária Máxima"))
        .Required()
        .Format(TFormatterEdit::Personalizado, QStringLiteral("###"))
        .MaxLength(3)
        .Caption(LabelFaixaEtaria);
}

void TFormSubCadastroDependentePlano::FormCreate()
{
    TFormBaseSubCadastro::FormCreate();
    // Runs after the base's FormCreate so the services form is registered under an already set-up
    // window.
    RegisterSubCadastro(FormServicoDependentePlano);
}

void TFormSubCadastroDependentePlano::changeListMenuGrupo()
{
    AddMenuGrupo(
        QStringLiteral("Informações Iniciais"), VertScrollBoxControls, EditListaParentesco);
    AddSubCadastro(
        QStringLiteral("Serviços Adicionais"), FormServicoDependentePlano, nullptr, false, false);
}

void TFormSubCadastroDependentePlano::fillTopText()
{
    // The header shows the kinship text of the open row.
    LabelTopText->setText(EditListaParentesco->text());
}
