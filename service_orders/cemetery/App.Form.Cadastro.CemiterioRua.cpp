#include "App.Form.Cadastro.CemiterioRua.h"

#include "App.Lib.Application.h"
#include "App.Lib.ManagerControls.h"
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

void TFormCadastroCemiterioRua::executeNovo(QObject *Sender)
{
    TFormBaseCadastro::executeNovo(Sender);
    const std::int64_t idEmpresa = TApplicationZunta::GetInstance().EmpresaLogado().Id;
    if (idEmpresa == 0)
        return;
    if (TItemControl *empresa = FPresenter->FindItemControl(EditEmpresa->objectName()))
        empresa->SetValueControl(QString::number(idEmpresa));
}
