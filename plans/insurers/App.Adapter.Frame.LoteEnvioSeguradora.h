#pragma once

#include "App.Base.Adapter.Cadastro.h"

#include <cstdint>
#include <functional>

// A row of the send-batch list: the batch's type, date, insurer and number (year and sequence),
// "Gerado" and a dark green stripe once its file was generated, and the button that opens the
// insurer file window for the batch, with the registration row's edit, remove and view buttons.
class TLoteEnvioSeguradoraFrameAdapter final : public TFrameBaseAdapterCadastro
{
    Q_OBJECT

public:
    explicit TLoteEnvioSeguradoraFrameAdapter(QWidget *AOwner = nullptr, const QString &name = {});

    TLabel *LabelTipoLoteEnvio;
    TLabel *LabelTitleData;
    TLabel *LabelData;
    TLabel *LabelTitleSeguradora;
    TLabel *LabelSeguradora;
    TLabel *LabelTitleAnoSequencial;
    TLabel *LabelAnoSequencial;
    TLabel *LabelGerado;
    TSpeedButton *SpeedButtonGerarLayout;

    // Receives the row's batch id (0 when the row carries none).
    std::function<void(std::int64_t ID)> ProcGerarLayout;

    void SpeedButtonGerarLayoutClick();

protected:
    void fillRow(const TMemTable &ADataSet) override;
};
