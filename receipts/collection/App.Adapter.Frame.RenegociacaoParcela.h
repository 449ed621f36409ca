#pragma once

#include "App.Base.Adapter.Cadastro.h"

#include <cstdint>

class TSpeedButton;

// A row of the renegotiation list: contract and holder, the competences renegotiated, the
// totals, who renegotiated and whether it was cancelled. An active row offers the cancellation
// (ProcCancelamento), a cancelled one its reason (ProcAbrirMotivo); the base edit, remove and
// view buttons are hidden.
class TRenegociacaoParcelaFrameAdapter final : public TFrameBaseAdapterCadastro
{
    Q_OBJECT

public:
    explicit TRenegociacaoParcelaFrameAdapter(QWidget *AOwner = nullptr, const QString &name = {});

    TSpeedButton *SpeedButtonAbrirMotivo;
    TSpeedButton *SpeedButtonCancelamento;
    TLabel *LabelTitular;
    TLabel *LabelTitleData;
    TLabel *LabelData;
    TLabel *LabelTitleTotalRenegociado;
    TLabel *LabelTotalRenegociado;
    TLabel *LabelTitleTotalRecebido;
    TLabel *LabelTotalRecebido;
    TLabel *LabelTitleUsuario;
    TLabel *LabelUsuario;
    TLabel *LabelTitleCancelado;
    TLabel *LabelCancelado;

    // The title the renegotiation created (the id its cancellation sends) and the stored reason.
    std::int64_t IdTitulo = 0;
    QString Motivo;
    TProcFrame ProcAbrirMotivo;
    TProcFrame ProcCancelamento;

    void SpeedButtonAbrirMotivoClick();
    void SpeedButtonCancelamentoClick();

protected:
    void fillRow(const TMemTable &ADataSet) override;
};
