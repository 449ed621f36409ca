/*
 * Registers a title's company shares on a form with two fields. Empresa is bound as a required,
 * uppercase, 100-character field with a company lookup, and Valor as money. The shares' sum is
 * read through the presenter. A new share is proposed the logged-in company.
 */
#include "App.Form.SubCadastro.EmpresaTitulo.h"

#include "App.Lib.Application.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Padroes.h"
#include "App.Lib.Placement.h"
#include "Common.Dto.Empresa.h"

#include "Edit.h"
#include "ScrollBox.h"

TFormSubCadastroEmpresaTitulo::TFormSubCadastroEmpresaTitulo(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroEmpresaTitulo"), AParent)
{
    setWindowTitle(QStringLiteral("Empresa de Título"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelEmpresa, EditEmpresa, u"Empresa", 8, 8, 352);
    place.Field(LabelValor, EditValor, u"Valor", 8, 66, 180);
    // Focus starts on Empresa, the first field laid out.
    SetControlFocus(EditEmpresa);
}

double TFormSubCadastroEmpresaTitulo::findValorInDataSet()
{
    return static_cast<TEmpresaTituloPresenter *>(FPresenter.get())->findValorInDataSet();
}

void TFormSubCadastroEmpresaTitulo::fillListControl()
{
    // The base binds its controls first, then this form's two fields are bound.
    TFormBaseSubCadastroTitulo::fillListControl();
    FPresenter->ManagerControls()
        .Bind(EditEmpresa, QStringLiteral("Empresa"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelEmpresa)
        .Lookup(QStringLiteral("TPesquisaEmpresa"));
    bindValor();
}

void TFormSubCadastroEmpresaTitulo::afterClearForm()
{
    TFormBaseSubCadastroTitulo::afterClearForm();
    // Cleared for a title being read, the share's record tab is cleared again before it shows.
    if (TManagerControl::DefaultLookupsLeftOut())
        return;
    // This runs after the base clear, so Valor already holds the remainder. Empresa then defaults
    // to the logged-in company's id.
    AplicarPadroes(
        *FPresenter,
        { { EditEmpresa, IdPadrao(TApplicationZunta::GetInstance().EmpresaLogado().Id) } });
}
