/*
 * Sub-form for the commission types of a function. It holds four required classifications, each
 * picked from its own system list and stacked in one column. The instalment-band sub-form is
 * created, registered and offered beneath each type. The header text shows the commission type.
 */
#include "App.Form.SubCadastro.TipoComissaoFuncao.h"

#include "App.Form.SubCadastro.FaixaParcelaTipoComissao.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "Label.h"
#include "ScrollBox.h"

TFormSubCadastroTipoComissaoFuncao::TFormSubCadastroTipoComissaoFuncao(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroTipoComissaoFuncao"), AParent)
{
    setWindowTitle(QStringLiteral("Tipo de Comissão Função"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    // All four fields share the full width and are stacked one per row.
    place.Field(LabelListaTipoComissao, EditListaTipoComissao, u"ListaTipoComissao", 8, 8, 569);
    place.Field(LabelListaCategoriaRealizacao,
                EditListaCategoriaRealizacao,
                u"ListaCategoriaRealizacao",
                8,
                66,
                569);
    place.Field(LabelListaOrigemCalculoComissao,
                EditListaOrigemCalculoComissao,
                u"ListaOrigemCalculoComissao",
                8,
                124,
                569);
    place.Field(LabelListaBaseComissao, EditListaBaseComissao, u"ListaBaseComissao", 8, 182, 569);
    SetControlFocus(EditListaTipoComissao);
}

void TFormSubCadastroTipoComissaoFuncao::FormCreate()
{
    // The instalment-band form is made a child of this form and registered before the base setup.
    // The model window reads it from FormFaixaParcelaTipoComissao to nest it.
    FormFaixaParcelaTipoComissao
        = TFormBase::Create<TFormSubCadastroFaixaParcelaTipoComissao>(this);
    RegisterSubCadastro(FormFaixaParcelaTipoComissao);
    TFormBaseSubCadastro::FormCreate();
}

void TFormSubCadastroTipoComissaoFuncao::changeListMenuGrupo()
{
    AddMenuGrupo(
        QStringLiteral("Informações Iniciais"), VertScrollBoxControls, EditListaTipoComissao);
    AddSubCadastro(
        QStringLiteral("Faixa Parcela"), FormFaixaParcelaTipoComissao, nullptr, false, false);
}

void TFormSubCadastroTipoComissaoFuncao::fillListControl()
{
    TFormBaseSubCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    // Every classification gets the same rules: required, upper case, at most 100 characters, and
    // a lookup into the system list whose name is passed in.
    const auto lista
        = [&manager](TEdit *AEdit, const char *ATitle, TLabel *ACaption, const char *ALista) {
              manager.Bind(AEdit, QString::fromUtf8(ATitle))
                  .Required()
                  .Upper()
                  .MaxLength(100)
                  .Caption(ACaption)
                  .Lookup(QStringLiteral("TPesquisaLista"), QLatin1String(ALista));
          };
    // TIPO_COMISSAO is the same list the commission-band form uses for its type.
    lista(EditListaTipoComissao, "Tipo Comissão", LabelListaTipoComissao, "TIPO_COMISSAO");
    lista(EditListaCategoriaRealizacao,
          "Tipo Categoria Realização",
          LabelListaCategoriaRealizacao,
          "CATEGORIA_REALIZACAO");
    lista(EditListaOrigemCalculoComissao,
          "Tipo Origem Cálculo de Comissão",
          LabelListaOrigemCalculoComissao,
          "ORIGEM_CALCULO_COMISSAO");
    lista(EditListaBaseComissao, "Tipo Base de Comissão", LabelListaBaseComissao, "BASE_COMISSAO");
}

void TFormSubCadastroTipoComissaoFuncao::fillTopText()
{
    // The header shows only the commission type, not the other three classifications.
    LabelTopText->setText(EditListaTipoComissao->text());
}
