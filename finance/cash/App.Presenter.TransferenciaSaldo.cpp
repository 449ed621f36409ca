#include "App.Presenter.TransferenciaSaldo.h"

#include "App.Service.MovimentacaoFinanceira.h"

#include "SysUtils.h"

ZUNTA_REGISTER_PRESENTER(TTransferenciaSaldoPresenter)

TTransferenciaSaldoPresenter::TTransferenciaSaldoPresenter()
    : TAcaoPresenterOf(QStringLiteral("TTransferenciaSaldoPresenter"))
{ }

void TTransferenciaSaldoPresenter::ValidarTransferencia(const TTransferenciaSaldoDto &ADto)
{
    if (ADto.Valor <= 0)
        throw Exception(
            QStringLiteral("WARNING:Não é permitido valor negativo ou zerado no campo valor."));
    if (ADto.ContaDestino == ADto.ContaOrigem)
        throw Exception(
            QStringLiteral("WARNING:A conta de destino deve ser diferente da conta de origem."));
}

void TTransferenciaSaldoPresenter::postTransferenciaSaldo()
{
    TMovimentacaoFinanceiraService service;
    service.postTransferenciaSaldo(*m_transferenciaSaldoDto);
}
