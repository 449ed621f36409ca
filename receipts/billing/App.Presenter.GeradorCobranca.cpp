#include "App.Presenter.GeradorCobranca.h"

ZUNTA_REGISTER_PRESENTER(TGeradorCobrancaPresenter)

TGeradorCobrancaPresenter::TGeradorCobrancaPresenter()
    : TAcaoPresenterOf(QStringLiteral("TGeradorCobrancaPresenter"))
{ }

QString
TGeradorCobrancaPresenter::gerarCobranca(const TGeradorCobrancaComplexPost &AGeradorCobranca)
{
    return service().gerarCobranca(AGeradorCobranca);
}

void TGeradorCobrancaPresenter::gerarCobrancaSimplificada(
    const TGeradorCobrancaComplexPost &AGeradorCobranca)
{
    service().gerarCobrancaSimplificada(AGeradorCobranca);
}
