/*
 * Sets up the service presenter with its list columns and its children. Three child presenters
 * edit values, kit members and waiting-period rules; each is tied to the lists of removed ids and
 * to the aggregate's child and removal lists. The stock presenter is only shown. getById reads the
 * bare service entity.
 */
#include "App.Presenter.Servico.h"

#include "App.Presenter.CarenciaServico.h"
#include "App.Presenter.ItemKitServico.h"
#include "App.Presenter.Servico.Estoque.h"
#include "App.Presenter.ValorServico.h"
#include "Common.Entity.Servico.h"

ZUNTA_REGISTER_PRESENTER(TServicoPresenter)

TServicoPresenter::TServicoPresenter()
    : TAggregatePresenterOf(QStringLiteral("TServicoPresenter"),
                            { { "DESCRICAO", 100 },
                              { "BASE_UTILIZACAO" },
                              { "LISTA_SERVICO", 0, "0000000000" },
                              { "CODIGO_TIPO", 10 },
                              { "TIPO", 100 },
                              { "VALOR", 0, ",0.00" },
                              { "IS_SERVICO_KIT" },
                              { "INCLUIR_ORDEM_SERVICO" },
                              { "IS_USO_TELEMEDICINA" },
                              { "DATA_ATUALIZACAO", 0, "dd/mm/yyyy" },
                              { "ESTOQUE", 0, ",0.00" } })
{
    using P = TServicoComplexPost;
    // Each child is given its remove list, the aggregate list its rows go into, and the aggregate
    // list of ids to delete.
    Child<TValorServicoPresenter>(
        ListRemoveValorServico, &P::ValorServicos, &P::RemoveValorServicos);
    Child<TItemKitServicoPresenter>(
        ListRemoveItemKitServico, &P::ItemKitServicos, &P::RemoveItemKitServicos);
    Child<TCarenciaServicoPresenter>(
        ListRemoveCarenciaServico, &P::CarenciaServicos, &P::RemoveCarenciaServicos);
    // The stock child gets no lists, so nothing of it is sent on a save.
    ShownChild<TServicoEstoquePresenter>();
}

std::unique_ptr<TSerializeObject> TServicoPresenter::getById(std::int64_t AId)
{
    return service().findById<TServicoEntity>(AId);
}
