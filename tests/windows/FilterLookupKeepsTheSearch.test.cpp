#include "App.Base.Form.Cadastro.h"
#include "App.Base.Presenter.h"
#include "App.Lib.ItemControl.h"

#include "Edit.h"
#include "Label.h"
#include "ScrollBox.h"
#include "SpeedButton.h"

#include "support/LookupPlaces.h"
#include "support/MainWindowDrive.h"
#include "support/RegisteredWindows.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QPointer>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace windows_filter_lookup_keeps_the_search {
namespace {

// A filter-bar lookup driven with values of its own: the text typed in it, the search text, and
// a row the search lists.
struct TBuscaNomeada
{
    const char *Janela;
    const char *Filtro;
    const char *Digitado;
    const char *Texto;
    const char *Linha;
};

const TBuscaNomeada kNomeadas[] = {
    { "TFormCadastroCemiterioLocal", "EditFilterCemiterioBloco", "8530", "A-01", "A-01" },
};

const QString kTextoPadrao = QStringLiteral("MARIA");

// Every registered window with a lookup in its filter bar: a record of the lookup typed there
// without Enter, a text typed in the search box, the search; then the search again. The lookup
// is looked up as the search's own filter: both reads carry the search text, which the box still
// shows.
class FilterLookupKeepsTheSearchTest : public MainWindowDrive
{
protected:
    FilterLookupKeepsTheSearchTest()
        : MainWindowDrive({ .Size = kOfficeScreen,
                            .Activate = true,
                            .ShowFailures = true,
                            .CloseModals = true,
                            .Answer = kNo })
    { }

    void TearDown() override
    {
        CloseSearchWindow();
        MainWindowDrive::TearDown();
    }

    // The window opened with its filter bar shown; null for one without a filter bar.
    TFormBaseCadastro *abrirComFiltros(const QString &ANome)
    {
        auto *janela = dynamic_cast<TFormBaseCadastro *>(openRegistration(ANome));
        if (!janela)
            return nullptr;
        if (!janela->EnabledPanelFilter() || !janela->IsListTabActive()) {
            closeRegistration(janela);
            return nullptr;
        }
        janela->SpeedButtonFiltro->click();
        waitIdle();
        dialogs.clearMessages();
        return janela;
    }
    static TEdit *filtro(TFormBaseCadastro *AJanela, const QString &ANome)
    {
        const TItemControl *item = AJanela->Presenter()->FindItemFilterControl(ANome);
        auto *edit = item ? qobject_cast<TEdit *>(item->Control()) : nullptr;
        return edit && IsClickable(edit) && !edit->isReadOnly() ? edit : nullptr;
    }
    // The filter-bar lookups a clerk can reach in the window, which is left open as
    // abrirComFiltros opens it (closed when it has none).
    std::vector<QString> filtrosPesquisa(const QString &ANome, TFormBaseCadastro *&AJanela)
    {
        std::vector<QString> nomes;
        AJanela = abrirComFiltros(ANome);
        if (!AJanela)
            return nomes;
        for (const std::unique_ptr<TItemControl> &item :
             AJanela->Presenter()->ListFilterControlsFill())
            if (item->IsPesquisa() && item->Control()
                && filtro(AJanela, item->Control()->objectName()))
                nomes.push_back(item->Control()->objectName());
        if (nomes.empty()) {
            closeRegistration(AJanela);
            AJanela = nullptr;
        }
        return nomes;
    }
    // What a clerk types to name the record picked in the lookup's search window: the row's
    // code for a system list, its id for the others; none when no row could be picked or the
    // lookup reads neither.
    static std::optional<QString> digitavel(TEdit *AEdit)
    {
        AEdit->clear();
        SearchButtonOf(AEdit)->click();
        ChooseInSearchWindow({ QString(), kTextoPadrao, QStringLiteral("A") });
        CloseSearchWindow();
        return TypedNameOfRecord(AEdit);
    }
    // The search texts of the list reads sent since the requests were cleared.
    QStringList textosBuscados()
    {
        QStringList textos;
        for (const RecordedRequest &request : demo.backend().requests())
            if (request.method == "GET")
                if (const std::optional<std::string> search = request.param("search"))
                    textos << QString::fromStdString(*search);
        return textos;
    }
    static bool listada(TFormBaseCadastro *AJanela, const QString &ALinha)
    {
        for (const TLabel *label : AJanela->VertScrollBoxDados->findChildren<TLabel *>())
            if (label->isVisible() && label->text() == ALinha)
                return true;
        return false;
    }

