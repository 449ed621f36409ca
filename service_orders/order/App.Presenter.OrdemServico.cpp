/*
 * Presenter for the service-order aggregate. The constructor declares the list columns and
 * registers the child presenters as a tree: death records, services, then items under services,
 * trips under items, and payment lines. Each child is tied to its removal list and its body
 * members. A save trims the services and death-record tables to one row, lets AppendChildren build
 * the body, strips the death record from a sales order, and posts off the main thread. Closing and
 * cancellation ask the user on the main thread, fetch holder data off it, and post through
 * executarOperacao.
 */
#include "App.Presenter.OrdemServico.h"

#include "App.Lib.AcaoSemResposta.h"
#include "App.Lib.CreateView.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Message.Form.h"
#include "App.Lib.TableWalk.h"
#include "App.Lib.Utils.h"
#include "App.Presenter.DeslocamentoOrdemServico.h"
#include "App.Presenter.FinanceiroOrdemServico.h"
#include "App.Presenter.ItemOrdemServico.h"
#include "App.Presenter.ObitoOrdemServico.h"
#include "App.Presenter.ServicoOrdemServico.h"
#include "App.Service.DependenteContrato.h"
#include "App.Service.ListaSistema.h"
#include "App.Service.Pessoa.h"
#include "App.View.AtualizacaoTitular.h"
#include "App.View.Sub.AtualizarParentescoTitular.h"
#include "Common.Dto.CancelamentoOrdemServico.h"
#include "Common.Dto.FechamentoOrdemServico.h"
#include "Common.Entity.Pessoa.h"

#include "MemTable.h"

#include <algorithm>
#include <functional>

ZUNTA_REGISTER_PRESENTER(TOrdemServicoPresenter)

TOrdemServicoPresenter::TOrdemServicoPresenter()
    : TAggregatePresenterOf(QStringLiteral("TOrdemServicoPresenter"),
                            { { "DATA", 0, "dd/mm/yyyy" },
                              { "HORARIO_ATENDIMENTO", 0, "hh:mm" },
                              { "ATENDENTE", 100 },
                              { "CONTRATANTE", 100 },
                              { "FALECIDO", 100 },
                              { "AUTORIZANTE", 100 },
                              { "PARENTESCO_AUTORIZANTE", 100 },
                              { "CODIGO_STATUS", 10 },
                              { "STATUS", 100 },
                              { "IS_SOCIAL" },
                              { "IS_CONVENIADO" },
                              { "IS_FILIAL" },
                              { "CODIGO_LIBERACAO_PREFEITURA", 50 },
                              { "PARENTESCO_CONTRATANTE", 100 },
                              { "ID_EMPRESA", 0, "0000000000" },
                              { "ID_PESSOA_FALECIDO", 0, "0000000000" },
                              { "LISTA_TIPO_ORDEM_SERVICO", 0, "0000000000" },
                              { "TIPO_ORDEM_SERVICO", 100 },
                              { "JUSTIFICATIVA_CANCELAMENTO" },
                              { "DATA_NASCIMENTO", 0, "dd/mm/yyyy" },
                              { "VALOR_TOTAL", 0, ",0.00" },
                              { "CONTEM_FINANCEIRO" },
                              { "IS_TITULAR_FALECIDO" },
                              { "INSPECAO_EXTERNA" },
                              { "INSPECAO_INTERNA" },
                              { "IS_CANCELADA" },
                              { "IS_TODAS_PARCELAS_PAGAS" },
                              { "IS_EXISTE_PARCELAS_ABERTAS" } })
{
    using TBody = TOrdemServicoComplexPost;
    using TBloco = TServicoOrdemServicoComplexPost;
    using TItem = TItemOrdemServicoComplexPost;
    // Each registration ties a child presenter to one of the lists above and to the body members
    // it fills.
    Child<TObitoOrdemServicoPresenter>(
        ListRemoveObitoOrdemServico, &TBody::ObitoOrdemServicos, &TBody::RemoveObitoOrdemServicos);
    // The chained calls nest the children: items go under the services block (TBloco) and trips
    // under an item (TItem). Their members therefore belong to those body types and not to TBody.
    Child<TServicoOrdemServicoPresenter>(ListRemoveServicoOrdemServico,
                                         &TBody::ServicoOrdemServicos,
                                         &TBody::RemoveServicoOrdemServicos)
        .Child<TItemOrdemServicoPresenter>(ListRemoveItemOrdemServico,
                                           &TBloco::ItemOrdemServicos,
                                           &TBloco::RemoveItemOrdemServicos)
        .Child<TDeslocamentoOrdemServicoPresenter>(ListRemoveDeslocamentoOrdemServico,
                                                   &TItem::DeslocamentoOrdemServicos,
                                                   &TItem::RemoveDeslocamentoOrdemServicos);
    Child<TFinanceiroOrdemServicoPresenter>(ListRemoveFinanceiroOrdemServico,
                                            &TBody::FinanceiroOrdemServicos,
                                            &TBody::RemoveFinanceiroOrdemServicos);
}

