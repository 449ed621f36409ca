/*
 * Shows a client's imported receipt records, building a row frame per table row and four total
 * labels under the list. The id set through SetIdCliente waits in FIdCliente until setIdPresenter
 * copies it into the presenter. Execute starts the load through changeHistoricoRecebimento. The
 * base then calls the protected overrides, which all go to the
 * THistoricoRecebimentoSelbraPresenter created in the constructor. totalizar fills the presenter's
 * totals and fillTotais writes them into the labels, so totalizar has to run first.
 */
#include "App.View.Sub.HistoricoRecebimento.Selbra.h"

#include "App.Adapter.Frame.HistoricoRecebimento.Selbra.h"
#include "App.Presenter.HistoricoRecebimento.Selbra.h"

#include "FormatSettings.h"
#include "Label.h"

ZUNTA_REGISTER_FORM(TFormSubViewHistoricoRecebimentoSelbra)

TFormSubViewHistoricoRecebimentoSelbra::TFormSubViewHistoricoRecebimentoSelbra(QWidget *AParent)
    : TFormBaseSubViewHistoricoRecebimento(
        QStringLiteral("TFormSubViewHistoricoRecebimentoSelbra"),
        QStringLiteral("Histórico de Recebimentos do Sistema (Importação)"),
        TBasePresenter::Create<THistoricoRecebimentoSelbraPresenter>(),
        AParent)
{
    // AddTotal is called once per label, and these labels are the only references fillTotais uses.
    LabelTotalPago = AddTotal(QStringLiteral("TotalPago"), QStringLiteral("Total Pago:"));
    LabelTotalBonificado
        = AddTotal(QStringLiteral("TotalBonificado"), QStringLiteral("Total Bonificado:"));
    LabelTotalCancelamento
        = AddTotal(QStringLiteral("TotalCancelamento"), QStringLiteral("Total Cancelado:"));
    LabelQuantidadeMensalidade
        = AddTotal(QStringLiteral("QuantidadeMensalidade"), QStringLiteral("Qtd Mens.:"));
}

THistoricoRecebimentoSelbraPresenter &TFormSubViewHistoricoRecebimentoSelbra::Presenter() const
{
    // The cast holds because the constructor always hands the base a
    // THistoricoRecebimentoSelbraPresenter.
    return static_cast<THistoricoRecebimentoSelbraPresenter &>(presenterBase());
}

void TFormSubViewHistoricoRecebimentoSelbra::SetIdCliente(std::int64_t AIdCliente)
{
    // Only stored here. The presenter learns the id when setIdPresenter runs.
    FIdCliente = AIdCliente;
}

void TFormSubViewHistoricoRecebimentoSelbra::SetNomeTitular(const QString &ANomeTitular)
{
    setNomeTitular(ANomeTitular);
}

void TFormSubViewHistoricoRecebimentoSelbra::Execute()
{
    changeHistoricoRecebimento();
}

TProcBase &TFormSubViewHistoricoRecebimentoSelbra::executeFiltrosPresenter()
{
    return Presenter().ExecuteFiltros;
}

void TFormSubViewHistoricoRecebimentoSelbra::setIdPresenter()
{
    Presenter().IdCliente = FIdCliente;
}

void TFormSubViewHistoricoRecebimentoSelbra::fillFrameItem(TMemTable &ADataSet,
                                                           TFrameBaseAdapter *&AFrame)
{
    // Selbra rows get no print callbacks, unlike the contract history rows.
    AFrame = TFrameBaseAdapter::New<THistoricoRecebimentoSelbraFrameAdapter>(VertScrollBoxDados,
                                                                             ADataSet);
}

void TFormSubViewHistoricoRecebimentoSelbra::totalizar()
{
    Presenter().totalizar();
}

void TFormSubViewHistoricoRecebimentoSelbra::fillTotais()
{
    const THistoricoRecebimentoSelbraPresenter &presenter = Presenter();
    const QString valor = QStringLiteral(",0.00");
    // ",0.00" shows money with a thousands separator and two decimals, for example 1234.5 with two
    // decimals and a separator.
    LabelTotalPago->setText(FormatFloat(valor, presenter.TotalBaixado));
    LabelTotalBonificado->setText(FormatFloat(valor, presenter.TotalBonificado));
    LabelTotalCancelamento->setText(FormatFloat(valor, presenter.TotalCancelado));
    // "0000" pads the count to four digits, so 7 shows as 0007.
    LabelQuantidadeMensalidade->setText(
        FormatFloat(QStringLiteral("0000"), presenter.QuantidadeMensalidade));
}
