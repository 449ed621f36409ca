/*
 * Adds the contract routes. The aggregate save strips card data and numbers a new contract, then
 * lets the store save the body through /contrato/complex. It links newly saved members and plans
 * to the plan-member rows, builds the list row and saves that to /contrato. The child list routes
 * add names through nameRows, and the simulator prices a plan through precoVigente.
 */
#include "DemoBackend.h"

#include "DemoRows.h"

// The contract's aggregate save, its child lists, its actions and the price simulator.
void DemoBackend::addContractRoutes()
{
    on("POST", "/contrato/complex", &DemoBackend::salvarContrato);
    // A portfolio's collection order is kept, so that the list read back shows it; the contract's
    // other actions (closing reason, holder, last-billing date) are accepted as they come.
    on("POST", "/contrato/atualizar-ordem-cobranca", &DemoBackend::atualizarOrdemCobranca);
    // The remaining contract actions get a fixed empty 200 and change no row.
    on("POST", "/contrato/*", FakeReply::empty(200));
    on("GET", "/dependente-contrato/ativo/*", &DemoBackend::dependentesAtivos);
    nameRows({ "/dependente-contrato/contrato/*" }, &DemoBackend::dependenteComNomes);
    nameRows({ "/plano-periodo-contrato/contrato/*" }, &DemoBackend::planoPeriodoComNomes);
    nameRows({ "/plano-dependente-contrato" }, &DemoBackend::planoDependenteComNomes);
    on("GET", "/simulador-calculo", &DemoBackend::simularCalculo);
}

// Maps each listHelper entry's id to its ordemCobranca, then writes those values into the matching
// /contrato rows. With a duplicate id the later entry wins, because QHash::insert replaces. Ids
// with no stored contract are ignored.
FakeReply DemoBackend::atualizarOrdemCobranca(const Call &call)
{
    QHash<qint64, QJsonValue> ordens;
    for (const QJsonValue &value : call.body().value(QStringLiteral("listHelper")).toArray())
        ordens.insert(idOf(value.toObject()),
                      value.toObject().value(QStringLiteral("ordemCobranca")));
    if (ordens.isEmpty())
        return FakeReply::text("WARNING:Informações não localizadas.", 400);
    QJsonArray contratos = m_store.rows(QStringLiteral("/contrato"));
    for (QJsonValueRef value : contratos) {
        QJsonObject contrato = value.toObject();
        if (const auto ordem = ordens.constFind(idOf(contrato)); ordem != ordens.cend()) {
            contrato.insert(QStringLiteral("ordemCobranca"), *ordem);
            value = contrato;
        }
    }
    m_store.replace(QStringLiteral("/contrato"), contratos);
    return FakeReply::empty(200);
}

