#include "App.Presenter.ItensEntradaEstoque.h"

#include "App.Lib.Centavos.h"

#include "MemTable.h"

ZUNTA_REGISTER_PRESENTER(TItensEntradaEstoquePresenter)

TItensEntradaEstoquePresenter::TItensEntradaEstoquePresenter()
    : TSubCadastroPresenterOf(QStringLiteral("TItensEntradaEstoquePresenter"),
                              { { "ID_ENTRADA_ESTOQUE", 0, "0000000000" },
                                { "ID_SERVICO", 0, "0000000000" },
                                { "DESCRICAO", 100 },
                                { "QUANTIDADE", 0, ",0.00" },
                                { "VALOR", 0, ",0.00" },
                                { "TOTAL", 0, ",0.00" } })
{ }

void TItensEntradaEstoquePresenter::loadRows()
{
    const std::optional<TObjectList<TItensEntradasEstoqueDto>> rows
        = service().fillItensEntradaEstoque(IdPrincipal);
    fillDataSetInfo(rows ? &*rows : nullptr);
}

void TItensEntradaEstoquePresenter::afterUpdateInfoRegistroFK()
{
    TMemTable &table = DataSetInfo();
    fillColumnFromControl(QStringLiteral("DESCRICAO"), QStringLiteral("EditServico"));
    // The unit value as the row took it from the entity: what the clerk typed, or the stored value
    // exactly as read when the edit was left untouched (never cut to the cents it shows).
    const double valor = EntityAs<TItensEntradasEstoqueEntity>()->Valor;
    table.FieldByName(QStringLiteral("VALOR"))->SetAsFloat(valor);
    // The total edit only shows the total; the row carries it too, so the back end receives
    // what the window showed instead of 0, rounded as the window and the entry's total round it.
    const double quantidade = table.FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat();
    table.FieldByName(QStringLiteral("TOTAL"))->SetAsFloat(ValorArredondado(quantidade * valor));
}
