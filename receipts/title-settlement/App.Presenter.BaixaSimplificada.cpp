#include "App.Presenter.BaixaSimplificada.h"

#include "App.Lib.ManagerControls.h"
#include "App.Service.ParcelaTitulo.h"
#include "Common.Dto.ParcelaTitulo.h"

ZUNTA_REGISTER_PRESENTER(TBaixaSimplificadaPresenter)

TBaixaSimplificadaPresenter::TBaixaSimplificadaPresenter()
    : TAcaoPresenterOf(QStringLiteral("TBaixaSimplificadaPresenter"))
{ }

std::int64_t TBaixaSimplificadaPresenter::findParcelaByTitulo(std::int64_t AIdTitulo)
{
    TParcelaTituloService service;
    const auto parcelas = service.fillParcelaTitulo(AIdTitulo);
    return parcelas && !parcelas->empty() ? parcelas->front()->Id : 0;
}

bool TBaixaSimplificadaPresenter::IsValidate()
{
    return ManagerControls().ValidControls();
}
