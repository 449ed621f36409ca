#pragma once

#include "FakeBackend.h"
#include "FakeStore.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

// The stand-in back end a person runs the client against (and end-to-end tests start): a fake
// back end on 127.0.0.1 answering from a seed file. It logs users in (POST "/auth" with Basic
// credentials whose password is the digest of the seed's "senha", 422 with "ID<id>" on the third
// line for a user whose "trocarSenha" is true), answers "/acesso", the user's companies, the
// menus ("/menu-sistema", "/menu-sistema/menu-superior"), the window permissions
// ("/form-permission"), the companies ("/empresa", seeded from "empresas"; a save keeps the
// members its body lacks), the permission rows of a profile (every menu window with the
// profile's flags) and the password change ("/usuario/modify-password/<id>"), and keeps
// every other resource generically in memory (FakeStore), seeded from "recursos".
//
// It also plays the public postal-code service: GET "/ws/<code>/json/", without a token, answers
// the seed's reply for that code and {"erro":true} for any other. The geography records (states,
// cities, neighbourhoods, streets) are found by their natural keys ("/unidade-federativa/
// pesquisa-sigla/" and the others, the key in "search"; a miss is a plain-text warning with 404),
// a city by company or person ("/municipio/empresa/<id>", "/municipio/pessoa/<id>", through the
// person's billing or first address), and their rows carry, besides what was saved, the names
// their lists and lookups show (a city's "uf", a street's "bairro", "municipio" and "uf" ...).
// Service rows carry likewise their kind, current value and kit mark, kit members their
// member's description and base value.
//
// Seed file (JSON object): "usuarios" (id, nome, login, email, idConta, idColaborador, idPessoa,
// senha, trocarSenha, empresas: the company ids, perfilPermissao: the profile it holds in each of
// them, none for a user every window allows), "empresas" (TEmpresaDto rows), "menus" (menu rows
// in the order the client receives them), "permissoes" ("padrao": the permission object of every
// window, and per window class name an object that replaces it), "recursos" (resource path ->
// rows; a profile's windows are its "/formulario-perfil-permissao" rows), "ceps" (postal code,
// digits only -> the public service's reply). Each seed user's companies are its company links
// ("/usuario-empresa"), listed with every company by "/usuario-empresa/usuario/<id>", and its
// profile its links' "/usuario-empresa-perfil-permissao" rows; "/usuario/reset/<id>" gives a user
// DefaultPassword(), to be changed at the next login.
//
// Every answer but the generic store's comes from a route, declared as data in the file of its
// subsystem (DemoBackend.<Subsystem>.cpp): a method, a path pattern and a handler, or a list of
// resources whose rows a namer completes (nameRows). A pattern's "*" stands for one segment and a
// final "**" for any number; the route that fits the path most closely answers first (a literal
// segment before "*", "*" before "**", left to right), and a handler that answers nothing passes
// the request on to the next route that fits, and at last to the store. Each reply of a route
// names it in the header "Demo-Route" ("GET /titulo/link-boleto/*"). Every list is paged as the
// back end pages it (FakeStore::Page).
class DemoBackend
{
public:
    // Listens on the port given, or on a free one for 0 (a stand-in started again on the port it
    // had is reached again by a client that read its configuration once). Throws
    // std::runtime_error when the file cannot be read or is not a JSON object, and
    // boost::system::system_error when the port is taken.
    explicit DemoBackend(const QString &seedFile, unsigned short port = 0);
    DemoBackend(const DemoBackend &) = delete;
    DemoBackend &operator=(const DemoBackend &) = delete;

    FakeBackend &backend() { return m_backend; }
    // Writes "zunta_conf.ini" into the folder: every base address, the postal-code service's
    // ("API-CEP") included, pointing here, and the default access password of new users
    // (DefaultPassword, encoded, under "USUARIO" "Senha_Padrao") and the prefix of a member's
    // reset web password (WebPasswordPrefix, under "ASSOCIADO" "Prefixo_Senha_Web").
    void writeConfig(const QString &folder) const;
    // What a new user is told to log in with, and what a password reset gives back.
    static QString DefaultPassword();
    // The twelve letters before a contract's code in a member's reset web password.
    static QString WebPasswordPrefix();
    FakeStore &store() { return m_store; }
    unsigned short port() const { return m_backend.port(); }
    // Every route as its "Demo-Route" header names it, in the order declared.
    QStringList routes() const;
    // The reply to a request, as the server gives it: from the route that takes it, else from
    // the store; nullopt for what neither knows (the server's 404).
    std::optional<FakeReply> answer(const RecordedRequest &request);

private:
    struct Usuario
    {
        QJsonObject row; // as "/acesso" answers it
        QString login;
        QString digest;
        bool trocarSenha = false;
        QList<qint64> empresas;
    };

