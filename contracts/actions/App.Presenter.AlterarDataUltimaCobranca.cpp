/*
 * Sends the change of the last paid billing date of a contract's plans through a contract service
 * created for the call. The call runs inside the action AcaoAlteracao builds, so the same change
 * can be recognised before it is sent again.
 */
#include "App.Presenter.AlterarDataUltimaCobranca.h"

#include "App.Service.Contrato.h"
#include "Common.Dto.AlterarDataUltimaCobrancaImportacaoContrato.h"

#include "DateTime.h"
#include "FormatSettings.h"

#include <QStringList>

ZUNTA_REGISTER_PRESENTER(TAlterarDataUltimaCobrancaPresenter)

TAlterarDataUltimaCobrancaPresenter::TAlterarDataUltimaCobrancaPresenter()
    : TAcaoPresenterOf(QStringLiteral("TAlterarDataUltimaCobrancaPresenter"))
{ }

void TAlterarDataUltimaCobrancaPresenter::AlterarDataUltimaCobrancaImportacao(
    const TAlterarDataUltimaCobrancaImportacaoContratoDto &ADto)
{
    AcaoAlteracao(ADto).Enviar([&ADto] {
        TContratoService contratos;
        contratos.AlterarDataUltimaCobrancaImportacao(ADto);
    });
}

TAcaoSemResposta TAlterarDataUltimaCobrancaPresenter::AcaoAlteracao(
    const TAlterarDataUltimaCobrancaImportacaoContratoDto &ADto)
{
    // The key is the contract id and the date, so the key for contract 42 is "42;" followed by the
    // date as DateToStr writes it. A different justification gives the same key.
    return TAcaoSemResposta(QStringLiteral("a alteração da data da última cobrança paga nos "
                                           "planos ativos do contrato selecionado"),
                            QString::number(ADto.Id) + u';' + DateToStr(ADto.Data));
}
