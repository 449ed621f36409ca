/*
 * Registers the insurer presenter, its list columns, and its plan child, which saves with the
 * insurer.
 */
#include "App.Presenter.Seguradora.h"

#include "App.Presenter.PlanoSeguradora.h"

ZUNTA_REGISTER_PRESENTER(TSeguradoraPresenter)

TSeguradoraPresenter::TSeguradoraPresenter()
    : TAggregatePresenterOf(QStringLiteral("TSeguradoraPresenter"),
                            { { "ID_PESSOA", 0, "0000000000" },
                              { "CODIGO_CONTRATO", 30 },
                              { "CODIGO_CLIENTE_CAPITALIZACAO", 0, "0000" },
                              { "DATA_CONTRATO", 0, "dd/mm/yyyy" },
                              { "SEGURADORA", 100 },
                              { "DATA_ULTIMA_TROCA", 0, "dd/mm/yyyy" } })
{
    // Binds the plan presenter to the list of removed ids and to the body's two members, the rows
    // to send and the ids to remove.
    Child<TPlanoSeguradoraPresenter>(ListRemovePlanoSeguradora,
                                     &TSeguradoraComplexPost::PlanoSeguradoras,
                                     &TSeguradoraComplexPost::RemovePlanoSeguradoras);
}
