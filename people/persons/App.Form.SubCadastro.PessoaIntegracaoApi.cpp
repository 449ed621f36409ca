/*
 * Lays out and binds the sub-window for a person's payment-API links, on top of the period base
 * window. The constructor places the API lookup, the customer code and the period controls;
 * fillListControl binds them after the base's own bindings; fillTopText shows the chosen API in
 * the top text.
 */
#include "App.Form.SubCadastro.PessoaIntegracaoApi.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormSubCadastroPessoaIntegracaoApi)

TFormSubCadastroPessoaIntegracaoApi::TFormSubCadastroPessoaIntegracaoApi(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroPessoaIntegracaoApi"), AParent)
{
    setWindowTitle(QStringLiteral("INTEGRAÇÃO FINANCEIRA DO CLIENTE"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelIntegracaoApiFinanceira,
                EditIntegracaoApiFinanceira,
                u"IntegracaoApiFinanceira",
                8,
                8,
                531);
    place.Field(LabelCodigoClienteIntegracaoApi,
                EditCodigoClienteIntegracaoApi,
                u"CodigoClienteIntegracaoApi",
                8,
                66,
                300);
    // The period controls go below the two fields, at the same width as the API field.
    placePeriodo(place, 124, 531);
    SetControlFocus(EditIntegracaoApiFinanceira);
}

void TFormSubCadastroPessoaIntegracaoApi::fillListControl()
{
    TFormBaseSubCadastroPeriodo::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    manager.Bind(EditIntegracaoApiFinanceira, QStringLiteral("API Financeira"))
        .Lookup(QStringLiteral("TPesquisaIntegracaoApiFinanceira"))
        .MaxLength(100)
        .Upper()
        .Required()
        .Caption(LabelIntegracaoApiFinanceira);
    // The customer code is disabled: it is shown, not typed.
    manager.Bind(EditCodigoClienteIntegracaoApi, QStringLiteral("Código do Cliente na API"))
        .Upper()
        .Disabled()
        .Caption(LabelCodigoClienteIntegracaoApi);
    // The period is bound with this title and code, and a new record starts on today's date.
    bindPeriodo(
        QStringLiteral("Descrição do Motivo"), QStringLiteral("08"), TValueDefault::Today());
}

void TFormSubCadastroPessoaIntegracaoApi::fillTopText()
{
    TFormBaseSubCadastroPeriodo::fillTopText();
    // The top text is replaced by the API edit's text after the base sets it.
    LabelTopText->setText(EditIntegracaoApiFinanceira->text());
}