void TOrdemServicoPresenter::CreateExtraFields()
{
    // These six ids are not among the constructor's columns. Each one is added as a LargeInt shown
    // with ten digits, so 42 shows as 0000000042.
    for (const char *coluna : { "ID_COLABORADOR",
                                "LISTA_STATUS",
                                "LISTA_PARENTESCO_CONTRATANTE",
                                "LISTA_PARENTESCO_AUTORIZANTE",
                                "ID_PESSOA_CONTRATANTE",
                                "ID_PESSOA_AUTORIZANTE" })
        DataSetInfo()
            .AddField(QLatin1String(coluna), TFieldType::LargeInt)
            ->SetDisplayFormat(QStringLiteral("0000000000"));
}

// Each setter and getter finds its child presenter by type, so there is one table per child kind.
void TOrdemServicoPresenter::SetDataSetObitoOrdemServico(TMemTable *ADataSet)
{
    SetChildDataSet<TObitoOrdemServicoPresenter>(ADataSet);
}

void TOrdemServicoPresenter::SetDataSetServicoOrdemServico(TMemTable *ADataSet)
{
    SetChildDataSet<TServicoOrdemServicoPresenter>(ADataSet);
}

void TOrdemServicoPresenter::SetDataSetItemOrdemServico(TMemTable *ADataSet)
{
    SetChildDataSet<TItemOrdemServicoPresenter>(ADataSet);
}

void TOrdemServicoPresenter::SetDataSetDeslocamentoOrdemServico(TMemTable *ADataSet)
{
    SetChildDataSet<TDeslocamentoOrdemServicoPresenter>(ADataSet);
}

void TOrdemServicoPresenter::SetDataSetFinanceiroOrdemServico(TMemTable *ADataSet)
{
    SetChildDataSet<TFinanceiroOrdemServicoPresenter>(ADataSet);
}

TMemTable *TOrdemServicoPresenter::DataSetObitoOrdemServico() const
{
    return ChildDataSet<TObitoOrdemServicoPresenter>();
}

TMemTable *TOrdemServicoPresenter::DataSetServicoOrdemServico() const
{
    return ChildDataSet<TServicoOrdemServicoPresenter>();
}

TMemTable *TOrdemServicoPresenter::DataSetItemOrdemServico() const
{
    return ChildDataSet<TItemOrdemServicoPresenter>();
}

TMemTable *TOrdemServicoPresenter::DataSetDeslocamentoOrdemServico() const
{
    return ChildDataSet<TDeslocamentoOrdemServicoPresenter>();
}

TMemTable *TOrdemServicoPresenter::DataSetFinanceiroOrdemServico() const
{
    return ChildDataSet<TFinanceiroOrdemServicoPresenter>();
}

