/*
 * Builds the value-history sub-form of a service. The constructor hands the base the form's names
 * and a size, then places three more fields. fillListControl adds to the base's bindings two money
 * edits and an uppercase lookup edit for the deductible kind.
 */
#include "App.Form.SubCadastro.ValorServico.h"

TFormSubCadastroValorServico::TFormSubCadastroValorServico(QWidget *AParent)
    : TFormSubCadastroValorOf(QStringLiteral("TFormSubCadastroValorServico"),
                              QStringLiteral("Valores"),
                              QStringLiteral("Valor do Serviço"),
                              180,
                              AParent)
{
    const TPlacement place = placement();
    place.Field(
        LabelValorCapitalSegurado, EditValorCapitalSegurado, u"ValorCapitalSegurado", 8, 66, 180);
    place.Field(LabelFranquia, EditFranquia, u"Franquia", 200, 66, 160);
    place.Field(LabelListaTipoFranquia, EditListaTipoFranquia, u"ListaTipoFranquia", 8, 124, 352);
}

// The base binds its controls first. This form then binds capital and deductible as money, and the
// deductible kind as an uppercase edit of at most 100 characters that looks up the system list
// TIPO_FRANQUIA.
void TFormSubCadastroValorServico::fillListControl()
{
    TFormSubCadastroValorOf::fillListControl();
    bindMoney(
        EditValorCapitalSegurado, QStringLiteral("Capital Segurado"), LabelValorCapitalSegurado);
    bindMoney(EditFranquia, QStringLiteral("Valor da Franquia"), LabelFranquia);
    FPresenter->ManagerControls()
        .Bind(EditListaTipoFranquia, QStringLiteral("Tipo da Franquia"))
        .Upper()
        .MaxLength(100)
        .Caption(LabelListaTipoFranquia)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("TIPO_FRANQUIA"));
}
