/*
 * Remembers, for the whole process, which actions sent a POST that got no reply, keyed by the
 * action's name and one subject joined by the unit separator character. Liberar consults that set
 * before a send, and EnviarAceita fills or empties it according to how the post ends. Executar
 * chains the two for a window on the main thread. Every key is read and written through
 * TDuvidasAcoes under its mutex.
 */
#include "App.Lib.AcaoSemResposta.h"

#include "App.Base.Presenter.h"
#include "App.Base.Service.h"
#include "App.Lib.Message.Form.h"
#include "App.Lib.Utils.h"

#include "SysUtils.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <mutex>

namespace {

// Formatted with the action's name; only the answer mrYes lets the send go ahead.
const QString kAcaoSemRespostaPergunta = QStringLiteral(
    "QUESTION:O servidor não respondeu a tempo à tentativa anterior e não se sabe se ela foi "
    "concluída: %s.\r\nRepetida, a operação pode ser feita duas vezes. Deseja repetir mesmo "
    "assim?");
const QString kAcaoSemRespostaFeita = QStringLiteral(
    "WARNING:A tentativa anterior foi concluída: %s.\r\nNada foi enviado novamente.");

// The identities of the actions in doubt. Enviar runs on workers too.
struct TDuvidasAcoes
{
    // Guards Chaves, since EnviarAceita may insert or remove keys from worker threads while the
    // main thread reads them.
    std::mutex Mutex;
    QSet<QString> Chaves;

    // An empty list gives false, so an action built from no ids is never in doubt.
    bool containsAny(const QStringList &AChaves)
    {
        const std::lock_guard lock(Mutex);
        return std::any_of(AChaves.begin(), AChaves.end(), [this](const QString &AChave) {
            return Chaves.contains(AChave);
        });
    }
    void insert(const QStringList &AChaves)
    {
        const std::lock_guard lock(Mutex);
        for (const QString &chave : AChaves)
            Chaves.insert(chave);
    }
    void remove(const QStringList &AChaves)
    {
        const std::lock_guard lock(Mutex);
        for (const QString &chave : AChaves)
            Chaves.remove(chave);
    }
    void clear()
    {
        const std::lock_guard lock(Mutex);
        Chaves.clear();
    }
};

// A function-local static, built on first use and shared by every TAcaoSemResposta in the process.
TDuvidasAcoes &duvidasAcoes()
{
    static TDuvidasAcoes duvidas;
    return duvidas;
}

} // namespace

// The separator keeps name and subject apart, so one action has one key.
TAcaoSemResposta::TAcaoSemResposta(const QString &ANome, const QString &ASujeito)
    : m_nome(ANome)
    , m_chaves { ANome + u'\x1f' + ASujeito }
{ }

TAcaoSemResposta::TAcaoSemResposta(const QString &ANome, const TListInt64 &AIds)
    : m_nome(ANome)
{
    // SujeitoDeIds sorts and drops duplicates, so ids {5, 3, 5} give the keys for 3 and 5 only; an
    // empty list gives an empty string, which SkipEmptyParts turns into no key at all.
    for (const QString &id : SujeitoDeIds(AIds).split(u',', Qt::SkipEmptyParts))
        m_chaves << ANome + u'\x1f' + id;
}

bool TAcaoSemResposta::Liberar(const TLeitor &ALeitor, const std::function<void()> &AJaFeita) const
{
    if (!duvidasAcoes().containsAny(m_chaves))
        return true;
    // With no reader the result stays Incerta and the clerk is asked.
    TLeitura leitura = TLeitura::Incerta;
    // The lambda writes leitura by reference, and the switch reads it after runOffMainThread
    // returns.
    if (ALeitor)
        TBasePresenter::runOffMainThread([&leitura, &ALeitor] { leitura = ALeitor(); });
    switch (leitura) {
    case TLeitura::Feita:
        duvidasAcoes().remove(m_chaves);
        TAppUtils::MessageSystem(Format(kAcaoSemRespostaFeita, { m_nome }));
        if (AJaFeita)
            AJaFeita();
        return false;
    case TLeitura::NaoFeita:
        duvidasAcoes().remove(m_chaves);
        return true;
    case TLeitura::Incerta:
        break;
    }
    // The doubt is kept here even on "Sim": it is cleared only when the resent post is accepted.
    return TAppUtils::MessageSystem(Format(kAcaoSemRespostaPergunta, { m_nome })) == mrYes;
}

void TAcaoSemResposta::Enviar(const std::function<void()> &APost) const
{
    // A post that returns without raising counts as accepted, which clears the doubt.
    EnviarAceita([&APost] {
        APost();
        return true;
    });
}

bool TAcaoSemResposta::EnviarAceita(const std::function<bool()> &APost) const
{
    bool aceita = false;
    try {
        aceita = APost();
    } catch (const EPostOutcomeUnknown &) {
        // Only an unknown outcome records the doubt; any other exception passes through and leaves
        // the set as it was.
        duvidasAcoes().insert(m_chaves);
        throw;
    }
    if (aceita)
        duvidasAcoes().remove(m_chaves);
    return aceita;
}

bool TAcaoSemResposta::Executar(const std::function<bool()> &APost, const TLeitor &ALeitor) const
{
    if (!Liberar(ALeitor))
        return false;
    bool aceita = false;
    // EnviarAceita runs off the main thread and writes aceita by reference; its exceptions are not
    // caught here.
    TBasePresenter::runOffMainThread([this, &APost, &aceita] { aceita = EnviarAceita(APost); });
    return aceita;
}

QString TAcaoSemResposta::SujeitoDeIds(TListInt64 AIds)
{
    // Sorting before unique removes every duplicate, not only neighbouring ones: {9, 2, 9} gives
    // "2,9".
    std::sort(AIds.begin(), AIds.end());
    AIds.erase(std::unique(AIds.begin(), AIds.end()), AIds.end());
    QStringList ids;
    ids.reserve(qsizetype(AIds.size()));
    for (const std::int64_t id : AIds)
        ids << QString::number(id);
    return ids.join(u',');
}

void TAcaoSemResposta::EsquecerTodas()
{
    // Clears the keys under the same mutex the workers use.
    duvidasAcoes().clear();
}