void TOrdemServicoPresenter::afterConnectChildren()
{
    // The block removes its items with it, an item its trips.
    if (auto *bloco = ChildPresenter<TServicoOrdemServicoPresenter>()) {
        // The lists are passed as pointers, so ids the block presenter removes with a block land
        // in the same list the save sends. The table pointer is copied as it stands at this
        // moment.
        bloco->ListRemoveItemOrdemServico = &ListRemoveItemOrdemServico;
        bloco->DataSetItemOrdemServico = DataSetItemOrdemServico();
    }
    if (auto *itens = ChildPresenter<TItemOrdemServicoPresenter>()) {
        // The item presenter likewise removes an item's trips into the shared list.
        itens->ListRemoveDeslocamentoOrdemServico = &ListRemoveDeslocamentoOrdemServico;
        itens->DataSetDeslocamentoOrdemServico = DataSetDeslocamentoOrdemServico();
    }
}

std::unique_ptr<TSerializeObject> TOrdemServicoPresenter::getById(std::int64_t AId)
{
    // Reads the header entity only.
    return service().findById<TOrdemServicoEntity>(AId);
}

std::unique_ptr<TSerializeObject> TOrdemServicoPresenter::PostService()
{
    // Posts the header entity on its own, without the children.
    return service().postObject(TOrdemServicoEntity::StaticClassInfo(), *entity(), false);
}

void ManterUmaLinhaOrdemServico(TMemTable *ADataSet, QStringList &AListRemove)
{
    // A null or inactive table is left alone.
    if (!ADataSet || !ADataSet->Active())
        return;
    // The keeper puts the filter back when the function returns, including on an exception.
    // Turning the filter off makes hidden rows count and get deleted too.
    const TDataSetFilterKeeper keeper(*ADataSet);
    ADataSet->SetFiltered(false);
    // Each Delete removes the current row, so the loop ends with exactly one row. For rows with
    // ids 5, 0 and 8, two are deleted. Only a deleted id above 0 (a stored row) is listed, and an
    // id already in the list is not added twice.
    while (ADataSet->RecordCount() > 1) {
        const std::int64_t id = ADataSet->FieldByName(QStringLiteral("ID"))->AsLargeInt();
        if (id > 0 && !AListRemove.contains(QString::number(id)))
            AListRemove << QString::number(id);
        ADataSet->Delete();
    }
}

void TOrdemServicoPresenter::retirarObito(TOrdemServicoComplexPost &ABody)
{
    // The body's death records are dropped. The table itself is untouched, so a refused save loses
    // nothing.
    ABody.ObitoOrdemServicos->clear();
    TMemTable *obito = DataSetObitoOrdemServico();
    if (!obito || !obito->Active())
        return;
    TListInt64 &removidos = *ABody.RemoveObitoOrdemServicos;
    // Every row is visited, including rows hidden by the filter.
    ForEachWholeRow(*obito, [obito, &removidos] {
        const std::int64_t id = obito->FieldByName(QStringLiteral("ID"))->AsLargeInt();
        // Ids already in the removal list, such as those AppendChildren copied from
        // ListRemoveObitoOrdemServico, are not added again.
        if (id > 0 && std::find(removidos.begin(), removidos.end(), id) == removidos.end())
            removidos.push_back(id);
    });
}

std::unique_ptr<TSerializeObject> TOrdemServicoPresenter::PostComplexService()
{
    TOrdemServicoComplexPost &body = *entity();
    // Trimming comes before AppendChildren, so trimmed rows are absent from the body and their ids
    // are already in the lists when the body is built.
    ManterUmaLinhaOrdemServico(DataSetServicoOrdemServico(), ListRemoveServicoOrdemServico);
    ManterUmaLinhaOrdemServico(DataSetObitoOrdemServico(), ListRemoveObitoOrdemServico);
    AppendChildren(body);
    // This runs after AppendChildren, because AppendChildren is what fills the death records
    // cleared here.
    if (IsSemObito)
        retirarObito(body);
    std::unique_ptr<TSerializeObject> saved;
    // saved is captured by reference and is read only after the call returns.
    runOffMainThread([this, &body, &saved] {
        saved = service().postObject(TOrdemServicoEntity::StaticClassInfo(), body, true);
    });
    return saved;
}

