/*
 * Builds the plan window and its small presenter. The presenter only declares three unsaved fields
 * for the bindings. The form lays out a title strip with the generate button, a row of three
 * fields and a scrolling list of the order's current lines. The host should call
 * SetValorTotalServico before SetPresenterFinanceiroOrdemServico, because the proposal made when
 * the lines arrive uses the total stored at that moment. A click builds the plan, appends it to
 * the lines' table, resets the controls, proposes the new remainder and redraws the list.
 */
#include "App.View.Sub.FinanceiroOrdemServico.GeradorParcela.h"

#include "App.Adapter.Frame.FinanceiroOrdemServico.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"
#include "App.Lib.Utils.h"
#include "App.Presenter.FinanceiroOrdemServico.h"
#include "Common.Lib.Utils.h"

#include "Align.h"
#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "Layouts.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include <QLayoutItem>

#include <limits>

ZUNTA_REGISTER_FORM(TFormSubViewFinanceiroOrdemServicoGeradorParcela)

TGeradorParcelaFinanceiroOrdemServicoPresenter::TGeradorParcelaFinanceiroOrdemServicoPresenter()
    : TAcaoPresenterOf(QStringLiteral("TGeradorParcelaFinanceiroOrdemServicoPresenter"))
{ }

void TGeradorParcelaFinanceiroOrdemServicoPresenter::CreateFieldsDataSet()
{
    // The base fields come first, then the three columns that the bindings in fillListControl
    // fill. None of them is ever saved.
    TBaseCadastroPresenter::CreateFieldsDataSet();
    DataSetInfo().AddField(QStringLiteral("QUANTIDADE"), TFieldType::Integer);
    DataSetInfo()
        .AddField(QStringLiteral("VALOR_TOTAL"), TFieldType::Float)
        ->SetDisplayFormat(QStringLiteral(",0.00"));
    DataSetInfo()
        .AddField(QStringLiteral("VENCIMENTO"), TFieldType::DateTime)
        ->SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
}

TFormSubViewFinanceiroOrdemServicoGeradorParcela::TFormSubViewFinanceiroOrdemServicoGeradorParcela(
    QWidget *AParent)
    : TFormBaseView(QStringLiteral("TFormSubViewFinanceiroOrdemServicoGeradorParcela"), AParent)
{
    setWindowTitle(QStringLiteral("GERAR PARCELAS"));
    resize(700, 520);
    // The save-style button doubles as the generate action. Its label is renamed below, and its
    // object name lets permissions find it.
    SpeedButtonGerarParcelas
        = AddGravarButton(LabelGerarParcelas, [this] { SpeedButtonGerarParcelasClick(); });
    SpeedButtonGerarParcelas->setObjectName(QStringLiteral("SpeedButtonGerarParcelas"));
    LabelGerarParcelas->setText(QStringLiteral("Gerar Parcelas"));

    auto *campos = new TLayout(LayoutControlsForm, QStringLiteral("LayoutCampos"));
    campos->setAlign(TAlignLayout::Top);
    campos->setHeight(80);
    const TPlacement place(campos, 18, 30);
    place.Field(LabelValorTotal, EditValorTotal, u"ValorTotal", 16, 12, 200);
    place.Field(
        LabelPrimeiroVencimento, DateEditPrimeiroVencimento, u"PrimeiroVencimento", 226, 12, 160);
    place.Field(LabelQuantidade, EditQuantidade, u"Quantidade", 396, 12, 120);
    VertScrollBoxDados
        = new TVertScrollBox(LayoutControlsForm, QStringLiteral("VertScrollBoxDados"));
    VertScrollBoxDados->setAlign(TAlignLayout::Client);
}

TFormSubViewFinanceiroOrdemServicoGeradorParcela::
    ~TFormSubViewFinanceiroOrdemServicoGeradorParcela()
{
    // The bindings give the controls their own handlers back while the controls still exist.
    m_presenter.reset();
}

void TFormSubViewFinanceiroOrdemServicoGeradorParcela::ApplyThemeApp()
{
    TFormBaseView::ApplyThemeApp();
    AddPermissionInserir(SpeedButtonGerarParcelas);
}

void TFormSubViewFinanceiroOrdemServicoGeradorParcela::FormCreate()
{
    TFormBaseView::FormCreate();
    // The presenter is created here and not in the constructor, so it exists only after the base
    // form's creation step. The fill callback is set before the manager is cleared and disabled.
    m_presenter = TBasePresenter::Create<TGeradorParcelaFinanceiroOrdemServicoPresenter>();
    m_presenter->SetProcFillListControl([this] { fillListControl(); });
    m_presenter->ManagerControls().Clear();
    m_presenter->ManagerControls().EnabledControls(false);
}

