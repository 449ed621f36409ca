/*
 * Builds and drives the cash movement window. The constructor lays out four extra filters and two
 * totals strips, and FormCreate chains a key rule onto the search and filter edits. Every page
 * load (fillPaginate) recomputes the page totals from the rows, then asks the back end for the
 * selection totals on a worker. The load counter m_cargaTotais, shared by zerarTotais and
 * CalcularValorTotalBaixado, lets only the latest reply reach the labels, and any keystroke that
 * may change the selection blanks all eight totals. Row reversal asks whether other settlements
 * share the payment lines before reversing, and the transfer button opens the balance-transfer
 * dialog and reloads the list afterwards.
 */
#include "App.View.MovimentacaoFinanceira.h"

#include "App.Lib.Centavos.h"
#include "App.Lib.Exception.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Message.Form.h"
#include "App.Lib.Placement.h"
#include "App.Lib.TableWalk.h"
#include "App.Lib.Utils.h"
#include "App.View.Sub.TransferenciaSaldo.h"
#include "Common.Lib.Formatter.Edit.h"
#include "Common.Lib.Utils.h"

#include "Align.h"
#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "TabControl.h"
#include "Shapes.h"
#include "SysUtils.h"
#include "Layouts.h"

#include <QDate>
#include <QPointer>

ZUNTA_REGISTER_FORM(TFormViewMovimentacaoFinanceira)

namespace {

// Font colour of the four selection-total value labels, applied in ApplyThemeApp; the page totals
// keep the theme's colour.
constexpr TAlphaColor kCorTotalGeral = 0xFF0000FF;
// Shown in all four selection labels while the worker's request is running.
const QString kCarregando = QStringLiteral("Carregando");
// Shown in all four selection labels when the thread reports an error or the request throws; no
// dialog appears.
const QString kNaoCarregado = QStringLiteral("Não foi possível carregar o valor.");

// Keys that leave the totals alone: Enter, Backspace, Shift, Control, Alt, Caps Lock, arrows.
bool teclaMantemTotais(int AKey)
{
    return AKey == 13 || AKey == 8 || AKey == 16 || AKey == 17 || AKey == 18 || AKey == 20
        || (AKey >= 37 && AKey <= 40);
}

// A caption and its value label side by side in a totals strip.
void totalField(QWidget *AParent,
                TLabel *&ATitle,
                TLabel *&AValue,
                const QString &AName,
                const QString &ACaption,
                int x)
{
    // Each label's name is built from AName, so the eight pairs across both strips stay distinct.
    // The caption takes 150 pixels and the value the next 150, so fields placed at x 16, 316, 616
    // and 916 (300 apart) sit side by side without overlap.
    ATitle = new TLabel(AParent, QStringLiteral("LabelTitle") + AName);
    ATitle->setText(ACaption);
    ATitle->setGeometry(x, 4, 150, 36);
    AValue = new TLabel(AParent, QStringLiteral("Label") + AName);
    AValue->setGeometry(x + 150, 4, 150, 36);
    // A value starts as the zero text until a page load or the selection reply fills it.
    AValue->setText(textoTotalMovimentacao(0));
}

} // namespace

