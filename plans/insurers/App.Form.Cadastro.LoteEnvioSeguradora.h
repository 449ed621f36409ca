#pragma once

#include "App.Base.Form.Cadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.LoteEnvioSeguradora.h"
#include "App.Adapter.Frame.LoteEnvioSeguradora.h"
#include "App.Lib.ReadAhead.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class IFormLayoutMapfre;
class TCheckBox;
class TDateEdit;
class TEdit;
class TLabel;
class TLoteEnvioSeguradoraDto;
class TLoteEnvioSeguradoraPresenter;

// "Gerador de Layouts MAPFRE": lists, creates, edits and removes the send batches of the
// insurers. A NEW batch asks the insurer for a quantity of draw numbers, a PAG batch reports
// titles. The window is also the entry to the insurer file window (the file of one batch, the
// import of a return file, the billing workbook) and counts the draw numbers still available.
class TFormCadastroLoteEnvioSeguradora final : public TFormOf<TFormBaseCadastro,
                                                              TLoteEnvioSeguradoraPresenter,
                                                              TLoteEnvioSeguradoraFrameAdapter>
{
public:
    explicit TFormCadastroLoteEnvioSeguradora(QWidget *AParent = nullptr);
    ~TFormCadastroLoteEnvioSeguradora() override;

    TLabel *LabelSeguradora;
    TEdit *EditSeguradora;
    TLabel *LabelListaTipoLoteEnvio;
    TEdit *EditListaTipoLoteEnvio;
    TLabel *LabelData;
    TDateEdit *DateEditData;
    TLabel *LabelAno;
    TEdit *EditAno;
    TLabel *LabelSequencial;
    TEdit *EditSequencial;
    TCheckBox *CheckBoxGerado;
    TLabel *LabelQuantidade;
    TEdit *EditQuantidade;

    // Under the list.
    TRectangle *RectangleButtonsFooter;
    TRectangle *RectangleImportar;
    TLabel *LabelImportar;
    TRectangle *RectangleGerarExcel;
    TLabel *LabelGerarExcel;
    TRectangle *RectangleNumerosDisponiveis;
    TLabel *LabelNumerosDisponiveis;

    // The code of the chosen batch type ("NEW", "PAG"); empty for none.
    const QString &TipoLoteEnvio() const { return m_tipoLoteEnvio; }

    // The insurer file window for the batch.
    void GerarLayout(std::int64_t ID);
    // The insurer file window importing a return file.
    void RectangleImportarClick();
    // The insurer file window building the billing workbook.
    void RectangleGerarExcelClick();
    // Counts the draw numbers still available on a worker and shows the count.
    void RectangleNumerosDisponiveisClick();

    void ApplyThemeApp() override;
    // The batch's list row (its request's quantity) is read beside its record.
    void readAheadRegistro(std::int64_t AId) override;
    void dropReadAheadRegistro() override;

protected:
    void SetInfoPresenter() override;
    void fillListControl() override;
    void connectRow(TLoteEnvioSeguradoraFrameAdapter &ARow, TMemTable &ADataSet) override;
    void fillTopText() override;
    void afterFillForm() override;
    void afterClearForm() override;
    // "Qtde. Núm. Sorte" takes typing for the NEW type only.
    void afterEnabledControls() override;
    void beforeSave() override;
    void afterSave() override;

private:
    TLoteEnvioSeguradoraPresenter &presenter() const;
    // The type's code, or none when the type lookup was cleared: "Qtde. Núm. Sorte" is open only
    // for NEW and emptied otherwise.
    void aplicarTipoLoteEnvio(const QString &ACodigo);
    // Shows the insurer file window, set up by AConfigurar, in the modal host and frees it; back
    // on the list, offers to search it again.
    void abrirLayoutMapfre(const std::function<void(IFormLayoutMapfre &)> &AConfigurar);
    TRectangle *addFooterButton(const QString &AName, const QString &AText, TLabel *&ALabel);

    QString m_tipoLoteEnvio;
    // The list row of the batch loaded into the record tab; none for a new batch.
    std::unique_ptr<TLoteEnvioSeguradoraDto> m_loteEnvioDto;
    // The list row of the batch whose record is being read, sent with the record's read.
    std::unique_ptr<TValueReadAhead<std::unique_ptr<TLoteEnvioSeguradoraDto>>> m_loteEnvioAhead;
    std::int64_t m_loteEnvioAheadId = 0;
};
