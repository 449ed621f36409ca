/*
 * Builds the pending-action marker of an import processing request and sends the request through
 * it; nothing is listed, so the column list is empty.
 */
#include "App.Presenter.ProcessamentoImportacao.h"

ZUNTA_REGISTER_PRESENTER(TProcessamentoImportacaoPresenter)

TProcessamentoImportacaoPresenter::TProcessamentoImportacaoPresenter()
    : TListPresenterOf(QStringLiteral("TProcessamentoImportacaoPresenter"), {})
{ }

TAcaoSemResposta TProcessamentoImportacaoPresenter::AcaoProcessamento(
    const TProcessamentoImportacaoDto &AProcessamento)
{
    // The key joins debit, credit and contract in that order: debit only, for every contract,
    // gives "1;0;0".
    return TAcaoSemResposta(QStringLiteral("o processamento dos dados selecionados"),
                            QString::number(AProcessamento.ProcessarParcelasEmDebito) + u';'
                                + QString::number(AProcessamento.ProcessarParcelasEmCredito) + u';'
                                + QString::number(AProcessamento.IdContrato));
}

void TProcessamentoImportacaoPresenter::executarProcessamento(
    const TProcessamentoImportacaoDto &AProcessamento)
{
    // The request is captured by reference, so it must still exist when Enviar runs the lambda.
    AcaoProcessamento(AProcessamento).Enviar([this, &AProcessamento] {
        service().executarProcessamento(AProcessamento);
    });
}