// Every row is visited once. Transfer rows feed only Entradas or Saidas, and all other rows only
// Baixados. Example: a receivable of 100.00, a payable "D" of 30.00 and a payable transfer of
// 20.00 give Baixados 70.00, Entradas 0, Saidas 20.00 and SubTotalTransferencias -20.00.
TTotaisPaginaMovimentacao totaisPaginaMovimentacao(TMemTable &ADataSet)
{
    TTotaisPaginaMovimentacao totais;
    if (!ADataSet.Active())
        return totais;
    // Looked up once before the walk and read again for each row as the cursor moves.
    const TField *tipo = ADataSet.FieldByName(QStringLiteral("CODIGO_TIPO_TITULO"));
    const TField *valor = ADataSet.FieldByName(QStringLiteral("VALOR_BAIXA"));
    const TField *transferencia = ADataSet.FieldByName(QStringLiteral("IS_TRANSFERENCIA_SALDO"));
    std::int64_t baixados = 0;
    std::int64_t entradas = 0;
    std::int64_t saidas = 0;
    ForEachWholeRow(ADataSet, [&] {
        // A "D" anywhere in the code counts, so "d", "D" and "AD" are all payables; a code with no
        // D is a receivable.
        const bool despesa = tipo->AsString().toUpper().contains(u'D');
        const std::int64_t centavos = Centavos(valor->AsFloat());
        // A transfer adds its full amount to one side; a settled row adds a receivable and
        // subtracts a payable, so Baixados can be negative.
        if (transferencia->AsBoolean())
            (despesa ? saidas : entradas) += centavos;
        else
            baixados += despesa ? -centavos : centavos;
    });
    totais.Baixados = ValorDeCentavos(baixados);
    totais.Entradas = ValorDeCentavos(entradas);
    totais.Saidas = ValorDeCentavos(saidas);
    // The difference is taken in cents before conversion, so it equals the shown Entradas less the
    // shown Saidas exactly.
    totais.SubTotalTransferencias = ValorDeCentavos(entradas - saidas);
    return totais;
}

QString textoTotalMovimentacao(double AValor)
{
    return QStringLiteral("R$ ") + FormatFloat(QStringLiteral(",0.00"), AValor);
}

