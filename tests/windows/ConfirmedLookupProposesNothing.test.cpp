#include "App.Base.Form.MetodoCadastro.h"
#include "App.Form.Cadastro.Conta.h"
#include "App.Form.Cadastro.EntradasEstoque.h"
#include "App.Form.Cadastro.OrdemServico.h"
#include "App.Form.Cadastro.Plano.h"
#include "App.Form.Cadastro.TokenAcesso.h"
#include "App.Form.SubCadastro.AdicionalContratoPlano.h"
#include "App.Form.SubCadastro.ItemOrdemServico.h"
#include "App.Form.SubCadastro.ItensEntradaEstoque.h"
#include "App.Form.SubCadastro.ObitoOrdemServico.h"
#include "App.Form.SubCadastro.ServicoOrdemServico.h"
#include "App.Lib.Application.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Menu.Grupo.h"
#include "Common.Dto.Usuario.h"
#include "Common.Dto.Empresa.h"
#include "Common.Lib.Utils.h"

#include "CheckBox.h"
#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "Memo.h"
#include "SpeedButton.h"

#include "support/ClerkInput.h"
#include "support/LookupPlaces.h"
#include "support/RegisteredWindows.h"
#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <QCalendarWidget>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QTableView>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace windows_confirmed_lookup {
namespace {

// Every bound control within the window, by the binding that holds it.
QList<QWidget *> vinculados(QWidget *ARaiz)
{
    QList<QWidget *> controles;
    for (QWidget *controle : ARaiz->findChildren<QWidget *>()) {
        const TItemControl *item = TItemControl::Of(controle);
        if (item && item->Control() == controle)
            controles << controle;
    }
    return controles;
}

QMap<QWidget *, QString> mostrados(const QList<QWidget *> &AControles)
{
    QMap<QWidget *, QString> valores;
    for (QWidget *controle : AControles)
        if (const TItemControl *item = TItemControl::Of(controle))
            valores.insert(controle, item->ShownValue());
    return valores;
}

// A control the clerk can set: shown, enabled, not read-only.
bool aoAlcance(const QWidget *AControle)
{
    const auto *edit = qobject_cast<const TEdit *>(AControle);
    return IsClickable(AControle) && !(edit && edit->isReadOnly());
}

// The registration window (or child window) the control lies in, on its record tab.
TFormBaseMetodoCadastro *cadastroDe(QWidget *AControle)
{
    auto *cadastro = dynamic_cast<TFormBaseMetodoCadastro *>(TFormBase::OwnerOf(AControle));
    return cadastro && !cadastro->IsListTabActive() && IsClickable(cadastro->SpeedButtonSalvar)
        ? cadastro
        : nullptr;
}

// The edit given the focus and what it held replaced by the text, as a clerk types it.
void digitar(TEdit *AEdit, const QString &ATexto)
{
    AEdit->setFocus();
    AEdit->selectAll();
    AEdit->clear();
    typeText(AEdit, ATexto);
}

// The date typed into the date edit as a clerk types it (what the window writes into a control is
// never the clerk's).
void digitarData(TDateEdit *AEdit, TDateTime ADate)
{
    AEdit->setIsEmpty(true);
    AEdit->setFocus();
    AEdit->setCursorPosition(0);
    typeText(AEdit, FormatDateTime(QStringLiteral("ddmmyyyy"), ADate));
    waitIdle();
}

// The window's save of a lookup typed and left without Enter: what the pick of that lookup
// proposes when the clerk chooses it, the clerk sets after it; the save confirms the lookup and
// keeps each of those values.
class ConfirmedLookupTest : public LookupPlacesDrive
{
protected:
    ConfirmedLookupTest()
        : LookupPlacesDrive({ .Size = kOfficeScreen, .CloseModals = true, .Answer = kNo })
    { }

    void TearDown() override
    {
        fechar();
        CloseSearchWindow();
        LookupPlacesDrive::TearDown();
    }

    // The record the clerk chooses for the edit in its search window; the text that names it
    // when typed (a system list's code, any other record's id), empty when none was chosen.
    static QString escolher(TEdit *AEdit) { return escolher(AEdit, false); }
    // The same, choosing the last row the search window lists for no text (another record than
    // escolher's when the list holds more than one).
    static QString escolher(TEdit *AEdit, bool AUltima)
    {
        AEdit->setFocus();
        AEdit->clear();
        if (TEditButton *botao = SearchButtonOf(AEdit))
            botao->click();
        if (AUltima)
            escolherUltima();
        else
            ChooseListedInSearchWindow({ QString(), QStringLiteral("MARIA") });
        CloseSearchWindow();
        const TItemControl *item = TItemControl::Of(AEdit);
        if (!item || item->Id == 0)
            return QString();
        return item->ClassPesquisa() == QStringLiteral("TPesquisaLista")
            ? item->OtherInfo
            : QString::number(item->Id);
    }

    static void escolherUltima()
    {
        waitIdle();
        TFormBasePesquisa *janela = OpenSearchWindow();
        if (!janela)
            return;
        // What the window lists as it opens for the emptied edit is what a search for no text
        // lists; a window that lists nothing yet is searched.
        if (!janela->EditPesquisar->text().isEmpty() || !FirstListedRow(janela)) {
            janela->EditPesquisar->setText(QString());
            janela->SearchEditButtonPesquisar->click();
            waitIdle();
            if (!OpenSearchWindow())
                return;
        }
        TFrameBaseAdapterPesquisa *ultima = nullptr;
        for (TFrameBaseAdapterPesquisa *linha :
             janela->VertScrollBoxDados->findChildren<TFrameBaseAdapterPesquisa *>())
            if (!linha->isHidden())
                ultima = linha;
        if (ultima) {
            ultima->SpeedButtonSelect->click();
            waitIdle();
        }
    }

    // The value a clerk sets in place of a proposal; false for a control the drive cannot set.
    static bool definir(QWidget *AControle)
    {
        TItemControl *item = TItemControl::Of(AControle);
        if (auto *edit = qobject_cast<TEdit *>(AControle)) {
            // A record other than the one proposed, which the clerk's own choice would not tell
            // from the proposal.
            if (item->IsPesquisa()) {
                const std::int64_t proposto = item->Id;
                if (!escolher(edit).isEmpty() && item->Id != proposto)
                    return true;
                return !escolher(edit, true).isEmpty() && item->Id != proposto;
            }
            switch (item->TypeFormat) {
            case TFormatterEdit::Valor:
            case TFormatterEdit::Peso:
                digitar(edit, QStringLiteral("7,77"));
                break;
            case TFormatterEdit::Date:
                digitar(edit, QStringLiteral("07/07/2031"));
                break;
            case TFormatterEdit::Time:
                digitar(edit, QStringLiteral("07:07"));
                break;
            default:
                digitar(edit, QStringLiteral("7"));
            }
            item->ProcExit(edit);
            return true;
        }
        if (auto *data = qobject_cast<TDateEdit *>(AControle)) {
            digitarData(data, EncodeDate(2031, 7, 7));
            return true;
        }
        if (auto *caixa = qobject_cast<TCheckBox *>(AControle)) {
            caixa->click();
            return true;
        }
        if (auto *memo = qobject_cast<TMemo *>(AControle)) {
            memo->setFocus();
            memo->selectAll();
            typeText(memo, QStringLiteral("7"));
            return true;
        }
        return false;
    }

    // Every lookup of every registered window whose pick proposes values in a new record, given
    // to ADrive with where it stands ("window / edit"), the text that names the record chosen and
    // the controls proposed.
    void cadaLugarComPropostas(const std::function<void(const QString &AOnde,
                                                        const QString &ANome,
                                                        const TLugar &ALugar,
                                                        const QString &ATexto,
                                                        const QList<QString> &ANomes)> &ADrive)
    {
        for (const QString &nome : RegisteredWindowNames())
            for (const TLugar &lugar : lugares(nome)) {
                QString texto;
                const QList<QString> nomes = propostas(nome, lugar, texto);
                if (!nomes.isEmpty())
                    ADrive(nome + QStringLiteral(" / ") + lugar.Nome, nome, lugar, texto, nomes);
            }
    }

    // The controls the edit's pick proposes in a new record: those a clerk can set whose value
    // the choice changed. The edit's text that names the record chosen goes to ATexto.
    QList<QString> propostas(const QString &ANome, const TLugar &ALugar, QString &ATexto)
    {
        QList<QString> nomes;
        if (semPropostas().contains(chave(ANome, ALugar)))
            return nomes;
        QWidget *raiz = abrir(ANome, ALugar.Grupo);
        anotarSemPropostas(ANome, ALugar.Grupo, raiz);
        TEdit *edit = raiz ? achar(raiz, ALugar) : nullptr;
        const TItemControl *item = edit ? TItemControl::Of(edit) : nullptr;
        if (!item || !item->ProcPesquisa || !cadastroDe(edit)) {
            deixar();
            return nomes;
        }
        const QList<QWidget *> controles = vinculados(raiz);
        const QMap<QWidget *, QString> antes = mostrados(controles);
        ATexto = escolher(edit);
        dialogs.clearMessages();
        const QMap<QWidget *, QString> depois = mostrados(controles);
        if (!ATexto.isEmpty())
            for (QWidget *controle : controles)
                if (controle != edit && aoAlcance(controle)
                    && antes.value(controle) != depois.value(controle))
                    nomes << controle->objectName();
        deixar();
        return nomes;
    }

