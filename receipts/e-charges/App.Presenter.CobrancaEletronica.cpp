/*
 * Registers the electronic-charges presenter. It declares the seven columns the rows show, with
 * ",0.00" for the value and day/month/year for the due date. On each load it picks one resource
 * and one id from its three ids, asks the service for that page and fills the data set from the
 * reply.
 */
#include "App.Presenter.CobrancaEletronica.h"

ZUNTA_REGISTER_PRESENTER(TCobrancaEletronicaPresenter)

TCobrancaEletronicaPresenter::TCobrancaEletronicaPresenter()
    : TPresenterOf(QStringLiteral("TCobrancaEletronicaPresenter"),
                   { { "QR_CODE_PIX", 0 },
                     { "LINK_BOLETO", 300 },
                     { "LINK_FATURA", 300 },
                     { "LINK_CARNE", 300 },
                     { "LINHA_DIGITAVEL", 300 },
                     { "VALOR", 0, ",0.00" },
                     { "VENCIMENTO", 0, "dd/mm/yyyy" } })
{ }

// Starts from the instalment and lets a contract, else a service order, replace it. With
// IdContrato 5 and IdOrdemServico 9 the request is contrato/5. With both zero it is parcela-titulo
// with IdParcelaTitulo, even when that is 0 too.
void TCobrancaEletronicaPresenter::loadRows()
{
    QString recurso = QStringLiteral("parcela-titulo");
    std::int64_t id = IdParcelaTitulo;
    if (IdContrato != 0) {
        recurso = QStringLiteral("contrato");
        id = IdContrato;
    } else if (IdOrdemServico != 0) {
        recurso = QStringLiteral("ordem-servico");
        id = IdOrdemServico;
    }
    auto cobrancas = service().fillCobrancaEletronicas(recurso, QString::number(id));
    // When the service returns no list, the data set is filled from a null pointer.
    fillDataSetInfo<TCobrancaEletronicaDto>(cobrancas ? &*cobrancas : nullptr);
}

// All three ids joined by semicolons, in contract, order, instalment order, for example 5;0;0.
QString TCobrancaEletronicaPresenter::listRequestParameters() const
{
    return QStringList { QString::number(IdContrato),
                         QString::number(IdOrdemServico),
                         QString::number(IdParcelaTitulo) }
        .join(u';');
}
