#include "App.Presenter.ProcessamentoImportacao.h"

ZUNTA_REGISTER_PRESENTER(TProcessamentoImportacaoPresenter)

TProcessamentoImportacaoPresenter::TProcessamentoImportacaoPresenter()
    : TListPresenterOf(QStringLiteral("TProcessamentoImportacaoPresenter"), {})
{ }

void TProcessamentoImportacaoPresenter::executarProcessamento(
    const TProcessamentoImportacaoDto &AProcessamento)
{
    service().executarProcessamento(AProcessamento);
}
