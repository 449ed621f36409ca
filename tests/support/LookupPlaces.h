#pragma once

#include "App.Base.Form.MetodoCadastro.h"
#include "App.Base.Form.View.h"
#include "App.Lib.Application.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Menu.Grupo.h"

#include "Edit.h"
#include "Events.h"

#include "MainWindowDrive.h"
#include "WaitIdle.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// What a clerk types to find the record a lookup edit holds: a system list's code, another
// lookup's id; none when it holds none or reads a number as a code of its own.
inline std::optional<QString> TypedNameOfRecord(const TEdit *AEdit)
{
    const TItemControl *item = TItemControl::Of(AEdit);
    if (!item || item->Id == 0 || item->CodigoPersonalizado)
        return std::nullopt;
    if (item->ClassPesquisa().compare(QStringLiteral("TPesquisaLista"), Qt::CaseInsensitive) == 0)
        return !item->OtherInfo.isEmpty() && item->OtherInfo.size() <= 2
            ? std::optional<QString>(item->OtherInfo)
            : std::nullopt;
    return QString::number(item->Id);
}

// Where a lookup edit stands in its window: the group shown (-1 for none), and the edit's name
// and rank among the edits of that name shown there.
struct TLugar
{
    int Grupo = -1;
    QString Nome;
    int Ordem = 0;
    bool Cadastro = false; // a registration button beside it
};

// The main window's drive over the lookup edits of every registered window and dialog: each
// window opened as its menu item opens it (a registration window on a new record, each of its
// groups shown in turn), and where each lookup edit a clerk can reach stands, to be found again
// in a window opened anew.
class LookupPlacesDrive : public MainWindowDrive
{
protected:
    using MainWindowDrive::MainWindowDrive;

