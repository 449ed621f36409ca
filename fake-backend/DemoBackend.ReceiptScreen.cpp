#include "DemoBackend.h"

#include "DemoRows.h"

namespace {

// The rows of a seed resource whose member holds the id, as the back end lists them; 304 for
// none.
FakeReply linhasDe(const QJsonArray &ARows, const char *AMember, qint64 AId)
{
    QJsonArray linhas;
    for (const QJsonValue &value : ARows)
        if (idMember(value.toObject(), AMember) == AId)
            linhas.append(value);
    return linhas.isEmpty() ? FakeReply::empty(304) : umaPagina(linhas);
}

} // namespace

// The receipt screen: a contract's open instalments, its waiting-period note and the electronic
// charges of a contract, a service order or a title instalment.
void DemoBackend::addReceiptScreenRoutes()
{
    on("GET", "/parcela-titulo/parcela-baixa/*", &DemoBackend::parcelasBaixaContrato);
    on("GET", "/carencia/texto-carencia/*", &DemoBackend::textoCarencia);
    on("GET", "/cobranca-eletronica/*/*", &DemoBackend::cobrancasEletronicas);
    // The caller's default payment method of an account and account of a method, which a new
    // payment line proposes.
    on("GET", "/usuario-forma-baixa-conta/forma-baixa/*", &DemoBackend::formaBaixaContaUsuario);
    on("GET", "/usuario-forma-baixa-conta/conta/*", &DemoBackend::formaBaixaContaUsuario);
}

FakeReply DemoBackend::formaBaixaContaUsuario(const Call &call)
{
    const char *membro
        = call.path.at(1) == QLatin1String("forma-baixa") ? "idConta" : "listaFormaPagamento";
    const qint64 usuario = call.usuario ? idOf(call.usuario->row) : 0;
    const QString recurso = QStringLiteral("/usuario-forma-baixa-conta");
    for (const QJsonValue &value : m_store.rows(recurso)) {
        const QJsonObject linha = value.toObject();
        if (idMember(linha, "idUsuario") == usuario && idMember(linha, membro) == call.id(2))
            return FakeReply::json(toJson(usuarioComNomes(recurso, linha)));
    }
    return FakeReply::empty(304);
}

FakeReply DemoBackend::parcelasBaixaContrato(const Call &call)
{
    return linhasDe(m_store.rows(QStringLiteral("/parcela-baixa")), "idContrato", call.id(2));
}

FakeReply DemoBackend::textoCarencia(const Call &call)
{
    // A contract's note names its holder's waiting periods; a person's is not kept here.
    if (call.param("is-by-pessoa") == QLatin1String("-1"))
        return FakeReply::empty(304);
    const auto contrato = row(QStringLiteral("/contrato"), call.id(2));
    if (!contrato)
        return naoLocalizado();
    return FakeReply::json(toJson(
        QJsonObject { { QStringLiteral("texto"),
                        QStringLiteral("CARÊNCIA CUMPRIDA PARA TODOS OS SERVIÇOS DO CONTRATO %1.")
                            .arg(call.id(2)) } }));
}

FakeReply DemoBackend::cobrancasEletronicas(const Call &call)
{
    const QString tipo = call.path.at(1);
    const char *membro = tipo == QLatin1String("contrato") ? "idContrato"
        : tipo == QLatin1String("ordem-servico")           ? "idOrdemServico"
                                                           : "idParcelaTitulo";
    return linhasDe(m_store.rows(QStringLiteral("/cobranca-eletronica")), membro, call.id(2));
}