    // The places whose pick proposes nothing in a new record: a lookup with no pick reaction, or
    // one outside a registration window's record tab. Whether a place is one is read in the
    // window as abrir opens it for the place, before any input; every place of the same group
    // finds the window so, and a window is built the same way each time it opens, so all of them
    // are read in the first opening of their group and none is opened again to be told so.
    static QSet<QString> &semPropostas()
    {
        static QSet<QString> lugares;
        return lugares;
    }
    static QString chave(const QString &ANome, const TLugar &ALugar)
    {
        return ANome + u'|' + QString::number(ALugar.Grupo) + u'|' + ALugar.Nome + u'|'
            + QString::number(ALugar.Ordem);
    }
    static bool propoe(TEdit *AEdit)
    {
        const TItemControl *item = AEdit ? TItemControl::Of(AEdit) : nullptr;
        return item && item->ProcPesquisa && cadastroDe(AEdit);
    }
    void anotarSemPropostas(const QString &ANome, int AGrupo, QWidget *ARaiz)
    {
        if (!ARaiz)
            return;
        const QList<TEdit *> edits = pesquisas(ARaiz);
        for (const TLugar &lugar : lugares(ANome)) {
            if (lugar.Grupo != AGrupo)
                continue;
            for (TEdit *edit : edits)
                if (edit->objectName() == lugar.Nome && ordem(edits, edit) == lugar.Ordem) {
                    if (!propoe(edit))
                        semPropostas().insert(chave(ANome, lugar));
                    break;
                }
        }
    }

    // The window opened anew on a new record, and the lookup edit at ALugar on a registration
    // window's record tab; null, the window closed, when there is none.
    TEdit *abrirEm(const QString &ANome,
                   const TLugar &ALugar,
                   QWidget *&ARaiz,
                   TFormBaseMetodoCadastro *&ACadastro)
    {
        ARaiz = abrir(ANome, ALugar.Grupo);
        TEdit *edit = ARaiz ? achar(ARaiz, ALugar) : nullptr;
        ACadastro = edit ? cadastroDe(edit) : nullptr;
        if (!ACadastro) {
            deixar();
            return nullptr;
        }
        return edit;
    }

    // The lookup typed and left without Enter, each proposal set by the clerk, the save: what the
    // controls show once the save has confirmed the lookup is what the clerk set. False when the
    // save never confirmed it (refused before, or the typed text names no record).
    bool confirmada(const QString &ANome,
                    const TLugar &ALugar,
                    const QString &ATexto,
                    const QList<QString> &APropostas)
    {
        const QString onde = ANome + QStringLiteral(" / ") + ALugar.Nome;
        QWidget *raiz = nullptr;
        TFormBaseMetodoCadastro *cadastro = nullptr;
        QPointer<TEdit> edit = abrirEm(ANome, ALugar, raiz, cadastro);
        if (!edit)
            return false;
        digitar(edit, ATexto);
        // Each proposed control set by the clerk after the lookup was left.
        QMap<QWidget *, QString> esperados;
        for (const QString &nome : APropostas)
            for (QWidget *controle : vinculados(raiz))
                if (controle->objectName() == nome && aoAlcance(controle) && definir(controle))
                    esperados.insert(controle, TItemControl::Of(controle)->ShownValue());
        dialogs.clearMessages();
        TItemControl *item = edit ? TItemControl::Of(edit) : nullptr;
        if (!item || esperados.isEmpty() || !item->IsPesquisaPending()) {
            deixar();
            return false;
        }
        const bool confirmou = salvarConferindo(cadastro, edit, esperados, onde, ATexto);
        deixar();
        return confirmou;
    }

    // The window's save, the lookup pending: what the controls show as the save's confirmation
    // has told the pick its record is what esperados holds. False when the save confirmed none.
    bool salvarConferindo(TFormBaseMetodoCadastro *ACadastro,
                          const QPointer<TEdit> &AEdit,
                          const QMap<QWidget *, QString> &AEsperados,
                          const QString &AOnde,
                          const QString &ATexto)
    {
        TItemControl *item = TItemControl::Of(AEdit);
        bool confirmou = false;
        QMap<QWidget *, QString> vistos;
        const TProcPesquisa original = item->ProcPesquisa;
        item->ProcPesquisa = [&](TBaseDto *ARecord, TTypeEventProc AEvent) {
            original(ARecord, AEvent);
            if (AEvent == TTypeEventProc::epSearch && ARecord && !confirmou) {
                confirmou = true;
                vistos = mostrados(AEsperados.keys());
            }
        };
        ACadastro->SpeedButtonSalvar->click();
        waitIdle();
        if (AEdit && TItemControl::Of(AEdit))
            TItemControl::Of(AEdit)->ProcPesquisa = original;
        dialogs.clearMessages();
        if (confirmou)
            conferir(AEsperados,
                     vistos,
                     AOnde,
                     QStringLiteral("once the save confirmed \"") + ATexto + u'"');
        return confirmou;
    }

    // Each control shows what the drive expects of it; a fault told with the moment it was seen.
    void conferir(const QMap<QWidget *, QString> &AEsperados,
                  const QMap<QWidget *, QString> &AVistos,
                  const QString &AOnde,
                  const QString &AQuando)
    {
        for (auto it = AEsperados.cbegin(); it != AEsperados.cend(); ++it)
            if (AVistos.value(it.key()) != it.value())
                m_faltas << AOnde + QStringLiteral(": ") + it.key()->objectName()
                        + QStringLiteral(" expected \"") + it.value()
                        + QStringLiteral("\" shows \"") + AVistos.value(it.key())
                        + QStringLiteral("\" ") + AQuando;
    }

    // The lookup's text typed over as a clerk corrects a code: the text, then Enter or Tab.
    static void redigitar(TEdit *AEdit, const QString &ATexto, int ATecla)
    {
        digitar(AEdit, ATexto);
        pressKey(AEdit, ATecla);
        waitIdle();
        CloseSearchWindow();
    }

    // The proposed controls of a new record, by name, with what they show.
    static QMap<QWidget *, QString> propostosEm(QWidget *ARaiz, const QList<QString> &APropostas)
    {
        QList<QWidget *> controles;
        for (QWidget *controle : vinculados(ARaiz))
            if (APropostas.contains(controle->objectName()) && aoAlcance(controle))
                controles << controle;
        return mostrados(controles);
    }

    // The lookup chosen (its pick proposes), each proposal set by the clerk, then the lookup typed
    // over and chosen again with Enter, typed over once more and left with Tab, and the save: the
    // controls keep the clerk's values all the way. False when nothing could be set.
    bool retomadaComValores(const QString &ANome,
                            const TLugar &ALugar,
                            const QString &ATexto,
                            const QList<QString> &APropostas)
    {
        const QString onde = ANome + QStringLiteral(" / ") + ALugar.Nome;
        QWidget *raiz = nullptr;
        TFormBaseMetodoCadastro *cadastro = nullptr;
        QPointer<TEdit> edit = abrirEm(ANome, ALugar, raiz, cadastro);
        if (!edit)
            return false;
        if (escolher(edit) != ATexto) {
            deixar();
            return false;
        }
        QMap<QWidget *, QString> esperados;
        for (QWidget *controle : propostosEm(raiz, APropostas).keys())
            if (definir(controle))
                esperados.insert(controle, TItemControl::Of(controle)->ShownValue());
        dialogs.clearMessages();
        if (esperados.isEmpty() || !edit) {
            deixar();
            return false;
        }
        redigitar(edit, ATexto, Qt::Key_Return);
        dialogs.clearMessages();
        conferir(esperados,
                 mostrados(esperados.keys()),
                 onde,
                 QStringLiteral("once typed over and chosen again with Enter"));
        bool confirmou = false;
        if (edit) {
            redigitar(edit, ATexto, Qt::Key_Tab);
            dialogs.clearMessages();
            conferir(esperados,
                     mostrados(esperados.keys()),
                     onde,
                     QStringLiteral("once typed over and left with Tab"));
            TItemControl *item = edit ? TItemControl::Of(edit) : nullptr;
            confirmou = item && item->IsPesquisaPending()
                && salvarConferindo(cadastro, edit, esperados, onde, ATexto);
        }
        deixar();
        return confirmou;
    }