TFormViewMovimentacaoFinanceira::TFormViewMovimentacaoFinanceira(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormViewMovimentacaoFinanceira"), AParent)
{
    setWindowTitle(QStringLiteral("Movimentação Financeira"));
    // The period filters come first. The four extra filters share the row at y 64, each starting
    // 10 pixels after the previous one ends: 16+220=236 puts the next at 246, 246+290=536 at 546,
    // and 546+220=766 at 776.
    const TPlacement filtros = placeFiltrosPeriodo(124);
    filtros.Field(LabelFilterConta, EditFilterConta, u"FilterConta", 16, 64, 220);
    filtros.Field(LabelFilterEmpresa, EditFilterEmpresa, u"FilterEmpresa", 246, 64, 290);
    filtros.Field(LabelFilterListaTipoPagamento,
                  EditFilterListaTipoPagamento,
                  u"FilterListaTipoPagamento",
                  546,
                  64,
                  220);
    filtros.Field(LabelFilterUsuario, EditFilterUsuario, u"FilterUsuario", 776, 64, 220);

    // The page's totals above the paging strip, the selection's below it.
    RectangleTotaisGerais
        = new TRectangle(TabItemPesquisa, QStringLiteral("RectangleTotaisGerais"));
    RectangleTotaisGerais->setAlign(TAlignLayout::Bottom);
    // 56 pixels high, 12 more than the page strip, leaving room for the Transferência button's 44
    // pixels plus its 6-pixel top and bottom margins.
    RectangleTotaisGerais->setHeight(56);
    RectangleTotaisGerais->setStrokeColor(TAlphaColors::Null);
    totalField(RectangleTotaisGerais,
               LabelTitleTotalGeralBaixados,
               LabelTotalGeralBaixados,
               QStringLiteral("TotalGeralBaixados"),
               QStringLiteral("Total Baixados:"),
               16);
    // The transfer captions carry a line break, so they show on two lines within the 36-pixel
    // label height.
    totalField(RectangleTotaisGerais,
               LabelTitleTotalGeralEntradas,
               LabelTotalGeralEntradas,
               QStringLiteral("TotalGeralEntradas"),
               QStringLiteral("(Transferências)\r\nTotal Entradas:"),
               316);
    totalField(RectangleTotaisGerais,
               LabelTitleTotalGeralSaidas,
               LabelTotalGeralSaidas,
               QStringLiteral("TotalGeralSaidas"),
               QStringLiteral("(Transferências)\r\nTotal Saídas:"),
               616);
    totalField(RectangleTotaisGerais,
               LabelTitleSubTotalGeralTransferencias,
               LabelSubTotalGeralTransferencias,
               QStringLiteral("SubTotalGeralTransferencias"),
               QStringLiteral("(Transferências)\r\nSub-Total:"),
               916);
    RectangleTransferencia
        = new TRectangle(RectangleTotaisGerais, QStringLiteral("RectangleTransferencia"));
    RectangleTransferencia->setAlign(TAlignLayout::Right);
    RectangleTransferencia->setSize(149, 44);
    RectangleTransferencia->setMargins(0, 6, 16, 6);
    RectangleTransferencia->setFillColor(0xFF3594C5);
    RectangleTransferencia->setStrokeColor(TAlphaColors::Null);
    RectangleTransferencia->setCursor(Qt::PointingHandCursor);
    LabelTransferencia = new TLabel(RectangleTransferencia, QStringLiteral("LabelTransferencia"));
    LabelTransferencia->setAlign(TAlignLayout::Client);
    LabelTransferencia->setHorzAlign(TTextAlign::Center);
    LabelTransferencia->setFontColor(TAlphaColors::White);
    LabelTransferencia->setText(QStringLiteral("Transferência"));
    // With hit testing off, clicks on the caption reach the rectangle's OnClick.
    LabelTransferencia->setHitTest(false);
    // The movement permission is attached to this button later, in ApplyThemeApp.
    RectangleTransferencia->OnClick = [this](QObject *) { RectangleTransferenciaClick(); };

    RectangleTotaisPagina
        = new TRectangle(TabItemPesquisa, QStringLiteral("RectangleTotaisPagina"));
    RectangleTotaisPagina->setAlign(TAlignLayout::Bottom);
    RectangleTotaisPagina->setHeight(44);
    RectangleTotaisPagina->setStrokeColor(TAlphaColors::Null);
    totalField(RectangleTotaisPagina,
               LabelTitleValorTotalBaixado,
               LabelValorTotalBaixado,
               QStringLiteral("ValorTotalBaixado"),
               QStringLiteral("Baixados:"),
               16);
    totalField(RectangleTotaisPagina,
               LabelTitleValorTotalTransferenciaEntrada,
               LabelValorTotalTransferenciaEntrada,
               QStringLiteral("ValorTotalTransferenciaEntrada"),
               QStringLiteral("Entradas (Transf.):"),
               316);
    totalField(RectangleTotaisPagina,
               LabelTitleValorTotalTransferenciaSaida,
               LabelValorTotalTransferenciaSaida,
               QStringLiteral("ValorTotalTransferenciaSaida"),
               QStringLiteral("Saídas (Transf.):"),
               616);
    totalField(RectangleTotaisPagina,
               LabelTitleSubTotalTransferencias,
               LabelSubTotalTransferencias,
               QStringLiteral("SubTotalTransferencias"),
               QStringLiteral("Sub-Total (Transf.):"),
               916);
}

TFormViewMovimentacaoFinanceira::~TFormViewMovimentacaoFinanceira() = default;

// Relies on FPresenter being the TMovimentacaoFinanceiraPresenter named in the TFormOf base; used
// to read the current selection for the selection totals.
TMovimentacaoFinanceiraPresenter &TFormViewMovimentacaoFinanceira::MovimentacaoPresenter() const
{
    return static_cast<TMovimentacaoFinanceiraPresenter &>(*FPresenter);
}

void TFormViewMovimentacaoFinanceira::FormCreate()
{
    // The base setup runs first. The handlers below then replace the search and clear handlers,
    // calling the base methods themselves before their own extra step.
    TFormBaseViewEstornoMovimentacao::FormCreate();
    EditPesquisar->OnKeyDown
        = [this](QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift) {
              EditPesquisarKeyDown(Sender, Key, KeyChar, Shift);
              KeyRule(Key);
          };
    ClearEditButtonPesquisar->OnClick = [this](QObject *Sender) {
        ClearEditButtonPesquisarClick(Sender);
        // Only the four page labels are reset here. The load counter is left as it is, unlike in
        // zerarTotais, so a selection reply still on its way can still fill its labels.
        for (TLabel *label : { LabelValorTotalBaixado,
                               LabelValorTotalTransferenciaEntrada,
                               LabelValorTotalTransferenciaSaida,
                               LabelSubTotalTransferencias })
            label->setText(textoTotalMovimentacao(0));
    };
    // The key rule after whatever the lookups do with a key.
    for (TEdit *edit : { EditFilterListaTipoTitulo,
                         EditFilterPessoa,
                         EditFilterConta,
                         EditFilterEmpresa,
                         EditFilterListaTipoPagamento,
                         EditFilterUsuario }) {
        // Any earlier handler, such as a lookup's, is captured by value and still runs before the
        // key rule; an edit with no handler gets only the rule.
        edit->OnKeyDown
            = [this, previous = edit->OnKeyDown](
                  QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift) {
                  if (previous)
                      previous(Sender, Key, KeyChar, Shift);
                  KeyRule(Key);
              };
    }
    // The date filters get the same chaining, so editing a date also blanks the totals.
    for (TDateEdit *edit : { DateEditFilterDataInicial, DateEditFilterDataFinal }) {
        edit->OnKeyDown
            = [this, previous = edit->OnKeyDown](
                  QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift) {
                  if (previous)
                      previous(Sender, Key, KeyChar, Shift);
                  KeyRule(Key);
              };
    }
}

void TFormViewMovimentacaoFinanceira::ApplyThemeApp()
{
    TFormBaseViewEstornoMovimentacao::ApplyThemeApp();
    AddPermissionMovimentar(RectangleTransferencia);
    for (TLabel *label : totaisGerais())
        label->setFontColor(kCorTotalGeral);
}

void TFormViewMovimentacaoFinanceira::fillListFilterControl()
{
    TFormBaseViewEstornoMovimentacao::fillListFilterControl();
    // The period defaults to today alone, for both start and end as bound by the base.
    bindFiltrosPeriodo(TValueDefault::Today());
    TManagerControl &filters = FPresenter->ManagerFilterControls();
    // The item this lookup fills supplies the Id that RectangleTransferenciaClick proposes as the
    // transfer's source account.
    filters.Bind(EditFilterConta, QStringLiteral("Conta"))
        .IgnoreSave()
        .Upper()
        .MaxLength(100)
        .Caption(LabelFilterConta)
        .Lookup(QStringLiteral("TPesquisaConta"));
    bindFiltroEmpresa();
    filters.Bind(EditFilterListaTipoPagamento, QStringLiteral("Forma de Pagamento"))
        .IgnoreSave()
        .Upper()
        .MaxLength(50)
        .Caption(LabelFilterListaTipoPagamento)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("FORMA_BAIXA_FINANCEIRA"));
    filters.Bind(EditFilterUsuario, QStringLiteral("Usuário"))
        .IgnoreSave()
        .Upper()
        .MaxLength(50)
        .Caption(LabelFilterUsuario)
        .Lookup(QStringLiteral("TPesquisaUsuario"));
}

