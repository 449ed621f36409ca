/*
 * Street register: the shared description plus a company field that is bound disabled and filled
 * for each new record from the logged-in company.
 */
#include "App.Form.Cadastro.CemiterioRua.h"

#include "App.Lib.Application.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Padroes.h"
#include "Common.Dto.Empresa.h"

#include "Edit.h"

ZUNTA_REGISTER_FORM(TFormCadastroCemiterioRua)

TFormCadastroCemiterioRua::TFormCadastroCemiterioRua(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroCemiterioRua"), AParent)
{
    setWindowTitle(QStringLiteral("Rua do Cemiterio"));
    placeCampo(LabelEmpresa, EditEmpresa, u"Empresa", 569);
    SetControlFocus(EditDescricao);
}

void TFormCadastroCemiterioRua::fillListControl()
{
    TFormBaseCadastroCemiterio::fillListControl();
    bindCampo(EditEmpresa, QStringLiteral("Empresa"), LabelEmpresa, 100)
        .Disabled()
        .Lookup(QStringLiteral("TPesquisaEmpresa"));
}

void TFormCadastroCemiterioRua::afterNovo()
{
    TFormBaseCadastro::afterNovo();
    // Runs after the base afterNovo, so the base's new-record steps come first; the field is
    // disabled, so the user cannot type over this value.
    AplicarPadroes(
        *FPresenter,
        { { EditEmpresa, IdPadrao(TApplicationZunta::GetInstance().EmpresaLogado().Id) } });
}
