#include "App.Adapter.Frame.ParcelaLista.h"

#include "App.Base.Presenter.ParcelaLista.h"
#include "App.Lib.Exception.h"
#include "App.Lib.Message.Form.h"
#include "App.Lib.Utils.h"
#include "Common.Lib.Utils.h"

#include "DateEdit.h"
#include "Image.h"
#include "Label.h"
#include "Layouts.h"
#include "MemTable.h"
#include "Shapes.h"
#include "SpeedButton.h"
#include "SysUtils.h"

#include <algorithm>

namespace {

// Where the fields start, right of the id; their lines, top to bottom.
constexpr int kFieldX = 184;
constexpr int kFirstLineY = 5;
constexpr int kLineHeight = 18;

} // namespace

TParcelaListaFrameAdapter::TParcelaListaFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapter(AOwner, name)
{
    SpeedButtonRemove = AddButton(QStringLiteral("SpeedButtonRemove"),
                                  QStringLiteral("trashtoolbutton"),
                                  [this] { SpeedButtonRemoveClick(); });
    SpeedButtonRemove->setToolTip(QStringLiteral("Remover"));
    // The three fields one under the other, then the date under them: a side column of about
    // 450 pixels leaves little more than their widest line between the id and the buttons.
    DateEditData = new TDateEdit(LayoutBackground, QStringLiteral("DateEditData"));
    DateEditData->setCaption(QStringLiteral("Data"));
    DateEditData->setSize(130, 26);
    DateEditData->setPosition(kFieldX, kFirstLineY + 3 * kLineHeight + 2);
    setSize(width(), DateEditData->y() + DateEditData->height() + 6);
    AddColumn(LabelID, QStringLiteral("ID"));
}

void TParcelaListaFrameAdapter::addField(QStringView AName)
{
    // The value starts after its title once the labels are styled.
    const int y = kFirstLineY + FLinhas++ * kLineHeight;
    if (AName == u"Vencimento")
        AddField(LabelTitleVencimento,
                 LabelVencimento,
                 { AName, u"Vencimento:", kFieldX, kFieldX, y, u"VENCIMENTO" });
    else if (AName == u"ValorParcela")
        AddField(LabelTitleValorParcela,
                 LabelValorParcela,
                 { AName, u"Valor Parcela:", kFieldX, kFieldX, y, u"VALOR_PARCELA" });
    else
        AddField(LabelTitleNumeroDocumento,
                 LabelNumeroDocumento,
                 { AName, u"Número Documento:", kFieldX, kFieldX, y, u"NUMERO_DOCUMENTO" });
}

const TMemTable &TParcelaListaFrameAdapter::dataSetOf(TParcelaListaPresenter &APresenter)
{
    return APresenter.DataSetInfo();
}

void TParcelaListaFrameAdapter::fillRow(const TMemTable &ADataSet)
{
    const TField *id = ADataSet.FieldByName(QStringLiteral("ID"));
    Tag = id->AsLargeInt();
    TagString = QString::number(id->AsLargeInt());
    FIdParcelaCobrancaApi
        = ADataSet.FieldByName(QStringLiteral("ID_PARCELA_COBRANCA_API"))->AsLargeInt();
    const TDateTime data = ADataSet.FieldByName(QStringLiteral("DATA"))->AsDateTime();
    DateEditData->setDate(data.Value() > 0 ? data : Date());
    placeFieldsAfterId();
}

void TParcelaListaFrameAdapter::placeFieldsAfterId()
{
    // The id lies in the information area, right of the status strip, separator and picture.
    const int idRight = RectangleColorStatus->width() + LayoutSeparator->width()
        + ImageItem->width() + LabelID->x() + LabelID->width();
    const int left = idRight + 10;
    int shift = 0;
    for (TLabel *title :
         { LabelTitleVencimento, LabelTitleValorParcela, LabelTitleNumeroDocumento })
        if (title)
            shift = std::max(shift, left - title->x());
    if (shift == 0)
        return;
    for (TLabel *label : { LabelTitleVencimento,
                           LabelVencimento,
                           LabelTitleValorParcela,
                           LabelValorParcela,
                           LabelTitleNumeroDocumento,
                           LabelNumeroDocumento })
        if (label)
            label->setPositionX(label->x() + shift);
    DateEditData->setPositionX(std::max(DateEditData->x(), left));
}

void TParcelaListaFrameAdapter::wire(TParcelaListaPresenter &APresenter, TProcFrame ARemover)
{
    ProcRemover = std::move(ARemover);
    // A date typed in part or left empty raises to the row, which shows it and keeps the earlier
    // date: the bonus or cancellation is never dated 30/12/1899.
    ProcSalvar = [&APresenter](TFrameBaseAdapter *AFrame) {
        auto *row = static_cast<TParcelaListaFrameAdapter *>(AFrame);
        APresenter.PostDataSet(TUtils::StrEmptyToInt64(row->TagString),
                               row->DateEditData->requiredDate());
    };
}

void TParcelaListaFrameAdapter::SpeedButtonRemoveClick()
{
    if (!ProcRemover)
        return;
    if (TAppUtils::MessageSystem(QStringLiteral("QUESTION:Remover registro?")) == mrNo)
        return;
    ProcRemover(this);
}
