/*
 * The vehicle window lays out ten fields in a grid of rows and binds each one to the presenter. A
 * local helper gives every text field upper case, a length limit and a caption. Make, model,
 * colour and plate are required, while the other fields, including the purchase date, mileage and
 * value, are optional.
 */
#include "App.Form.Cadastro.Veiculo.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "DateEdit.h"
#include "Edit.h"
#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormCadastroVeiculo)

TFormCadastroVeiculo::TFormCadastroVeiculo(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroVeiculo"), AParent)
{
    setWindowTitle(QStringLiteral("CADASTRO DE VEICULOS"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelMarca, EditMarca, u"Marca", 8, 8, 279);
    place.Field(LabelModelo, EditModelo, u"Modelo", 298, 8, 279);
    place.Field(LabelCor, EditCor, u"Cor", 8, 66, 279);
    place.Field(LabelPlaca, EditPlaca, u"Placa", 298, 66, 130);
    place.Field(LabelChassi, EditChassi, u"Chassi", 8, 124, 279);
    place.Field(LabelRenavam, EditRenavam, u"Renavam", 298, 124, 279);
    place.Field(LabelDataCompra, DateEditDataCompra, u"DataCompra", 8, 182, 130);
    place.Field(LabelKmInicial, EditKmInicial, u"KmInicial", 149, 182, 138);
    place.Field(LabelValor, EditValor, u"Valor", 298, 182, 139);
    place.Field(LabelObservacao, EditObservacao, u"Observacao", 8, 240, 569);
    SetControlFocus(EditMarca);
}

void TFormCadastroVeiculo::fillListControl()
{
    TFormBaseCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    // The helper returns the bound item, so each caller can add Required on top of the shared
    // rules.
    const auto texto = [&manager](QWidget *AControl, const char *ATitle, int AMax, TLabel *ALabel) {
        return manager.Bind(AControl, QString::fromUtf8(ATitle))
            .Upper()
            .MaxLength(AMax)
            .Caption(ALabel);
    };
    texto(EditMarca, "Marca", 100, LabelMarca).Required();
    texto(EditModelo, "Modelo", 100, LabelModelo).Required();
    texto(EditCor, "Cor", 50, LabelCor).Required();
    texto(EditPlaca, "Placa", 10, LabelPlaca).Required();
    texto(EditChassi, "Chassi", 50, LabelChassi);
    texto(EditRenavam, "Renavam", 50, LabelRenavam);
    manager.Bind(DateEditDataCompra, QStringLiteral("Data da Compra"))
        .MaxLength(10)
        .Caption(LabelDataCompra);
    // The initial mileage is a whole number: no decimals and at most 15 characters.
    manager.Bind(EditKmInicial, QStringLiteral("Km Inicial"))
        .Format(TFormatterEdit::Valor)
        .Decimals(0)
        .MaxLength(15)
        .Caption(LabelKmInicial);
    // The value is a money field with no required flag and no length limit set here.
    manager.Bind(EditValor, QStringLiteral("Valor")).Money().Caption(LabelValor);
    // The notes field is optional and takes at most 200 characters.
    texto(EditObservacao, "Observação", 200, LabelObservacao);
}
