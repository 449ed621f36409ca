/*
 * Registers the service window, places its own fields on the scroll box, and creates the four
 * sub-forms as child tabs. It then binds each field to the presenter's control manager and shows
 * the description as the top text. FormCreate must create the children and set their load order
 * before the base FormCreate runs. fillListControl lets the description base bind its fields
 * first, then adds the service's own.
 */
#include "App.Form.Cadastro.Servico.h"

#include "App.Adapter.Frame.Servico.h"
#include "App.Form.SubCadastro.Base.ServicoPlano.h"
#include "App.Form.SubCadastro.CarenciaServico.h"
#include "App.Form.SubCadastro.ItemKitServico.h"
#include "App.Form.SubCadastro.Servico.Estoque.h"
#include "App.Form.SubCadastro.ValorServico.h"
#include "App.Lib.FrameList.h"
#include "App.Lib.LookupBinding.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "CheckBox.h"
#include "Edit.h"
#include "Label.h"
#include "ScrollBox.h"

// Registers the window under its class name.
ZUNTA_REGISTER_FORM(TFormCadastroServico)

TFormCadastroServico::TFormCadastroServico(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroServico"), QStringLiteral("Descrição"), AParent)
{
    setWindowTitle(QStringLiteral("Cadastro de Serviços e Produtos"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelListaServico, EditListaServico, u"ListaServico", 8, 66, 280);
    place.Field(LabelBaseUtilizacao, EditBaseUtilizacao, u"BaseUtilizacao", 297, 66, 120);
    place.Field(
        LabelListaTipoUtilizacao, EditListaTipoUtilizacao, u"ListaTipoUtilizacao", 8, 124, 280);
    place.Control(CheckBoxIncluirOrdemServico, u"IncluirOrdemServico", 8, 186, 280, 19);
    place.Control(CheckBoxIsUsoTelemedicina, u"IsUsoTelemedicina", 297, 186, 280, 19);
    CheckBoxIncluirOrdemServico->setText(QStringLiteral("Incluir em Ordens de Serviços?"));
    CheckBoxIsUsoTelemedicina->setText(QStringLiteral("Uso em Telemedicina?"));
}

void TFormCadastroServico::FormCreate()
{
    // Tabs are added in the order values, kit, waiting periods, stock, while the load order below
    // puts waiting periods before the kit.
    FormValorServico = AddChildForm<TFormSubCadastroValorServico>(QStringLiteral("Valores"));
    FormItemKitServico
        = AddChildForm<TFormSubCadastroItemKitServico>(QStringLiteral("Serviços do Kit"));
    FormCarenciaServico
        = AddChildForm<TFormSubCadastroCarenciaServico>(QStringLiteral("Carências"));
    FormServicoEstoque = AddChildForm<TFormSubCadastroServicoEstoque>(QStringLiteral("Estoque"));
    SetChildFormsLoadOrder(
        { FormValorServico, FormCarenciaServico, FormItemKitServico, FormServicoEstoque });
    // Called last, once the four sub-forms and their load order are in place.
    TFormBaseCadastro::FormCreate();
}

void TFormCadastroServico::changeListMenuGrupo()
{
    AddMenuGrupo(QStringLiteral("Informações Iniciais"), VertScrollBoxControls, EditDescricao);
}

void TFormCadastroServico::fillListControl()
{
    // The description base binds its own controls before the service fields are added.
    TFormDescricaoOf::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    BindLookup(manager,
               EditListaServico,
               QStringLiteral("Filtros Serviços"),
               LabelListaServico,
               QStringLiteral("TPesquisaLista"),
               QStringLiteral("SERVICO"))
        .Required();
    // Base of use: required, upper case, at most three characters, and held to the "###" mask.
    manager.Bind(EditBaseUtilizacao, QStringLiteral("Base de Utilização"))
        .Required()
        .Upper()
        .MaxLength(3)
        .Format(TFormatterEdit::Personalizado, QStringLiteral("###"))
        .Caption(LabelBaseUtilizacao);
    BindTipoUtilizacao(manager, EditListaTipoUtilizacao, LabelListaTipoUtilizacao);
    // Both check boxes start as "FALSE" unless a value is given.
    manager.Bind(CheckBoxIncluirOrdemServico, QStringLiteral("Incluir em Ordens de Serviços?"))
        .Default(QStringLiteral("FALSE"));
    manager.Bind(CheckBoxIsUsoTelemedicina, QStringLiteral("Uso em Telemedicina?"))
        .Default(QStringLiteral("FALSE"));
}

void TFormCadastroServico::fillTopText()
{
    // Copies the description as it stands at the moment of the call.
    LabelTopText->setText(EditDescricao->text());
}
