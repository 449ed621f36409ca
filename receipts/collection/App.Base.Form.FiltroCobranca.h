#pragma once

#include "App.Base.Form.Cadastro.h"

#include <QString>

#include <cstdint>

class TDateEdit;
class TEdit;
class TLabel;
class TSpeedButton;

// The frame of the collection schedule and its follow-up: a list whose filter bar chooses the
// holder, the collector, the portfolio and the period (the current month unless changed, or
// today with "Alterar para Data Atual"), sent in the billing filter; and the side button of a
// row, which prints the holder's scheduling history.
class TFormBaseFiltroCobranca : public TFormBaseCadastro
{
public:
    TLabel *LabelFilterPessoa;
    TEdit *EditFilterPessoa;
    TLabel *LabelFilterColaborador;
    TEdit *EditFilterColaborador;
    TLabel *LabelFilterCarteira;
    TEdit *EditFilterCarteira;
    TLabel *LabelFilterPeriodoInicial;
    TDateEdit *DateEditFilterPeriodoInicial;
    TLabel *LabelFilterPeriodoFinal;
    TDateEdit *DateEditFilterPeriodoFinal;
    TSpeedButton *SpeedButtonAgendamentoDiaAtual;

    // The holder whose side menu was opened last.
    std::int64_t IdPessoaMenuLateral() const { return m_idPessoaMenuLateral; }

    // Both period filters take today's date.
    void SpeedButtonAgendamentoDiaAtualClick();

protected:
    // The titles of the two period filters differ between the windows.
    TFormBaseFiltroCobranca(const QString &AClassName,
                            QWidget *AParent,
                            QString ATituloPeriodoInicial,
                            QString ATituloPeriodoFinal);

    void enablePanelFilter() override;
    void fillListFilterControl() override;
    // The side menu of a row: remembers the holder and shows the popup titled ATitulo.
    void abrirMenuLateral(const QString &ATitulo, std::int64_t AIdPessoa);

private:
    QString m_tituloPeriodoInicial;
    QString m_tituloPeriodoFinal;
    std::int64_t m_idPessoaMenuLateral = 0;
};
