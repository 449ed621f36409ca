/*
 * Reversal presenter shared by a list window. AcaoEstorno builds a guard keyed on the movement id.
 * PostEstorno clears the entity's own Id and posts the entity to "/complex" through that guard.
 */
#include "App.Presenter.EstornoMovimentacaoFinanceira.h"

ZUNTA_REGISTER_PRESENTER(TEstornoMovimentacaoFinanceiraPresenter)

TEstornoMovimentacaoFinanceiraPresenter::TEstornoMovimentacaoFinanceiraPresenter()
    : TCadastroPresenterOf(QStringLiteral("TEstornoMovimentacaoFinanceiraPresenter"), {})
{ }

TAcaoSemResposta TEstornoMovimentacaoFinanceiraPresenter::AcaoEstorno()
{
    // Two reversals of the same movement give the same key, so the guard sees them as one action.
    return TAcaoSemResposta(QStringLiteral("o estorno da movimentação"),
                            QString::number(entity()->IdMovimentacaoFinanceira));
}

void TEstornoMovimentacaoFinanceiraPresenter::PostEstorno()
{
    // Only IdMovimentacaoFinanceira identifies what is reversed; the entity's own Id always goes
    // as 0.
    entity()->Id = 0;
    AcaoEstorno().Enviar(
        [this] { service().postObjectAction(*entity(), QStringLiteral("/complex")); });
}
