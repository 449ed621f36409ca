#include "App.Lib.PropostaFormaBaixa.h"

#include "App.Base.Service.h"
#include "App.Lib.Application.h"
#include "App.Lib.Pesquisa.h"
#include "App.Lib.ReadAhead.h"
#include "App.Lib.Service.Connection.h"
#include "App.Service.UsuarioFormaBaixaConta.h"
#include "Common.Dto.Empresa.h"
#include "Common.Dto.Usuario.h"
#include "Common.Dto.UsuarioFormaBaixaConta.h"

#include "RestRequest.h"

#include <QScopeGuard>

#include <exception>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace {

const QString kPesquisaForma = QStringLiteral("TPesquisaLista");
const QString kListaForma = QStringLiteral("FORMA_BAIXA_FINANCEIRA");
const QString kCodigoForma = QStringLiteral("01");
const QString kPesquisaConta = QStringLiteral("TPesquisaConta");

// The session a proposal was read for: the log-in, the user and their own account, the company,
// and the writes sent since to what the proposal is read from.
struct TSessaoProposta
{
    std::uint64_t Sessao = 0;
    std::int64_t IdUsuario = 0;
    std::int64_t IdContaUsuario = 0;
    std::int64_t IdEmpresa = 0;
    std::uint64_t Escritas = 0;

    bool operator==(const TSessaoProposta &AOther) const
    {
        return std::tie(Sessao, IdUsuario, IdContaUsuario, IdEmpresa, Escritas)
            == std::tie(AOther.Sessao,
                        AOther.IdUsuario,
                        AOther.IdContaUsuario,
                        AOther.IdEmpresa,
                        AOther.Escritas);
    }
};

TSessaoProposta sessaoAtual()
{
    TSessaoProposta sessao;
    const TServiceConnection &connection = TServiceConnection::GetInstance();
    sessao.Sessao = connection.Sessao();
    if (const TUsuarioDto *usuario = connection.UsuarioLogado()) {
        sessao.IdUsuario = usuario->Id;
        sessao.IdContaUsuario = usuario->IdConta;
    }
    if (TApplicationZunta *application = TApplicationZunta::FindInstance())
        sessao.IdEmpresa = application->EmpresaLogado().Id;
    for (const char *recurso :
         { "/usuario", "/usuario-forma-baixa-conta", "/conta", "/lista-sistema" })
        sessao.Escritas += TBaseService::WritesTo(QLatin1String(recurso));
    return sessao;
}

std::unique_ptr<TUsuarioFormaBaixaContaDto>
copiaProposta(const TUsuarioFormaBaixaContaDto &AProposta)
{
    auto copia = std::make_unique<TUsuarioFormaBaixaContaDto>();
    copia->SetAsJson(AProposta.AsJson());
    return copia;
}

} // namespace

struct TPropostaFormaBaixa::TEstado
{
    TSessaoProposta Sessao;
    // The method's and the accounts' lookups' reads, kept when found.
    TDefaultPesquisas Pesquisas;
    std::map<TChave, std::unique_ptr<TUsuarioFormaBaixaContaDto>> Propostas;
    // A proposal read ahead that failed (its failure) or found none (null), for the dialog that
    // takes it, once: the next proposal reads it again.
    std::optional<std::pair<TChave, std::exception_ptr>> PropostaNaoGuardada;

    std::int64_t idForma() const
    {
        return Pesquisas.FoundId(kPesquisaForma, kCodigoForma, kListaForma);
    }
    bool contaGuardada(std::int64_t AIdConta) const
    {
        return Pesquisas.FoundId(kPesquisaConta, QString::number(AIdConta), QString()) == AIdConta;
    }
};

// The reads sent ahead, as the worker leaves them once they have ended.
struct TPropostaFormaBaixa::TLeitura
{
    TSessaoProposta Sessao;
    // Closed when the window goes: no read of them starts after.
    std::shared_ptr<TRestCallGate> Gate = std::make_shared<TRestCallGate>();

    std::unique_ptr<TPesquisaAhead> Forma;
    std::optional<TChave> Chave;
    std::unique_ptr<TUsuarioFormaBaixaContaDto> Proposta;
    std::exception_ptr FalhaProposta;
    std::int64_t IdConta = 0;
    std::unique_ptr<TPesquisaAhead> Conta;
};

