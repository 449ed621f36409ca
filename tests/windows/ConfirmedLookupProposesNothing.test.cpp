#include "App.Base.Form.MetodoCadastro.h"
#include "App.Form.Cadastro.Conta.h"
#include "App.Form.Cadastro.EntradasEstoque.h"
#include "App.Form.Cadastro.OrdemServico.h"
#include "App.Form.Cadastro.TokenAcesso.h"
#include "App.Form.SubCadastro.ItemOrdemServico.h"
#include "App.Form.SubCadastro.ItensEntradaEstoque.h"
#include "App.Form.SubCadastro.ServicoOrdemServico.h"
#include "App.Lib.Application.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Menu.Grupo.h"
#include "Common.Dto.Usuario.h"
#include "Common.Lib.Utils.h"

#include "CheckBox.h"
#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "Memo.h"
#include "SpeedButton.h"

#include "support/LookupPlaces.h"
#include "support/RegisteredWindows.h"
#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QPointer>

#include <gtest/gtest.h>

#include <functional>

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
    static QString escolher(TEdit *AEdit)
    {
        AEdit->setFocus();
        AEdit->clear();
        if (TEditButton *botao = SearchButtonOf(AEdit))
            botao->click();
        ChooseInSearchWindow({ QString(), QStringLiteral("MARIA") });
        CloseSearchWindow();
        const TItemControl *item = TItemControl::Of(AEdit);
        if (!item || item->Id == 0)
            return QString();
        return item->ClassPesquisa() == QStringLiteral("TPesquisaLista")
            ? item->OtherInfo
            : QString::number(item->Id);
    }

    // The value a clerk sets in place of a proposal; false for a control the drive cannot set.
    static bool definir(QWidget *AControle)
    {
        TItemControl *item = TItemControl::Of(AControle);
        if (auto *edit = qobject_cast<TEdit *>(AControle)) {
            if (item->IsPesquisa())
                return !escolher(edit).isEmpty();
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
            data->setDate(EncodeDate(2031, 7, 7));
            return true;
        }
        if (auto *caixa = qobject_cast<TCheckBox *>(AControle)) {
            caixa->click();
            return true;
        }
        if (auto *memo = qobject_cast<TMemo *>(AControle)) {
            memo->setText(QStringLiteral("7"));
            return true;
        }
        return false;
    }

    // The controls the edit's pick proposes in a new record: those a clerk can set whose value
    // the choice changed. The edit's text that names the record chosen goes to ATexto.
    QList<QString> propostas(const QString &ANome, const TLugar &ALugar, QString &ATexto)
    {
        QList<QString> nomes;
        QWidget *raiz = abrir(ANome, ALugar.Grupo);
        TEdit *edit = raiz ? achar(raiz, ALugar) : nullptr;
        const TItemControl *item = edit ? TItemControl::Of(edit) : nullptr;
        if (!item || !item->ProcPesquisa || !cadastroDe(edit)) {
            fechar();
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
        fechar();
        return nomes;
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
        QWidget *raiz = abrir(ANome, ALugar.Grupo);
        QPointer<TEdit> edit = raiz ? achar(raiz, ALugar) : nullptr;
        TFormBaseMetodoCadastro *cadastro = edit ? cadastroDe(edit) : nullptr;
        if (!cadastro) {
            fechar();
            return false;
        }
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
            fechar();
            return false;
        }
        // What the controls show as the save's confirmation has told the pick its record.
        bool confirmou = false;
        QMap<QWidget *, QString> vistos;
        const TProcPesquisa original = item->ProcPesquisa;
        item->ProcPesquisa = [&](TBaseDto *ARecord, TTypeEventProc AEvent) {
            original(ARecord, AEvent);
            if (AEvent == TTypeEventProc::epSearch && ARecord && !confirmou) {
                confirmou = true;
                vistos = mostrados(esperados.keys());
            }
        };
        cadastro->SpeedButtonSalvar->click();
        waitIdle();
        if (edit && TItemControl::Of(edit))
            TItemControl::Of(edit)->ProcPesquisa = original;
        dialogs.clearMessages();
        for (auto it = esperados.cbegin(); confirmou && it != esperados.cend(); ++it)
            if (vistos.value(it.key()) != it.value())
                m_faltas << onde + QStringLiteral(": ") + it.key()->objectName()
                        + QStringLiteral(" set to \"") + it.value() + QStringLiteral("\" shows \"")
                        + vistos.value(it.key()) + QStringLiteral("\" once the save confirmed \"")
                        + ATexto + u'"';
        fechar();
        return confirmou;
    }

    QStringList m_faltas;
};

