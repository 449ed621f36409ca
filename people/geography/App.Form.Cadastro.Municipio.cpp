/*
 * Builds the city registration window and makes it the cascade step between a neighbourhood and a
 * state. fillListControl binds the required name, the state as a required lookup that can open the
 * state window, and the IBGE and area-code edits. findUnidadeFederativa is called by a
 * neighbourhood window with the postal-code reply. It copies the reply's city name, IBGE code and
 * area code into the edits, then hands the state abbreviation to cascataCEP. cascataCEP either
 * finds the state on the back end or fills a state window's abbreviation through fillSigla.
 */
#include "App.Form.Cadastro.Municipio.h"

#include "App.Form.Cadastro.UnidadeFederativa.h"
#include "App.Lib.LookupBinding.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Pesquisa.Catalogo.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormCadastroMunicipio)

TFormCadastroMunicipio::TFormCadastroMunicipio(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroMunicipio"), AParent)
{
    setWindowTitle(QStringLiteral("Cadastro de Municípios"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelNome, EditNome, u"Nome", 8, 8, 569);
    place.Field(LabelUnidadeFederativa, EditUnidadeFederativa, u"UnidadeFederativa", 8, 66, 531);
    place.Field(LabelCodigoIbge, EditCodigoIbge, u"CodigoIbge", 8, 124, 150);
    place.Field(LabelDdd, EditDdd, u"Ddd", 170, 124, 80);
    SetControlFocus(EditNome);
}

void TFormCadastroMunicipio::findUnidadeFederativa(const TCEP &ACep)
{
    if (FIsFillForm)
        return;
    // Copied first: ACep may be a reply that its owner lets go while this window still works.
    const TCEP cep = ACep;
    TManagerControl &manager = FPresenter->ManagerControls();
    manager.ItemControl(EditNome->objectName())->SetValueControl(cep.Localidade);
    manager.ItemControl(EditCodigoIbge->objectName())->SetValueControl(cep.Ibge);
    manager.ItemControl(EditDdd->objectName())->SetValueControl(cep.Ddd);
    TItemControl &unidadeFederativa = *manager.ItemControl(EditUnidadeFederativa->objectName());
    // Emptied before cascataCEP, so a state from an earlier record or reply is not left next to
    // this reply's city.
    unidadeFederativa.Clear();
    cascataCEP(
        unidadeFederativa,
        cep,
        [](const TCEP &ACep) {
            // The state is looked up by the reply's abbreviation alone, such as "SP".
            return TPesquisa::Create<TPesquisaUnidadeFederativa>()->FindBySigla(ACep.Uf);
        },
        [](QWidget *AForm, const TCEP &ACep) {
            // Only a state window receives the abbreviation; the rest of the reply does not go
            // further.
            if (auto *form = dynamic_cast<TFormCadastroUnidadeFederativa *>(AForm))
                form->fillSigla(ACep.Uf);
        });
}

void TFormCadastroMunicipio::fillListControl()
{
    TFormBaseCascataCEP::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    manager.Bind(EditNome, QStringLiteral("Município")).Required().Upper().Caption(LabelNome);
    BindLookup(manager,
               EditUnidadeFederativa,
               QStringLiteral("UF"),
               LabelUnidadeFederativa,
               QStringLiteral("TPesquisaUnidadeFederativa"))
        .Required()
        .Cadastro(QStringLiteral("TFormCadastroUnidadeFederativa"));
    // The length and the seven-position mask both hold the IBGE code to seven characters.
    manager.Bind(EditCodigoIbge, QStringLiteral("Código do IBGE"))
        .MaxLength(7)
        .Format(TFormatterEdit::Personalizado, QStringLiteral("#######"))
        .Caption(LabelCodigoIbge);
    // The area code is held the same way, to three positions.
    manager.Bind(EditDdd, QStringLiteral("Ddd"))
        .MaxLength(3)
        .Format(TFormatterEdit::Personalizado, QStringLiteral("###"))
        .Caption(LabelDdd);
}
