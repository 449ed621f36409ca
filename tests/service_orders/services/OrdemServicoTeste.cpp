/*
 * Defines and wires a test service-order aggregate: an entity, its DTO, a named service, a
 * presenter and a registration window, each registered with the framework. The presenter declares
 * a chain of child presenters: services, then items inside a services block, then trips inside an
 * item. Beside that chain sit financial and death-record children, each bound to an entity list
 * and a paired list of removed ids. Once the children connect, the presenter hands the nested
 * presenters the string lists and datasets they need. The window takes its sub-forms in FormCreate
 * and links them through callbacks that capture `this`, and its destructor clears those callbacks.
 */
#include "OrdemServicoTeste.h"

#include "App.Form.SubCadastro.DeslocamentoOrdemServico.h"
#include "App.Form.SubCadastro.FinanceiroOrdemServico.h"
#include "App.Form.SubCadastro.ObitoOrdemServico.h"
#include "App.Lib.Utils.h"
#include "App.Presenter.ObitoOrdemServico.h"
#include "DateTime.h"
#include "App.Presenter.FinanceiroOrdemServico.h"
#include "App.Form.SubCadastro.ItemOrdemServico.h"
#include "App.Form.SubCadastro.ServicoOrdemServico.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"
#include "App.Presenter.DeslocamentoOrdemServico.h"
#include "App.Presenter.ItemOrdemServico.h"
#include "App.Presenter.ServicoOrdemServico.h"
#include "Common.Base.ClassInfo.Build.h"

#include "Edit.h"
#include "ScrollBox.h"

// Defines class info for the entity and the DTO, and registers the service, presenter and form
// with the framework.
ZUNTA_DEFINE_CLASS(TOrdemServicoTesteEntity)
ZUNTA_DEFINE_CLASS(TOrdemServicoTesteDto)
ZUNTA_REGISTER_SERVICE(TOrdemServicoTesteService)
ZUNTA_REGISTER_PRESENTER(TOrdemServicoTestePresenter)
ZUNTA_REGISTER_FORM(TFormCadastroOrdemServicoTeste)

void TOrdemServicoTesteEntity::AfterClear()
{
    // The base clearing runs first. Then each child list and its removed-id list are emptied, so a
    // cleared entity carries neither old children nor pending removals into the next record.
    TBaseEntity::AfterClear();
    EmptyList(RemoveServicoOrdemServicos);
    EmptyList(ServicoOrdemServicos);
    EmptyList(RemoveFinanceiroOrdemServicos);
    EmptyList(FinanceiroOrdemServicos);
    EmptyList(RemoveObitoOrdemServicos);
    EmptyList(ObitoOrdemServicos);
}

TOrdemServicoTesteService::TOrdemServicoTesteService()
    : TBaseService(QStringLiteral("TOrdemServicoTesteService"))
{ }

TOrdemServicoTestePresenter::TOrdemServicoTestePresenter()
    : TAggregatePresenterOf(QStringLiteral("TOrdemServicoTestePresenter"),
                            { { "OBSERVACAO", 100 } })
{
    using TBloco = TServicoOrdemServicoComplexPost;
    using TItem = TItemOrdemServicoComplexPost;
    // Each chained .Child nests the next presenter under the previous one, so items live inside a
    // services block and trips inside an item. Each level gets its own QStringList member of this
    // presenter, a pointer to the member list holding its rows, and a pointer to the Remove list
    // beside it.
    Child<TServicoOrdemServicoPresenter>(ListRemoveServicoOrdemServico,
                                         &TOrdemServicoTesteEntity::ServicoOrdemServicos,
                                         &TOrdemServicoTesteEntity::RemoveServicoOrdemServicos)
        .Child<TItemOrdemServicoPresenter>(ListRemoveItemOrdemServico,
                                           &TBloco::ItemOrdemServicos,
                                           &TBloco::RemoveItemOrdemServicos)
        .Child<TDeslocamentoOrdemServicoPresenter>(ListRemoveDeslocamentoOrdemServico,
                                                   &TItem::DeslocamentoOrdemServicos,
                                                   &TItem::RemoveDeslocamentoOrdemServicos);
    // Financial and death-record children hang directly off the entity, as siblings of the
    // services block rather than inside it.
    Child<TFinanceiroOrdemServicoPresenter>(
        ListRemoveFinanceiroOrdemServico,
        &TOrdemServicoTesteEntity::FinanceiroOrdemServicos,
        &TOrdemServicoTesteEntity::RemoveFinanceiroOrdemServicos);
    Child<TObitoOrdemServicoPresenter>(ListRemoveObitoOrdemServico,
                                       &TOrdemServicoTesteEntity::ObitoOrdemServicos,
                                       &TOrdemServicoTesteEntity::RemoveObitoOrdemServicos);
}

