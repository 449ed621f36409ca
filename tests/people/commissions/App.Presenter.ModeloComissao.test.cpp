/*
 * Instantiates the typed test suite PresenterContract from support/PresenterContract.h once for
 * each of four presenters, TModeloComissaoPresenter, TComissaoFuncaoPresenter,
 * TTipoComissaoFuncaoPresenter and TFaixaParcelaTipoComissaoPresenter, and the first argument of
 * each instantiation becomes the prefix of its test names.
 */
#include "App.Presenter.ComissaoFuncao.h"
#include "App.Presenter.FaixaParcelaTipoComissao.h"
#include "App.Presenter.ModeloComissao.h"
#include "App.Presenter.TipoComissaoFuncao.h"

#include "support/PresenterContract.h"

INSTANTIATE_TYPED_TEST_SUITE_P(ModeloComissao, PresenterContract, TModeloComissaoPresenter);
INSTANTIATE_TYPED_TEST_SUITE_P(ComissaoFuncao, PresenterContract, TComissaoFuncaoPresenter);
INSTANTIATE_TYPED_TEST_SUITE_P(TipoComissaoFuncao, PresenterContract, TTipoComissaoFuncaoPresenter);
INSTANTIATE_TYPED_TEST_SUITE_P(FaixaParcelaTipoComissao,
                               PresenterContract,
                               TFaixaParcelaTipoComissaoPresenter);
