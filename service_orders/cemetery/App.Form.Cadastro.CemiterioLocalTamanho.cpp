/*
 * Plot size register: the shared description plus a required quantity field of up to 10
 * characters, placed narrower than the other registers' extra field.
 */
#include "App.Form.Cadastro.CemiterioLocalTamanho.h"

#include "App.Lib.ManagerControls.h"

#include "Edit.h"

ZUNTA_REGISTER_FORM(TFormCadastroCemiterioLocalTamanho)

TFormCadastroCemiterioLocalTamanho::TFormCadastroCemiterioLocalTamanho(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroCemiterioLocalTamanho"), AParent)
{
    setWindowTitle(QStringLiteral("Tamanho Local do Cemiterio"));
    placeCampo(LabelQuantidade, EditQuantidade, u"Quantidade", 130);
    SetControlFocus(EditDescricao);
}

void TFormCadastroCemiterioLocalTamanho::fillListControl()
{
    TFormBaseCadastroCemiterio::fillListControl();
    // Nothing is chained on the returned builder, so the quantity has no lookup.
    bindCampo(EditQuantidade, QStringLiteral("Quantidade"), LabelQuantidade, 10);
}