namespace {

// AAction's post run, and its outcome told once its wait has ended: a close of the window taken
// meanwhile ends the step there (TStepOfClosedWindow), and nothing is told after it.
bool executarOperacao(const TAcaoSemResposta &AAction,
                      const TOrdemServicoService &AService,
                      const std::function<bool()> &APost)
{
    // The outcome text is read inside the action, right after the post. It is shown only when
    // non-empty. The result returned is Executar's, not APost's directly.
    QString desfecho;
    const bool aceita = AAction.Executar([&AService, &APost, &desfecho] {
        const bool ok = APost();
        desfecho = AService.Desfecho();
        return ok;
    });
    if (!desfecho.isEmpty())
        TAppUtils::MessageSystem(desfecho);
    return aceita;
}

} // namespace

bool TOrdemServicoPresenter::FecharOrdemServico(TFechamentoOrdemServicoDto &AFechamentoDto)
{
    // The || short-circuits, so no question is asked when the id is 0 or below.
    if (AFechamentoDto.IdOrdemServico <= 0
        || TAppUtils::MessageSystem(QStringLiteral("QUESTION:Deseja fechar a ordem de serviço?"))
            != mrYes)
        return false;
    // The answer is stored even if a later step returns false.
    AFechamentoDto.GerarBoletos
        = TAppUtils::MessageSystem(QStringLiteral("QUESTION:Deseja gerar os boletos de cobrança?"))
        == mrYes;
    if (AFechamentoDto.IdPessoaFalecido > 0) {
        std::unique_ptr<TFechamentoOrdemServicoDto> titular;
        const std::int64_t idFalecido = AFechamentoDto.IdPessoaFalecido;
        // The holder lookup runs off the main thread. If it returns nothing, the DTO keeps the
        // holder fields the caller gave.
        runOffMainThread([&titular, idFalecido] {
            titular = TDependenteContratoService().findDependenteIsTitular(idFalecido);
        });
        if (titular) {
            AFechamentoDto.IdContratoTitular = titular->IdContratoTitular;
            AFechamentoDto.IsFalecidoTitular = titular->IsFalecidoTitular;
            AFechamentoDto.IsFalecidoDependente = titular->IsFalecidoDependente;
            AFechamentoDto.QuantidadeDependentesAtivos = titular->QuantidadeDependentesAtivos;
        }
    }
    // A deceased holder with 2 active dependents gets the question. With 0 dependents, or when the
    // deceased is not the holder, the closing goes on without it.
    if (AFechamentoDto.IsFalecidoTitular && AFechamentoDto.QuantidadeDependentesAtivos > 0
        && TAppUtils::MessageSystem(QStringLiteral("QUESTION:Deseja alterar o titular falecido?"))
            == mrYes) {
        const std::unique_ptr<TFormViewAtualizacaoTitular> view(
            TFormBase::Create<TFormViewAtualizacaoTitular>());
        view->SetFechamentoOrdemServico(&AFechamentoDto);
        ShowViewModal(*view);
        // What the window could not read it told as it went: the clerk chose nothing.
        if (view->AberturaFalhou())
            return false;
        // A new holder id below 1 means the window set none, so the closing stops with an error.
        if (AFechamentoDto.IdPessoaNovoTitular < 1) {
            TAppUtils::MessageSystem(
                QStringLiteral("ERROR:É necessário informar o novo titular para realizar o "
                               "fechamento da ordem de serviço."));
            return false;
        }
    }
    // The action is identified by its description and the order id.
    const TAcaoSemResposta fechamento(QStringLiteral("o fechamento da ordem de serviço"),
                                      QString::number(AFechamentoDto.IdOrdemServico));
    return executarOperacao(fechamento, service(), [this, &AFechamentoDto] {
        return service().FecharOrdemServico(AFechamentoDto);
    });
}

