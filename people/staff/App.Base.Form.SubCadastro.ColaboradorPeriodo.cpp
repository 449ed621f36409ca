#include "App.Base.Form.SubCadastro.ColaboradorPeriodo.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "DateEdit.h"
#include "Edit.h"
#include "ScrollBox.h"

TFormBaseSubCadastroColaboradorPeriodo::TFormBaseSubCadastroColaboradorPeriodo(
    const QString &AClassName, TTextos ATextos, QWidget *AParent)
    : TFormBaseSubCadastro(AClassName, AParent)
    , FTextos(std::move(ATextos))
{
    setWindowTitle(FTextos.Titulo);
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelColaborador, EditColaborador, u"Colaborador", 8, 8, 569);
    place.Field(LabelDataInicial, DateEditDataInicial, u"DataInicial", 8, 66, 140);
    place.Field(LabelDataFinal, DateEditDataFinal, u"DataFinal", 160, 66, 140);
    place.Field(LabelMotivo, EditMotivo, u"Motivo", 8, 124, 569);
}

void TFormBaseSubCadastroColaboradorPeriodo::fillListControl()
{
    TFormBaseSubCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    manager.Bind(EditColaborador, QStringLiteral("Colaborador"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelColaborador)
        .Lookup(QStringLiteral("TPesquisaColaborador"));
    manager.Bind(DateEditDataInicial, QStringLiteral("Data Inicial"))
        .Required()
        .MaxLength(10)
        .Caption(LabelDataInicial);
    manager.Bind(DateEditDataFinal, QStringLiteral("Data Final"))
        .MaxLength(10)
        .Caption(LabelDataFinal);
    manager.Bind(EditMotivo, FTextos.TituloMotivo)
        .Upper()
        .MaxLength(100)
        .Caption(LabelMotivo)
        .Lookup(QStringLiteral("TPesquisaMotivo"), FTextos.TipoMotivo);
}

void TFormBaseSubCadastroColaboradorPeriodo::afterFormCreate()
{
    TFormBaseSubCadastro::afterFormCreate();
    SetControlFocus(EditColaborador);
}