    // What the pick of the record named AOutro proposes in a new record; empty when AOutro names
    // no other record than ATexto.
    QMap<QString, QString> propostasDe(const QString &ANome,
                                       const TLugar &ALugar,
                                       const QList<QString> &APropostas,
                                       QString &AOutro)
    {
        QMap<QString, QString> valores;
        QWidget *raiz = nullptr;
        TFormBaseMetodoCadastro *cadastro = nullptr;
        TEdit *edit = abrirEm(ANome, ALugar, raiz, cadastro);
        if (!edit)
            return valores;
        AOutro = escolher(edit, true);
        dialogs.clearMessages();
        const QMap<QWidget *, QString> vistos = propostosEm(raiz, APropostas);
        for (auto it = vistos.cbegin(); it != vistos.cend(); ++it)
            valores.insert(it.key()->objectName(), it.value());
        deixar();
        return valores;
    }

    // The lookup chosen, then AEntre done by the clerk, then another record's text typed over and
    // chosen with Enter: the proposals follow the new choice. AEntre tells what it did, said before
    // the new choice in a fault ("" for nothing), or nothing at all when it found nothing to do
    // (the window closed, then). False when nothing was driven or no other record proposes
    // otherwise. A window AEntre changed is closed after; one left as chosen serves the next place.
    bool retomada(const QString &ANome,
                  const TLugar &ALugar,
                  const QString &ATexto,
                  const QList<QString> &APropostas,
                  const std::function<std::optional<QString>(
                      QWidget *, QPointer<TEdit> &, const QList<QWidget *> &)> &AEntre)
    {
        const QString onde = ANome + QStringLiteral(" / ") + ALugar.Nome;
        QString outro;
        const QMap<QString, QString> doOutro = propostasDe(ANome, ALugar, APropostas, outro);
        if (outro.isEmpty() || outro == ATexto || doOutro.isEmpty())
            return false;
        QWidget *raiz = nullptr;
        TFormBaseMetodoCadastro *cadastro = nullptr;
        QPointer<TEdit> edit = abrirEm(ANome, ALugar, raiz, cadastro);
        if (!edit)
            return false;
        if (escolher(edit) != ATexto) {
            deixar();
            return false;
        }
        dialogs.clearMessages();
        const QMap<QWidget *, QString> propostos = propostosEm(raiz, APropostas);
        const std::optional<QString> entre = AEntre(raiz, edit, propostos.keys());
        if (!entre || !edit) {
            fechar();
            return false;
        }
        QMap<QWidget *, QString> esperados;
        bool difere = false;
        for (auto [controle, valor] : propostos.asKeyValueRange()) {
            esperados.insert(controle, doOutro.value(controle->objectName()));
            difere = difere || valor != doOutro.value(controle->objectName());
        }
        redigitar(edit, outro, Qt::Key_Return);
        dialogs.clearMessages();
        if (difere)
            conferir(esperados,
                     mostrados(esperados.keys()),
                     onde,
                     *entre + QStringLiteral("\"") + outro
                         + QStringLiteral("\" typed over and chosen with Enter"));
        if (entre->isEmpty())
            deixar();
        else
            fechar();
        return difere;
    }

    // The lookup chosen, its proposals left alone, then typed over with another record's text and
    // Enter: the proposals follow the new choice (its own proposal).
    bool retomadaSemValores(const QString &ANome,
                            const TLugar &ALugar,
                            const QString &ATexto,
                            const QList<QString> &APropostas)
    {
        return retomada(
            ANome, ALugar, ATexto, APropostas, [](QWidget *, QPointer<TEdit> &, auto &) {
                return std::optional<QString>(QString());
            });
    }

    // The lookup chosen (its pick proposes), then each tick of the window ticked and unticked by
    // the clerk (its reaction may write into a proposed control), then another record's text typed
    // over and chosen with Enter: the proposals follow the new choice as in a fresh window,
    // whatever the window wrote into them meanwhile. False when no tick wrote into a proposed
    // control, or no other record proposes otherwise.
    bool retomadaAposEscritaDaJanela(const QString &ANome,
                                     const TLugar &ALugar,
                                     const QString &ATexto,
                                     const QList<QString> &APropostas)
    {
        return retomada(ANome,
                        ALugar,
                        ATexto,
                        APropostas,
                        [&](QWidget *ARaiz,
                            QPointer<TEdit> &AEdit,
                            const QList<QWidget *> &APropostos) -> std::optional<QString> {
                            QStringList escritos;
                            for (QWidget *controle : vinculados(ARaiz)) {
                                auto *caixa = qobject_cast<TCheckBox *>(controle);
                                if (!caixa || !AEdit || APropostas.contains(caixa->objectName())
                                    || !aoAlcance(caixa))
                                    continue;
                                const QMap<QWidget *, QString> antes = mostrados(APropostos);
                                caixa->click();
                                waitIdle();
                                if (mostrados(APropostos) != antes)
                                    escritos << caixa->objectName();
                                if (aoAlcance(caixa)) {
                                    caixa->click();
                                    waitIdle();
                                }
                                dialogs.clearMessages();
                            }
                            if (escritos.isEmpty())
                                return std::nullopt;
                            return escritos.join(u',')
                                + QStringLiteral(" ticked and unticked, then ");
                        });
    }

    QStringList m_faltas;
};

// Every registered window: each lookup whose pick proposes values in a new record, chosen; each
// tick of the window ticked and unticked, its reaction writing into a proposed control (the
// service order item's bonus writes 0,00 into its value, the token's "Desabilitado" a past limit);
// then another record chosen with Enter. What the window wrote by itself is no value of the
// clerk's: the proposals follow the new choice.
TEST_F(ConfirmedLookupTest, AWindowsOwnWriteBetweenTwoPicksStopsNoProposal)
{
    QStringList renovados;
    cadaLugarComPropostas([&](const QString &onde,
                              const QString &nome,
                              const TLugar &lugar,
                              const QString &texto,
                              const QList<QString> &nomes) {
        if (retomadaAposEscritaDaJanela(nome, lugar, texto, nomes))
            renovados << onde;
    });
    EXPECT_TRUE(m_faltas.isEmpty()) << m_faltas.join(u'\n').toStdString();
    for (const char *lugar : { "TFormCadastroTokenAcesso / EditListaPrazoExpiracao",
                               "TFormSubCadastroItemOrdemServico / EditServico" })
        EXPECT_TRUE(renovados.contains(QString::fromUtf8(lugar)))
            << lugar << "\n"
            << renovados.join(u'\n').toStdString();
    RecordProperty("lookupsRenewedAfterAWrite", int(renovados.size()));
}

// Every registered window: each lookup whose pick proposes values in a new record, typed and left
// without Enter; each proposed control set by the clerk; the save. The save's confirmation of the
// lookup proposes nothing: the controls keep the clerk's values.
TEST_F(ConfirmedLookupTest, ASavesConfirmationOfATypedLookupKeepsWhatTheClerkSetAfterIt)
{
    QStringList alcancados;
    cadaLugarComPropostas([&](const QString &onde,
                              const QString &nome,
                              const TLugar &lugar,
                              const QString &texto,
                              const QList<QString> &nomes) {
        if (confirmada(nome, lugar, texto, nomes))
            alcancados << onde;
    });
    EXPECT_TRUE(m_faltas.isEmpty()) << m_faltas.join(u'\n').toStdString();
    // The stock entry's item price and the token's limit date are among the proposals driven.
    for (const char *lugar : { "TFormCadastroEntradasEstoque / EditServico",
                               "TFormCadastroTokenAcesso / EditListaPrazoExpiracao" })
        EXPECT_TRUE(alcancados.contains(QString::fromUtf8(lugar)))
            << lugar << "\n"
            << alcancados.join(u'\n').toStdString();
    RecordProperty("lookupsConfirmed", int(alcancados.size()));
}

// Every registered window: each lookup whose pick proposes values in a new record, chosen. With
// each proposal then set by the clerk, the lookup typed over and chosen again with Enter, then
// typed over and left with Tab, and the save: the clerk's values stay all the way. With the
// proposals left alone, the lookup typed over with another record and Enter: the proposals follow
// the new choice.
TEST_F(ConfirmedLookupTest, ALookupTypedOverKeepsWhatTheClerkSetAndRenewsWhatHeLeftAlone)
{
    QStringList mantidos;
    QStringList renovados;
    cadaLugarComPropostas([&](const QString &onde,
                              const QString &nome,
                              const TLugar &lugar,
                              const QString &texto,
                              const QList<QString> &nomes) {
        if (retomadaComValores(nome, lugar, texto, nomes))
            mantidos << onde;
        if (retomadaSemValores(nome, lugar, texto, nomes))
            renovados << onde;
    });
    EXPECT_TRUE(m_faltas.isEmpty()) << m_faltas.join(u'\n').toStdString();
    for (const char *lugar : { "TFormCadastroEntradasEstoque / EditServico",
                               "TFormCadastroTokenAcesso / EditListaPrazoExpiracao" }) {
        EXPECT_TRUE(mantidos.contains(QString::fromUtf8(lugar)))
            << lugar << "\n"
            << mantidos.join(u'\n').toStdString();
        EXPECT_TRUE(renovados.contains(QString::fromUtf8(lugar)))
            << lugar << "\n"
            << renovados.join(u'\n').toStdString();
    }
    RecordProperty("lookupsKept", int(mantidos.size()));
    RecordProperty("lookupsRenewed", int(renovados.size()));
}

// A clerk's road through one window, ending in its save; what the body carries is checked there.
class ClerksRoadTest;
struct TCaminho
{
    const char *Nome;
    void (ClerksRoadTest::*Percorrer)();
};

void PrintTo(const TCaminho &ACaminho, std::ostream *AOut)
{
    *AOut << ACaminho.Nome;
}

class ClerksRoadTest : public MainWindowDrive, public ::testing::WithParamInterface<TCaminho>
{
protected:
    ClerksRoadTest()
        : ClerksRoadTest({ .Size = kOfficeScreen, .CloseModals = true, .Answer = kNo })
    { }
    explicit ClerksRoadTest(TDriveOptions AOptions)
        : MainWindowDrive(AOptions)
    { }

