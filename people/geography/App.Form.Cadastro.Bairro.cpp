/*
 * Builds the neighbourhood registration window and makes it one step of the postal-code cascade.
 * fillListControl binds the neighbourhood name and binds the city as a lookup; choosing a city
 * shows its state abbreviation in the disabled state edit. findMunicipio is called by the street
 * window's cascade. It writes the reply's neighbourhood into the name, then hands the city to
 * cascataCEP. cascataCEP searches for the city by name and state, or passes the reply on to a city
 * window's findUnidadeFederativa.
 */
#include "App.Form.Cadastro.Bairro.h"

#include "App.Form.Cadastro.Municipio.h"
#include "App.Lib.LookupBinding.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Pesquisa.Catalogo.h"
#include "App.Lib.Placement.h"
#include "Common.Dto.Municipio.h"

#include "Edit.h"
#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormCadastroBairro)

TFormCadastroBairro::TFormCadastroBairro(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroBairro"), AParent)
{
    setWindowTitle(QStringLiteral("Cadastro de Bairros"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelDescricao, EditDescricao, u"Descricao", 8, 8, 569);
    place.Field(LabelMunicipio, EditMunicipio, u"Municipio", 8, 66, 531);
    place.Field(LabelUf, EditUf, u"Uf", 8, 124, 60);
    SetControlFocus(EditDescricao);
}

void TFormCadastroBairro::findMunicipio(const TCEP &ACep)
{
    if (FIsFillForm)
        return;
    // Copied first: ACep may be a reply that its owner lets go while this window still works.
    const TCEP cep = ACep;
    TManagerControl &manager = FPresenter->ManagerControls();
    manager.ItemControl(EditDescricao->objectName())->SetValueControl(cep.Bairro);
    TItemControl &municipio = *manager.ItemControl(EditMunicipio->objectName());
    // Emptied before cascataCEP, so no city from an earlier record or reply stays beside this
    // reply's neighbourhood name.
    municipio.Clear();
    cascataCEP(
        municipio,
        cep,
        [](const TCEP &ACep) {
            // The back-end key is the city name and the state: a reply with Localidade "Campinas"
            // and Uf "sp" reaches the city service, which sends the search "CAMPINAS,SP".
            return TPesquisa::Create<TPesquisaMunicipio>()->FindByMunicipioUF(ACep.Localidade,
                                                                              ACep.Uf);
        },
        [](QWidget *AForm, const TCEP &ACep) {
            // The reply is passed on only when the opened window is a city window; any other
            // window gets nothing.
            if (auto *form = dynamic_cast<TFormCadastroMunicipio *>(AForm))
                form->findUnidadeFederativa(ACep);
        });
}

void TFormCadastroBairro::fillListControl()
{
    TFormBaseCascataCEP::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    manager.Bind(EditDescricao, QStringLiteral("Bairro"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelDescricao);
    BindLookup(manager,
               EditMunicipio,
               QStringLiteral("Município"),
               LabelMunicipio,
               QStringLiteral("TPesquisaMunicipio"))
        .Required()
        .Cadastro(QStringLiteral("TFormCadastroMunicipio"))
        .OnPesquisa([this](TBaseDto *ARecord, TTypeEventProc AEvent) {
            // Only a search event carries a city to show. Any other event, or a record that is not
            // a TMunicipioDto, empties the state edit.
            const auto *municipio = AEvent == TTypeEventProc::epSearch
                ? dynamic_cast<const TMunicipioDto *>(ARecord)
                : nullptr;
            EditUf->setText(municipio ? municipio->Uf : QString());
        });
    // The state is only shown: IgnoreSave keeps it out of the saved record, and Disabled keeps it
    // from being typed.
    manager.Bind(EditUf, QStringLiteral("UF")).Upper().IgnoreSave().Disabled().Caption(LabelUf);
}