bool TOrdemServicoPresenter::CancelarOrdemServico(TCancelamentoOrdemServicoDto &ACancelamentoDto)
{
    // The optional stays empty when IdPessoaTitularFalecido is 0 or below, which leads to the else
    // branch.
    std::optional<TTitularAtual> titular;
    if (ACancelamentoDto.IdPessoaTitularFalecido > 0) {
        const std::int64_t idFalecido = ACancelamentoDto.IdPessoaTitularFalecido;
        runOffMainThread([&titular, idFalecido] {
            titular = TPessoaService().findTitularAtualByDependente(idFalecido);
        });
    }
    // All three conditions are needed. If the holder needs no kinship update, or no person came
    // back, the else branch zeroes IdPessoaTitularFalecido so the post carries no holder change.
    if (titular && titular->AtualizarParentesco && titular->Pessoa) {
        {
            const std::unique_ptr<TFormSubViewAtualizarParentescoTitular> view(
                TFormBase::Create<TFormSubViewAtualizarParentescoTitular>());
            view->SetPessoa(*titular->Pessoa);
            view->SetCancelamentoDto(&ACancelamentoDto);
            ShowViewModal(*view);
        }
        // A kinship of 0 means the view left it unchosen, and the cancellation stops there.
        if (ACancelamentoDto.ListaParentesco == 0) {
            TAppUtils::MessageSystem(
                QStringLiteral("WARNING:É necessário que inclua o parentesco anterior do titular "
                               "atual para efetuar o cancelamento da ordem de serviço."));
            return false;
        }
        // The current holder found for the deceased is sent as the former holder.
        ACancelamentoDto.IdPessoaTitularAnterior = titular->Pessoa->Id;
    } else {
        ACancelamentoDto.IdPessoaTitularFalecido = 0;
    }
    const TAcaoSemResposta cancelamento(QStringLiteral("o cancelamento da ordem de serviço"),
                                        QString::number(ACancelamentoDto.IdOrdemServico));
    return executarOperacao(cancelamento, service(), [this, &ACancelamentoDto] {
        return service().CancelarOrdemServico(ACancelamentoDto);
    });
}

namespace {

// Every row of the table (its filter aside) loses its id and its parent's id; the filter is put
// back.
void zerarIdsOrdemServico(TMemTable *ADataSet, const QString &AFieldPai)
{
    // A null table is skipped.
    if (!ADataSet)
        return;
    ForEachWholeRow(*ADataSet, [&] {
        // Each row is edited and posted on its own. Both fields must exist in the table, or
        // FieldByName fails.
        ADataSet->Edit();
        ADataSet->FieldByName(QStringLiteral("ID"))->SetAsLargeInt(0);
        ADataSet->FieldByName(AFieldPai)->SetAsLargeInt(0);
        ADataSet->Post();
    });
}

} // namespace

void TOrdemServicoPresenter::ZerarIdsParaDuplicar()
{
    const QString idOrdem = QStringLiteral("ID_ORDEM_SERVICO");
    // Each table's parent field follows the tree: a services block belongs to the order, an item
    // to a block, and a trip to an item. Death records and payment lines belong to the order.
    zerarIdsOrdemServico(DataSetServicoOrdemServico(), idOrdem);
    zerarIdsOrdemServico(DataSetItemOrdemServico(), QStringLiteral("ID_SERVICO_ORDEM_SERVICO"));
    zerarIdsOrdemServico(DataSetDeslocamentoOrdemServico(),
                         QStringLiteral("ID_ITEM_ORDEM_SERVICO"));
    zerarIdsOrdemServico(DataSetObitoOrdemServico(), idOrdem);
    zerarIdsOrdemServico(DataSetFinanceiroOrdemServico(), idOrdem);
    std::int64_t idAberta = 0;
    // The id of the open status (code "A" of STATUS_ORDEM_SERVICO) is fetched off the main thread.
    runOffMainThread([&idAberta] {
        idAberta = TListaSistemaService().GetListaSistemaByCodigoTipo(
            QStringLiteral("A"), QStringLiteral("STATUS_ORDEM_SERVICO"));
    });
    // A control that is not found is skipped; the id control is emptied so the save creates a new
    // order.
    if (TItemControl *status = FindItemControl(QStringLiteral("EditListaStatus")))
        status->SetValueControl(QString::number(idAberta));
    if (TItemControl *id = FindItemControl(QStringLiteral("EditID")))
        id->Clear();
}
