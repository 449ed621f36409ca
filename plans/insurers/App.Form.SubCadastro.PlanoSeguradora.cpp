/*
 * Builds the insurer-plan sub-registration form. The constructor places each label and edit pair
 * inside the vertical scroll box and gives the plan field the focus. fillListControl lets the base
 * class bind its controls first. It then registers every edit with the presenter's control
 * manager, giving a display name, a caption label and the edit's required, uppercase, mask,
 * decimals, length or lookup rules.
 */
#include "App.Form.SubCadastro.PlanoSeguradora.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormSubCadastroPlanoSeguradora)

TFormSubCadastroPlanoSeguradora::TFormSubCadastroPlanoSeguradora(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroPlanoSeguradora"), AParent)
{
    setWindowTitle(QStringLiteral("Cadastro de Planos da Seguradora"));
    // The pairs of one row share the second number, which steps by 58 from row to row (8, 66, 124,
    // 182); pairs placed side by side differ only in the first number.
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelPlano, EditPlano, u"Plano", 8, 8, 569);
    place.Field(LabelCodigoPlano, EditCodigoPlano, u"CodigoPlano", 8, 66, 277);
    place.Field(LabelCodigoPlanoCapitalizacao,
                EditCodigoPlanoCapitalizacao,
                u"CodigoPlanoCapitalizacao",
                300,
                66,
                130);
    place.Field(LabelPercentualIof, EditPercentualIof, u"PercentualIof", 442, 66, 135);
    place.Field(LabelApoliceAcidente, EditApoliceAcidente, u"ApoliceAcidente", 8, 124, 277);
    place.Field(LabelApoliceDecesso, EditApoliceDecesso, u"ApoliceDecesso", 300, 124, 277);
    place.Field(LabelListaTipoPlano, EditListaTipoPlano, u"ListaTipoPlano", 8, 182, 277);
    place.Field(LabelListaTipoSorteio, EditListaTipoSorteio, u"ListaTipoSorteio", 300, 182, 277);
    SetControlFocus(EditPlano);
}

void TFormSubCadastroPlanoSeguradora::fillListControl()
{
    // The base class's bindings come first; the bindings below are added to the same manager after
    // them.
    TFormBaseSubCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    // Lookup edits are filled from a search: plans through TPesquisaPlano with the PLA key, and
    // the two list fields through TPesquisaLista with their own list keys.
    manager.Bind(EditPlano, QStringLiteral("Plano na Seguradora"))
        .Caption(LabelPlano)
        .Lookup(QStringLiteral("TPesquisaPlano"), QStringLiteral("PLA"));
    manager.Bind(EditCodigoPlano, QStringLiteral("Código do Plano"))
        .Required()
        .Upper()
        .Caption(LabelCodigoPlano);
    // The custom mask and the length both cap this code at four characters.
    manager.Bind(EditCodigoPlanoCapitalizacao, QStringLiteral("Cód. Plano Cap."))
        .Format(TFormatterEdit::Personalizado, QStringLiteral("####"))
        .MaxLength(4)
        .Caption(LabelCodigoPlanoCapitalizacao);
    // Four decimals keep a percentage such as 0.3800 from being cut to two places; 15 characters
    // bound the formatted text.
    manager.Bind(EditPercentualIof, QStringLiteral("% IOF nos Contratos"))
        .Required()
        .Format(TFormatterEdit::Valor)
        .Decimals(4)
        .MaxLength(15)
        .Caption(LabelPercentualIof);
    manager.Bind(EditApoliceAcidente, QStringLiteral("Apólice sobre Acidentes"))
        .Required()
        .Upper()
        .Caption(LabelApoliceAcidente);
    manager.Bind(EditApoliceDecesso, QStringLiteral("Apólice sobre Decesso"))
        .Required()
        .Upper()
        .Caption(LabelApoliceDecesso);
    manager.Bind(EditListaTipoPlano, QStringLiteral("Tipo do Plano"))
        .Caption(LabelListaTipoPlano)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("TIPO_PLANO"));
    manager.Bind(EditListaTipoSorteio, QStringLiteral("Tipo de Sorteio"))
        .Caption(LabelListaTipoSorteio)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("TIPO_SORTEIO"));
}
