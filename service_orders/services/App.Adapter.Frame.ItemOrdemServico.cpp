/*
 * Lays out one item row and fills in the fields that have no column of their own from the row's
 * record: the total, the free and carência flags and the total without carência. Removing the row
 * runs the base removal first and then the recalculation callback.
 */
#include "App.Adapter.Frame.ItemOrdemServico.h"

#include "FormatSettings.h"
#include "Label.h"
#include "MemTable.h"

TItemOrdemServicoFrameAdapter::TItemOrdemServicoFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    LabelServico = AddHeadline(u"LabelServico", u"SERVICO");
    AddField(LabelTitleQuantidade,
             LabelQuantidade,
             { u"Quantidade", u"Quantidade:", 16, 100, 42, u"QUANTIDADE" });
    AddField(LabelTitleValor, LabelValor, { u"Valor", u"Valor Unitário:", 200, 300, 42, u"VALOR" });
    // Total has no column in its entry, so fillRow writes it.
    AddField(LabelTitleTotal, LabelTotal, { u"Total", u"Total:", 400, 445, 42 });
    AddField(LabelTitleIsServicoBonificado,
             LabelIsServicoBonificado,
             { u"IsServicoBonificado", u"Bonificado?", 16, 100, 64 });
    AddField(LabelTitleContemCarencia,
             LabelContemCarencia,
             { u"ContemCarencia", u"Contém Carência?", 200, 320, 64 });
    AddField(LabelTitleTotalSemCarencia,
             LabelTotalSemCarencia,
             { u"TotalSemCarencia", u"Total Sem Carência:", 400, 530, 64 });
    setSize(width(), 90);
    SetupLabels();
}

void TItemOrdemServicoFrameAdapter::fillRow(const TMemTable &ADataSet)
{
    const auto field
        = [&ADataSet](const char *AName) { return ADataSet.FieldByName(QLatin1String(AName)); };
    // The total is computed, not stored. Example: quantity 3 at 12.50 each shows 37.50 in the
    // ",0.00" format.
    LabelTotal->setText(FormatFloat(QStringLiteral(",0.00"),
                                    field("QUANTIDADE")->AsFloat() * field("VALOR")->AsFloat()));
    LabelIsServicoBonificado->setText(field("IS_SERVICO_BONIFICADO")->AsBoolean()
                                          ? QStringLiteral("Sim")
                                          : QStringLiteral("Não"));
    // A carência counts as present only for an id above 0. The total without carência, with its
    // title, is shown only in that case.
    const bool carencia = field("ID_ITEM_CARENCIA")->AsLargeInt() > 0;
    LabelContemCarencia->setText(carencia ? QStringLiteral("Sim") : QStringLiteral("Não"));
    LabelTitleTotalSemCarencia->setVisible(carencia);
    LabelTotalSemCarencia->setVisible(carencia);
    LabelTotalSemCarencia->setText(field("TOTAL_SEM_CARENCIA")->DisplayText());
}

void TItemOrdemServicoFrameAdapter::SpeedButtonRemoveClick()
{
    // The row may be gone once the removal has run: keep what runs after it.
    const std::function<void()> calcular = ProcExcluirCalcularTotal;
    TFrameBaseAdapterCadastro::SpeedButtonRemoveClick();
    // An unset callback is skipped, so removal still works on rows with no recalculation attached.
    if (calcular)
        calcular();
}
