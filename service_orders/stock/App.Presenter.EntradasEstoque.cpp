/*
 * The stock entry presenter names its list columns and registers the item presenter as a child
 * whose rows and removed ids go into the aggregate post.
 */
#include "App.Presenter.EntradasEstoque.h"

#include "App.Presenter.ItensEntradaEstoque.h"

ZUNTA_REGISTER_PRESENTER(TEntradasEstoquePresenter)

TEntradasEstoquePresenter::TEntradasEstoquePresenter()
    : TAggregatePresenterOf(QStringLiteral("TEntradasEstoquePresenter"),
                            { { "ID_PESSOA", 0, "0000000000" },
                              { "DATA", 0, "dd/mm/yyyy" },
                              { "DOCUMENTO", 15 },
                              { "ID_COLABORADOR", 0, "0000000000" },
                              { "ID_EMPRESA", 0, "0000000000" },
                              { "PESSOA", 100 } })
{
    // The item rows fill ItensEntradasEstoque, and the ids collected in
    // ListRemoveItensEntradaEStoque fill RemoveItensEntradasEstoque.
    Child<TItensEntradaEstoquePresenter>(ListRemoveItensEntradaEStoque,
                                         &TEntradasEstoqueComplexPost::ItensEntradasEstoque,
                                         &TEntradasEstoqueComplexPost::RemoveItensEntradasEstoque);
}
