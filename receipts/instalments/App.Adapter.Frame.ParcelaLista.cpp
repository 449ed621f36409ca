#include "App.Adapter.Frame.ParcelaLista.h"

#include "App.Base.Presenter.ParcelaLista.h"
#include "App.Lib.Exception.h"
#include "App.Lib.Message.Form.h"
#include "App.Lib.Utils.h"
#include "Common.Lib.Utils.h"

#include "DateEdit.h"
#include "Label.h"
#include "MemTable.h"
#include "SpeedButton.h"
#include "SysUtils.h"

TParcelaListaFrameAdapter::TParcelaListaFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapter(AOwner, name)
{
    SpeedButtonRemove = AddButton(QStringLiteral("SpeedButtonRemove"),
                                  QStringLiteral("trashtoolbutton"),
                                  [this] { SpeedButtonRemoveClick(); });
    SpeedButtonRemove->setToolTip(QStringLiteral("Remover"));
    DateEditData = new TDateEdit(LayoutBackground, QStringLiteral("DateEditData"));
    DateEditData->setSize(120, 24);
    AddColumn(LabelID, QStringLiteral("ID"));
}

void TParcelaListaFrameAdapter::addField(QStringView AName, int ATitleX, int AValueX)
{
    if (AName == u"Vencimento")
        AddField(LabelTitleVencimento,
                 LabelVencimento,
                 { AName, u"Vencimento:", ATitleX, AValueX, 10, u"VENCIMENTO" });
    else if (AName == u"ValorParcela")
        AddField(LabelTitleValorParcela,
                 LabelValorParcela,
                 { AName, u"Valor Parcela:", ATitleX, AValueX, 10, u"VALOR_PARCELA" });
    else
        AddField(LabelTitleNumeroDocumento,
                 LabelNumeroDocumento,
                 { AName, u"Número Documento:", ATitleX, AValueX, 10, u"NUMERO_DOCUMENTO" });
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
}

void TParcelaListaFrameAdapter::wire(TParcelaListaPresenter &APresenter, TProcFrame ARemover)
{
    ProcRemover = std::move(ARemover);
    ProcSalvar = [&APresenter](TFrameBaseAdapter *AFrame) {
        auto *row = static_cast<TParcelaListaFrameAdapter *>(AFrame);
        TDravikHandleException::Guard([&APresenter, row] {
            APresenter.PostDataSet(TUtils::StrEmptyToInt64(row->TagString),
                                   row->DateEditData->date());
        });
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