    void SetUp() override
    {
        MainWindowDrive::SetUp();
        // The seed's company and the user's staff member, which a new entry or item proposes.
        TApplicationZunta &application = TApplicationZunta::GetInstance();
        application.EmpresaLogado().Id = 1;
        application.UsuarioLogado()->IdColaborador = 500;
    }

    template<class TForm>
    TForm *abrir(const char *AClasse)
    {
        auto *form = dynamic_cast<TForm *>(openRegistration(QLatin1String(AClasse)));
        EXPECT_NE(form, nullptr) << AClasse;
        dialogs.clearMessages();
        return form;
    }
    static void clicar(TSpeedButton *ABotao)
    {
        ABotao->click();
        waitIdle();
    }
    // The record chosen as the clerk chooses it: its id (a list's code) typed and Enter.
    static void escolherComEnter(TEdit *AEdit, const QString &ATexto)
    {
        digitar(AEdit, ATexto);
        pressKey(AEdit, Qt::Key_Return);
        waitIdle();
    }
    // Typed and left with Tab: the lookup is not looked up.
    static void digitarSemEnter(TEdit *AEdit, const QString &ATexto)
    {
        digitar(AEdit, ATexto);
        pressKey(AEdit, Qt::Key_Tab);
        waitIdle();
    }
    QJsonObject ultimoPost(const char *APath)
    {
        const auto post = demo.backend().last("POST", APath);
        return post ? QJsonDocument::fromJson(QByteArray::fromStdString(post->body)).object()
                    : QJsonObject();
    }
    // What the clerk was told since the last look, cleared.
    QStringList avisos()
    {
        const QStringList textos = dialogs.messageTexts();
        dialogs.clearMessages();
        return textos;
    }

    TFormCadastroEntradasEstoque *novaEntrada()
    {
        auto *entrada = abrir<TFormCadastroEntradasEstoque>("TFormCadastroEntradasEstoque");
        if (!entrada)
            return nullptr;
        clicar(entrada->SpeedButtonNovo);
        escolherComEnter(entrada->EditPessoa, QStringLiteral("1"));
        digitar(entrada->EditDocumento, QStringLiteral("4513"));
        ShowGroup(entrada, QStringLiteral("Itens Entrada"));
        return entrada;
    }
    static TFormSubCadastroItensEntradaEstoque *novoItem(TFormCadastroEntradasEstoque *AEntrada)
    {
        TFormSubCadastroItensEntradaEstoque *itens = AEntrada->FormSubCadastroItensEntradaEstoque();
        clicar(itens->SpeedButtonNovo);
        return itens;
    }
    // The entry saved; its items as the body carries them ("404 2x10=20").
    QStringList salvarEntrada(TFormCadastroEntradasEstoque *AEntrada)
    {
        avisos();
        clicar(AEntrada->SpeedButtonSalvar);
        EXPECT_EQ(avisos(), QStringList { kSuccess });
        QStringList itens;
        for (const QJsonValue &item :
             listOf(ultimoPost("/entradas-estoque/complex"), "itensEntradasEstoque")) {
            const QJsonObject o = item.toObject();
            itens << QStringLiteral("%1 %2x%3=%4")
                         .arg(o.value(QStringLiteral("idServico")).toInteger())
                         .arg(o.value(QStringLiteral("quantidade")).toDouble())
                         .arg(o.value(QStringLiteral("valor")).toDouble())
                         .arg(o.value(QStringLiteral("total")).toDouble());
        }
        itens.sort();
        return itens;
    }

public:
    // --- Stock entries: the item's service, quantity and value ---------------------------------
    // Service "404" typed and left with Tab, quantity 2, value "10,00": the item goes at 10,00.
    void entradaComServicoSemEnter()
    {
        TFormCadastroEntradasEstoque *entrada = novaEntrada();
        ASSERT_NE(entrada, nullptr);
        TFormSubCadastroItensEntradaEstoque *itens = novoItem(entrada);
        digitarSemEnter(itens->EditServico, QStringLiteral("404"));
        digitar(itens->EditQuantidade, QStringLiteral("2"));
        digitar(itens->EditValor, QStringLiteral("10,00"));
        EXPECT_EQ(itens->EditTotal->text(), QStringLiteral("20,00"));
        clicar(itens->SpeedButtonSalvar);
        EXPECT_EQ(avisos(), QStringList { kSuccess });
        EXPECT_EQ(entrada->LabelTotalizador->text(), QStringLiteral("R$ 20,00"));
        EXPECT_EQ(salvarEntrada(entrada), QStringList { QStringLiteral("404 2x10=20") });
    }
    // Chosen with Enter, the service proposes its price, which the clerk then types over.
    void entradaComServicoEscolhidoEValorDigitado()
    {
        TFormCadastroEntradasEstoque *entrada = novaEntrada();
        ASSERT_NE(entrada, nullptr);
        TFormSubCadastroItensEntradaEstoque *itens = novoItem(entrada);
        escolherComEnter(itens->EditServico, QStringLiteral("404"));
        EXPECT_EQ(itens->EditValor->text(), QStringLiteral("850,00"));
        digitar(itens->EditQuantidade, QStringLiteral("2"));
        digitar(itens->EditValor, QStringLiteral("10,00"));
        clicar(itens->SpeedButtonSalvar);
        EXPECT_EQ(salvarEntrada(entrada), QStringList { QStringLiteral("404 2x10=20") });
    }
    // A save refused for the empty quantity has confirmed the typed service already; the
    // quantity and value typed then go with the next save.
    void entradaRecusadaECorrigida()
    {
        TFormCadastroEntradasEstoque *entrada = novaEntrada();
        ASSERT_NE(entrada, nullptr);
        TFormSubCadastroItensEntradaEstoque *itens = novoItem(entrada);
        digitarSemEnter(itens->EditServico, QStringLiteral("404"));
        digitar(itens->EditValor, QStringLiteral("10,00"));
        itens->EditQuantidade->clear();
        clicar(itens->SpeedButtonSalvar);
        EXPECT_EQ(avisos().join(QString()),
                  QStringLiteral("WARNING:O campo Quantidade não possui um valor válido.\r\n"));
        EXPECT_EQ(itens->EditServico->text(), QStringLiteral("URNA SEXTAVADA PADRÃO"));
        EXPECT_EQ(itens->EditValor->text(), QStringLiteral("10,00"));
        digitar(itens->EditQuantidade, QStringLiteral("2"));
        clicar(itens->SpeedButtonSalvar);
        EXPECT_EQ(salvarEntrada(entrada), QStringList { QStringLiteral("404 2x10=20") });
    }
    // The service chosen, then cleared: the save is refused; typed anew without Enter with the
    // value after it, the item goes at the value typed.
    void entradaComServicoLimpo()
    {
        TFormCadastroEntradasEstoque *entrada = novaEntrada();
        ASSERT_NE(entrada, nullptr);
        TFormSubCadastroItensEntradaEstoque *itens = novoItem(entrada);
        escolherComEnter(itens->EditServico, QStringLiteral("404"));
        TItemControl::Of(itens->EditServico)->Clear();
        digitar(itens->EditQuantidade, QStringLiteral("2"));
        digitar(itens->EditValor, QStringLiteral("10,00"));
        clicar(itens->SpeedButtonSalvar);
        EXPECT_EQ(avisos().join(QString()),
                  QStringLiteral("WARNING:O campo Descrição não possui um valor válido.\r\n"));
        digitarSemEnter(itens->EditServico, QStringLiteral("403"));
        digitar(itens->EditValor, QStringLiteral("12,00"));
        clicar(itens->SpeedButtonSalvar);
        EXPECT_EQ(salvarEntrada(entrada), QStringList { QStringLiteral("403 2x12=24") });
    }
    // The seed's entry 8570: its item of service 404 (2 × 850,00) given service 403 typed without
    // Enter and the value 12,00; the other item (1,5 × 100,00) goes as stored.
    void entradaGuardadaComServicoSemEnter()
    {
        auto *entrada = abrir<TFormCadastroEntradasEstoque>("TFormCadastroEntradasEstoque");
        ASSERT_NE(entrada, nullptr);
        SearchUntilEditableRow(entrada);
        TFrameBaseAdapterCadastro *linha = FirstEditableRow(entrada->VertScrollBoxDados);
        ASSERT_NE(linha, nullptr);
        clicar(linha->SpeedButtonEdit);
        ShowGroup(entrada, QStringLiteral("Itens Entrada"));
        TFormSubCadastroItensEntradaEstoque *itens = entrada->FormSubCadastroItensEntradaEstoque();
        TFrameBaseAdapterCadastro *urna = nullptr;
        for (TFrameBaseAdapterCadastro *item : RowsWith(itens->VertScrollBoxDados))
            if (item->TagString == QStringLiteral("8580"))
                urna = item;
        ASSERT_NE(urna, nullptr);
        clicar(urna->SpeedButtonEdit);
        digitarSemEnter(itens->EditServico, QStringLiteral("403"));
        digitar(itens->EditValor, QStringLiteral("12,00"));
        clicar(itens->SpeedButtonSalvar);
        EXPECT_EQ(avisos(), QStringList { kSuccess });
        EXPECT_EQ(
            salvarEntrada(entrada),
            (QStringList { QStringLiteral("403 1.5x100=150"), QStringLiteral("403 2x12=24") }));
    }

