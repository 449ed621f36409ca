#pragma once

#include "App.Base.Adapter.h"

class TSpeedButton;

// A row of a list of cash movements: the reversal button, the document as headline, the payee,
// the settlement's date and value, the title's description, instalment and values, the company,
// the registration date and the contract. The status strip and the settled value take the revenue
// or expense colour. Each list adds its own fields, places the contract and ends with finishRow.
class TFrameBaseMovimentacaoAdapter : public TFrameBaseAdapter
{
    Q_OBJECT

public:
    TSpeedButton *SpeedButtonEstornar;
    TLabel *LabelDocumento;
    TLabel *LabelTitleFavorecido;
    TLabel *LabelFavorecido;
    TLabel *LabelTitleDataBaixa;
    TLabel *LabelDataBaixa;
    TLabel *LabelTitleValorBaixado;
    TLabel *LabelValorBaixado;
    TLabel *LabelTitleDescricaoTitulo;
    TLabel *LabelDescricaoTitulo;
    TLabel *LabelTitleParcela;
    TLabel *LabelParcela;
    TLabel *LabelTitleValorParcela;
    TLabel *LabelValorParcela;
    TLabel *LabelTitleValorTitulo;
    TLabel *LabelValorTitulo;
    TLabel *LabelTitleEmpresa;
    TLabel *LabelEmpresa;
    TLabel *LabelTitleDataCadastro;
    TLabel *LabelDataCadastro;
    TLabel *LabelTitleNumeroContrato;
    TLabel *LabelNumeroContrato;

    // The window's reversal, run with this row by the reversal button when set.
    TProcFrame ProcEstornar;

    void SpeedButtonEstornarClick();

protected:
    // AColunaValorBaixado: the column the settled value shows (none: the row fills it itself);
    // the titles of the instalment's and the title's values and where the latter stands.
    TFrameBaseMovimentacaoAdapter(QWidget *AOwner,
                                  const QString &name,
                                  QStringView AColunaValorBaixado,
                                  QStringView ATituloValorParcela,
                                  QStringView ATituloValorTitulo,
                                  int AValorTituloX);

    // The row AHeight high, its labels styled, the payee's line under the id's usual place.
    void finishRow(int AHeight);

    // The headline ("BOL 1001"), the description with its instalment ("MENSALIDADE - PARCELA
    // 0000000003") and the instalment as number "/" count ("0000000003/012"), neither mentioning
    // an instalment numbered 0, and the colours. True for a revenue.
    bool fillMovimentacao(const TMemTable &ADataSet);
};
