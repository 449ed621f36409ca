/*
 * Registers the presenter and describes each generation as an action whose reply may never come.
 * The subject is built from the body's ids, so the same body always gives the same subject. Both
 * generations call the service inside the action's Enviar.
 */
#include "App.Presenter.GeradorCobranca.h"

#include "Common.ComplexPost.GeradorCobranca.h"

#include <QStringList>

ZUNTA_REGISTER_PRESENTER(TGeradorCobrancaPresenter)

namespace {

// What a generation acts on: its contracts, portfolios and plans, and the competences it names.
QString sujeitoGeracao(const TGeradorCobrancaComplexPost &AGeradorCobranca, bool ACompetencias)
{
    // The subject is contracts;portfolios;plans, with the competences added as a fourth part,
    // joined by commas, when ACompetencias is true. The simplified charge leaves them out.
    QStringList partes { TAcaoSemResposta::SujeitoDeIds(*AGeradorCobranca.Contratos),
                         TAcaoSemResposta::SujeitoDeIds(*AGeradorCobranca.Carteiras),
                         TAcaoSemResposta::SujeitoDeIds(*AGeradorCobranca.Planos) };
    if (ACompetencias)
        partes << AGeradorCobranca.PeriodoCompetencia->join(u',');
    return partes.join(u';');
}

} // namespace

TGeradorCobrancaPresenter::TGeradorCobrancaPresenter()
    : TAcaoPresenterOf(QStringLiteral("TGeradorCobrancaPresenter"))
{ }

TAcaoSemResposta
TGeradorCobrancaPresenter::AcaoGeracao(const TGeradorCobrancaComplexPost &AGeradorCobranca)
{
    // Static, so a window can build the action from a body and call Liberar without a presenter
    // instance.
    return TAcaoSemResposta(QStringLiteral("a geração de cobranças para o(s) contrato(s)"),
                            sujeitoGeracao(AGeradorCobranca, true));
}

TAcaoSemResposta TGeradorCobrancaPresenter::AcaoCobrancaSimplificada(
    const TGeradorCobrancaComplexPost &AGeradorCobranca)
{
    return TAcaoSemResposta(QStringLiteral("a geração das taxas (cobrança simplificada)"),
                            sujeitoGeracao(AGeradorCobranca, false));
}

QString
TGeradorCobrancaPresenter::gerarCobranca(const TGeradorCobrancaComplexPost &AGeradorCobranca)
{
    QString naoGerados;
    // naoGerados is captured by reference because it is read after Enviar returns; it stays empty
    // if the lambda never writes it.
    AcaoGeracao(AGeradorCobranca).Enviar([this, &AGeradorCobranca, &naoGerados] {
        naoGerados = service().gerarCobranca(AGeradorCobranca);
    });
    return naoGerados;
}

void TGeradorCobrancaPresenter::gerarCobrancaSimplificada(
    const TGeradorCobrancaComplexPost &AGeradorCobranca)
{
    AcaoCobrancaSimplificada(AGeradorCobranca).Enviar([this, &AGeradorCobranca] {
        service().gerarCobrancaSimplificada(AGeradorCobranca);
    });
}