FakeReply DemoBackend::salvarContrato(const Call &call)
{
    QJsonObject contrato = call.body();
    if (contrato.isEmpty())
        return FakeReply::text("ERROR:Estrutura do JSON não obedece os requisitos.", 400);
    // The web passwords to reset are an order, not rows; the card is passed on to the payment
    // API and never kept.
    contrato.remove(QStringLiteral("resetarSenhaWebContatos"));
    const QString assinaturas = QStringLiteral("assinaturaContratoIntegracaos");
    // Without assinaturas the list is empty and the loop does nothing. The contains check keeps
    // the member from being added when the body lacked it.
    QJsonObject lista = contrato.value(assinaturas).toObject();
    QJsonArray semCartao;
    for (const QJsonValue &value : lista.value(QStringLiteral("listHelper")).toArray()) {
        QJsonObject assinatura = value.toObject();
        for (const char *campo : { "nomeImpressoCartao",
                                   "numeroCartao",
                                   "mesExpiracaoCartao",
                                   "anoExpiracaoCartao",
                                   "codigoSegurancaCartao" })
            assinatura.remove(QLatin1String(campo));
        semCartao.append(assinatura);
    }
    if (contrato.contains(assinaturas)) {
        lista.insert(QStringLiteral("listHelper"), semCartao);
        contrato.insert(assinaturas, lista);
    }
    // A new contract takes the next number when none was typed.
    if (contrato.value(QStringLiteral("codigo")).toInteger() <= 0) {
        qint64 ultimo = 0;
        for (const QJsonValue &value : m_store.rows(QStringLiteral("/contrato")))
            ultimo = std::max(ultimo, value.toObject().value(QStringLiteral("codigo")).toInteger());
        contrato.insert(QStringLiteral("codigo"), double(ultimo + 1));
    }
    // What the back end works out for the list row from elsewhere (the holder's phone, the last
    // receipt, the open instalments and the status marks) is not in the body: a stored contract
    // keeps it.
    const std::optional<QJsonObject> anterior = row(QStringLiteral("/contrato"), idOf(contrato));
    // Taken before the save so that vincularNovos can tell which member and plan rows the save
    // created.
    const QSet<qint64> membrosAntes = idsOf(m_store.rows(QStringLiteral("/dependente-contrato")));
    const QSet<qint64> planosAntes = idsOf(m_store.rows(QStringLiteral("/plano-periodo-contrato")));
    RecordedRequest step;
    step.method = "POST";
    step.path = "/contrato/complex";
    step.body = toJson(contrato);
    // A missing reply becomes 500, and any non-200 reply is passed back unchanged.
    std::optional<FakeReply> reply = m_store.answer(step);
    if (!reply || reply->status != 200)
        return reply ? *reply : FakeReply::empty(500);

    // The list row names the active member of kinship "01".
    QJsonObject salvo = QJsonDocument::fromJson(QByteArray::fromStdString(reply->body)).object();
    const qint64 idContrato = idOf(salvo);
    vincularNovos(idContrato, membrosAntes, planosAntes);
    // The last matching row wins. With no active "01" member, idTitular stays 0 and titular is
    // empty.
    qint64 idTitular = 0;
    for (const QJsonValue &value : m_store.rows(QStringLiteral("/dependente-contrato"))) {
        const QJsonObject membro = value.toObject();
        const auto parentesco = row(listaSistema, idMember(membro, "listaParentesco"));
        if (idMember(membro, "idContrato") == idContrato && parentesco
            && text(*parentesco, "codigo") == QLatin1String("01")
            && idMember(membro, "listaBaixaContrato") == 0)
            idTitular = idMember(membro, "idPessoa");
    }
    const auto pessoa = row(QStringLiteral("/pessoa"), idTitular);
    // Runs before idTitular is inserted but receives it as an argument for the address lookup.
    resumirContrato(salvo, idTitular);
    salvo.insert(QStringLiteral("idTitular"), double(idTitular));
    salvo.insert(QStringLiteral("titular"), pessoa ? text(*pessoa, "nome") : QString());
    if (const auto carteira = row(QStringLiteral("/carteira"), idMember(salvo, "idCarteira")))
        salvo.insert(QStringLiteral("carteira"), text(*carteira, "descricao"));
    if (const auto forma = row(listaSistema, idMember(salvo, "listaFormaRecebimento")))
        salvo.insert(QStringLiteral("formaRecebimento"), text(*forma, "descricao"));
    // Only keys the new row lacks are copied, so fresh values always win over old ones.
    if (anterior)
        for (auto it = anterior->begin(); it != anterior->end(); ++it)
            if (!salvo.contains(it.key()))
                salvo.insert(it.key(), it.value());
    // A second save, on /contrato, so the stored list row holds the joined members.
    step.path = "/contrato";
    step.body = toJson(salvo);
    return m_store.answer(step).value_or(FakeReply::empty(500));
}

// Collects the id of every row; duplicates collapse.
QSet<qint64> DemoBackend::idsOf(const QJsonArray &ARows)
{
    QSet<qint64> ids;
    for (const QJsonValue &value : ARows)
        ids.insert(idOf(value));
    return ids;
}

