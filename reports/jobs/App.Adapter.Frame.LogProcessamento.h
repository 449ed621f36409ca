#pragma once

#include "App.Base.Adapter.Cadastro.h"

class TLabel;
class TSpeedButton;

// A row of the processing-log list: status, moment and resource, the requesting user and
// device, and who concluded it when; its own button cancels the log (ProcCancelamento).
class TLogProcessamentoFrameAdapter final : public TFrameBaseAdapterCadastro
{
    Q_OBJECT

public:
    explicit TLogProcessamentoFrameAdapter(QWidget *AOwner = nullptr, const QString &name = {});

    TLabel *LabelDescricao;
    TLabel *LabelTitleUsuarioAcionador;
    TLabel *LabelUsuarioAcionador;
    TLabel *LabelTitleDataConclusao;
    TLabel *LabelDataConclusao;
    TLabel *LabelTitleDispositivo;
    TLabel *LabelDispositivo;
    TLabel *LabelTitleUsuarioConclusao;
    TLabel *LabelUsuarioConclusao;
    TSpeedButton *SpeedButtonCancelamento;

    // Run with the row when its cancel button is clicked; nothing happens while unset.
    TProcFrame ProcCancelamento;

    void SpeedButtonCancelamentoClick();

protected:
    void fillRow(const TMemTable &ADataSet) override;
};
