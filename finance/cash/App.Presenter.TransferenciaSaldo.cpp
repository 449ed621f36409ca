/*
 * Presenter for the balance-transfer dialog. ValidarTransferencia checks a filled record.
 * AcaoTransferencia keys the unanswered-action guard on the record's accounts, value and date.
 * postTransferenciaSaldo sends the record through that guard with a movement service made for each
 * send.
 */
#include "App.Presenter.TransferenciaSaldo.h"

#include "App.Service.MovimentacaoFinanceira.h"

#include "SysUtils.h"

#include <QStringList>

ZUNTA_REGISTER_PRESENTER(TTransferenciaSaldoPresenter)

TTransferenciaSaldoPresenter::TTransferenciaSaldoPresenter()
    : TAcaoPresenterOf(QStringLiteral("TTransferenciaSaldoPresenter"))
{ }

void TTransferenciaSaldoPresenter::ValidarTransferencia(const TTransferenciaSaldoDto &ADto)
{
    // The value check comes first: a record with value 0 and equal accounts reports the value.
    if (ADto.Valor <= 0)
        throw Exception(
            QStringLiteral("WARNING:Não é permitido valor negativo ou zerado no campo valor."));
    if (ADto.ContaDestino == ADto.ContaOrigem)
        throw Exception(
            QStringLiteral("WARNING:A conta de destino deve ser diferente da conta de origem."));
}

TAcaoSemResposta TTransferenciaSaldoPresenter::AcaoTransferencia() const
{
    // Key example: origin 3, destination 7, value 150.5 gives "3;7;150.50;" followed by the date's
    // numeric value with six decimals. An identical transfer repeated is the same key.
    const TTransferenciaSaldoDto &transferencia = *m_transferenciaSaldoDto;
    return TAcaoSemResposta(QStringLiteral("a transferência"),
                            QStringList { QString::number(transferencia.ContaOrigem),
                                          QString::number(transferencia.ContaDestino),
                                          QString::number(transferencia.Valor, 'f', 2),
                                          QString::number(transferencia.Data.Value(), 'f', 6) }
                                .join(u';'));
}

void TTransferenciaSaldoPresenter::postTransferenciaSaldo()
{
    AcaoTransferencia().Enviar([this] {
        // Created inside the lambda, so the send shares no service state with other calls.
        TMovimentacaoFinanceiraService service;
        service.postTransferenciaSaldo(*m_transferenciaSaldoDto);
    });
}