// Fills missing idDependenteContrato and idPlanoPeriodoContrato on this contract's
// /plano-dependente-contrato rows, matching by idPessoa and idPlano. The store is rewritten only
// when something changed.
void DemoBackend::vincularNovos(qint64 AIdContrato,
                                const QSet<qint64> &AMembrosAntes,
                                const QSet<qint64> &APlanosAntes)
{
    // The contract's row of the resource that fits the link best (a score below 0 does not fit);
    // 0 for none.
    const auto melhor
        = [this, AIdContrato](const char *AResource,
                              const std::function<int(const QJsonObject &)> &APontos) {
              qint64 escolhido = 0;
              int maximo = -1;
              for (const QJsonValue &value : m_store.rows(QLatin1String(AResource))) {
                  const QJsonObject row = value.toObject();
                  // Rows of other contracts score -1 and never beat the starting maximum. With
                  // equal scores the earlier row stays, because the test is strict.
                  const int pontos = idMember(row, "idContrato") == AIdContrato ? APontos(row) : -1;
                  if (pontos > maximo) {
                      escolhido = idOf(row);
                      maximo = pontos;
                  }
              }
              return escolhido;
          };
    const QString resource = QStringLiteral("/plano-dependente-contrato");
    QJsonArray vinculos = m_store.rows(resource);
    bool mudou = false;
    for (qsizetype i = 0; i < vinculos.size(); ++i) {
        QJsonObject vinculo = vinculos.at(i).toObject();
        if (idMember(vinculo, "idContrato") != AIdContrato)
            continue;
        // The member of the link's person, one saved now first.
        if (idMember(vinculo, "idDependenteContrato") <= 0) {
            const qint64 membro = melhor("/dependente-contrato", [&](const QJsonObject &AMembro) {
                if (idMember(AMembro, "idPessoa") != idMember(vinculo, "idPessoa"))
                    return -1;
                // A member created by this save scores 1, and an older one scores 0.
                return AMembrosAntes.contains(idOf(AMembro)) ? 0 : 1;
            });
            if (membro) {
                vinculo.insert(QStringLiteral("idDependenteContrato"), double(membro));
                mudou = true;
            }
        }
        // The plan of the link's plan, one saved now first, then one of its first due date.
        if (idMember(vinculo, "idPlanoPeriodoContrato") <= 0) {
            const qint64 plano = melhor("/plano-periodo-contrato", [&](const QJsonObject &APlano) {
                if (idMember(APlano, "idPlano") != idMember(vinculo, "idPlano"))
                    return -1;
                // The score adds 2 for a new plan and 1 for the same first due date. So: new with
                // same date 3, new with another date 2, old with same date 1, old with another
                // date 0.
                return (APlanosAntes.contains(idOf(APlano)) ? 0 : 2)
                    + (text(APlano, "primeiroVencimento") == text(vinculo, "primeiroVencimento")
                           ? 1
                           : 0);
            });
            if (plano) {
                vinculo.insert(QStringLiteral("idPlanoPeriodoContrato"), double(plano));
                mudou = true;
            }
        }
        // Every row is replaced, changed or not; only the write to the store depends on mudou.
        vinculos.replace(i, vinculo);
    }
    if (mudou)
        m_store.replace(resource, vinculos);
}

