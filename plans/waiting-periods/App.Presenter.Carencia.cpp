/*
 * Sets up the rule presenter with three list columns and the item presenter as its child. The
 * child's rows fill ItemCarencias, and the removed ids it gathers in ListRemoveItemCarencia fill
 * RemoveItemCarencias.
 */
#include "App.Presenter.Carencia.h"

#include "App.Presenter.ItemCarencia.h"

ZUNTA_REGISTER_PRESENTER(TCarenciaPresenter)

TCarenciaPresenter::TCarenciaPresenter()
    : TAggregatePresenterOf(QStringLiteral("TCarenciaPresenter"),
                            { { "DESCRICAO", 100 }, { "TIPO", 50 }, { "CODIGO_TIPO", 20 } })
{
    Child<TItemCarenciaPresenter>(ListRemoveItemCarencia,
                                  &TCarenciaComplexPost::ItemCarencias,
                                  &TCarenciaComplexPost::RemoveItemCarencias);
}
