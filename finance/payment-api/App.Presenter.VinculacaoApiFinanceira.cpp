/*
 * Links a payment-API integration to the contracts of a wallet. GravarVinculacaoApiFinanceira
 * copies its arguments into a complex-post body and sends it through an action keyed by both ids.
 * CreateFieldsDataSet adds that post's columns to the data set after the base columns.
 */
#include "App.Presenter.VinculacaoApiFinanceira.h"

#include "App.Base.Presenter.Of.h"
#include "App.Service.PessoaIntegracaoApi.h"
#include "Common.ComplexPost.VinculacaoApiFinanceira.h"

ZUNTA_REGISTER_PRESENTER(TVinculacaoApiFinanceiraPresenter)

TVinculacaoApiFinanceiraPresenter::TVinculacaoApiFinanceiraPresenter()
    : TAcaoPresenterOf(QStringLiteral("TVinculacaoApiFinanceiraPresenter"))
{ }

void TVinculacaoApiFinanceiraPresenter::GravarVinculacaoApiFinanceira(
    std::int64_t AIdIntegracaoApiFinanceira,
    std::int64_t AIdCarteira,
    std::int64_t AIdMotivo,
    TDateTime ADataInicial,
    bool AVincularClientesCadastrados)
{
    TVinculacaoApiFinanceiraComplexPost body;
    body.IdCarteira = AIdCarteira;
    body.VincularClientesCadastrados = AVincularClientesCadastrados;
    body.IdMotivo = AIdMotivo;
    body.IdIntegracaoApiFinanceira = AIdIntegracaoApiFinanceira;
    body.DataInicial = ADataInicial;
    // A service of the call's own: the linking may run on any worker.
    AcaoVinculacao(AIdIntegracaoApiFinanceira, AIdCarteira).Enviar([&body] {
        TPessoaIntegracaoApiService().GravarVinculacaoApiFinanceira(body);
    });
}

TAcaoSemResposta
TVinculacaoApiFinanceiraPresenter::AcaoVinculacao(std::int64_t AIdIntegracaoApiFinanceira,
                                                  std::int64_t AIdCarteira)
{
    return TAcaoSemResposta(
        QStringLiteral("a(s) integração(es) financeira(s) no(s) contrato(s) da(s) carteira(s)"),
        QString::number(AIdIntegracaoApiFinanceira) + u';' + QString::number(AIdCarteira));
}

void TVinculacaoApiFinanceiraPresenter::CreateFieldsDataSet()
{
    TBaseCadastroPresenter::CreateFieldsDataSet();
    // The columns are added after the base ones. The ids show as ten zero-padded digits and the
    // start date shows day first.
    AddListColumns(DataSetInfo(),
                   TVinculacaoApiFinanceiraComplexPost::StaticClassInfo(),
                   { { "ID_CARTEIRA", 0, "0000000000" },
                     { "ID_INTEGRACAO_API_FINANCEIRA", 0, "0000000000" },
                     { "ID_MOTIVO", 0, "0000000000" },
                     { "DATA_INICIAL", 0, "dd/mm/yyyy" } },
                   ClassName());
}
