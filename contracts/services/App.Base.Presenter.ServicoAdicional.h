#pragma once

#include "App.Base.Presenter.Of.h"
#include "App.Lib.ServicoAdicional.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ServicoAdicional {

// The columns a kind adds to the shared list, each group at its place: before the service, after
// the system-list ids, and after the charging code.
struct TOwnColumns
{
    std::vector<TListColumn> Leading;
    std::vector<TListColumn> AfterListas;
    std::vector<TListColumn> AfterCobranca;
};

// A column of the row being saved that takes the text of a bound lookup, or with Codigo the
// system-list code the lookup left in its binding.
struct TColumnFromControl
{
    const char *Column = nullptr;
    const char *Control = nullptr;
    bool Codigo = false;
};

// The shared columns with the kind's own in their places.
std::vector<TListColumn> Columns(const TOwnColumns &AOwn);
// The shared lookup columns (use and charging kinds), then the kind's own.
std::vector<TColumnFromControl> LookupColumns(std::vector<TColumnFromControl> AOwn);

} // namespace ServicoAdicional

// The presenter of the additional services of the contract or of its members: the columns they
// share (with the kind's own at the places given), the search fields, the rows read per contract
// (IdPrincipal) through AFill, and the row being saved filled from the lookups. VALOR holds the
// service's base price; a row's amount is VALOR × INDICE.
template<class TEntity,
         class TRow,
         class TService,
         std::optional<TObjectList<TRow>> (TService::*AFill)(std::int64_t)>
class TServicoAdicionalPresenterOf : public TSubCadastroPresenterOf<TEntity, TRow, TService>
{
protected:
    // AOwnColumns: the kind's own columns at the three places of the shared list; AOwnLookups:
    // the columns the kind's own lookups fill before a row is saved.
    TServicoAdicionalPresenterOf(const QString &AClassName,
                                 const ServicoAdicional::TOwnColumns &AOwnColumns,
                                 std::vector<ServicoAdicional::TColumnFromControl> AOwnLookups)
        : TSubCadastroPresenterOf<TEntity, TRow, TService>(AClassName,
                                                           ServicoAdicional::Columns(AOwnColumns))
        , m_lookups(ServicoAdicional::LookupColumns(std::move(AOwnLookups)))
    { }

    void loadRows() override
    {
        const auto rows = (this->service().*AFill)(this->IdPrincipal);
        this->fillDataSetInfo(rows ? &*rows : nullptr);
    }

    QString GetFieldsSearch() override { return QStringLiteral("ID_SERVICO;SERVICO;DATA;VALOR"); }

    void afterUpdateInfoRegistroFK() override
    {
        ServicoAdicional::fillValorFromServico(*this, this->DataSetInfo());
        for (const ServicoAdicional::TColumnFromControl &lookup : m_lookups)
            this->fillColumnFromControl(
                QLatin1String(lookup.Column), QLatin1String(lookup.Control), lookup.Codigo);
    }

private:
    std::vector<ServicoAdicional::TColumnFromControl> m_lookups;
};
