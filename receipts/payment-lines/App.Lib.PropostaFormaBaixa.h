#pragma once

#include "App.Lib.ItemControl.h"

#include <QPointer>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>

class QObject;
class TPesquisaLeitura;
class TReadAhead;
class TUsuarioFormaBaixaContaDto;

// The payment line a receipt proposes by itself is the same whatever contract the clerk receives
// in a session: the method "01" of "FORMA_BAIXA_FINANCEIRA", the account the user keeps for it
// (for a user with an account of their own: that account's line) and that account's name. The
// payment-line dialog bound with the session's proposal
// (TFormSubViewFormaBaixaFinanceira::SetPropostaDaSessao) takes them from here: read once for the
// session, the first time beside the first contract's reads (Adiantar), one after the other on a
// worker, each as the dialog's own read would make it.
//
// What is kept holds for one log-in: one user, with the account of their own they had then, in
// one company. A new log-in or another company, or this program storing or removing users, their
// accounts by method, accounts or system-list rows (each may change what is proposed, and the
// clerk would see the change where he made it) drops it, and the next proposal reads it afresh. A
// read that failed or found nothing is never kept: the dialog that takes it tells it as its own
// read would, once, and the next proposal reads it again. Main thread.
class TPropostaFormaBaixa final
{
public:
    // A proposal by the user's own account (true) or by a method's row (false), and that id.
    using TChave = std::pair<bool, std::int64_t>;

    static TPropostaFormaBaixa &Sessao();
    ~TPropostaFormaBaixa();
    TPropostaFormaBaixa(const TPropostaFormaBaixa &) = delete;
    TPropostaFormaBaixa &operator=(const TPropostaFormaBaixa &) = delete;

    // Sends ahead for AJanela the reads of the proposal that are neither kept nor on their way,
    // one after the other on a worker; returns at once.
    void Adiantar(const QObject *AJanela);
    // AJanela goes: what it sent ahead that has not been sent yet is never sent, and nothing of
    // it is kept.
    void Largar(const QObject *AJanela);

    // For a binding of the dialog (while a scope of it lives: TDefaultPesquisas::TScope): waits
    // for the reads sent ahead, under the busy sign of the step, and keeps what they found; the
    // reads of the lookups, the method's and the account's, kept for the lookups that come.
    TDefaultPesquisas &Pesquisas();
    // The proposal by that key, kept or read ahead (none when the read ahead found none): false
    // when it is neither (the caller reads it, and keeps what it found with Guardar). A proposal
    // whose read ahead failed is raised here, once.
    bool Tomar(const TChave &AChave, std::unique_ptr<TUsuarioFormaBaixaContaDto> &AProposta);
    void Guardar(const TChave &AChave, const TUsuarioFormaBaixaContaDto &AProposta);

private:
    TPropostaFormaBaixa();
    struct TEstado;
    struct TLeitura;
    // What is kept, after dropping it when the session it was read for has changed.
    TEstado &estado();
    void tomarLeitura();

    static void lerProposta(TLeitura &ALeitura,
                            TPesquisaLeitura *AForma,
                            TPesquisaLeitura &AConta,
                            std::int64_t AIdForma,
                            std::int64_t AContaUsuario,
                            const std::map<TChave, std::int64_t> &APropostas,
                            const std::set<std::int64_t> &AContas);

    std::unique_ptr<TEstado> m_estado;
    // What was kept for a session left while a binding still takes from it (Pesquisas).
    std::unique_ptr<TEstado> m_estadoEmUso;
    std::shared_ptr<TLeitura> m_leitura;
    std::unique_ptr<TReadAhead> m_read;
    QPointer<const QObject> m_janela;
    // The reads sent ahead are being waited for.
    bool m_tomando = false;
};
