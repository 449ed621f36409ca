/*
 * Registers the list presenter of the bonified or cancelled instalments and declares the columns
 * its rows read. Format strings shape the DisplayText the row labels show. Its columns differ from
 * the cash list's: there is no user, accounts or payment form, and there are the IS_CANCELADA and
 * IS_BONIFICADA flags.
 */
#include "App.Presenter.EstornoSemFinanceiro.h"

// Zero-padded formats make DisplayText pad the number: instalment 3 of 12 shows as
// "0000000003/012" in the base row. Amounts use ",0.00", so 1234.5 shows as "1,234.50".
// DATA_CADASTRO also carries the time.
ZUNTA_REGISTER_PRESENTER(TEstornoSemFinanceiroPresenter)

TEstornoSemFinanceiroPresenter::TEstornoSemFinanceiroPresenter()
    : TListPresenterOf(QStringLiteral("TEstornoSemFinanceiroPresenter"),
                       { { "LISTA_TIPO_TITULO", 0, "0000000000" },
                         { "FAVORECIDO", 100 },
                         { "SIGLA_TIPO_DOCUMENTO", 10 },
                         { "NUMERO_DOCUMENTO", 50 },
                         { "DATA", 0, "dd/mm/yyyy" },
                         { "VALOR_BAIXA", 0, ",0.00" },
                         { "VALOR_JUROS", 0, ",0.00" },
                         { "VALOR_MULTA", 0, ",0.00" },
                         { "VALOR_DESCONTO", 0, ",0.00" },
                         { "VALOR_PARCELA", 0, ",0.00" },
                         { "VALOR_TITULO", 0, ",0.00" },
                         { "DATA_TITULO", 0, "dd/mm/yyyy" },
                         { "VENCIMENTO", 0, "dd/mm/yyyy" },
                         { "DESCRICAO_TIPO_TITULO", 100 },
                         { "CODIGO_TIPO_TITULO", 10 },
                         { "DESCRICAO_TITULO", 200 },
                         { "NUMERO_SEQUENCIAL_PARCELA", 0, "0000000000" },
                         { "QUANTIDADE_PARCELAS", 0, "000" },
                         { "IS_CANCELADA" },
                         { "IS_BONIFICADA" },
                         { "DATA_CADASTRO", 0, "dd/mm/yyyy hh:nn:ss" },
                         { "EMPRESA", 200 },
                         { "NUMERO_CONTRATO" } })
{ }
