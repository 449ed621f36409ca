/*
 * Registers the follow-up presenter by its class name and declares its list columns, one for each
 * field of TAcompanhamentoCobrancaDto under the upper snake-case form of the field's name
 * (NomeTitular becomes NOME_TITULAR). The follow-up window reads QUANTIDADE_COBRANCAS_ABERTAS,
 * TOTAL_VALOR_ABERTO and TOTAL_VALOR_BAIXADO by these names to fill its footer, so renaming any of
 * them breaks the totals.
 */
#include "App.Presenter.AcompanhamentoCobranca.h"

// The registration and the constructor's name use the same string.
ZUNTA_REGISTER_PRESENTER(TAcompanhamentoCobrancaPresenter)

TAcompanhamentoCobrancaPresenter::TAcompanhamentoCobrancaPresenter()
    : TListPresenterOf(QStringLiteral("TAcompanhamentoCobrancaPresenter"),
                       { { "ID_PESSOA", 0, "0000" },
                         { "NOME_TITULAR", 200 },
                         { "CODIGO_CONTRATO" },
                         { "ID_CARTEIRA", 0, "0000" },
                         { "CARTEIRA", 200 },
                         { "ID_COLABORADOR", 0, "0000" },
                         { "COLABORADOR", 200 },
                         { "ULTIMA_DATA_AGENDADA", 0, "dd/mm/yyyy" },
                         { "ULTIMA_HORA_AGENDADA", 0, "hh:mm" },
                         { "MAIOR_VENCIMENTO_ABERTO", 0, "dd/mm/yyyy" },
                         { "MENOR_VENCIMENTO_ABERTO", 0, "dd/mm/yyyy" },
                         { "QUANTIDADE_COBRANCAS_ABERTAS" },
                         { "TOTAL_VALOR_ABERTO", 0, ",0.00" },
                         { "MAIOR_VENCIMENTO_BAIXADO", 0, "dd/mm/yyyy" },
                         { "VALOR_ULTIMA_BAIXA", 0, ",0.00" },
                         { "QUANTIDADE_COBRANCAS_BAIXADAS" },
                         { "TOTAL_VALOR_BAIXADO", 0, ",0.00" } })
{ }
