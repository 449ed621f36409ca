/*
 * Registers the member-service presenter and sets up the shared additional-service presenter with
 * a leading ID_DEPENDENTE_CONTRATO column and a COBRANCA_SERVICO text column paired with the name
 * EditListaCobrancaServico.
 */
#include "App.Presenter.ServicoDependente.h"

ZUNTA_REGISTER_PRESENTER(TServicoDependentePresenter)

TServicoDependentePresenter::TServicoDependentePresenter()
    : TServicoAdicionalPresenterOf(QStringLiteral("TServicoDependentePresenter"),
                                   { .Leading = { { "ID_DEPENDENTE_CONTRATO", 0, "0000000000" } },
                                     .AfterListas = {},
                                     .AfterCobranca = { { "COBRANCA_SERVICO", 100 } } },
                                   { { "COBRANCA_SERVICO", "EditListaCobrancaServico" } })
{ }