TPropostaFormaBaixa &TPropostaFormaBaixa::Sessao()
{
    // Never destroyed: what it keeps lives as long as the program, beyond its last window.
    static auto *sessao = new TPropostaFormaBaixa();
    return *sessao;
}

TPropostaFormaBaixa::TPropostaFormaBaixa()
    : m_estado(std::make_unique<TEstado>())
{ }

TPropostaFormaBaixa::~TPropostaFormaBaixa() = default;

TPropostaFormaBaixa::TEstado &TPropostaFormaBaixa::estado()
{
    const TSessaoProposta sessao = sessaoAtual();
    if (m_estadoEmUso && TDefaultPesquisas::Current() != &m_estadoEmUso->Pesquisas)
        m_estadoEmUso.reset();
    if (!(m_estado->Sessao == sessao)) {
        // A binding that takes the kept lookups' reads holds them until it ends: they go after it,
        // never under it.
        if (TDefaultPesquisas::Current() == &m_estado->Pesquisas)
            m_estadoEmUso = std::move(m_estado);
        m_estado = std::make_unique<TEstado>();
        m_estado->Sessao = sessao;
    }
    // Reads sent ahead for another session are no one's.
    if (m_leitura && !(m_leitura->Sessao == sessao))
        Largar(m_janela.data());
    return *m_estado;
}

void TPropostaFormaBaixa::Adiantar(const QObject *AJanela)
{
    TEstado &estado = this->estado();
    if (m_leitura)
        return;
    const TUsuarioDto *usuario = TServiceConnection::GetInstance().UsuarioLogado();
    const std::int64_t contaUsuario = usuario ? usuario->IdConta : 0;
    // What is kept is not read again: the worker is told what is.
    const std::int64_t idForma = estado.idForma();
    const bool porConta = contaUsuario != 0;
    std::map<TChave, std::int64_t> propostas;
    std::set<std::int64_t> contas;
    for (const auto &[chave, proposta] : estado.Propostas) {
        propostas.emplace(chave, proposta->IdConta);
        if (estado.contaGuardada(proposta->IdConta))
            contas.insert(proposta->IdConta);
    }
    if (porConta && estado.contaGuardada(contaUsuario))
        contas.insert(contaUsuario);
    const bool lerForma = idForma == 0;
    if (!lerForma) {
        const auto guardada
            = propostas.find(porConta ? TChave { true, contaUsuario } : TChave { false, idForma });
        if (guardada != propostas.end()) {
            const std::int64_t conta = guardada->second != 0 ? guardada->second : contaUsuario;
            if (conta == 0 || contas.contains(conta))
                return;
        }
    }
    std::shared_ptr<TPesquisaLeitura> leitorForma
        = lerForma ? TPesquisaLeitura::Of(kPesquisaForma, kListaForma) : nullptr;
    std::shared_ptr<TPesquisaLeitura> leitorConta = TPesquisaLeitura::Of(kPesquisaConta);
    if ((lerForma && !leitorForma) || !leitorConta)
        return;
    auto leitura = std::make_shared<TLeitura>();
    leitura->Sessao = estado.Sessao;
    // The lookups' objects are let go on the main thread once the reads have ended.
    auto leitores = std::make_shared<
        std::pair<std::shared_ptr<TPesquisaLeitura>, std::shared_ptr<TPesquisaLeitura>>>(
        leitorForma, leitorConta);
    m_read = std::make_unique<TReadAhead>(
        [leitura,
         forma = leitorForma.get(),
         conta = leitorConta.get(),
         idForma,
         contaUsuario,
         propostas = std::move(propostas),
         contas] {
            // Each read starts only while the window is there: one its close comes before is
            // never sent.
            const TRestCallGate::TScope gate(leitura->Gate);
            try {
                lerProposta(*leitura, forma, *conta, idForma, contaUsuario, propostas, contas);
            } catch (const TRestCallGate::TRefused &) { }
        },
        std::move(leitores));
    m_leitura = std::move(leitura);
    m_janela = AJanela;
}