    // --- Access tokens: the term and the limit date -------------------------------------------
    // A new token with the seed's user and company chosen.
    TFormCadastroTokenAcesso *novoToken()
    {
        auto *token = abrir<TFormCadastroTokenAcesso>("TFormCadastroTokenAcesso");
        if (!token)
            return nullptr;
        clicar(token->SpeedButtonNovo);
        escolherComEnter(token->EditUsuario, QStringLiteral("1"));
        escolherComEnter(token->EditEmpresa, QStringLiteral("1"));
        return token;
    }
    // A new token: its user and company chosen, the term "04" typed and left with Tab, then a
    // limit date of the clerk's own: the token is saved with that date.
    void tokenComPrazoSemEnter()
    {
        TFormCadastroTokenAcesso *token = novoToken();
        ASSERT_NE(token, nullptr);
        digitarSemEnter(token->EditListaPrazoExpiracao, QStringLiteral("04"));
        const TDateTime limite = Date() + 10;
        digitarData(token->DateEditDataLimite, limite);
        avisos();
        clicar(token->SpeedButtonSalvar);
        EXPECT_EQ(avisos(), QStringList { kSuccess });
        const QJsonObject corpo = ultimoPost("/token-acesso");
        EXPECT_EQ(corpo.value(QStringLiteral("dataLimite")).toString().left(10),
                  FormatDateTime(QStringLiteral("yyyy-mm-dd"), limite));
        EXPECT_EQ(corpo.value(QStringLiteral("listaPrazoExpiracao")).toInteger(), 7304);
    }

    // --- Accounts: the kind and the bank data -------------------------------------------------
    // The kind "C" typed and left with Tab, then the bank data: the save's confirmation of the
    // kind writes its text into the edit, which clears nothing of what was typed after it.
    void contaComTipoSemEnter()
    {
        auto *conta = abrir<TFormCadastroConta>("TFormCadastroConta");
        ASSERT_NE(conta, nullptr);
        clicar(conta->SpeedButtonNovo);
        digitarSemEnter(conta->EditListaTipoConta, QStringLiteral("C"));
        digitar(conta->EditDescricao, QStringLiteral("movimento"));
        escolherComEnter(conta->EditAgencia, QStringLiteral("1050"));
        digitar(conta->EditNumero, QStringLiteral("77"));
        digitar(conta->EditDigito, QStringLiteral("5"));
        digitar(conta->EditOperacao, QStringLiteral("1"));
        escolherComEnter(conta->EditPessoa, QStringLiteral("1"));
        avisos();
        clicar(conta->SpeedButtonSalvar);
        EXPECT_EQ(avisos(), QStringList { kSuccess });
        const QJsonObject corpo = ultimoPost("/conta");
        EXPECT_EQ(corpo.value(QStringLiteral("listaTipoConta")).toInteger(), 1051);
        EXPECT_EQ(corpo.value(QStringLiteral("idAgencia")).toInteger(), 1050);
        EXPECT_EQ(corpo.value(QStringLiteral("numero")).toInteger(), 77);
    }
    // --- Service orders: a kit's members ------------------------------------------------------
    // The seed's open order 8700: a kit (401) chosen, its staff, assistant and company typed
    // without Enter: each member goes with the staff, assistant and company typed.
    void kitEscolhidoComPesquisasSemEnter() { kitComPesquisasSemEnter(true, TViaKit::SeuSalvar); }
    // The kit itself typed without Enter too: it is known as a kit once the save confirmed it.
    void kitDigitadoComPesquisasSemEnter() { kitComPesquisasSemEnter(false, TViaKit::SeuSalvar); }
    // The same input stored by the order's save alone, the item still open: the order's save
    // stores it as the item's own save does, as the kit's members.
    void kitDigitadoSalvoPelaOrdem() { kitComPesquisasSemEnter(false, TViaKit::SalvarDaOrdem); }
    // ... and by the order's return, "Sim" to saving it.
    void kitDigitadoSalvoAoRetornar() { kitComPesquisasSemEnter(false, TViaKit::RetornoDaOrdem); }

    // --- Service orders: the deceased and its automatic items -------------------------------
    // The seed's open order 8700: a deceased with a contract chosen with Enter (its automatic
    // item added), then another typed over it without Enter: the save refuses while the former's
    // item is in the order; chosen with Enter, the item goes and the order is saved without it.
    void falecidoRedigitadoSemEnter()
    {
        const auto pessoa = [](int AId, int AContrato) {
            return FakeReply::json(
                QStringLiteral(R"({"id":%1,"nome":"FALECIDO %1","numeroContrato":%2,)"
                               R"("dataNascimento":"1950-01-01T00:00:00.000Z"})")
                    .arg(AId)
                    .arg(AContrato)
                    .toStdString());
        };
        demo.backend().on("GET", "/pessoa/pesquisa/777", pessoa(777, 1234));
        demo.backend().on("GET", "/pessoa/pesquisa/778", pessoa(778, 0));
        demo.backend().on("GET",
                          "/carencia/texto-carencia/777",
                          FakeReply::json(R"({"id":1,"texto":"SEM CARÊNCIA","porcentagem":100,)"
                                          R"("idItemCarencia":0})"));
        demo.backend().on("GET",
                          "/servico-ordem-servico/falecido/777",
                          FakeReply::json(R"({"total":1,"pages":1,"listHelper":[)"
                                          R"({"idServico":402,"nomeServico":"A",)"
                                          R"("valorAplicado":120,"porcentagemAplicada":100,)"
                                          R"("idItemCarencia":0}]})"));
        TFormCadastroOrdemServico *ordem = abrirOrdem();
        ASSERT_NE(ordem, nullptr);
        ShowGroup(ordem, QStringLiteral("Informações do Óbito"));
        TEdit *falecido = ordem->FormObito->EditPessoaFalecido;
        escolherComEnter(falecido, QStringLiteral("777"));
        avisos();
        ASSERT_TRUE(ordem->FormItens->existemServicosFalecido());
        digitarSemEnter(falecido, QStringLiteral("778"));
        dialogs.answerQuestions({ kNo, kNo });
        clicar(ordem->SpeedButtonSalvar);
        // The lookup's own warning before it looks the text up, then the refusal.
        EXPECT_EQ(avisos().value(1),
                  QStringLiteral(
                      "WARNING:O falecido foi alterado sem ser escolhido: os serviços incluídos "
                      "automaticamente ainda são do falecido anterior. Escolha o falecido com "
                      "Enter para que os serviços o acompanhem."));
        EXPECT_FALSE(demo.backend().last("POST", "/ordem-servico/complex"));
        escolherComEnter(falecido, QStringLiteral("778"));
        avisos();
        dialogs.answerQuestions({ kNo, kNo });
        clicar(ordem->SpeedButtonSalvar);
        EXPECT_EQ(avisos().value(0), kSuccess);
        QStringList servicos;
        for (const QJsonValue &bloco :
             listOf(ultimoPost("/ordem-servico/complex"), "servicoOrdemServicos"))
            for (const QJsonValue &item : listOf(bloco.toObject(), "itemOrdemServicos"))
                servicos << QString::number(
                    item.toObject().value(QStringLiteral("idServico")).toInteger());
        EXPECT_EQ(servicos, QStringList { QStringLiteral("404") });
    }

