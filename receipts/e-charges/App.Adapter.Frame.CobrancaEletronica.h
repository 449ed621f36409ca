#pragma once

#include "App.Base.Adapter.h"

#include <QString>

class TRectangle;

// A row of the open electronic charges: the PIX picture, the value and due date, and the
// digitable line and the boleto, invoice and booklet links, each in a rectangle that copies its
// text to the clipboard when clicked. Clicking the picture saves it to a file chosen by the
// person (the extension chooses the format).
class TCobrancaEletronicaFrameAdapter final : public TFrameBaseAdapter
{
    Q_OBJECT

public:
    explicit TCobrancaEletronicaFrameAdapter(QWidget *AOwner = nullptr, const QString &name = {});

    TLabel *LabelTitleValor;
    TLabel *LabelValor;
    TLabel *LabelTitleVencimento;
    TLabel *LabelVencimento;
    TRectangle *RectangleLinhaDigitavel;
    TLabel *LabelTitleLinhaDigitavel;
    TLabel *LabelLinhaDigitavel;
    TRectangle *RectangleLinkBoleto;
    TLabel *LabelTitleLinkBoleto;
    TLabel *LabelLinkBoleto;
    TRectangle *RectangleLinkFatura;
    TLabel *LabelTitleLinkFatura;
    TLabel *LabelLinkFatura;
    TRectangle *RectangleLinkCarne;
    TLabel *LabelTitleLinkCarne;
    TLabel *LabelLinkCarne;

    // Runs after each copy, with the rectangle clicked.
    void SetProcClickClipboard(TNotifyEvent AValue) { FProcClickClipboard = std::move(AValue); }

    void RectangleLinhaDigitavelClick() { copiar(LabelLinhaDigitavel, RectangleLinhaDigitavel); }
    void RectangleLinkBoletoClick() { copiar(LabelLinkBoleto, RectangleLinkBoleto); }
    void RectangleLinkFaturaClick() { copiar(LabelLinkFatura, RectangleLinkFatura); }
    void RectangleLinkCarneClick() { copiar(LabelLinkCarne, RectangleLinkCarne); }
    // Asks for a file name and saves the picture there; cancelled: nothing.
    void ImageItemClick();

    // The text as the charge shows it: every double quote removed.
    static QString SemAspas(const QString &AText);

protected:
    // Tag and id from ID_REGISTRO, the links, the line without quotes, the value as "0.00", the
    // due date and the picture (none for an empty text or one that is no picture).
    void fillRow(const TMemTable &ADataSet) override;

private:
    TRectangle *addLink(const QString &ASuffix,
                        const QString &ATitle,
                        int y,
                        TLabel *&ALabelTitle,
                        TLabel *&ALabel,
                        void (TCobrancaEletronicaFrameAdapter::*AClick)());
    void copiar(TLabel *ALabel, TRectangle *ARectangle);

    TNotifyEvent FProcClickClipboard;
};