// Fills the list row's joined members in place from the latest period, its plans, the active
// members and the holder's billing address.
void DemoBackend::resumirContrato(QJsonObject &AContrato, qint64 AIdTitular) const
{
    // What the list row joins: the latest period's date and plan, the members still active and
    // the holder's billing address.
    const qint64 idContrato = idOf(AContrato);
    QJsonObject periodo;
    for (const QJsonValue &value : m_store.rows(QStringLiteral("/periodo-contrato"))) {
        const QJsonObject candidato = value.toObject();
        // Dates are compared as text. With equal dates the later row wins, because of >=.
        if (idMember(candidato, "idContrato") == idContrato
            && text(candidato, "dataContrato") >= text(periodo, "dataContrato"))
            periodo = candidato;
    }
    if (!periodo.isEmpty()) {
        AContrato.insert(QStringLiteral("dataContrato"),
                         periodo.value(QStringLiteral("dataContrato")));
        // Each plan of that period overwrites plano and vendedor, so the last one in the store
        // wins.
        for (const QJsonValue &value : m_store.rows(QStringLiteral("/plano-periodo-contrato"))) {
            const QJsonObject plano = value.toObject();
            if (idMember(plano, "idPeriodoContrato") != idOf(periodo))
                continue;
            const QJsonObject nomeado = planoNomeado(plano);
            for (const char *member : { "plano", "vendedor" })
                if (nomeado.contains(QLatin1String(member)))
                    AContrato.insert(QLatin1String(member), nomeado.value(QLatin1String(member)));
        }
    }
    int ativos = 0;
    for (const QJsonValue &value : m_store.rows(QStringLiteral("/dependente-contrato"))) {
        const QJsonObject membro = value.toObject();
        // A member counts as active when listaBaixaContrato is 0.
        if (idMember(membro, "idContrato") == idContrato
            && idMember(membro, "listaBaixaContrato") == 0)
            ++ativos;
    }
    AContrato.insert(QStringLiteral("quantidadeDependenteAtivo"), ativos);
    // Only the first billing address of the holder is used; the loop breaks after it.
    for (const QJsonValue &value : m_store.rows(QStringLiteral("/endereco"))) {
        const QJsonObject endereco = value.toObject();
        if (idMember(endereco, "idPessoa") != AIdTitular
            || !endereco.value(QStringLiteral("isCobranca")).toBool())
            continue;
        if (const auto rua = row(logradouro, idMember(endereco, "idLogradouro"))) {
            const QJsonObject named = geografiaComNomes(logradouro, *rua);
            for (const char *member : { "logradouro", "bairro", "municipio", "uf" })
                AContrato.insert(QLatin1String(member), named.value(QLatin1String(member)));
        }
        AContrato.insert(QStringLiteral("numero"), endereco.value(QStringLiteral("numero")));
        break;
    }
}

FakeReply DemoBackend::dependentesAtivos(const Call &call)
{
    // Seed rows name their contract in "idContrato".
    const qint64 idContrato = call.id(2);
    QJsonArray ativos;
    // Store order is kept, and the active test is the same as in resumirContrato.
    for (const QJsonValue &row : m_store.rows(QStringLiteral("/dependente-contrato")))
        if (idMember(row.toObject(), "idContrato") == idContrato
            && idMember(row.toObject(), "listaBaixaContrato") == 0)
            ativos.append(row);
    return FakeStore::Page(ativos, call.request);
}

QJsonObject DemoBackend::dependenteComNomes(const QString &, QJsonObject membro) const
{
    if (const auto pessoa = row(QStringLiteral("/pessoa"), idMember(membro, "idPessoa"))) {
        membro.insert(QStringLiteral("pessoa"), text(*pessoa, "nome"));
        membro.insert(QStringLiteral("dataNascimento"),
                      pessoa->value(QStringLiteral("dataNascimento")));
    }
    if (const auto parentesco = row(listaSistema, idMember(membro, "listaParentesco"))) {
        membro.insert(QStringLiteral("parentesco"), text(*parentesco, "descricao"));
        membro.insert(QStringLiteral("codigoParentesco"), text(*parentesco, "codigo"));
    }
    return membro;
}