    // The seed's open order 8700 as the back end may hold it: its urn added automatically for the
    // stored deceased. Opened and saved untouched, the order goes with the urn: nothing of the
    // deceased was changed.
    void ordemGuardadaComItemAutomatico()
    {
        QJsonArray itens = demo.store().rows(QStringLiteral("/item-ordem-servico"));
        for (QJsonValueRef linha : itens) {
            QJsonObject item = linha.toObject();
            if (item.value(QStringLiteral("id")).toInteger() == 8730)
                item.insert(QStringLiteral("isAdicionadoAutomaticamente"), true);
            linha = item;
        }
        demo.store().replace(QStringLiteral("/item-ordem-servico"), itens);
        TFormCadastroOrdemServico *ordem = abrirOrdem();
        ASSERT_NE(ordem, nullptr);
        ASSERT_TRUE(ordem->FormItens->existemServicosFalecido());
        avisos();
        dialogs.answerQuestions({ kNo, kNo });
        clicar(ordem->SpeedButtonSalvar);
        EXPECT_EQ(avisos().value(0), kSuccess);
        EXPECT_TRUE(demo.backend().last("POST", "/ordem-servico/complex"));
    }

    // --- A proposal set by the clerk to its own value, by the control's own input ---------------
    // The term "04" chosen (60 days proposed), that very date picked in the calendar, then the term
    // typed over with "03" and Enter, and again with "04" and Tab: the date is the clerk's, and the
    // token goes with it.
    void tokenDataPropostaEscolhidaNoCalendario()
    {
        TFormCadastroTokenAcesso *token = novoToken();
        ASSERT_NE(token, nullptr);
        escolherComEnter(token->EditListaPrazoExpiracao, QStringLiteral("04"));
        const QString proposta = token->DateEditDataLimite->text();
        ASSERT_EQ(proposta, FormatDateTime(QStringLiteral("dd/mm/yyyy"), Date() + 60));
        escolherDataMostrada(token->DateEditDataLimite);
        escolherComEnter(token->EditListaPrazoExpiracao, QStringLiteral("03"));
        EXPECT_EQ(token->DateEditDataLimite->text(), proposta) << "another term chosen";
        digitarSemEnter(token->EditListaPrazoExpiracao, QStringLiteral("04"));
        EXPECT_EQ(token->DateEditDataLimite->text(), proposta) << "the term typed over";
        avisos();
        clicar(token->SpeedButtonSalvar);
        EXPECT_EQ(avisos(), QStringList { kSuccess });
        EXPECT_EQ(
            ultimoPost("/token-acesso").value(QStringLiteral("dataLimite")).toString().left(10),
            FormatDateTime(QStringLiteral("yyyy-mm-dd"), Date() + 60));
    }

    // The seed's plan 700, a new contract add-on: service 405 chosen (12 uses, "POR EVENTO",
    // 29,90 proposed), "POR EVENTO" chosen by the clerk in its own list, then ADesvio, then service
    // 1000 ("POR ANO", 39,90) chosen with Enter: the usage kind stays the clerk's, the price he
    // left alone follows the new service, and the plan's save carries the clerk's kind.
    void adicionalComTipoEscolhidoNaLista(const std::function<void(TFormCadastroPlano *)> &ADesvio)
    {
        auto *plano = abrir<TFormCadastroPlano>("TFormCadastroPlano");
        ASSERT_NE(plano, nullptr);
        SearchUntilEditableRow(plano);
        TFrameBaseAdapterCadastro *linha = nullptr;
        for (TFrameBaseAdapterCadastro *row : RowsWith(plano->VertScrollBoxDados))
            if (row->TagString == QStringLiteral("700"))
                linha = row;
        ASSERT_NE(linha, nullptr);
        clicar(linha->SpeedButtonEdit);
        ShowGroup(plano, QStringLiteral("Adicionais de Contrato"));
        TFormSubCadastroAdicionalContratoPlano *adicionais = plano->FormAdicionalContratoPlano;
        clicar(adicionais->SpeedButtonNovo);
        escolherComEnter(adicionais->EditServico, QStringLiteral("405"));
        ASSERT_EQ(adicionais->EditListaTipoUtilizacao->text(), QStringLiteral("POR EVENTO"));
        ASSERT_EQ(adicionais->EditValor->text(), QStringLiteral("29,90"));
        adicionais->EditListaTipoUtilizacao->setFocus();
        SearchButtonOf(adicionais->EditListaTipoUtilizacao)->click();
        // The search by the text shown finds the one row, or the clerk picks it in the window.
        ChooseInSearchWindow({ QStringLiteral("POR EVENTO") });
        CloseSearchWindow();
        ASSERT_EQ(adicionais->EditListaTipoUtilizacao->text(), QStringLiteral("POR EVENTO"));
        avisos();
        ADesvio(plano);
        avisos();
        escolherComEnter(adicionais->EditServico, QStringLiteral("1000"));
        EXPECT_EQ(adicionais->EditListaTipoUtilizacao->text(), QStringLiteral("POR EVENTO"));
        EXPECT_EQ(adicionais->EditValor->text(), QStringLiteral("39,90"));
        escolherComEnter(adicionais->EditListaCobrancaServico, QStringLiteral("01"));
        escolherComEnter(adicionais->EditListaTipoCobranca, QStringLiteral("01"));
        avisos();
        clicar(adicionais->SpeedButtonSalvar);
        ASSERT_EQ(avisos(), QStringList { kSuccess });
        clicar(plano->SpeedButtonSalvar);
        EXPECT_EQ(avisos().value(0), kSuccess);
        QStringList enviados;
        for (const QJsonValue &item :
             listOf(ultimoPost("/plano/complex"), "adicionalContratoPlanos")) {
            const QJsonObject o = item.toObject();
            if (o.value(QStringLiteral("id")).toInteger() == 0)
                enviados << QStringLiteral("%1 %2")
                                .arg(o.value(QStringLiteral("idServico")).toInteger())
                                .arg(o.value(QStringLiteral("listaTipoUtilizacao")).toInteger());
        }
        EXPECT_EQ(enviados, QStringList { QStringLiteral("1000 405") });
    }
    void adicionalTipoEscolhido()
    {
        adicionalComTipoEscolhidoNaLista([](TFormCadastroPlano *) {});
    }
    // The plan's groups switched away and back.
    void adicionalTipoEscolhidoEGruposTrocados()
    {
        adicionalComTipoEscolhidoNaLista([](TFormCadastroPlano *APlano) {
            ShowGroup(APlano, QStringLiteral("Serviços"));
            ShowGroup(APlano, QStringLiteral("Adicionais de Contrato"));
        });
    }
    // The add-on's save refused (its charging left empty).
    void adicionalTipoEscolhidoESalvarRecusado()
    {
        adicionalComTipoEscolhidoNaLista([this](TFormCadastroPlano *APlano) {
            clicar(APlano->FormAdicionalContratoPlano->SpeedButtonSalvar);
            EXPECT_FALSE(avisos().isEmpty()) << "the add-on's save is refused";
        });
    }
    // A service typed over that names no record: nothing found.
    void adicionalTipoEscolhidoEServicoNaoEncontrado()
    {
        adicionalComTipoEscolhidoNaLista([this](TFormCadastroPlano *APlano) {
            escolherComEnter(APlano->FormAdicionalContratoPlano->EditServico,
                             QStringLiteral("99999"));
            CloseSearchWindow();
            EXPECT_FALSE(avisos().isEmpty()) << "nothing found is told";
        });
    }
    // A service whose read fails.
    void adicionalTipoEscolhidoELeituraFalha()
    {
        adicionalComTipoEscolhidoNaLista([this](TFormCadastroPlano *APlano) {
            demo.backend().on("GET", "/servico/pesquisa/1001", FakeReply::empty(500));
            escolherComEnter(APlano->FormAdicionalContratoPlano->EditServico,
                             QStringLiteral("1001"));
            EXPECT_FALSE(avisos().isEmpty()) << "the failed read is told";
        });
    }

    // The date the edit shows clicked in the calendar its button opens, as the clerk picks it.
    static void escolherDataMostrada(TDateEdit *ADateEdit)
    {
        ADateEdit->openPicker();
        auto *calendario = ADateEdit->findChild<QCalendarWidget *>();
        ASSERT_NE(calendario, nullptr);
        auto *dias = calendario->findChild<QTableView *>();
        ASSERT_NE(dias, nullptr);
        clickAt(dias->viewport(), dias->visualRect(dias->currentIndex()).center());
        waitIdle();
    }

protected:
    // The seed's open order 8700, opened from its list.
    TFormCadastroOrdemServico *abrirOrdem()
    {
        demo.backend().on("GET",
                          "/ordem-servico",
                          FakeReply::json(R"({"total":1,"pages":1,"listHelper":[{"id":8700,)"
                                          R"("contratante":"JOSÉ CARLOS DOS SANTOS",)"
                                          R"("codigoStatus":"A","status":"ABERTA"}]})"));
        auto *ordem = abrir<TFormCadastroOrdemServico>("TFormCadastroOrdemServico");
        if (!ordem)
            return nullptr;
        SearchUntilEditableRow(ordem);
        TFrameBaseAdapterCadastro *linha = FirstEditableRow(ordem->VertScrollBoxDados);
        EXPECT_NE(linha, nullptr);
        if (!linha)
            return nullptr;
        clicar(linha->SpeedButtonEdit);
        return ordem;
    }

