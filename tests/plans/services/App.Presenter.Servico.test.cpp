/*
 * Runs the shared presenter contract tests on the service presenter.
 */
#include "App.Presenter.Servico.h"

#include "support/PresenterContract.h"

INSTANTIATE_TYPED_TEST_SUITE_P(Servico, PresenterContract, TServicoPresenter);
