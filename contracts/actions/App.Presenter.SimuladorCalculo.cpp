/*
 * Prices a contract: GetValoresContrato hands the presenter's own filter to the base's service,
 * cast to the simulator service the class is declared with.
 */
#include "App.Presenter.SimuladorCalculo.h"

#include "App.Service.SimuladorCalculo.h"
#include "Common.Dto.SimuladorCalculo.h"

ZUNTA_REGISTER_PRESENTER(TSimuladorCalculoPresenter)

TSimuladorCalculoPresenter::TSimuladorCalculoPresenter()
    : TAcaoPresenterOf(QStringLiteral("TSimuladorCalculoPresenter"))
{ }

std::unique_ptr<TSimuladorCalculoDto> TSimuladorCalculoPresenter::GetValoresContrato()
{
    return static_cast<TSimuladorCalculoService &>(*Service()).GetValoresContrato(*m_filterClass);
}