    // One request as a route sees it.
    struct Call
    {
        const RecordedRequest &request;
        QStringList path; // the path's segments
        std::optional<Usuario> usuario; // the caller; none on a route open to anyone
        qint64 empresa = 0; // the company the caller's token was issued for; 0 before the choice

        // "/" and the first segment.
        QString resource() const { return u'/' + path.first(); }
        qint64 id(qsizetype segment) const { return path.at(segment).toLongLong(); }
        QString param(const char *name) const;
        // The JSON body; empty when there is none or it is no object.
        QJsonObject body() const;
    };
    // Answers nothing (nullopt) for a request it leaves to the next route that fits.
    using Handler = std::function<std::optional<FakeReply>(const Call &)>;
    // A row of the resource with the names the back end joins to it.
    using Namer = QJsonObject (DemoBackend::*)(const QString &resource, QJsonObject row) const;
    enum class Token { Required, None };
    struct Route
    {
        std::string method;
        QStringList pattern;
        QString name; // "GET /titulo/link-boleto/*"
        Handler handler;
        bool open = false;
    };

    // The route table.
    void addRoute(const char *method, const char *pattern, Handler handler, Token token);
    template<typename Member>
    void on(const char *method, const char *pattern, Member handler, Token token = Token::Required)
    {
        addRoute(
            method,
            pattern,
            [this, handler](const Call &call) -> std::optional<FakeReply> {
                return (this->*handler)(call);
            },
            token);
    }
    // Answers always with the same reply.
    void on(const char *method, const char *pattern, FakeReply reply);
    // GET on each pattern answered by the store, every row (or the record) passed through the
    // namer with the pattern's resource; a bare resource ("/colaborador") covers every path under
    // it (its list, a record, a parent's rows). With ASearchNames, the list of a bare resource
    // searched by text is searched after the names are joined, so it finds the names it shows.
    void
    nameRows(std::initializer_list<const char *> patterns, Namer namer, bool ASearchNames = false);
    // The user whose token the request carries.
    std::optional<Usuario> caller(const RecordedRequest &request) const;

    // Shared by the subsystems.
    std::optional<QJsonObject> row(const QString &resource, qint64 id) const;
    // A list or record reply with each row (or the record) passed through nomear; any other
    // reply as it came.
    static FakeReply nomeados(FakeReply reply,
                              const std::function<QJsonObject(QJsonObject)> &nomear);
    // The company's name, the seed's companies first, then those registered since.
    QString nomeEmpresa(qint64 id) const;

    // DemoBackend.Access.cpp: login, access, menus, permissions and the system lists.
    void addAccessRoutes();
    FakeReply authenticate(const RecordedRequest &request);
    FakeReply acesso(const Call &call);
    FakeReply empresasDoUsuario(const Call &call);
    FakeReply menusSuperiores(const Call &call);
    // GET "/form-permission": the flags of the window class "form-class" for the caller. The
    // profiles the caller holds in its company decide for the windows they have a stored row of
    // (a row granting nothing refuses the window: 304); any other window has the seed's
    // permission of its class, or "padrao".
    FakeReply formPermission(const Call &call);
    // The stored rows of the caller's profiles for the window class, flags joined; none when no
    // profile of the caller has a row for it.
    std::optional<QJsonObject> permissaoDosPerfis(const Call &call, const QString &formClass) const;
    FakeReply trocarSenha(const Call &call);
    // GET "/formulario-perfil-permissao/perfil-permissao/<id>": one row per menu window with the
    // profile's flags (id 0 and no flag where it has no stored row).
    FakeReply formulariosDoPerfil(const Call &call);
    // A system-list entry by its code ("/lista-sistema/pesquisa/0", the code in "search", the
    // list in "fix-filter"), as the list lookups find the code typed or a default.
    FakeReply listaPorCodigo(const Call &call);
    // One list's entries: the type in "fix-filter", the text in "search".
    std::optional<FakeReply> listaDoTipo(const Call &call);

