#include "App.Form.Cadastro.CemiterioRua.h"

#include "App.Lib.Application.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"
#include "Common.Dto.Empresa.h"

#include "Edit.h"
#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormCadastroCemiterioRua)

TFormCadastroCemiterioRua::TFormCadastroCemiterioRua(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroCemiterioRua"), AParent)
{
    setWindowTitle(QStringLiteral("Rua do Cemiterio"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelDescricao, EditDescricao, u"Descricao", 8, 8, 569);
    place.Field(LabelEmpresa, EditEmpresa, u"Empresa", 8, 66, 569);
    SetControlFocus(EditDescricao);
}

void TFormCadastroCemiterioRua::fillListControl()
{
    TFormBaseCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    manager.Bind(EditDescricao, QStringLiteral("Descrição"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelDescricao);
    manager.Bind(EditEmpresa, QStringLiteral("Empresa"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Disabled()
        .Caption(LabelEmpresa)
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