void TFormViewMovimentacaoFinanceira::connectRow(TMovimentacaoFinanceiraFrameAdapter &ARow,
                                                 TMemTable &)
{
    ARow.ProcEstornar = [this](TFrameBaseAdapter *ARow) { ProcEstornar(ARow); };
}

void TFormViewMovimentacaoFinanceira::fillPaginate()
{
    TFormBaseViewEstornoMovimentacao::fillPaginate();
    // Runs after every page is filled, including paging, so each page change also starts a new
    // selection-totals request.
    CalcularValorTotalBaixado();
}

// The order must match the valores array in CalcularValorTotalBaixado (settled, entries, exits,
// sub-total); changing one requires changing the other.
QList<TLabel *> TFormViewMovimentacaoFinanceira::totaisGerais() const
{
    return { LabelTotalGeralBaixados,
             LabelTotalGeralEntradas,
             LabelTotalGeralSaidas,
             LabelSubTotalGeralTransferencias };
}

void TFormViewMovimentacaoFinanceira::zerarTotais()
{
    // Blank until the next load: a reply still on its way is dropped.
    ++m_cargaTotais;
    for (TLabel *label : { LabelValorTotalBaixado,
                           LabelValorTotalTransferenciaEntrada,
                           LabelValorTotalTransferenciaSaida,
                           LabelSubTotalTransferencias })
        label->setText(textoTotalMovimentacao(0));
    // The selection labels are blanked here too, unlike the clear button's reset.
    for (TLabel *label : totaisGerais())
        label->setText(textoTotalMovimentacao(0));
}