    // DemoBackend.People.cpp: the postal-code service, geography, persons' children, companies,
    // users, staff, portfolios and commissions.
    void addPeopleRoutes();
    // The public postal-code service's answer for "/ws/<code>/json/".
    FakeReply cep(const Call &call);
    // The natural-key searches of the geography records.
    FakeReply geografiaPorChave(const Call &call);
    // The city of a company or person: of the person's billing address, or of the first one.
    FakeReply municipioDe(const Call &call);
    QJsonObject geografiaComNomes(const QString &resource, QJsonObject row) const;
    // The addresses and contacts of a person with the names of their street and list entries.
    QJsonObject filhoPessoaComNomes(const QString &resource, QJsonObject row) const;
    // POST "/empresa": the settings saved over the stored company, whose other members stay.
    FakeReply salvarEmpresa(const Call &call);
    FakeReply resetarSenha(const Call &call);
    // Every company (the seed's and those registered since), each with the user's link or none.
    FakeReply usuarioEmpresas(const Call &call);
    QJsonObject usuarioComNomes(const QString &resource, QJsonObject row) const;
    // The staff members, their employments with the function and team histories, the members
    // of the teams, the reasons and the portfolios.
    QJsonObject colaboradorComNomes(const QString &resource, QJsonObject row) const;
    // The rows of the commission tables' and commission models' child lists, with the names of
    // their system-list rows, functions and commission tables.
    QJsonObject comissaoComNomes(const QString &resource, QJsonObject row) const;

    // DemoBackend.Plans.cpp: waiting periods, services, agreements, plans, bulk price updates
    // and the insurers' send batches.
    void addPlanRoutes();
    FakeReply itensCarencia(const Call &call);
    // The rule keeps its type's names, each item its kinship's and the rule's.
    std::optional<FakeReply> salvarCarencia(const Call &call);
    FakeReply servicoEstoque(const Call &call);
    QJsonObject servicoComNomes(const QString &resource, QJsonObject row) const;
    // The agreements' list, filtered by the filter bar's body: segment, specialty, professional.
    FakeReply listaConvenios(const Call &call);
    QJsonObject convenioComNomes(const QString &resource, QJsonObject row) const;
    // The plans' list: only the active ones when the filter body asks.
    FakeReply listaPlanos(const Call &call);
    QJsonObject planoComNomes(const QString &resource, QJsonObject row) const;
    // A plan's latest price row (by its date); empty when the plan has none.
    QJsonObject precoVigente(qint64 AIdPlano) const;
    // The current values of plans and services for a bulk price update, and its run.
    FakeReply valoresAtuais(const Call &call);
    FakeReply atualizarValores(const Call &call);
    // A new batch gets the next sequence of its year.
    std::optional<FakeReply> salvarLoteEnvio(const Call &call);
    QJsonObject loteEnvioComNomes(const QString &resource, QJsonObject row) const;
    FakeReply quantidadeNumerosSorteio(const Call &call);
    FakeReply layoutExcel(const Call &call);
    FakeReply layoutDoLote(const Call &call);

    // DemoBackend.Contracts.cpp: the contract's aggregate save, its child lists, the actions and
    // the price simulator.
    void addContractRoutes();
    // The aggregate save filing each child list into its resource (the card's typed fields never
    // kept) and the contract's list row named with its holder.
    FakeReply salvarContrato(const Call &call);
    // A portfolio's contracts renumbered for collection: each listed contract's order kept.
    FakeReply atualizarOrdemCobranca(const Call &call);
    // Fills the contract's list row with what the back end joins for it.
    void resumirContrato(QJsonObject &AContrato, qint64 AIdTitular) const;
    static QSet<qint64> idsOf(const QJsonArray &ARows);
    // The member-plan links of the contract sent for a member or a plan saved in the same post
    // name it by its person, or by its plan and first due date: they take the id the save gave
    // it (AMembrosAntes, APlanosAntes: the ids stored before the post), as the back end does.
    void vincularNovos(qint64 AIdContrato,
                       const QSet<qint64> &AMembrosAntes,
                       const QSet<qint64> &APlanosAntes);
    FakeReply dependentesAtivos(const Call &call);
    QJsonObject dependenteComNomes(const QString &resource, QJsonObject row) const;
    // A member-plan link with its member's person and name, its plan and first due date, the
    // plan's name and the closing reason's, as the back end joins them.
    QJsonObject planoDependenteComNomes(const QString &resource, QJsonObject row) const;
    // A plan of a contract's period with the plan's name and latest prices, the seller's and the
    // closing reason's names, as the back end joins them.
    QJsonObject planoNomeado(QJsonObject APlano) const;
    QJsonObject planoPeriodoComNomes(const QString &resource, QJsonObject row) const;
    // The price of a plan: its latest price; members and extra services cost nothing here. A
    // filter naming only a contract gets the price of the plan of the contract's last period row
    // and the contract's count of active members.
    FakeReply simularCalculo(const Call &call);

