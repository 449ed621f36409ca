/*
 * Builds the two column sets that the additional-service presenters share, once per presenter when
 * it is constructed. Columns returns the list's columns with the kind's three groups spliced in at
 * fixed places. LookupColumns returns the columns that lookups fill before a row is saved. Both
 * return new vectors: the kind's groups are copied into the first and moved into the second.
 */
#include "App.Base.Presenter.ServicoAdicional.h"

#include <iterator>

namespace ServicoAdicional {

std::vector<TListColumn> Columns(const TOwnColumns &AOwn)
{
    // The leading group starts the list, so an empty Leading makes ID_SERVICO the first column.
    // For the contract, AfterListas puts LISTA_TIPO_COBRANCA right after LISTA_COBRANCA_SERVICO.
    std::vector<TListColumn> columns = AOwn.Leading;
    const auto add = [&columns](std::initializer_list<TListColumn> AColumns) {
        columns.insert(columns.end(), AColumns);
    };
    const auto addOwn = [&columns](const std::vector<TListColumn> &AColumns) {
        columns.insert(columns.end(), AColumns.begin(), AColumns.end());
    };
    add({ { "ID_SERVICO", 0, "0000000000" },
          { "SERVICO", 100 },
          { "LISTA_TIPO_UTILIZACAO", 0, "0000000000" },
          { "LISTA_COBRANCA_SERVICO", 0, "0000000000" } });
    addOwn(AOwn.AfterListas);
    add({ { "CODIGO_TIPO_UTILIZACAO", 10 },
          { "TIPO_UTILIZACAO", 100 },
          { "VALOR", 0, ",0.00" },
          { "DATA", 0, "dd/mm/yyyy" },
          { "INDICE", 0, ",0.0000" },
          { "UTILIZACAO", 0, "000" },
          { "PARCELAS", 0, "000" },
          { "PRIMEIRO_VENCIMENTO", 0, "dd/mm/yyyy" },
          { "CODIGO_COBRANCA_SERVICO", 10 } });
    addOwn(AOwn.AfterCobranca);
    add({ { "LISTA_BAIXA_ADICIONAL", 0, "0000000000" },
          { "BAIXA_ADICIONAL", 100 },
          { "DATA_FINAL", 0, "dd/mm/yyyy" } });
    return columns;
}

std::vector<TColumnFromControl> LookupColumns(std::vector<TColumnFromControl> AOwn)
{
    std::vector<TColumnFromControl> columns {
        { "TIPO_UTILIZACAO", "EditListaTipoUtilizacao" },
        { "CODIGO_TIPO_UTILIZACAO", "EditListaTipoUtilizacao", true },
        { "CODIGO_COBRANCA_SERVICO", "EditListaCobrancaServico", true },
    };
    // The kind's lookups follow the shared three. For the contract the order is TIPO_UTILIZACAO,
    // CODIGO_TIPO_UTILIZACAO, CODIGO_COBRANCA_SERVICO, then CODIGO_TIPO_COBRANCA.
    columns.insert(
        columns.end(), std::make_move_iterator(AOwn.begin()), std::make_move_iterator(AOwn.end()));
    return columns;
}

} // namespace ServicoAdicional