    // The window opened as its menu item opens it (a dialog on its own), a registration window
    // on a new record, and the group shown; null when the window does not open.
    QWidget *abrir(const QString &ANome, int AGrupo)
    {
        if (std::exchange(m_deixada, false)) {
            if (std::exchange(m_intacta, false)) {
                if (QWidget *raiz = intacta(ANome))
                    return raiz;
            } else if (retomar(ANome, AGrupo)) {
                return principal.get();
            }
            fechar();
        }
        TApplicationZunta &application = TApplicationZunta::GetInstance();
        application.OpenForm(nullptr, ANome);
        waitIdle();
        m_docked = application.FormOpened(ANome);
        if (!m_docked) {
            m_dialogo.reset(TFormBase::CreateForm(ANome));
            if (!m_dialogo)
                return nullptr;
            m_dialogo->show();
            waitIdle();
            return m_dialogo.get();
        }
        if (auto *cadastro = dynamic_cast<TFormBaseMetodoCadastro *>(m_docked.data())) {
            if (cadastro->IsListTabActive() && IsClickable(cadastro->SpeedButtonNovo)) {
                cadastro->SpeedButtonNovo->click();
                waitIdle();
            }
            mostrarGrupo(AGrupo);
        }
        return principal.get();
    }
    // A registration window's group shown; a child window's new row started.
    void mostrarGrupo(int AGrupo)
    {
        auto *cadastro = dynamic_cast<TFormBaseMetodoCadastro *>(m_docked.data());
        if (!cadastro || AGrupo < 0 || std::size_t(AGrupo) >= cadastro->ListMenuGrupo().size())
            return;
        TButtonGrupoMenu *grupo = cadastro->ListMenuGrupo()[AGrupo].get();
        grupo->Click();
        waitIdle();
        auto *filho = dynamic_cast<TFormBaseMetodoCadastro *>(grupo->FormSubCadastro.data());
        if (filho && filho != cadastro && filho->IsListTabActive()
            && IsClickable(filho->SpeedButtonNovo)) {
            filho->SpeedButtonNovo->click();
            waitIdle();
        }
    }
    int grupos() const
    {
        auto *cadastro = dynamic_cast<TFormBaseMetodoCadastro *>(m_docked.data());
        return cadastro && !cadastro->IsListTabActive() ? int(cadastro->ListMenuGrupo().size()) : 0;
    }
    // Closes the window the edit belongs to, as the clerk closes it.
    void fechar()
    {
        m_deixada = false;
        m_intacta = false;
        if (m_docked) {
            m_docked->ExecuteProcCloseForm();
            waitIdle();
        }
        m_dialogo.reset();
        FlushDeletes();
        waitIdle();
        FlushDeletes();
    }
    // Leaves the window for the drive's next place: a registration window is taken back by the
    // next abrir of its class to a new record, as the clerk starts one after giving up the record
    // shown with "Retornar", instead of being built anew (building the window is most of what a
    // place costs); any other window, or one of another class, is closed then.
    void deixar()
    {
        CloseSearchWindow();
        if (m_dialogo || !dynamic_cast<TFormBaseMetodoCadastro *>(m_docked.data())) {
            fechar();
            return;
        }
        m_deixada = true;
    }
    // The lookup edits a clerk can reach in the window now, in order.
    QList<TEdit *> pesquisas(QWidget *ARaiz) const
    {
        QList<TEdit *> edits;
        for (TEdit *edit : ARaiz->findChildren<TEdit *>())
            if (SearchButtonOf(edit) && IsClickable(edit) && !edit->isReadOnly()
                && edit->objectName() != QStringLiteral("EditPesquisar")
                && !principal->LayoutApoio->isAncestorOf(edit))
                edits << edit;
        return edits;
    }
    static int ordem(const QList<TEdit *> &AEdits, const TEdit *AEdit)
    {
        int ordem = 0;
        for (const TEdit *edit : AEdits) {
            if (edit == AEdit)
                return ordem;
            ordem += edit->objectName() == AEdit->objectName();
        }
        return -1;
    }
    // The lookup edit at the place in the window opened anew; a place the window once showed that
    // it no longer shows fails the test, since the drives take the places from lugares' memo.
    TEdit *achar(QWidget *ARaiz, const TLugar &ALugar) const
    {
        int ordem = 0;
        for (TEdit *edit : pesquisas(ARaiz))
            if (edit->objectName() == ALugar.Nome && ordem++ == ALugar.Ordem)
                return edit;
        ADD_FAILURE() << "no lookup " << ALugar.Nome.toStdString() << " (" << ALugar.Ordem
                      << ") in group " << ALugar.Grupo << " of the window opened anew";
        return nullptr;
    }
    // Where each lookup edit of the window stands, each once. A window is built the same way each
    // time it opens, so where its lookups stand is found once in the run; each drive finds the
    // edit again by its name in the window it opens (achar).
    // ADeixar: the window opened to find them, when it has lookups, is left for the drive's next
    // abrir of its class as deixar leaves one, instead of being built anew at once: any window
    // other than a registration one as it opened (finding the lookups touches nothing in it), a
    // registration window taken back to a new record. A drive that asks so opens the class next.
    std::vector<TLugar> lugares(const QString &ANome, bool ADeixar = false)
    {
        static std::map<QString, std::vector<TLugar>> vistos;
        const auto visto = vistos.find(ANome);
        if (visto != vistos.end())
            return visto->second;
        std::vector<TLugar> lugares = lerLugares(ANome, ADeixar);
        vistos.emplace(ANome, lugares);
        return lugares;
    }