// Every registered window: each lookup whose pick proposes values in a new record, typed and left
// without Enter; each proposed control set by the clerk; the save. The save's confirmation of the
// lookup proposes nothing: the controls keep the clerk's values.
TEST_F(ConfirmedLookupTest, ASavesConfirmationOfATypedLookupKeepsWhatTheClerkSetAfterIt)
{
    QStringList alcancados;
    for (const QString &nome : RegisteredWindowNames())
        for (const TLugar &lugar : lugares(nome)) {
            QString texto;
            const QList<QString> nomes = propostas(nome, lugar, texto);
            if (!nomes.isEmpty() && confirmada(nome, lugar, texto, nomes))
                alcancados << nome + QStringLiteral(" / ") + lugar.Nome;
        }
    EXPECT_TRUE(m_faltas.isEmpty()) << m_faltas.join(u'\n').toStdString();
    // The stock entry's item price and the token's limit date are among the proposals driven.
    for (const char *lugar : { "TFormCadastroEntradasEstoque / EditServico",
                               "TFormCadastroTokenAcesso / EditListaPrazoExpiracao" })
        EXPECT_TRUE(alcancados.contains(QString::fromUtf8(lugar)))
            << lugar << "\n"
            << alcancados.join(u'\n').toStdString();
    RecordProperty("lookupsConfirmed", int(alcancados.size()));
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
        : MainWindowDrive({ .Size = kOfficeScreen, .CloseModals = true, .Answer = kNo })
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
    // A new token: its user and company chosen, the term "04" typed and left with Tab, then a
    // limit date of the clerk's own: the token is saved with that date.
    void tokenComPrazoSemEnter()
    {
        auto *token = abrir<TFormCadastroTokenAcesso>("TFormCadastroTokenAcesso");
        ASSERT_NE(token, nullptr);
        clicar(token->SpeedButtonNovo);
        escolherComEnter(token->EditUsuario, QStringLiteral("1"));
        escolherComEnter(token->EditEmpresa, QStringLiteral("1"));
        digitarSemEnter(token->EditListaPrazoExpiracao, QStringLiteral("04"));
        const TDateTime limite = Date() + 10;
        token->DateEditDataLimite->setDate(limite);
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
    void kitEscolhidoComPesquisasSemEnter() { kitComPesquisasSemEnter(true); }
    // The kit itself typed without Enter too: it is known as a kit once the save confirmed it.
    void kitDigitadoComPesquisasSemEnter() { kitComPesquisasSemEnter(false); }

private:
    void kitComPesquisasSemEnter(bool AServicoEscolhido)
    {
        demo.backend().on("GET",
                          "/ordem-servico",
                          FakeReply::json(R"({"total":1,"pages":1,"listHelper":[{"id":8700,)"
                                          R"("contratante":"JOSÉ CARLOS DOS SANTOS",)"
                                          R"("codigoStatus":"A","status":"ABERTA"}]})"));
        auto *ordem = abrir<TFormCadastroOrdemServico>("TFormCadastroOrdemServico");
        ASSERT_NE(ordem, nullptr);
        SearchUntilEditableRow(ordem);
        TFrameBaseAdapterCadastro *linha = FirstEditableRow(ordem->VertScrollBoxDados);
        ASSERT_NE(linha, nullptr);
        clicar(linha->SpeedButtonEdit);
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
        clicar(itens->SpeedButtonSalvar);
        EXPECT_EQ(avisos(), QStringList());
        dialogs.answerQuestions({ kNo, kNo });
        clicar(ordem->SpeedButtonSalvar);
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
    { "StockItemServiceLeftWithTabThenItsValueTyped", &ClerksRoadTest::entradaComServicoSemEnter },
    { "TokenTermLeftWithTabThenItsLimitDateSet", &ClerksRoadTest::tokenComPrazoSemEnter },
    { "StockItemServiceChosenWithEnterThenItsValueTypedOver",
      &ClerksRoadTest::entradaComServicoEscolhidoEValorDigitado },
    { "StockItemRefusedForItsQuantityThenCorrected", &ClerksRoadTest::entradaRecusadaECorrigida },
    { "StockItemServiceClearedThenTypedAnew", &ClerksRoadTest::entradaComServicoLimpo },
    { "AccountKindLeftWithTabThenItsBankDataTyped", &ClerksRoadTest::contaComTipoSemEnter },
    { "StoredStockItemServiceTypedWithoutEnter",
      &ClerksRoadTest::entradaGuardadaComServicoSemEnter },
};

INSTANTIATE_TEST_SUITE_P(Caminho,
                         ClerksRoadTest,
                         ::testing::ValuesIn(kCaminhos),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

// A lookup chosen with Enter (its pick proposes), a value of the clerk's set after it, then the
// lookup's text typed over and left with Tab, as a clerk corrects a code. The first key clears the
// lookup, and its pick takes back only what still shows its proposal: the value the clerk set
// stays, and goes with the save (the stock item at 10,00, the token with the clerk's limit date).
class LookupTypedOverAfterEnterTest : public ClerksRoadTest
{
};

TEST_F(LookupTypedOverAfterEnterTest,
       StockItemServiceChosenValueTypedThenServiceTypedOverKeepsTheValue)
{
    TFormCadastroEntradasEstoque *entrada = novaEntrada();
    ASSERT_NE(entrada, nullptr);
    TFormSubCadastroItensEntradaEstoque *itens = novoItem(entrada);
    escolherComEnter(itens->EditServico, QStringLiteral("404"));
    EXPECT_EQ(itens->EditValor->text(), QStringLiteral("850,00"));
    digitar(itens->EditQuantidade, QStringLiteral("2"));
    digitar(itens->EditValor, QStringLiteral("10,00"));
    digitarSemEnter(itens->EditServico, QStringLiteral("403"));
    EXPECT_EQ(itens->EditValor->text(), QStringLiteral("10,00"));
    clicar(itens->SpeedButtonSalvar);
    EXPECT_EQ(avisos(), QStringList { kSuccess });
    EXPECT_EQ(salvarEntrada(entrada), QStringList { QStringLiteral("403 2x10=20") });
}

TEST_F(LookupTypedOverAfterEnterTest, TokenTermChosenLimitSetThenTermTypedOverKeepsTheLimit)
{
    auto *token = abrir<TFormCadastroTokenAcesso>("TFormCadastroTokenAcesso");
    ASSERT_NE(token, nullptr);
    clicar(token->SpeedButtonNovo);
    escolherComEnter(token->EditUsuario, QStringLiteral("1"));
    escolherComEnter(token->EditEmpresa, QStringLiteral("1"));
    escolherComEnter(token->EditListaPrazoExpiracao, QStringLiteral("04"));
    const TDateTime limite = Date() + 10;
    token->DateEditDataLimite->setDate(limite);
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
