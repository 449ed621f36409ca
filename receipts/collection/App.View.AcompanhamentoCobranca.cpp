/*
 * Builds the follow-up window on the billing-filter base and adds a map checkbox with its map area
 * and a footer of three titled totals. After the base loads a page, fillPaginate walks the
 * presenter's table to count open charges and to sum the open and settled values into the footer.
 * The clear button, a filter change, typing and any key but Enter send the list through the base's
 * clearing and put the footer back to zero through zerarTotais. The rows' side buttons are routed
 * to procMenuLateralFrame in connectRow.
 */
#include "App.View.AcompanhamentoCobranca.h"

#include "App.Base.Presenter.Of.h"
#include "App.Lib.Centavos.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"
#include "App.Lib.TableWalk.h"

#include "Align.h"
#include "CheckBox.h"
#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "Events.h"
#include "FormatSettings.h"
#include "Label.h"
#include "Layouts.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "SpeedButton.h"
#include "SysUtils.h"

#include <QDate>

#include <cmath>

ZUNTA_REGISTER_FORM(TFormViewAcompanhamentoCobranca)

namespace {

// Both the footer labels' first text and zerarTotais use this value, so a reset looks the same as
// a freshly opened window.
const QString kAcompanhamentoValorZero = QStringLiteral("R$ 0,00");

// Each footer label is aligned left and sized to its text, so the order of the constructor's calls
// is the order of the titles and values along the footer.
TLabel *acompanhamentoRodape(QWidget *AParent, const QString &AName, const QString &AText)
{
    auto *label = new TLabel(AParent, AName);
    label->setText(AText);
    label->setAlign(TAlignLayout::Left);
    label->setAutoSize(true);
    return label;
}

} // namespace

TFormViewAcompanhamentoCobranca::TFormViewAcompanhamentoCobranca(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormViewAcompanhamentoCobranca"),
              AParent,
              QStringLiteral("Período Inicial"),
              QStringLiteral("Período Final"))
{
    setWindowTitle(QStringLiteral("ACOMPANHAMENTO DE COBRANÇAS"));

    CheckBoxVisualizarMapa
        = new TCheckBox(ToolBarFiltros, QStringLiteral("CheckBoxVisualizarMapa"));
    CheckBoxVisualizarMapa->setText(QStringLiteral("Visualizar Mapa?"));
    CheckBoxVisualizarMapa->setGeometry(1136, 32, 140, 24);

    // The map area stands at the right of the rows; nothing is drawn into it.
    LayoutMapa = new TLayout(RectangleBackgroundPesquisa, QStringLiteral("LayoutMapa"));
    LayoutMapa->setAlign(TAlignLayout::Right);

    LabelTitleTotalValorBaixado
        = acompanhamentoRodape(RectangleFooter,
                               QStringLiteral("LabelTitleTotalValorBaixado"),
                               QStringLiteral("Baixados:"));
    // The left margin of 24 separates this title from the total before it; the right margin of 4
    // keeps the value close to its title.
    LabelTitleTotalValorBaixado->setMargins(24, 0, 4, 0);
    LabelTotalValorBaixado = acompanhamentoRodape(
        RectangleFooter, QStringLiteral("LabelTotalValorBaixado"), kAcompanhamentoValorZero);
    LabelTitleTotalValorAberto = acompanhamentoRodape(RectangleFooter,
                                                      QStringLiteral("LabelTitleTotalValorAberto"),
                                                      QStringLiteral("Em Aberto:"));
    LabelTitleTotalValorAberto->setMargins(24, 0, 4, 0);
    LabelTotalValorAberto = acompanhamentoRodape(
        RectangleFooter, QStringLiteral("LabelTotalValorAberto"), kAcompanhamentoValorZero);
    LabelTitleTotalQuantidade = acompanhamentoRodape(RectangleFooter,
                                                     QStringLiteral("LabelTitleTotalQuantidade"),
                                                     QStringLiteral("Cobranças Em Aberto:"));
    LabelTitleTotalQuantidade->setMargins(24, 0, 4, 0);
    LabelTotalQuantidade = acompanhamentoRodape(
        RectangleFooter, QStringLiteral("LabelTotalQuantidade"), QStringLiteral("0"));

    // Clearing the search, typing in it and every other key in it empty the rows and the
    // footer; Enter searches (the base's handling) and the footer follows the page it loads.
    ClearEditButtonPesquisar->OnClick = [this](QObject *Sender) { limparLista(Sender); };
    // The base's tracking runs first; the footer is then zeroed so it matches the emptied rows.
    EditPesquisar->OnChangeTracking = [this](QObject *Sender) {
        EditPesquisarChangeTracking(Sender);
        zerarTotais();
    };
    EditPesquisar->OnKeyDown
        = [this](QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift) {
              if (Key == vkReturn) {
                  EditPesquisarKeyDown(Sender, Key, KeyChar, Shift);
                  return;
              }
              // Any key other than Enter, arrow keys included, is handled as a text change.
              EditPesquisarChangeTracking(Sender);
              zerarTotais();
          };
}

