/*
 * Plot presenter: declares the list columns, each with a name and for some a width or a format
 * text, and links the use presenter as the aggregate's child.
 */
#include "App.Presenter.CemiterioLocal.h"

#include "App.Presenter.CemiterioLocalUso.h"

ZUNTA_REGISTER_PRESENTER(TCemiterioLocalPresenter)

TCemiterioLocalPresenter::TCemiterioLocalPresenter()
    : TAggregatePresenterOf(QStringLiteral("TCemiterioLocalPresenter"),
                            { { "ID_CEMITERIO_BLOCO", 0, "0000000000" },
                              { "DESCRICAO", 20 },
                              { "LISTA_CEMITERIO_TIPO", 0, "000" },
                              { "LISTA_CEMITERIO_STATUS", 0, "000" },
                              { "ID_CEMITERIO_LOCAL_TAMANHO", 0, "0000000000" },
                              { "DESCRICAO_TIPO", 20 },
                              { "DESCRICAO_STATUS", 20 },
                              { "CEMITERIO_BLOCO", 20 },
                              { "CEMITERIO_RUA", 20 },
                              { "CEMITERIO_TAMANHO", 20 },
                              { "FALECIDO", 100 },
                              { "ID_CONTRATANTE", 0, "0000000000" },
                              { "CONTRATO", 0, "0000000000" },
                              { "DATA_CONTRATO", 0, "dd/mm/yyyy" },
                              { "CONTRATANTE", 100 } })
{
    // The child link ties the use presenter to ListRemoveCemiterioLocalUso and to the complex
    // post's use rows and removed-ids members, so a plot save carries both.
    Child<TCemiterioLocalUsoPresenter>(ListRemoveCemiterioLocalUso,
                                       &TCemiterioLocalComplexPost::CemiterioLocalUso,
                                       &TCemiterioLocalComplexPost::RemoveCemiterioLocalUso);
}