    // The drive of one lookup, in the window AAberta when given (as abrirComFiltros opened it and
    // nothing done in it since), else in the window opened anew; false when it could not be
    // driven (no record to type).
    bool buscar(const QString &ANome,
                const QString &AFiltro,
                const TBuscaNomeada *ANomeada,
                TFormBaseCadastro *AAberta = nullptr)
    {
        TFormBaseCadastro *janela = AAberta ? AAberta : abrirComFiltros(ANome);
        QPointer<TEdit> edit = janela ? filtro(janela, AFiltro) : nullptr;
        if (!edit) {
            if (janela)
                closeRegistration(janela);
            return false;
        }
        const std::optional<QString> digitado = ANomeada
            ? std::optional<QString>(QString::fromUtf8(ANomeada->Digitado))
            : digitavel(edit);
        const QString texto = ANomeada ? QString::fromUtf8(ANomeada->Texto) : kTextoPadrao;
        const QString onde = ANome + QStringLiteral(" / ") + AFiltro;
        if (!digitado || !edit) {
            closeRegistration(janela);
            return false;
        }
        edit->clear();
        waitIdle();
        dialogs.clearMessages();
        // As the clerk: the lookup typed and left with the mouse, the search typed, the search.
        edit->setFocus();
        typeText(edit, *digitado);
        janela->EditPesquisar->setFocus();
        janela->EditPesquisar->clear();
        typeText(janela->EditPesquisar, texto);
        for (const char *leitura : { "the search", "the search again" }) {
            demo.backend().clearRequests();
            janela->SearchEditButtonPesquisar->click();
            waitIdle();
            const QString passo = onde + QStringLiteral(" (") + *digitado + QStringLiteral("), ")
                + QLatin1String(leitura);
            // A window that asks for another filter first refuses the search by its own rule,
            // before anything is read or looked up: not this drive's road.
            const TItemControl *item = edit ? TItemControl::Of(edit) : nullptr;
            if (leitura == std::string_view("the search") && textosBuscados().isEmpty() && item
                && item->Id == 0 && !dialogs.messageTexts().isEmpty()
                && !dialogs.messageTexts().join(u'\n').contains(item->ErrorMessage())) {
                closeRegistration(janela);
                return false;
            }
            if (!edit || TItemControl::Of(edit)->Id == 0)
                m_faltas << passo + QStringLiteral(": the lookup was not looked up; ")
                        + dialogs.messageTexts().join(u'|');
            if (janela->EditPesquisar->text() != texto)
                m_faltas << passo + QStringLiteral(": the search box holds \"")
                        + janela->EditPesquisar->text() + u'"';
            const QStringList buscados = textosBuscados();
            if (!buscados.contains(texto))
                m_faltas << passo + QStringLiteral(": the list was read for ")
                        + (buscados.isEmpty()
                               ? QStringLiteral("nothing")
                               : u'"' + buscados.join(QStringLiteral("\", \"")) + u'"');
            if (ANomeada && !listada(janela, QString::fromUtf8(ANomeada->Linha)))
                m_faltas << passo + QStringLiteral(": no row ")
                        + QString::fromUtf8(ANomeada->Linha);
            dialogs.clearMessages();
        }
        closeRegistration(janela);
        return true;
    }

    QStringList m_faltas;
};

TEST_F(FilterLookupKeepsTheSearchTest, ALookupTypedInTheFilterBarKeepsTheSearchText)
{
    QStringList alcancados;
    for (const QString &nome : RegisteredWindowNames()) {
        // The window that listed the lookups drives the first of them; each other one, a window
        // opened anew.
        TFormBaseCadastro *aberta = nullptr;
        for (const QString &filtroNome : filtrosPesquisa(nome, aberta)) {
            const TBuscaNomeada *nomeada = nullptr;
            for (const TBuscaNomeada &n : kNomeadas)
                if (nome == QLatin1String(n.Janela) && filtroNome == QLatin1String(n.Filtro))
                    nomeada = &n;
            if (buscar(nome, filtroNome, nomeada, std::exchange(aberta, nullptr)))
                alcancados << nome + QStringLiteral(" / ") + filtroNome;
            CloseSearchWindow();
        }
    }
    EXPECT_TRUE(m_faltas.isEmpty()) << m_faltas.join(u'\n').toStdString();
    for (const TBuscaNomeada &n : kNomeadas)
        EXPECT_TRUE(alcancados.contains(QLatin1String(n.Janela) + QStringLiteral(" / ")
                                        + QLatin1String(n.Filtro)))
            << n.Janela << " / " << n.Filtro;
    EXPECT_GT(alcancados.size(), 10) << alcancados.join(u'\n').toStdString();
    RecordProperty("lookups", alcancados.join(QStringLiteral(", ")).toStdString());
}

} // namespace
} // namespace windows_filter_lookup_keeps_the_search
