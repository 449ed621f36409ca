#pragma once

#include "App.Base.Form.View.h"
#include "App.Interf.Form.LayoutMapfre.h"
#include "DateTime.h"

#include <QString>

#include <cstdint>

class TEdit;
class TLabel;
class TRadioButton;
class TRectangle;
class TSpeedButton;

// The small dialog that produces or fetches one insurer file: the NEW or PAG file of a send
// batch (written into a folder or uploaded to the insurer), the billing workbook of a competence
// month, or the import of the returned draw numbers. The send-batch window creates it, sets its
// mode and hosts it in a TFormContainer. The job runs on a worker with the controls off; it reads
// only what the click took from the controls.
class TFormLayoutMapfre final : public TFormBaseView, public IFormLayoutMapfre
{
public:
    explicit TFormLayoutMapfre(QWidget *AParent = nullptr);

    TRectangle *RectangleGerar;
    TLabel *LabelButton;
    TRectangle *RectangleInfo;
    TLabel *Label1;
    TLabel *LabelLote;
    TLabel *LabelCaptionCaminho;
    TLabel *LabelCaminho;
    TSpeedButton *SpeedButtonDiretorio;
    TRadioButton *RadioButtonLocal;
    TRadioButton *RadioButtonFTP;
    TLabel *LabelCompetencia;
    TEdit *EditCompetencia;
    // Below the busy indicator while a long import runs: "n de N" numbers stored.
    TLabel *LabelProgresso;

    // The batch whose file is generated: reads its list row (GET …/pesquisa/<id>).
    void SetID(std::int64_t AValue) override;
    void SetGerarExcel(bool AValue) override;
    void SetImportar(bool AValue) override;

    bool IgnorePermission() override { return true; }
    void ApplyThemeApp() override;

    void SpeedButtonDiretorioClick();
    // Checks the path and the competence, then starts the mode's job on a worker. Returns at
    // once; the outcome is shown as a message.
    void RectangleGerarClick();
    // The workbook's reference date of a competence "mm/yyyy": the 25th of that month plus 22
    // days; 0 when the competence is no month.
    static TDateTime dataReferencia(const QString &ACompetencia);

private:
    void mostrarProgresso(int AAtual, int ATotal);
    void refreshCompetencia();
    void refreshInfo();

    std::int64_t FID = 0;
    bool FGerarExcel = false;
    bool FImportar = false;
    QString FCodigoTipoLoteEnvio;
    bool FGerado = false;
};