void TFormViewMovimentacaoFinanceira::KeyRule(int AKey)
{
    if (!teclaMantemTotais(AKey))
        zerarTotais();
}

void TFormViewMovimentacaoFinanceira::CalcularValorTotalBaixado()
{
    TMemTable &dataSet = FPresenter->DataSetInfo();
    // A closed dataset leaves every label and the counter as they are, and no request is made.
    if (!dataSet.Active())
        return;
    const TTotaisPaginaMovimentacao pagina = totaisPaginaMovimentacao(dataSet);
    // Rewinds the cursor to the first row after the walk.
    dataSet.First();
    LabelValorTotalBaixado->setText(textoTotalMovimentacao(pagina.Baixados));
    LabelValorTotalTransferenciaSaida->setText(textoTotalMovimentacao(pagina.Saidas));
    LabelValorTotalTransferenciaEntrada->setText(textoTotalMovimentacao(pagina.Entradas));
    LabelSubTotalTransferencias->setText(textoTotalMovimentacao(pagina.SubTotalTransferencias));

    // The selection of this load, copied now: a later search does not change what is counted.
    const TSelecaoMovimentacaoFinanceira selecao = MovimentacaoPresenter().selecaoAtual();
    // Shared pointers let the worker's result and the failure flag outlive this call, so the
    // finishing callback can read what the worker wrote.
    auto totais = std::make_shared<TTotaisMovimentacaoFinanceira>();
    auto falhou = std::make_shared<bool>(false);
    // The QPointer becomes null once the window is destroyed, so a reply that arrives after
    // closing writes nothing.
    const QPointer<TFormViewMovimentacaoFinanceira> self(this);
    // Each load is numbered: the reply of an older one (a slow wide search answered after a
    // narrow one) never writes over the labels.
    const int carga = ++m_cargaTotais;
    // Guards every write to the selection labels. Example: load 3 starts, a key press makes the
    // counter 4, and load 3's reply then finds 4 and is dropped.
    const auto mostrar = [self, carga](const std::function<QString(int)> &ATexto) {
        if (!self || self->m_cargaTotais != carga)
            return;
        const QList<TLabel *> labels = self->totaisGerais();
        for (int index = 0; index < labels.size(); ++index)
            labels[index]->setText(ATexto(index));
    };
    // Callbacks for the loading text, the request and the outcome with its AErro flag; the empty
    // last handler discards any error text, since failures show only in the labels.
    TUtils::CustomThread(
        [mostrar] { mostrar([](int) { return kCarregando; }); },
        [selecao, totais, falhou] {
            // A failure shows in the labels, never as a dialog.
            try {
                *totais = TMovimentacaoFinanceiraPresenter::totalizar(selecao);
            } catch (...) {
                *falhou = true;
            }
        },
        [mostrar, totais, falhou](bool AErro) {
            // Either the thread flagged an error or the request threw; all four labels show the
            // failure text.
            if (AErro || *falhou) {
                mostrar([](int) { return kNaoCarregado; });
                return;
            }
            // The sub-total is computed here in cents, like the page totals, from the returned
            // entries and exits. Example: entries 250.10 and exits 100.05 give 25010-10005=15005
            // cents, shown as 150.05.
            const double valores[]
                = { totais->Baixados,
                    totais->Entradas,
                    totais->Saidas,
                    ValorDeCentavos(Centavos(totais->Entradas) - Centavos(totais->Saidas)) };
            // valores is captured by reference, which works because mostrar calls the text
            // function for each label before this callback returns.
            mostrar([&valores](int AIndex) { return textoTotalMovimentacao(valores[AIndex]); });
        },
        {},
        [](const QString &) {});
}

