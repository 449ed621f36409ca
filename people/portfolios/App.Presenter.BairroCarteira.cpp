/*
 * Loads the neighbourhood rows of a portfolio, or of a collector's portfolios when IdColaborador
 * is set, into the presenter's table. After a lookup, it copies the chosen neighbourhood, its town
 * and state, and the end reason into the current row.
 */
#include "App.Presenter.BairroCarteira.h"

#include "App.Lib.ItemControl.h"

#include "MemTable.h"

ZUNTA_REGISTER_PRESENTER(TBairroCarteiraPresenter)

TBairroCarteiraPresenter::TBairroCarteiraPresenter()
    : TSubCadastroPresenterOf(QStringLiteral("TBairroCarteiraPresenter"),
                              { { "ID_BAIRRO", 0, "0000000000" },
                                { "ID_MOTIVO", 0, "0000000000" },
                                { "DATA_INICIAL", 0, "dd/mm/yyyy" },
                                { "DATA_FINAL", 0, "dd/mm/yyyy" },
                                { "UF", 2 },
                                { "MUNICIPIO", 100 },
                                { "BAIRRO", 100 },
                                { "MOTIVO", 100 } })
{ }

QString TBairroCarteiraPresenter::GetFieldsSearch()
{
    return QStringLiteral("BAIRRO;MUNICIPIO;UF;MOTIVO;DATA_INICIAL;DATA_FINAL;ID_BAIRRO;ID_MOTIVO");
}

void TBairroCarteiraPresenter::loadRows()
{
    // IdColaborador 0, as in the portfolio window, reads by IdPrincipal; any other value reads by
    // collector.
    const auto rows = IdColaborador != 0 ? service().fillBairroCarteiraByColaborador(IdColaborador)
                                         : service().fillBairroCarteira(IdPrincipal);
    // An empty optional, from a 304 or a reply without JSON, reaches fillDataSetInfo as null.
    fillDataSetInfo(rows ? &*rows : nullptr);
}

QString TBairroCarteiraPresenter::listRequestParameters() const
{
    // For example "0" in the portfolio window.
    return QString::number(IdColaborador);
}

void TBairroCarteiraPresenter::afterUpdateInfoRegistroFK()
{
    // Without an EditBairro control only MOTIVO is filled.
    if (const TItemControl *bairro = FindItemControl(QStringLiteral("EditBairro"))) {
        fillColumnFromControl(QStringLiteral("BAIRRO"), QStringLiteral("EditBairro"));
        // The neighbourhood lookup leaves "town;state"; anything shorter names neither.
        const QStringList partes = bairro->OtherInfo.split(u';');
        // For example "X;Y" gives MUNICIPIO X and UF Y, "X;Y;Z" ignores Z, and "X" alone clears
        // both.
        const bool completo = partes.size() >= 2;
        TMemTable &table = DataSetInfo();
        table.FieldByName(QStringLiteral("MUNICIPIO"))
            ->SetAsString(completo ? partes[0] : QString());
        table.FieldByName(QStringLiteral("UF"))->SetAsString(completo ? partes[1] : QString());
    }
    fillColumnFromControl(QStringLiteral("MOTIVO"), QStringLiteral("EditMotivo"));
}
