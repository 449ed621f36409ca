/*
 * Registers the document-type presenter and builds it over two columns, DESCRICAO with 100 and
 * SIGLA with 10.
 */
#include "App.Presenter.TipoDocumento.h"

ZUNTA_REGISTER_PRESENTER(TTipoDocumentoPresenter)

TTipoDocumentoPresenter::TTipoDocumentoPresenter()
    : TCadastroPresenterOf(QStringLiteral("TTipoDocumentoPresenter"),
                           { { "DESCRICAO", 100 }, { "SIGLA", 10 } })
{ }
