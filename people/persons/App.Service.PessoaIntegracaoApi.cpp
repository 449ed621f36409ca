/*
 * Reads a person's payment-API links and posts the bulk linking of a portfolio's people.
 */
#include "App.Service.PessoaIntegracaoApi.h"

#include "Common.ComplexPost.VinculacaoApiFinanceira.h"
#include "Common.Dto.PessoaIntegracaoApi.h"
#include "Common.Lib.JSON.h"

#include "RestRequest.h"

ZUNTA_REGISTER_SERVICE(TPessoaIntegracaoApiService)

TPessoaIntegracaoApiService::TPessoaIntegracaoApiService()
    : TBaseService(QStringLiteral("TPessoaIntegracaoApiService"))
{ }

std::optional<TObjectList<TPessoaIntegracaoApiDto>>
TPessoaIntegracaoApiService::fillPessoaIntegracaoApi(std::int64_t AIdPessoa)
{
    return findListByParent<TPessoaIntegracaoApiDto>(QStringLiteral("pessoa"), AIdPessoa);
}

void TPessoaIntegracaoApiService::GravarVinculacaoApiFinanceira(
    const TVinculacaoApiFinanceiraComplexPost &AVinculacao)
{
    // The old request is cleared and the one-hour time-out is set before the body is added, so no
    // earlier body or time-out carries over.
    RenewToken();
    ClearRequest();
    SetTimeOut(VinculacaoTimeOut);
    Request().AddBody(TDravikJson::ObjectToJson(AVinculacao), QStringLiteral("application/json"));
    ExecutePostAction(ResourceName() + QStringLiteral("/vinculacao"));
}