void TFormViewMovimentacaoFinanceira::ProcEstornar(TFrameBaseAdapter *AFrame)
{
    TDravikHandleException::Guard([this, AFrame] {
        requireMovimentar();
        const std::int64_t id = idMovimentacaoOf(AFrame);
        // Whether other settlements share its payment lines is read on a worker, through a
        // presenter of its own, under the window's busy sign: the screen stays drawn and a close
        // pressed meanwhile is taken.
        bool outras = false;
        {
            // The busy sign is released at the end of this block, before the question dialog
            // opens.
            const TBusySign busy(*this);
            TBasePresenter::runOffMainThread([&outras, id] {
                outras = TBasePresenter::Create<TMovimentacaoFinanceiraPresenter>()
                             ->getExistsMessageCompl(id);
            });
        }
        // %s receives the warning, or an empty text when no other settlement shares the lines, so
        // the question then ends with a bare line break.
        const QString pergunta = Format(
            QStringLiteral("QUESTION:Ao estornar o lançamento, sua(s) forma(s) de baixa também "
                           "será(ão) removidas.\r\nDeseja estornar o lançamento?\r\n%s"),
            { outras ? QStringLiteral(
                  "WARNING:Existe(m) mais baixa(s) vinculada(s) para a(s) forma(s) de "
                  "baixa dessa movimentação. Se confirmar, esse(s) lançamento(s) também "
                  "será(ão) estornados.")
                     : QString() });
        // Only an explicit No stops; any other answer goes on to the reversal.
        if (TAppUtils::MessageSystem(pergunta) == mrNo)
            return;
        estornarMovimentacaoFinanceira(id);
    });
}

void TFormViewMovimentacaoFinanceira::RectangleTransferenciaClick()
{
    // Set just after the filters are confirmed, so a refused filter skips the reload, while a
    // failure after that point still reloads the list.
    bool aberta = false;
    TDravikHandleException::Guard([this, &aberta] {
        // The account filter typed without Enter is looked up before it is proposed; refused,
        // nothing opens and the list stays. The search text stays too: its amount is proposed.
        FPresenter->ConfirmFilters();
        aberta = true;
        const std::unique_ptr<TFormSubViewTransferenciaSaldo> transferencia(
            TFormBase::Create<TFormSubViewTransferenciaSaldo>());
        // An amount searched as the rows write it ("1.500,00") or typed with a point ("150.50");
        // any other search proposes none.
        double valor = 0;
        // Any text that does not convert proposes 0 as the transfer amount.
        if (!TryStrToFloat(
                RemoveMaskByType(EditPesquisar->text().trimmed(), TFormatterEdit::Valor, 2), valor))
            valor = 0;
        transferencia->SetValorTransferenciaSugerida(valor);
        const TItemControl *conta
            = FPresenter->FindItemFilterControl(QStringLiteral("EditFilterConta"));
        // With no account chosen in the filter, the proposed source account is 0.
        transferencia->SetContaOrigemSugerida(conta ? conta->Id : 0);
        // Declared after the dialog, so the container is destroyed first when the scope ends.
        const std::unique_ptr<TFormContainer> container = TFormContainer::New();
        container->SetModifyBackgroundApoio(true);
        container->SetFormView(transferencia.get(), false);
        container->Execute();
    });
    // The reload runs outside the guard, after the dialog, whether or not a transfer was made.
    if (aberta)
        SearchEditButtonPesquisarClick(nullptr);
}