    // As ChooseInSearchWindow, for a search opened from an emptied edit: the rows the window lists
    // as it opens are those a search for no text lists, so the first of them is picked as it
    // stands instead of being read and built again; a window that lists none (a search that asks
    // for a text first) is searched by each text in turn as ChooseInSearchWindow searches it.
    static bool ChooseListedInSearchWindow(const QStringList &ATexts)
    {
        waitIdle();
        TFormBasePesquisa *janela = OpenSearchWindow();
        if (!janela)
            return false;
        if (janela->EditPesquisar->text().isEmpty() && janela->LayoutControlsForm->isEnabled())
            if (TFrameBaseAdapterPesquisa *row = FirstListedRow(janela)) {
                row->SpeedButtonSelect->click();
                waitIdle();
                return true;
            }
        return ChooseInSearchWindow(ATexts);
    }
    // The first row the search window lists; null when it lists none.
    static TFrameBaseAdapterPesquisa *FirstListedRow(TFormBasePesquisa *AJanela)
    {
        for (TFrameBaseAdapterPesquisa *row :
             AJanela->VertScrollBoxDados->findChildren<TFrameBaseAdapterPesquisa *>())
            if (!row->isHidden())
                return row;
        return nullptr;
    }

    QPointer<TFormBaseView> m_docked;
    std::unique_ptr<TFormBase> m_dialogo;

private:
    // The registration window left by deixar, on a new record with the group shown; false when it
    // is not of the class, has gone, or cannot go back to its list and start a new record.
    bool retomar(const QString &ANome, int AGrupo)
    {
        auto *cadastro = dynamic_cast<TFormBaseMetodoCadastro *>(m_docked.data());
        if (!cadastro || cadastro->ClassName() != ANome
            || TApplicationZunta::GetInstance().FormOpened(ANome) != m_docked)
            return false;
        if (!cadastro->IsListTabActive()) {
            // What the last place left in the record is given up, never saved, whatever the
            // drive answers; the questions of giving it up are no part of the next place.
            dialogs.answerAllQuestions(kNo);
            cadastro->SpeedButtonRetornar->click();
            waitIdle();
            dialogs.answerAllQuestions(driveAnswer());
            dialogs.clearMessages();
        }
        if (!m_docked || !cadastro->IsListTabActive() || !IsClickable(cadastro->SpeedButtonNovo))
            return false;
        cadastro->SpeedButtonNovo->click();
        waitIdle();
        if (!m_docked || cadastro->IsListTabActive())
            return false;
        mostrarGrupo(AGrupo);
        return true;
    }
    // The window left by lugares as it opened, when it is of the class and still open; null
    // otherwise.
    QWidget *intacta(const QString &ANome) const
    {
        if (m_dialogo)
            return m_dialogo->ClassName() == ANome ? m_dialogo.get() : nullptr;
        return m_docked && m_docked->ClassName() == ANome
                && TApplicationZunta::GetInstance().FormOpened(ANome) == m_docked
                && !dynamic_cast<TFormBaseMetodoCadastro *>(m_docked.data())
            ? principal.get()
            : nullptr;
    }
    // The window was left by deixar for the next place.
    bool m_deixada = false;
    // The window was left by lugares as it opened: not a registration window, nothing done in it.
    bool m_intacta = false;

    std::vector<TLugar> lerLugares(const QString &ANome, bool ADeixar)
    {
        std::vector<TLugar> lugares;
        QWidget *raiz = abrir(ANome, -1);
        if (!raiz)
            return lugares;
        QList<QPointer<TEdit>> vistos;
        const auto anotar = [&](int AGrupo) {
            const QList<TEdit *> edits = pesquisas(raiz);
            for (TEdit *edit : edits)
                if (!vistos.contains(edit)) {
                    vistos << edit;
                    const TItemControl *item = TItemControl::Of(edit);
                    lugares.push_back({ AGrupo,
                                        edit->objectName(),
                                        ordem(edits, edit),
                                        item && !item->FormClassCadastro().isEmpty() });
                }
        };
        anotar(-1);
        // Each group shown in turn, as abrir shows it.
        for (int grupo = 0; grupo < grupos(); ++grupo) {
            mostrarGrupo(grupo);
            anotar(grupo);
        }
        if (!ADeixar || lugares.empty()) {
            fechar();
            return lugares;
        }
        m_deixada = true;
        m_intacta = !dynamic_cast<TFormBaseMetodoCadastro *>(m_docked.data());
        return lugares;
    }
};