    // DemoBackend.Finance.cpp: stand-alone receipts, titles, cash movements and the payment API.
    void addFinanceRoutes();
    QJsonObject reciboComNomes(const QString &resource, QJsonObject row) const;
    // The list one row per instalment with the title's names.
    FakeReply listaTitulos(const Call &call);
    FakeReply linkBoleto(const Call &call);
    // The selection totals summed from the stored movements.
    FakeReply totalizadores(const Call &call);
    // The balance transfer: an exit and an entry stored.
    FakeReply transferirSaldo(const Call &call);
    // The reversal: the movement leaves both movement lists.
    std::optional<FakeReply> estornarMovimentacao(const Call &call);

    // DemoBackend.ServiceOrders.cpp: the service orders, the cemetery plots, stock entries and
    // vehicles.
    void addServiceOrderRoutes();
    // A block with its street's description; a plot with its block, street, size, type, status,
    // contractor and the deceased of its latest use.
    QJsonObject cemiterioComNomes(const QString &resource, QJsonObject row) const;
    FakeReply itensEntradaEstoque(const Call &call);
    // The entry stored, its removed items deleted and its items stored under it.
    std::optional<FakeReply> salvarEntradaEstoque(const Call &call);
    QJsonObject entradaEstoqueComNomes(const QString &resource, QJsonObject row) const;
    // The members of a kit, as the kit's item rows name them.
    FakeReply membrosKit(const Call &call);
    // An order with the names and state the back end joins to it: status, type, attendant,
    // persons and kinships, the deceased of its death record, its payment lines' total.
    QJsonObject ordemServicoComNomes(const QString &resource, QJsonObject row) const;
    // A death record with its deceased's, cemetery's and religion's names.
    QJsonObject obitoComNomes(const QString &resource, QJsonObject row) const;
    // An item of an order with its service's, company's and staff's names.
    QJsonObject itemOrdemServicoComNomes(const QString &resource, QJsonObject row) const;
    // The closing and the cancellation (with its justification) of an open order; 400 for an
    // order that is no longer open.
    std::optional<FakeReply> fecharOrdemServico(const Call &call);
    std::optional<FakeReply> cancelarOrdemServico(const Call &call);
    std::optional<FakeReply> mudarStatusOrdemServico(const Call &call, const QString &ACodigo);
    // Whether the person is a holder or a member of a contract, and its other active members.
    FakeReply falecidoIsTitular(const Call &call);
    // The services of the deceased's plans, as the order's items take them.
    FakeReply servicosFalecido(const Call &call);
    // DemoBackend.Billing.cpp: the charge generation and the simplified charges.
    void addBillingRoutes();
    // "OK", or the contracts left out (those without a portfolio) as a message's body.
    FakeReply gerarCobranca(const Call &call);
    // A message template with its type's code and description.
    QJsonObject mensagemComTipo(const QString &resource, QJsonObject row) const;
    // DemoBackend.Collection.cpp: the renegotiation list, the collection schedule and its
    // follow-up.
    void addCollectionRoutes();
    // An appointment with its contract's code and holder and its collector's name.
    QJsonObject agendaComNomes(const QString &resource, QJsonObject row) const;
    // GET "/colaborador" with a contract's id as the fixed filter: the collectors of its
    // portfolio; any other fixed filter is left to the staff routes.
    std::optional<FakeReply> colaboradoresDoContrato(const Call &call);
    // The renegotiation of the title ("id") turns cancelled with the reason ("descricao"): 204.
    FakeReply cancelarRenegociacao(const Call &call);
    // DemoBackend.ReportsAdmin.cpp: the report catalogue, the access tokens, the processing
    // logs and the import processing.
    void addReportsAdminRoutes();
    // The catalogue's reports of the type in "fix-filter", the text in "search".
    std::optional<FakeReply> listaRelatorios(const Call &call);
    // The stored token marked as the member app's; 304 when there is none.
    FakeReply tokenAppAssociado(const Call &call);
    // A new token for the user and company of the body, followed by the back end's log line.
    FakeReply tokenUsuario(const Call &call);
    // The logs of the filter body's status ("listaStatus"), every log without one.
    FakeReply listaLogsProcessamento(const Call &call);
    // The log takes the status of code "03" (cancelled), the caller and the moment.
    FakeReply cancelarLogProcessamento(const Call &call);

