#include "App.Presenter.AlterarDataUltimaCobranca.h"

#include "App.Service.Contrato.h"

ZUNTA_REGISTER_PRESENTER(TAlterarDataUltimaCobrancaPresenter)

TAlterarDataUltimaCobrancaPresenter::TAlterarDataUltimaCobrancaPresenter()
    : TAcaoPresenterOf(QStringLiteral("TAlterarDataUltimaCobrancaPresenter"))
{ }

void TAlterarDataUltimaCobrancaPresenter::AlterarDataUltimaCobrancaImportacao(
    const TAlterarDataUltimaCobrancaImportacaoContratoDto &ADto)
{
    TContratoService contratos;
    contratos.AlterarDataUltimaCobrancaImportacao(ADto);
}