void TPropostaFormaBaixa::lerProposta(TLeitura &ALeitura,
                                      TPesquisaLeitura *AForma,
                                      TPesquisaLeitura &AConta,
                                      std::int64_t AIdForma,
                                      std::int64_t AContaUsuario,
                                      const std::map<TChave, std::int64_t> &APropostas,
                                      const std::set<std::int64_t> &AContas)
{
    std::int64_t idForma = AIdForma;
    if (AForma) {
        ALeitura.Forma = AForma->Read(0, kCodigoForma);
        idForma = ALeitura.Forma->FoundId();
    }
    // Without the method's row the dialog reads the rest for itself, as ever.
    if (idForma == 0)
        return;
    const TChave chave
        = AContaUsuario != 0 ? TChave { true, AContaUsuario } : TChave { false, idForma };
    std::int64_t idConta = 0;
    if (const auto guardada = APropostas.find(chave); guardada != APropostas.end()) {
        idConta = guardada->second;
    } else {
        ALeitura.Chave = chave;
        try {
            TUsuarioFormaBaixaContaService service;
            ALeitura.Proposta = chave.first ? service.findFormaBaixaByIdConta(chave.second)
                                            : service.findIdContaByFormaBaixa(chave.second);
        } catch (const TRestCallGate::TRefused &) {
            ALeitura.Chave.reset();
            throw;
        } catch (...) {
            ALeitura.FalhaProposta = std::current_exception();
            return;
        }
        if (ALeitura.Proposta)
            idConta = ALeitura.Proposta->IdConta;
    }
    // The user's own account stands in for none.
    if (idConta == 0)
        idConta = AContaUsuario;
    if (idConta == 0 || AContas.contains(idConta))
        return;
    ALeitura.IdConta = idConta;
    ALeitura.Conta = AConta.Read(idConta);
}

void TPropostaFormaBaixa::Largar(const QObject *AJanela)
{
    if (!m_leitura || m_janela.data() != AJanela)
        return;
    m_leitura->Gate->Close();
    m_janela.clear();
    // A read being taken ends its wait first: the taking lets it go.
    if (m_tomando)
        return;
    // Not taken: a read still waiting for its connection sends nothing.
    m_read.reset();
    m_leitura.reset();
}

void TPropostaFormaBaixa::tomarLeitura()
{
    if (!m_leitura || m_tomando)
        return;
    const std::shared_ptr<TLeitura> leitura = m_leitura;
    {
        m_tomando = true;
        const auto tomada = qScopeGuard([this] {
            m_tomando = false;
            m_read.reset();
            m_leitura.reset();
            m_janela.clear();
        });
        m_read->Take();
    }
    TEstado &estado = *m_estado;
    if (leitura->Gate->IsClosed() || !(leitura->Sessao == estado.Sessao))
        return;
    // Each read as the dialog's own would have brought it: kept when found; a failure handed to
    // the lookup that takes it, told there once and read again by the next.
    if (leitura->Forma)
        estado.Pesquisas.Keep(kPesquisaForma, kCodigoForma, kListaForma, std::move(leitura->Forma));
    if (leitura->Chave) {
        if (leitura->Proposta)
            estado.Propostas[*leitura->Chave] = std::move(leitura->Proposta);
        else
            estado.PropostaNaoGuardada.emplace(*leitura->Chave, leitura->FalhaProposta);
    }
    if (leitura->Conta)
        estado.Pesquisas.Keep(kPesquisaConta,
                              QString::number(leitura->IdConta),
                              QString(),
                              std::move(leitura->Conta));
}

TDefaultPesquisas &TPropostaFormaBaixa::Pesquisas()
{
    estado();
    tomarLeitura();
    return m_estado->Pesquisas;
}

bool TPropostaFormaBaixa::Tomar(const TChave &AChave,
                                std::unique_ptr<TUsuarioFormaBaixaContaDto> &AProposta)
{
    TEstado &estado = this->estado();
    tomarLeitura();
    if (estado.PropostaNaoGuardada && estado.PropostaNaoGuardada->first == AChave) {
        const std::exception_ptr falha = estado.PropostaNaoGuardada->second;
        estado.PropostaNaoGuardada.reset();
        if (falha)
            std::rethrow_exception(falha);
        AProposta.reset();
        return true;
    }
    const auto guardada = estado.Propostas.find(AChave);
    if (guardada == estado.Propostas.end())
        return false;
    AProposta = copiaProposta(*guardada->second);
    return true;
}

void TPropostaFormaBaixa::Guardar(const TChave &AChave, const TUsuarioFormaBaixaContaDto &AProposta)
{
    estado().Propostas[AChave] = copiaProposta(AProposta);
}
