/*
 * Builds the add-ons sub-form. The constructor places its ten fields and focuses the service
 * field. fillListControl binds them on top of the shared service bindings of the services base.
 * Unlike the two services forms, its constructor does not call trackValorIndice.
 */
#include "App.Form.SubCadastro.AdicionalContratoPlano.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "DateEdit.h"
#include "Edit.h"
#include "Label.h"
#include "ScrollBox.h"

TFormSubCadastroAdicionalContratoPlano::TFormSubCadastroAdicionalContratoPlano(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroAdicionalContratoPlano"), AParent)
{
    setWindowTitle(QStringLiteral("ADICIONAIS DE CONTRATO"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    // The service spans the full row, from 8 to 577 (8 + 569). The rows below end at the same 577
    // (474 + 103, 297 + 280, 180 + 397).
    place.Field(LabelServico, EditServico, u"Servico", 8, 8, 569);
    place.Field(LabelValor, EditValor, u"Valor", 8, 66, 180);
    place.Field(LabelIndice, EditIndice, u"Indice", 200, 66, 150);
    place.Field(LabelParcelas, EditParcelas, u"Parcelas", 362, 66, 100);
    place.Field(LabelUtilizacao, EditUtilizacao, u"Utilizacao", 474, 66, 103);
    place.Field(
        LabelListaTipoUtilizacao, EditListaTipoUtilizacao, u"ListaTipoUtilizacao", 8, 124, 569);
    place.Field(
        LabelListaCobrancaServico, EditListaCobrancaServico, u"ListaCobrancaServico", 8, 182, 280);
    place.Field(LabelListaTipoCobranca, EditListaTipoCobranca, u"ListaTipoCobranca", 297, 182, 280);
    place.Field(LabelDataFinal, DateEditDataFinal, u"DataFinal", 8, 240, 160);
    place.Field(
        LabelListaBaixaAdicional, EditListaBaixaAdicional, u"ListaBaixaAdicional", 180, 240, 397);
    SetControlFocus(EditServico);
}

void TFormSubCadastroAdicionalContratoPlano::fillListControl()
{
    // The base's bindings come first; this form's fields are added after.
    TFormBaseSubCadastroServicoPlano::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    // Each services sub-form passes its own code here: "01" for add-ons, "02" for dependents'
    // services, "03" for plan services.
    bindServicoValor(manager, QStringLiteral("01"));
    bindIndice(manager, QStringLiteral("Índice"));
    // Required but defaulting to "0", so an untouched field still passes; up to three digits, at
    // most 999.
    manager.Bind(EditParcelas, QStringLiteral("Qtde. Parcelas"))
        .Required()
        .Format(TFormatterEdit::Personalizado, QStringLiteral("###"))
        .MaxLength(3)
        .Default(QStringLiteral("0"))
        .Caption(LabelParcelas);
    bindUtilizacao(manager, QStringLiteral("###"));
    // Called without the sixth argument that the dependents' services form passes.
    BindCobrancaServico(manager,
                        EditListaCobrancaServico,
                        LabelListaCobrancaServico,
                        EditListaTipoCobranca,
                        LabelListaTipoCobranca);
    manager.Bind(DateEditDataFinal, QStringLiteral("Data Final"))
        .MaxLength(10)
        .Caption(LabelDataFinal);
    // Typed text is upper-cased and capped at 100 characters. The choice comes from a lookup keyed
    // "BAIXA_ADICIONAL".
    manager.Bind(EditListaBaixaAdicional, QStringLiteral("Motivo da Finalização"))
        .Upper()
        .MaxLength(100)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("BAIXA_ADICIONAL"))
        .Caption(LabelListaBaixaAdicional);
}
