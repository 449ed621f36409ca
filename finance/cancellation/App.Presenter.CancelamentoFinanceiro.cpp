/*
 * Runs the batch financial cancellation. It checks competence periods written "mmyyyy" and expands
 * them into months, describes a batch body as a TAcaoSemResposta, and posts the body through the
 * service. PeriodoCompetencia fills the body's PeriodoCompetencia. AcaoCancelamento builds its
 * text from the body alone, so one body gives the same action when the view asks Liberar and when
 * postCancelamentoFinanceiroEmLote calls Enviar. getById and PostService run the standard read and
 * save as the cancellation entity.
 */
#include "App.Presenter.CancelamentoFinanceiro.h"

#include "MemTable.h"
#include "SysUtils.h"

#include <QStringList>

ZUNTA_REGISTER_PRESENTER(TCancelamentoFinanceiroPresenter)

namespace {

// A competence split into month and year; 0 in either marks a part that could not be read.
struct TCompetencia
{
    int Mes = 0;
    int Ano = 0;
};

// "mmyyyy": the month is the first two digits, the year the next four; a part that is missing or
// no number reads as 0.
TCompetencia competenciaOf(const QString &AValue)
{
    // Reads one slice as an integer: "032025" gives 3 from mid(0,2) and 2025 from mid(2,4). A
    // short, empty or non-numeric slice gives 0.
    const auto part = [&AValue](qsizetype AFrom, qsizetype ALength) {
        bool ok = false;
        const int value = AValue.mid(AFrom, ALength).toInt(&ok);
        return ok ? value : 0;
    };
    return { part(0, 2), part(2, 4) };
}

bool competenciaValida(const TCompetencia &ACompetencia)
{
    // A 0 from an unreadable part falls outside both ranges, so such a competence is rejected
    // here.
    return ACompetencia.Mes >= 1 && ACompetencia.Mes <= 12 && ACompetencia.Ano >= 1900
        && ACompetencia.Ano <= 2900;
}

} // namespace

TCancelamentoFinanceiroPresenter::TCancelamentoFinanceiroPresenter()
    : TCadastroPresenterOf(QStringLiteral("TCancelamentoFinanceiroPresenter"), { { "ID_TITULO" } })
{ }

void TCancelamentoFinanceiroPresenter::CreateExtraFields()
{
    DataSetInfo().AddField(QStringLiteral("DESCRICAO"), TFieldType::String, 500);
}

std::unique_ptr<TSerializeObject> TCancelamentoFinanceiroPresenter::getById(std::int64_t AId)
{
    return service().findById<TCancelamentoFinanceiroEntity>(AId);
}

std::unique_ptr<TSerializeObject> TCancelamentoFinanceiroPresenter::PostService()
{
    return service().post<TCancelamentoFinanceiroEntity>(*entity());
}

TAcaoSemResposta TCancelamentoFinanceiroPresenter::AcaoCancelamento(
    const TCancelamentoFinanceiroComplexPost &AComplexPost)
{
    // The six parts keep a fixed order, and an empty part still leaves its ';'. The text therefore
    // follows only from these fields of the body.
    return TAcaoSemResposta(
        QStringLiteral("o cancelamento do financeiro"),
        QStringList { TAcaoSemResposta::SujeitoDeIds(*AComplexPost.Contratos),
                      TAcaoSemResposta::SujeitoDeIds(*AComplexPost.Carteiras),
                      AComplexPost.PeriodoCompetencia->join(u','),
                      TAcaoSemResposta::SujeitoDeIds(*AComplexPost.Titulos),
                      TAcaoSemResposta::SujeitoDeIds(*AComplexPost.ParcelaTitulos),
                      AComplexPost.SomenteParcelasAbertas ? QStringLiteral("abertas") : QString() }
            .join(u';'));
}

void TCancelamentoFinanceiroPresenter::postCancelamentoFinanceiroEmLote(
    const TCancelamentoFinanceiroComplexPost *AComplexPost)
{
    if (!AComplexPost) {
        throw Exception(Format(QStringLiteral("WARNING:Não foi possível gerar o %s."),
                               { QStringLiteral("cancelamento do financeiro") }));
    }
    AcaoCancelamento(*AComplexPost).Enviar([this, AComplexPost] {
        service().postCancelamentoFinanceiroEmLote(*AComplexPost);
    });
}

void TCancelamentoFinanceiroPresenter::ValidarCompetencias(const QString &AInicial,
                                                           const QString &AFinal,
                                                           const QString &ATitulo)
{
    if (!competenciaValida(competenciaOf(AInicial)) || !competenciaValida(competenciaOf(AFinal)))
        throw Exception(
            Format(QStringLiteral("WARNING:O campo %s não possui um valor válido."), { ATitulo }));
}

QStringList TCancelamentoFinanceiroPresenter::PeriodoCompetencia(const QString &AInicial,
                                                                 const QString &AFinal)
{
    const TCompetencia inicial = competenciaOf(AInicial);
    const TCompetencia final = competenciaOf(AFinal);
    // Months are counted from year 0, so the range can cross a year. "112024" to "022025" gives
    // 24298 to 24301, four months. The first is printed as 24298 % 12 + 1 = 11 and 24298 / 12 =
    // 2024, which makes "112024".
    const int primeiro = inicial.Ano * 12 + inicial.Mes - 1;
    const int ultimo = final.Ano * 12 + final.Mes - 1;
    if (ultimo < primeiro) {
        throw Exception(QStringLiteral(
            "Data de Competência Inicial não pode ser maior que a Data de Competência Final!"));
    }
    QStringList meses;
    meses.reserve(ultimo - primeiro + 1);
    for (int mes = primeiro; mes <= ultimo; ++mes)
        meses << QStringLiteral("%1%2")
                     .arg(mes % 12 + 1, 2, 10, QChar(u'0'))
                     .arg(mes / 12, 4, 10, QChar(u'0'));
    return meses;
}