void TFormSubViewFinanceiroOrdemServicoGeradorParcela::fillListControl()
{
    TManagerControl &manager = m_presenter->ManagerControls();
    // The total binds as money, and the first date defaults to today with at most 10 characters.
    // The quantity is a value with 0 decimals and at most 15 characters.
    manager.Bind(EditValorTotal, QStringLiteral("Valor Total")).Money().Caption(LabelValorTotal);
    manager.Bind(DateEditPrimeiroVencimento, QStringLiteral("1° Vencimento"))
        .MaxLength(10)
        .Default(TValueDefault::Today())
        .Caption(LabelPrimeiroVencimento);
    manager.Bind(EditQuantidade, QStringLiteral("Quantidade"))
        .Format(TFormatterEdit::Valor)
        .Decimals(0)
        .MaxLength(15)
        .Caption(LabelQuantidade);
}

void TFormSubViewFinanceiroOrdemServicoGeradorParcela::SetFocusedPrincipalComponent()
{
    EditValorTotal->setFocus();
}

void TFormSubViewFinanceiroOrdemServicoGeradorParcela::SetPresenterFinanceiroOrdemServico(
    TFinanceiroOrdemServicoPresenter *APresenter)
{
    m_financeiro = APresenter;
    listarParcelas();
    proporRestante();
}

void TFormSubViewFinanceiroOrdemServicoGeradorParcela::listarParcelas()
{
    // The rows already shown are queued for deletion. Because deleteLater is deferred, they
    // disappear on the next event-loop turn, not immediately.
    for (QWidget *row : VertScrollBoxDados->content()->findChildren<QWidget *>(
             QString(), Qt::FindDirectChildrenOnly))
        row->deleteLater();
    if (!m_financeiro)
        return;
    TMemTable &table = m_financeiro->DataSetInfo();
    if (!table.Active())
        return;
    // The filter is switched off for this pass so that every line is listed, including those a
    // search would hide. The keeper spans the whole pass.
    const TDataSetFilterKeeper keeper(table);
    table.SetFiltered(false);
    int y = 0;
    for (table.First(); !table.Eof(); table.Next()) {
        // Each record gets its own frame adapter, built from the table's current position. The
        // buttons and the id are hidden because these rows only show what the plan added.
        auto *row = TFrameBaseAdapter::New<TFinanceiroOrdemServicoFrameAdapter>(
            VertScrollBoxDados->content(), table);
        row->LayoutButtons->setVisible(false);
        // Rows not saved yet have no id to show.
        row->LabelTitleID->setVisible(false);
        row->LabelID->setVisible(false);
        row->setPositionY(y);
        row->setAlign(TAlignLayout::Top);
        row->show();
        // Rows stack downward, each starting where the previous one's height ended.
        y += row->height();
    }
}

void TFormSubViewFinanceiroOrdemServicoGeradorParcela::proporRestante()
{
    if (!m_financeiro)
        return;
    // Example: a net total of 500.00 with lines summing 300.00 proposes 200.00. When the lines
    // cover or exceed the total, the field keeps its text.
    const double restante = m_valorTotalServico - m_financeiro->ValorPlanejado();
    if (restante > 0)
        EditValorTotal->setText(FormatFloat(QStringLiteral(",0.00"), restante));
}

void TFormSubViewFinanceiroOrdemServicoGeradorParcela::SpeedButtonGerarParcelasClick()
{
    const double total = ValueFloat(EditValorTotal);
    // A whole number of instalments (the edit shows no decimals); none beyond what an int holds.
    const double lidas = ValueFloat(EditQuantidade);
    // The quantity is truncated, so 3.7 gives 3. Blank, zero, negative, NaN or oversized input
    // gives 0, and the plan then refuses it.
    const int quantidade = lidas > 0 && lidas <= std::numeric_limits<int>::max() ? int(lidas) : 0;
    // A total too small for the instalments is refused by the split, before anything is added.
    const std::vector<TParcelaPlano> parcelas
        = GerarPlanoParcelas(total, quantidade, DateEditPrimeiroVencimento->date());
    // The same warning also covers a window with no lines presenter attached, so nothing is
    // appended anywhere.
    if (parcelas.empty() || !m_financeiro) {
        TAppUtils::MessageSystem(QStringLiteral(
            "WARNING:Campo valor, primeiro vencimento ou quantidade não preenchido."));
        return;
    }
    m_financeiro->AppendParcelas(parcelas);
    EditValorTotal->clear();
    EditQuantidade->clear();
    // After a successful append, the date goes back to today. The remainder is then proposed again
    // from the new sum and the list is redrawn with the added rows.
    DateEditPrimeiroVencimento->setDate(Date());
    proporRestante();
    listarParcelas();
    TAppUtils::MessageSystem(QStringLiteral("SUCCESSOperação realizada com sucesso."));
}