// Either presenter may be missing, so each one is wired only if it is found. The nested presenters
// receive pointers to this presenter's own QStringList members, so those pointers stay valid only
// while this presenter lives.
void TOrdemServicoTestePresenter::afterConnectChildren()
{
    auto *bloco = ChildPresenter<TServicoOrdemServicoPresenter>();
    auto *itens = ChildPresenter<TItemOrdemServicoPresenter>();
    if (bloco) {
        bloco->ListRemoveItemOrdemServico = &ListRemoveItemOrdemServico;
        // The services presenter gets the items' dataset, and the items presenter gets the trips'
        // dataset below, so each parent can reach the rows of the level under it.
        bloco->DataSetItemOrdemServico = ChildDataSet<TItemOrdemServicoPresenter>();
    }
    if (itens) {
        itens->ListRemoveDeslocamentoOrdemServico = &ListRemoveDeslocamentoOrdemServico;
        itens->DataSetDeslocamentoOrdemServico = ChildDataSet<TDeslocamentoOrdemServicoPresenter>();
    }
}

TOrdemServicoTesteFrameAdapter::TOrdemServicoTesteFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelObservacao = AddHeadline(u"LabelObservacao", u"OBSERVACAO");
    SetupLabels();
}

TFormCadastroOrdemServicoTeste::TFormCadastroOrdemServicoTeste(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroOrdemServicoTeste"), AParent)
{
    setWindowTitle(QStringLiteral("ORDEM DE SERVIÇO (TESTE)"));
    // Lays out the observation label and edit inside the vertical scroll box's content, then gives
    // the edit the initial focus.
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelObservacao, EditObservacao, u"Observacao", 8, 8, 569);
    SetControlFocus(EditObservacao);
}

TFormCadastroOrdemServicoTeste::~TFormCadastroOrdemServicoTeste()
{
    // Each check guards a window destroyed before FormCreate ran, when these pointers are still
    // null.
    if (Itens)
        Itens->ProcCalcularTotal = nullptr;
    if (Servicos)
        Servicos->ProcCalcularTotalizador = nullptr;
    if (Financeiro)
        Financeiro->ValorTotalLiquido = nullptr;
    if (Obito) {
        Obito->ProcCallTextoCarencia = nullptr;
        Obito->ProcVerificarServicos = nullptr;
        Obito->ProcInserirServicos = nullptr;
    }
}

void TFormCadastroOrdemServicoTeste::FormCreate()
{
    // The items and trips sub-forms are not created here; they are read from members of the
    // services form. They must be read in this order, items from services and then trips from
    // items, before each is registered as nested under its parent.
    Servicos = AddChildForm<TFormSubCadastroServicoOrdemServico>(QStringLiteral("Serviços"));
    Itens = Servicos->FormItemOrdemServico;
    Deslocamentos = Itens->FormDeslocamentoOrdemServico;
    AddNestedChildForm(Itens, Servicos);
    AddNestedChildForm(Deslocamentos, Itens);
    // When the items change, the services form is flagged as running from another screen and asked
    // to recompute its totals. Each totalizer call on the services form increments Totalizacoes,
    // so a caller can count how many totalizations ran.
    Itens->ProcCalcularTotal = [this] {
        Servicos->SetIsExecucaoOutraTela(true);
        Servicos->recalcularTotais();
    };
    Servicos->ProcCalcularTotalizador = [this] { ++Totalizacoes; };
    Financeiro = AddChildForm<TFormSubCadastroFinanceiroOrdemServico>(QStringLiteral("Financeiro"));
    // The financial form reads the net total from the services form each time it asks, rather than
    // holding a copied value.
    Financeiro->ValorTotalLiquido = [this] { return Servicos->ValorTotalLiquido(); };
    Obito = AddChildForm<TFormSubCadastroObitoOrdemServico>(QStringLiteral("Informações do Óbito"));
    // The death-record form pushes its carência text into the items form.
    Obito->ProcCallTextoCarencia = [this] { Itens->SetTextoCarencia(Obito->TextoCarencia()); };
    // The warning is shown only when the items already hold services tied to the deceased.
    Obito->ProcVerificarServicos = [this] {
        if (Itens->existemServicosFalecido())
            TAppUtils::MessageSystem(QStringLiteral(
                "WARNING:Ao alterar o falecido, será deletado todos os serviços do contrato e "
                "adicionais que foram incluídos automaticamente."));
    };
    // Inserts services for the deceased chosen on the death-record form, passing that person's id
    // and Date().
    Obito->ProcInserirServicos
        = [this] { Itens->inserirServicosPeloFalecido(Obito->IdPessoaFalecido(), Date()); };
    // The base FormCreate runs only after every child form exists and every callback is installed.
    TFormBaseCadastro::FormCreate();
}

void TFormCadastroOrdemServicoTeste::fillListControl()
{
    // The base list is filled first. Then the observation edit is bound under the caption
    // "Observação", set to upper case and tied to its label.
    TFormBaseCadastro::fillListControl();
    FPresenter->ManagerControls()
        .Bind(EditObservacao, QStringLiteral("Observação"))
        .Upper()
        .Caption(LabelObservacao);
}

void TFormCadastroOrdemServicoTeste::changeListMenuGrupo()
{
    // Adds the "Ordem" menu group, which covers the scroll box and has the observation edit as its
    // control.
    AddMenuGrupo(
        QStringLiteral("Ordem"), VertScrollBoxControls, EditObservacao, nullptr, nullptr, false);
}
