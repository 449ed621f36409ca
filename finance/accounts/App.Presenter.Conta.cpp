/*
 * Registers the account presenter with its list columns, including the balance formatted ",0.00".
 * It also adds extra fields for data the list row does not carry.
 */
#include "App.Presenter.Conta.h"

#include "MemTable.h"

ZUNTA_REGISTER_PRESENTER(TContaPresenter)

TContaPresenter::TContaPresenter()
    : TCadastroPresenterOf(QStringLiteral("TContaPresenter"),
                           { { "NUMERO", 0, "000" },
                             { "DIGITO", 2 },
                             { "OPERACAO", 3 },
                             { "DESCRICAO", 100 },
                             { "TIPO_CONTA", 100 },
                             { "CODIGO_TIPO_CONTA", 10 },
                             { "PESSOA", 100 },
                             { "SALDO", 0, ",0.00" } })
{ }

void TContaPresenter::CreateExtraFields()
{
    // The list row carries neither the branch nor the payment-API link: these stay empty.
    DataSetInfo().AddField(QStringLiteral("AGENCIA"), TFieldType::String, 100);
    // The integration link is kept as a large-integer id, with the API's account code beside it as
    // text of up to 100 characters.
    DataSetInfo().AddField(QStringLiteral("ID_INTEGRACAO_API_FINANCEIRA"), TFieldType::LargeInt, 0);
    DataSetInfo().AddField(QStringLiteral("CODIGO_CONTA_API_FINANCEIRA"), TFieldType::String, 100);
}