    // DemoBackend.Receipts.cpp: the settlement of title instalments.
    void addReceiptsRoutes();
    // GET with {"listHelper":[ids]}: the open ones among those instalments, as a settlement
    // lists them; 304 when none is open.
    FakeReply parcelasBaixa(const Call &call);
    // GET "/parcela-baixa-simplificada/**": the quick settlement's lookup over the open
    // instalments of the titles kept now (a title saved since among them), answered as the store
    // answers any resource.
    std::optional<FakeReply> parcelasBaixaSimplificada(const Call &call);
    // DemoBackend.ReceiptScreen.cpp: the receipt screen's reads.
    void addReceiptScreenRoutes();
    // GET "/parcela-titulo/parcela-baixa/<contract>": the contract's open instalments (seed
    // "/parcela-baixa"); 304 for none.
    FakeReply parcelasBaixaContrato(const Call &call);
    // GET "/carencia/texto-carencia/<contract>": the contract's waiting-period note.
    FakeReply textoCarencia(const Call &call);
    // GET "/cobranca-eletronica/<kind>/<id>": the open charges (seed "/cobranca-eletronica") of a
    // contract, service order or title instalment; 304 for none.
    FakeReply cobrancasEletronicas(const Call &call);
    // GET "/usuario-forma-baixa-conta/forma-baixa/<account>" and ".../conta/<method list id>":
    // the caller's row of that account or method, as one object; 304 for none.
    FakeReply formaBaixaContaUsuario(const Call &call);
    // DemoBackend.History.cpp: the receipt histories.
    void addHistoryRoutes();
    // GET "/historico-recebimento/<contract>", paged: the contract's rows of the seed
    // "/historico-recebimento", those its settlements recorded (recebimentosDoContrato), then its
    // open instalments ("/parcela-baixa") as open rows; 304 for none.
    FakeReply historicoRecebimento(const Call &call);
    // GET "/historico-recebimento-selbra/<client>", paged: the seed rows of that "idCliente";
    // 304 for none.
    FakeReply historicoRecebimentoSelbra(const Call &call);
    // DemoBackend.ReceiptScreen.cpp: the receipt screen's writes.
    void addReceiptScreenWriteRoutes();
    // POST "/baixa-financeira": every instalment of the settlement (paid, waived, cancelled,
    // renegotiated) leaves the open instalments and is recorded as settled; a renegotiation's
    // new instalments open. An instalment no longer open refuses the whole settlement (400).
    FakeReply baixaFinanceira(const Call &call);
    // POST "/gerador-cobranca/simplificada": fee instalments open for each contract of the body,
    // one a month for "quantidadeMesesCobrancaSimplificada" months, or one of
    // "valorCobrancaSimplificada".
    FakeReply cobrancaSimplificada(const Call &call);
    // The id of the next instalment the settlements and fees open.
    qint64 m_proximaParcelaAberta = 90000;

public:
    // The instalments of a contract the settlements recorded, oldest first, each with the
    // members of a receipt-history row ("idParcelaTitulo", "vencimento", "valorPagar",
    // "valorPago", "valorBaixado", "valorJurosMulta", "valorDesconto", "dataRecebimento",
    // "formaBaixa", "usuario", "numeroSequencialParcela", "servicoContrato", "descricaoTitulo",
    // "isBonificacao", "isCancelamento", "isRenegociado", "isTituloRenegociacao") and "idContrato".
    QJsonArray recebimentosDoContrato(qint64 AIdContrato) const;

private:
    // DemoBackend.Reports.cpp: the documents of the report base address ("/report").
    void addReportsRoutes();
    // GET "/report/<family>/<kind>": a one-page PDF naming the kind and the filter's filled
    // members; with "impressaoMatricial" "-1#-1", the matrix receipt as Windows-1252 text.
    FakeReply relatorio(const Call &call);
    // The plans of the contract's members and "/dependente-contrato/contrato/<c>/plano/<p>": the
    // stand-in keeps each member's plan in its own table "/dependente-contrato-plano"
    // (idDependenteContrato, idPlano).
    QList<qint64> planosDoContrato(qint64 AIdContrato) const;
    FakeReply dependentesDoPlano(const Call &call);
    // DemoBackend.Cards.cpp: the members' cards.
    void addCardsRoutes();
    // POST "/dependente-contrato/validade-cartao": each member of "listDependenteContrato" gets
    // "dataValidadeCartao"; 400 without members or date.
    FakeReply validadeCartao(const Call &call);

    mutable std::mutex m_mutex;
    std::map<qint64, Usuario> m_usuarios;
    // The company each token issued was asked for.
    std::map<std::string, qint64> m_empresaDoToken;
    QJsonArray m_empresas;
    QJsonArray m_menus;
    QJsonObject m_permissoes;
    QJsonObject m_ceps;
    FakeStore m_store;
    // Filled by the constructor, read-only after.
    std::vector<Route> m_routes;
    // Last, so that its thread stops before the rest goes.
    FakeBackend m_backend;
};
