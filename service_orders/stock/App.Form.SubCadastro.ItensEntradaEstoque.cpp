/*
 * The item window of a stock entry lays out service, quantity, unit value and total, and binds
 * them with their rules. Typing a quantity or value recomputes the item's total edit, and choosing
 * or clearing a service proposes or takes back its price as the unit value. After an item is
 * stored or removed, the window calls the parent's ProcCalcularTotal, which calls back
 * calcularValorTotal. That method sums every row into ValorTotal and QuantidadeTotal and then
 * calls ProcCalcularTotalizador so the parent can show them.
 */
#include "App.Form.SubCadastro.ItensEntradaEstoque.h"

#include "App.Lib.Centavos.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"
#include "App.Lib.TableWalk.h"
#include "Common.Dto.Servico.h"
#include "Common.Lib.Utils.h"

#include "Edit.h"
#include "FormatSettings.h"
#include "MemTable.h"
#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormSubCadastroItensEntradaEstoque)

namespace {

// The zero text written back into the value and total edits when they are reset.
const QString kZeroItensEntrada = QStringLiteral("0,00");

QString itensEntradaValor(double AValue)
{
    // Two decimals with grouping: for example, 2.5 × 4 gives 10, shown as 10.00 in the group and
    // decimal signs of the format settings.
    return FormatFloat(QStringLiteral(",0.00"), AValue);
}

} // namespace

TFormSubCadastroItensEntradaEstoque::TFormSubCadastroItensEntradaEstoque(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroItensEntradaEstoque"), AParent)
{
    setWindowTitle(QStringLiteral("ITENS ENTRADA DE ESTOQUE"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelServico, EditServico, u"Servico", 8, 8, 569);
    place.Field(LabelQuantidade, EditQuantidade, u"Quantidade", 8, 66, 130);
    place.Field(LabelValor, EditValor, u"Valor", 149, 66, 138);
    place.Field(LabelTotal, EditTotal, u"Total", 298, 66, 138);
    SetControlFocus(EditServico);
}

void TFormSubCadastroItensEntradaEstoque::fillListControl()
{
    TFormBaseSubCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    // The search's events, choosing and clearing a service, are sent to escolherServico so that
    // the unit value follows the service.
    manager.Bind(EditServico, QStringLiteral("Descrição"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelServico)
        .Lookup(QStringLiteral("TPesquisaServico"))
        .OnPesquisa(
            [this](TBaseDto *ARecord, TTypeEventProc AEvent) { escolherServico(ARecord, AEvent); });
    // The quantity takes two decimals and at most 10 characters, and each change recomputes the
    // item's total.
    manager.Bind(EditQuantidade, QStringLiteral("Quantidade"))
        .Required()
        .Format(TFormatterEdit::Valor)
        .Decimals(2)
        .MaxLength(10)
        .Caption(LabelQuantidade)
        .OnChange([this](QObject *) { calcularTotalItem(); });
    manager.Bind(EditValor, QStringLiteral("Valor"))
        .Required()
        .Money()
        .Caption(LabelValor)
        .OnChange([this](QObject *) { calcularTotalItem(); });
    // The total edit is read-only and kept out of the save; the item presenter writes the row's
    // TOTAL from quantity and value instead.
    manager.Bind(EditTotal, QStringLiteral("Total"))
        .Money()
        .Disabled()
        .IgnoreSave()
        .Caption(LabelTotal);
}

void TFormSubCadastroItensEntradaEstoque::calcularTotalItem()
{
    // Runs as the clerk types: a figure that makes no value yet leaves the total as it was.
    if (HoldsInvalidValue(EditQuantidade) || HoldsInvalidValue(EditValor))
        return;
    const double quantidade = ValueFloat(EditQuantidade);
    const double valor = ValueFloat(EditValor);
    // The total changes only when both figures are above 0: quantity 3 and value 2.5 show 7.50,
    // while a quantity of 0 leaves the previous total.
    if (quantidade > 0 && valor > 0)
        EditTotal->setText(itensEntradaValor(valor * quantidade));
}

void TFormSubCadastroItensEntradaEstoque::escolherServico(TBaseDto *ARecord, TTypeEventProc AEvent)
{
    // A service the clerk chooses proposes its price as the unit value; the total follows from
    // the quantity typed, if any. One a save confirms leaves the value typed as it is, and so
    // does a choice made after the clerk set the value himself.
    const auto *servico = dynamic_cast<const TServicoDto *>(ARecord);
    // A failed cast leaves servico null and skips this branch. The total is recomputed only when
    // Propose reports that it wrote the price, and the return keeps a search event from reaching
    // the clear branch below.
    if (AEvent == TTypeEventProc::epSearch && servico) {
        if (TItemControl::Propose(EditValor,
                                  [&] { EditValor->setText(itensEntradaValor(servico->Valor)); }))
            calcularTotalItem();
        return;
    }
    // Clearing the service takes back only a proposed value; when that happens, both value and
    // total return to zero, and a value the clerk typed stays as it is.
    if (AEvent == TTypeEventProc::epClear && TItemControl::TakeBackProposal(EditValor, [this] {
            EditValor->setText(kZeroItensEntrada);
        }))
        EditTotal->setText(kZeroItensEntrada);
}

void TFormSubCadastroItensEntradaEstoque::calcularValorTotal()
{
    // Every item of the entry; the value summed in cents, line by line.
    std::int64_t centavos = 0;
    double quantidade = 0;
    TMemTable &table = DataSetSubCadastro();
    // Summing in whole cents keeps float error from building up across rows.
    try {
        ForEachWholeRow(table, [&] {
            const double quantidadeItem
                = table.FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat();
            centavos
                += Centavos(quantidadeItem * table.FieldByName(QStringLiteral("VALOR"))->AsFloat());
            quantidade += quantidadeItem;
        });
    } catch (...) {
        // If any row cannot be read, the partial sums are dropped, so the box never shows a
        // half-summed total.
        centavos = 0;
        quantidade = 0;
    }
    // The totals are stored before the callback because mostrarTotalizador reads them from these
    // members.
    ValorTotal = ValorDeCentavos(centavos);
    QuantidadeTotal = quantidade;
    // Without a parent that set the callback, the totals are only stored.
    if (ProcCalcularTotalizador)
        ProcCalcularTotalizador();
}

void TFormSubCadastroItensEntradaEstoque::afterSave()
{
    TFormBaseSubCadastro::afterSave();
    // Only the value and total edits are reset here, ready for the next item.
    EditValor->setText(kZeroItensEntrada);
    EditTotal->setText(kZeroItensEntrada);
    // The parent recomputes the entry's totals, which includes the item just stored.
    if (ProcCalcularTotal)
        ProcCalcularTotal();
}

void TFormSubCadastroItensEntradaEstoque::executeRemover(QObject *Sender)
{
    // The removal runs first, so the recomputed totals no longer count the removed row.
    TFormBaseSubCadastro::executeRemover(Sender);
    if (ProcCalcularTotal)
        ProcCalcularTotal();
}
