/*
 * Lists the stock of a service per company, one page of 100 rows at a time. It also sums ESTOQUE
 * for a total, and afterClear resets that total to 0.
 */
#include "App.Presenter.Servico.Estoque.h"

#include "App.Lib.TableWalk.h"

#include "MemTable.h"

ZUNTA_REGISTER_PRESENTER(TServicoEstoquePresenter)

TServicoEstoquePresenter::TServicoEstoquePresenter()
    : TSubCadastroPresenterOf(
        QStringLiteral("TServicoEstoquePresenter"),
        { { "ID_EMPRESA", 0, "0000000000" }, { "EMPRESA", 100 }, { "ESTOQUE", 0, ",0.00" } })
{ }

// This adds to the running total without zeroing it, so a second call with no clear in between
// counts every row twice.
void TServicoEstoquePresenter::totalizar()
{
    TMemTable &table = DataSetInfo();
    ForEachWholeRow(
        table, [&] { m_totalEstoque += table.FieldByName(QStringLiteral("ESTOQUE"))->AsFloat(); });
}

QString TServicoEstoquePresenter::GetFieldsSearch()
{
    return QStringLiteral("ID_SERVICO");
}

void TServicoEstoquePresenter::loadRows()
{
    if (Paginate.Page == 0)
        Paginate.Page = 1;
    TServicoEstoqueService &estoque = service();
    const auto rows = estoque.fillServicoEstoque(IdPrincipal, Paginate.Page, 100);
    fillDataSetInfo(rows ? &*rows : nullptr);
    // The paging totals are read from the same service object, after the fetch that set them.
    Paginate.TotalPages = estoque.ListedTotalPages();
    Paginate.TotalRegistros = estoque.ListedTotalRecords();
}

void TServicoEstoquePresenter::afterClear()
{
    m_totalEstoque = 0;
}