// Adds the plan's description, current price, seller and reason names where each is found. With no
// current price, the value members are left as they were.
QJsonObject DemoBackend::planoNomeado(QJsonObject APlano) const
{
    if (const auto cadastro = row(QStringLiteral("/plano"), idMember(APlano, "idPlano")))
        APlano.insert(QStringLiteral("plano"), text(*cadastro, "descricao"));
    const QJsonObject preco = precoVigente(idMember(APlano, "idPlano"));
    if (!preco.isEmpty()) {
        APlano.insert(QStringLiteral("valorPlano"), preco.value(QStringLiteral("valor")));
        APlano.insert(QStringLiteral("valorParcela"), preco.value(QStringLiteral("valorParcela")));
    }
    if (const auto vendedor
        = row(QStringLiteral("/colaborador"), idMember(APlano, "idColaborador")))
        APlano.insert(QStringLiteral("vendedor"), text(*vendedor, "colaborador"));
    if (const auto motivo = row(QStringLiteral("/motivo"), idMember(APlano, "idMotivo")))
        APlano.insert(QStringLiteral("motivo"), text(*motivo, "descricao"));
    return APlano;
}

QJsonObject DemoBackend::planoDependenteComNomes(const QString &, QJsonObject vinculo) const
{
    if (const auto membro
        = row(QStringLiteral("/dependente-contrato"), idMember(vinculo, "idDependenteContrato"))) {
        // Reuses dependenteComNomes to get the member's person name.
        const QJsonObject nomeado = dependenteComNomes({}, *membro);
        vinculo.insert(QStringLiteral("idPessoa"), nomeado.value(QStringLiteral("idPessoa")));
        vinculo.insert(QStringLiteral("dependente"), nomeado.value(QStringLiteral("pessoa")));
    }
    // Copies idPlano from the plan-period row, so the /plano lookup below uses it.
    if (const auto plano = row(QStringLiteral("/plano-periodo-contrato"),
                               idMember(vinculo, "idPlanoPeriodoContrato"))) {
        vinculo.insert(QStringLiteral("idPlano"), plano->value(QStringLiteral("idPlano")));
        vinculo.insert(QStringLiteral("primeiroVencimento"),
                       plano->value(QStringLiteral("primeiroVencimento")));
    }
    if (const auto plano = row(QStringLiteral("/plano"), idMember(vinculo, "idPlano")))
        vinculo.insert(QStringLiteral("plano"), text(*plano, "descricao"));
    if (const auto motivo = row(QStringLiteral("/motivo"), idMember(vinculo, "idMotivo")))
        vinculo.insert(QStringLiteral("motivo"), text(*motivo, "descricao"));
    return vinculo;
}

QJsonObject DemoBackend::planoPeriodoComNomes(const QString &, QJsonObject row) const
{
    return planoNomeado(std::move(row));
}

// Prices the body's idPlano. When that is 0 and the contract exists, it takes the idPlano of the
// last /plano-periodo-contrato row of the contract, plus the contract's stored active-member
// count. The additional values are always 0.
FakeReply DemoBackend::simularCalculo(const Call &call)
{
    const QJsonObject filtro = call.body();
    qint64 idPlano = idMember(filtro, "idPlano");
    qint64 dependentes = 0;
    // A contract's summary: the plan of its last period row and its active members.
    if (const auto contrato = row(QStringLiteral("/contrato"), idMember(filtro, "idContrato"));
        contrato && idPlano == 0) {
        for (const QJsonValue &value : m_store.rows(QStringLiteral("/plano-periodo-contrato")))
            if (idMember(value.toObject(), "idContrato") == idOf(*contrato))
                idPlano = idMember(value.toObject(), "idPlano");
        // The count that resumirContrato stored on the contract row.
        dependentes = idMember(*contrato, "quantidadeDependenteAtivo");
    }
    const QJsonObject preco = precoVigente(idPlano);
    // With no current price, the missing value gives 0.
    const double valor = preco.value(QStringLiteral("valor")).toDouble();
    return FakeReply::json(
        toJson({ { QStringLiteral("valorPlano"), valor },
                 { QStringLiteral("valorDependentesAdicionais"), 0 },
                 { QStringLiteral("valorServicosAdicionaisContrato"), 0 },
                 { QStringLiteral("valorServicosAdicionaisDependentesContrato"), 0 },
                 { QStringLiteral("quantidadeDependenteContrato"), double(dependentes) } }));
}