    // The road that stores the kit's item: its own ✓ then the order's, the order's ✓ alone, the
    // order's return answered "Sim" to saving.
    enum class TViaKit { SeuSalvar, SalvarDaOrdem, RetornoDaOrdem };

    void kitComPesquisasSemEnter(bool AServicoEscolhido, TViaKit AVia)
    {
        TFormCadastroOrdemServico *ordem = abrirOrdem();
        ASSERT_NE(ordem, nullptr);
        ShowGroup(ordem, QStringLiteral("Serviços"));
        ShowGroup(ordem->FormServicos, QStringLiteral("Itens do Serviço"));
        TFormSubCadastroItemOrdemServico *itens = ordem->FormItens;
        clicar(itens->SpeedButtonNovo);
        if (AServicoEscolhido)
            escolherComEnter(itens->EditServico, QStringLiteral("401"));
        else
            digitarSemEnter(itens->EditServico, QStringLiteral("401"));
        digitarSemEnter(itens->EditPessoaTecnico, QStringLiteral("3"));
        digitarSemEnter(itens->EditPessoaAuxiliarTecnico, QStringLiteral("4"));
        digitarSemEnter(itens->EditEmpresa, QStringLiteral("2"));
        avisos();
        if (AVia == TViaKit::SeuSalvar) {
            clicar(itens->SpeedButtonSalvar);
            EXPECT_EQ(avisos(), QStringList());
        }
        if (AVia == TViaKit::RetornoDaOrdem) {
            dialogs.answerQuestions({ kYes, kNo, kNo });
            clicar(ordem->SpeedButtonRetornar);
        } else {
            dialogs.answerQuestions({ kNo, kNo });
            clicar(ordem->SpeedButtonSalvar);
        }
        EXPECT_TRUE(avisos().contains(kSuccess));
        const QJsonArray blocos
            = listOf(ultimoPost("/ordem-servico/complex"), "servicoOrdemServicos");
        ASSERT_EQ(blocos.size(), 1);
        QStringList membros;
        for (const QJsonValue &item : listOf(blocos.first().toObject(), "itemOrdemServicos")) {
            const QJsonObject o = item.toObject();
            membros << QStringLiteral("%1: %2 %3 %4")
                           .arg(o.value(QStringLiteral("idServico")).toInteger())
                           .arg(o.value(QStringLiteral("idPessoaTecnico")).toInteger())
                           .arg(o.value(QStringLiteral("idPessoaAuxiliarTecnico")).toInteger())
                           .arg(o.value(QStringLiteral("idEmpresa")).toInteger());
        }
        membros.sort();
        // The urn stored with the order, then the kit's members.
        ASSERT_EQ(membros.size(), 3) << membros.join(u'\n').toStdString();
        EXPECT_EQ(membros.mid(0, 2),
                  (QStringList { QStringLiteral("402: 3 4 2"), QStringLiteral("403: 3 4 2") }));
    }
};

TEST_P(ClerksRoadTest, TheSaveCarriesTheClerksValues)
{
    (this->*GetParam().Percorrer)();
}

const TCaminho kCaminhos[] = {
    { "KitChosenWithStaffAndCompanyTypedWithoutEnter",
      &ClerksRoadTest::kitEscolhidoComPesquisasSemEnter },
    { "KitTypedWithoutEnterWithItsStaffAndCompany",
      &ClerksRoadTest::kitDigitadoComPesquisasSemEnter },
    { "KitTypedWithoutEnterStoredByTheOrdersSave", &ClerksRoadTest::kitDigitadoSalvoPelaOrdem },
    { "KitTypedWithoutEnterStoredByTheOrdersReturn", &ClerksRoadTest::kitDigitadoSalvoAoRetornar },
    { "StockItemServiceLeftWithTabThenItsValueTyped", &ClerksRoadTest::entradaComServicoSemEnter },
    { "TokenTermLeftWithTabThenItsLimitDateSet", &ClerksRoadTest::tokenComPrazoSemEnter },
    { "StockItemServiceChosenWithEnterThenItsValueTypedOver",
      &ClerksRoadTest::entradaComServicoEscolhidoEValorDigitado },
    { "StockItemRefusedForItsQuantityThenCorrected", &ClerksRoadTest::entradaRecusadaECorrigida },
    { "StockItemServiceClearedThenTypedAnew", &ClerksRoadTest::entradaComServicoLimpo },
    { "AccountKindLeftWithTabThenItsBankDataTyped", &ClerksRoadTest::contaComTipoSemEnter },
    { "StoredStockItemServiceTypedWithoutEnter",
      &ClerksRoadTest::entradaGuardadaComServicoSemEnter },
    { "DeceasedTypedOverWithoutEnterWhileTheFormersItemsStay",
      &ClerksRoadTest::falecidoRedigitadoSemEnter },
    { "StoredOrderWithItsAutomaticItemSavedUntouched",
      &ClerksRoadTest::ordemGuardadaComItemAutomatico },
};

INSTANTIATE_TEST_SUITE_P(Caminho,
                         ClerksRoadTest,
                         ::testing::ValuesIn(kCaminhos),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

// A proposal the clerk set to its own value by the control's own input (a date picked in the
// calendar, a kind chosen in its list), then the lookup that proposed it chosen again: the value
// stays the clerk's all the way to the save, also around a group switched and back, a refused
// save, a text that names nothing and a read that fails; what he left alone follows the choice.
class ProposalSetByTheClerkTest : public ClerksRoadTest
{
};

TEST_P(ProposalSetByTheClerkTest, StaysHisThroughTheLookupChosenAgain)
{
    (this->*GetParam().Percorrer)();
}

const TCaminho kPropostasDoEscriturario[] = {
    { "TokenLimitPickedInTheCalendar", &ClerksRoadTest::tokenDataPropostaEscolhidaNoCalendario },
    { "AddOnUsageKindChosenInItsList", &ClerksRoadTest::adicionalTipoEscolhido },
    { "AddOnUsageKindChosenThenGroupsSwitched",
      &ClerksRoadTest::adicionalTipoEscolhidoEGruposTrocados },
    { "AddOnUsageKindChosenThenItsSaveRefused",
      &ClerksRoadTest::adicionalTipoEscolhidoESalvarRecusado },
    { "AddOnUsageKindChosenThenServiceNotFound",
      &ClerksRoadTest::adicionalTipoEscolhidoEServicoNaoEncontrado },
    { "AddOnUsageKindChosenThenServiceReadFails",
      &ClerksRoadTest::adicionalTipoEscolhidoELeituraFalha },
};

INSTANTIATE_TEST_SUITE_P(Caminho,
                         ProposalSetByTheClerkTest,
                         ::testing::ValuesIn(kPropostasDoEscriturario),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

// What the window writes into a proposed control by itself (a tick's reaction) is no value of the
// clerk's: the clerk's tick and untick between two choices leave the next choice its proposal.
class WindowsOwnWriteTest : public ClerksRoadTest
{
protected:
    WindowsOwnWriteTest()
        : ClerksRoadTest(
            { .Size = kOfficeScreen, .Activate = true, .CloseModals = true, .Answer = kNo })
    { }

    // The box clicked by the clerk until it shows AMarcada.
    static void marcar(TCheckBox *ACaixa, bool AMarcada)
    {
        clickAsTheClerk(ACaixa);
        ASSERT_TRUE(waitFor([ACaixa, AMarcada] { return ACaixa->isChecked() == AMarcada; }));
        waitIdle();
    }

    // A new item of the seed's order 8700: service 404 chosen for its price, then 403 (100,00
    // proposed); ADigitado, when given, typed into the value by the clerk and 403 chosen again
    // (his value stays); "Serviço Bonificado?" ticked (the window writes 0,00) and unticked; 404
    // chosen: its price is proposed, and the order carries 404 at that price, never as a charged
    // service at 0.
    void bonusEntreDuasEscolhas(const QString &ADigitado)
    {
        TFormCadastroOrdemServico *ordem = abrirOrdem();
        ASSERT_NE(ordem, nullptr);
        ShowGroup(ordem, QStringLiteral("Serviços"));
        ShowGroup(ordem->FormServicos, QStringLiteral("Itens do Serviço"));
        TFormSubCadastroItemOrdemServico *itens = ordem->FormItens;
        clicar(itens->SpeedButtonNovo);
        escolherComEnter(itens->EditServico, QStringLiteral("404"));
        const QString de404 = itens->EditValor->text();
        const double valor404 = ValueFloat(itens->EditValor);
        escolherComEnter(itens->EditServico, QStringLiteral("403"));
        ASSERT_EQ(itens->EditValor->text(), QStringLiteral("100,00"));
        ASSERT_NE(de404, itens->EditValor->text());
        if (!ADigitado.isEmpty()) {
            itens->EditValor->setFocus();
            typeTextAsTheClerk(itens->EditValor, ADigitado + QChar(0x21E5));
            ASSERT_TRUE(waitFor([itens] {
                return !itens->EditValor->hasFocus()
                    && itens->EditValor->text() == QStringLiteral("77,00");
            })) << itens->EditValor->text().toStdString();
            escolherComEnter(itens->EditServico, QStringLiteral("403"));
            ASSERT_EQ(itens->EditValor->text(), QStringLiteral("77,00"));
        }
        avisos();
        ASSERT_NO_FATAL_FAILURE(marcar(itens->CheckBoxIsServicoBonificado, true));
        EXPECT_EQ(itens->EditValor->text(), QStringLiteral("0,00"));
        ASSERT_NO_FATAL_FAILURE(marcar(itens->CheckBoxIsServicoBonificado, false));
        escolherComEnter(itens->EditServico, QStringLiteral("404"));
        EXPECT_EQ(itens->EditValor->text(), de404);
        avisos();
        clicar(itens->SpeedButtonSalvar);
        EXPECT_EQ(avisos(), QStringList { kSuccess });
        dialogs.answerQuestions({ kNo, kNo });
        clicar(ordem->SpeedButtonSalvar);
        EXPECT_TRUE(avisos().contains(kSuccess));
        // Not a bonus, at the price of 404.
        QStringList novos;
        for (const QJsonValue &bloco :
             listOf(ultimoPost("/ordem-servico/complex"), "servicoOrdemServicos"))
            for (const QJsonValue &item : listOf(bloco.toObject(), "itemOrdemServicos")) {
                const QJsonObject o = item.toObject();
                if (o.value(QStringLiteral("id")).toInteger() == 0)
                    novos << QStringLiteral("%1 %2 %3")
                                 .arg(o.value(QStringLiteral("idServico")).toInteger())
                                 .arg(o.value(QStringLiteral("valor")).toDouble())
                                 .arg(int(o.value(QStringLiteral("isServicoBonificado")).toBool()));
            }
        EXPECT_EQ(novos, QStringList { QStringLiteral("404 %1 0").arg(valor404) });
    }

    // A new token: term "04" chosen (today + 60 proposed); with ADigitada, a limit (today + 7)
    // typed by the clerk and "04" chosen again (his limit stays); "Desabilitado" ticked (the
    // window writes today − 15) and unticked; term "03" chosen: its limit is proposed, and the
    // token goes with it, never already expired.
    void tokenEntreDuasEscolhas(bool ADigitada)
    {
        TFormCadastroTokenAcesso *token = novoToken();
        ASSERT_NE(token, nullptr);
        const auto data
            = [](TDateTime ADia) { return FormatDateTime(QStringLiteral("dd/mm/yyyy"), ADia); };
        TDateEdit *limite = token->DateEditDataLimite;
        escolherComEnter(token->EditListaPrazoExpiracao, QStringLiteral("04"));
        ASSERT_EQ(limite->text(), data(Date() + 60));
        if (ADigitada) {
            limite->setFocus();
            limite->selectAll();
            typeTextAsTheClerk(
                limite, FormatDateTime(QStringLiteral("ddmmyyyy"), Date() + 7) + QChar(0x21E5));
            ASSERT_TRUE(waitFor([limite, &data] {
                return !limite->hasFocus() && limite->text() == data(Date() + 7);
            })) << limite->text().toStdString();
            escolherComEnter(token->EditListaPrazoExpiracao, QStringLiteral("04"));
            ASSERT_EQ(limite->text(), data(Date() + 7));
        }
        ASSERT_NO_FATAL_FAILURE(marcar(token->CheckBoxDesabilitado, true));
        EXPECT_EQ(limite->text(), data(Date() - 15));
        ASSERT_NO_FATAL_FAILURE(marcar(token->CheckBoxDesabilitado, false));
        escolherComEnter(token->EditListaPrazoExpiracao, QStringLiteral("03"));
        EXPECT_EQ(limite->text(), data(Date() + 30));
        avisos();
        clicar(token->SpeedButtonSalvar);
        EXPECT_EQ(avisos(), QStringList { kSuccess });
        EXPECT_EQ(
            ultimoPost("/token-acesso").value(QStringLiteral("dataLimite")).toString().left(10),
            FormatDateTime(QStringLiteral("yyyy-mm-dd"), Date() + 30));
    }
};

TEST_F(WindowsOwnWriteTest, ServiceOrderItemBonusTickedAndUntickedThenAnotherServiceChosen)
{
    bonusEntreDuasEscolhas(QString());
}

// The clerk's 77 typed over the proposal stays his through 403 chosen again; the window's 0,00
// written over it ends it being his, and 404's price is proposed all the same.
TEST_F(WindowsOwnWriteTest, ServiceOrderItemValueTypedThenBonusTickedAndUntickedThenAnotherChosen)
{
    bonusEntreDuasEscolhas(QStringLiteral("77"));
}

// A new token: term "04" chosen (today + 60 proposed), "Desabilitado" ticked (the window writes
// today − 15) and unticked, term "03" chosen: its limit is proposed, and the token goes with it,
// never already expired.
TEST_F(WindowsOwnWriteTest, TokenDisabledTickedAndUntickedThenAnotherTermChosen)
{
    tokenEntreDuasEscolhas(false);
}

// The clerk's limit typed over the proposal stays his through "04" chosen again; the window's
// past date written over it ends it being his, and "03" proposes its limit all the same.
TEST_F(WindowsOwnWriteTest, TokenLimitTypedThenDisabledTickedAndUntickedThenAnotherTermChosen)
{
    tokenEntreDuasEscolhas(true);
}

// A lookup chosen with Enter (its pick proposes), a value of the clerk's set after it, then the
// lookup's text typed over and left with Tab, as a clerk corrects a code. The first key clears the
// lookup, and its pick takes back only what still shows its proposal: the value the clerk set
// stays, and goes with the save (the stock item at 10,00, the token with the clerk's limit date).
class LookupTypedOverAfterEnterTest : public ClerksRoadTest
{
protected:
    // The stock item's service 404 chosen (its price 850,00 proposed), the quantity 2 and the
    // value typed, then the service typed over with 403: the item saved.
    QStringList entradaComValorDigitado(const QString &AValor)
    {
        TFormCadastroEntradasEstoque *entrada = novaEntrada();
        if (!entrada)
            return { QStringLiteral("no window") };
        TFormSubCadastroItensEntradaEstoque *itens = novoItem(entrada);
        escolherComEnter(itens->EditServico, QStringLiteral("404"));
        EXPECT_EQ(itens->EditValor->text(), QStringLiteral("850,00"));
        digitar(itens->EditQuantidade, QStringLiteral("2"));
        digitar(itens->EditValor, AValor);
        digitarSemEnter(itens->EditServico, QStringLiteral("403"));
        EXPECT_EQ(itens->EditValor->text(), AValor);
        clicar(itens->SpeedButtonSalvar);
        EXPECT_EQ(avisos(), QStringList { kSuccess });
        return salvarEntrada(entrada);
    }
};

TEST_F(LookupTypedOverAfterEnterTest,
       StockItemServiceChosenValueTypedThenServiceTypedOverKeepsTheValue)
{
    EXPECT_EQ(entradaComValorDigitado(QStringLiteral("10,00")),
              QStringList { QStringLiteral("403 2x10=20") });
}

// The clerk typing the very amount that was proposed makes it the clerk's all the same.
TEST_F(LookupTypedOverAfterEnterTest,
       StockItemServiceChosenItsOwnPriceTypedThenServiceTypedOverKeepsTheValue)
{
    EXPECT_EQ(entradaComValorDigitado(QStringLiteral("850,00")),
              QStringList { QStringLiteral("403 2x850=1700") });
}

TEST_F(LookupTypedOverAfterEnterTest, TokenTermChosenLimitSetThenTermTypedOverKeepsTheLimit)
{
    TFormCadastroTokenAcesso *token = novoToken();
    ASSERT_NE(token, nullptr);
    escolherComEnter(token->EditListaPrazoExpiracao, QStringLiteral("04"));
    const TDateTime limite = Date() + 10;
    digitarData(token->DateEditDataLimite, limite);
    digitarSemEnter(token->EditListaPrazoExpiracao, QStringLiteral("04"));
    EXPECT_FALSE(token->DateEditDataLimite->isEmpty());
    avisos();
    clicar(token->SpeedButtonSalvar);
    EXPECT_EQ(avisos(), QStringList { kSuccess });
    const QJsonObject corpo = ultimoPost("/token-acesso");
    EXPECT_EQ(corpo.value(QStringLiteral("dataLimite")).toString().left(10),
              FormatDateTime(QStringLiteral("yyyy-mm-dd"), limite));
}

} // namespace
} // namespace windows_confirmed_lookup