void TFormViewAcompanhamentoCobranca::FormCreate()
{
    TFormOf::FormCreate();
    HideEdicao();
    // The map starts off with its area hidden; both are set here directly rather than through the
    // handler.
    CheckBoxVisualizarMapa->OnClick = [this](QObject *) { CheckBoxVisualizarMapaChange(); };
    CheckBoxVisualizarMapa->setChecked(false);
    LayoutMapa->setVisible(false);
}

void TFormViewAcompanhamentoCobranca::fillListFilterControl()
{
    // In place of the base's: the footer goes with the rows.
    FPresenter->ProcChangeControlsFilter = [this](QObject *Sender) { limparLista(Sender); };
    TFormBaseFiltroCobranca::fillListFilterControl();
}

void TFormViewAcompanhamentoCobranca::fillPaginate()
{
    // The base builds the rows first. When the presenter's table is not active, the footer keeps
    // what it last showed.
    TFormOf::fillPaginate();
    TMemTable &table = FPresenter->DataSetInfo();
    if (!table.Active())
        return;
    // The rows are built from the table's cursor: the walks put it back where it stood.
    std::int64_t quantidade = 0;
    // The field is looked up once and read on each row as the walk moves the cursor.
    const TField *abertas = table.FieldByName(QStringLiteral("QUANTIDADE_COBRANCAS_ABERTAS"));
    // The counts are summed as 64-bit integers: rows with 3, 0 and 2 open charges show 5.
    ForEachWholeRow(table, [&] { quantidade += abertas->AsInteger(); });
    // The sum is formatted with grouping and two decimals under the format settings: 1234.5
    // becomes "R$ 1.234,50" when the decimal separator is a comma.
    const auto total = [&table](const QString &AColumn) {
        return QStringLiteral("R$ ")
            + FormatFloat(QStringLiteral(",0.00"), SomaColuna(table, AColumn));
    };
    LabelTotalValorBaixado->setText(total(QStringLiteral("TOTAL_VALOR_BAIXADO")));
    LabelTotalValorAberto->setText(total(QStringLiteral("TOTAL_VALOR_ABERTO")));
    LabelTotalQuantidade->setText(QString::number(quantidade));
}

// Shared by the clear button and the presenter's filter-change handler.
void TFormViewAcompanhamentoCobranca::limparLista(QObject *Sender)
{
    ClearEditButtonPesquisarClick(Sender);
    zerarTotais();
}

// These are the same texts the constructor gave the footer.
void TFormViewAcompanhamentoCobranca::zerarTotais()
{
    LabelTotalValorBaixado->setText(kAcompanhamentoValorZero);
    LabelTotalValorAberto->setText(kAcompanhamentoValorZero);
    LabelTotalQuantidade->setText(QStringLiteral("0"));
}

void TFormViewAcompanhamentoCobranca::CheckBoxVisualizarMapaChange()
{
    const bool visualizar = CheckBoxVisualizarMapa->isChecked();
    // The width is computed only when the map is shown, from the filter rectangle's current width:
    // 1000 becomes 420. Hiding leaves the last width in place.
    if (visualizar)
        LayoutMapa->setWidth(
            static_cast<int>(std::lround(RectangleBackgroundFiltro->width() * 0.42)));
    LayoutMapa->setVisible(visualizar);
}

void TFormViewAcompanhamentoCobranca::connectRow(TAcompanhamentoCobrancaFrameAdapter &ARow,
                                                 TMemTable &)
{
    // Each row gets its side button routed to this window.
    ARow.ProcMenuLateral = [this](TFrameBaseAdapter *AFrame) { procMenuLateralFrame(AFrame); };
}

void TFormViewAcompanhamentoCobranca::procMenuLateralFrame(TFrameBaseAdapter *AFrame)
{
    // A frame of another adapter type is ignored.
    auto *row = qobject_cast<TAcompanhamentoCobrancaFrameAdapter *>(AFrame);
    if (!row)
        return;
    // The title passed on is the holder's name as the row shows it.
    abrirMenuLateral(row->LabelNomeTitular->text(), row->IdPessoa);
}
