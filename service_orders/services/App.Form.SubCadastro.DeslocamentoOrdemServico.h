#pragma once

#include "App.Base.Form.SubCadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.DeslocamentoOrdemServico.h"
#include "App.Adapter.Frame.DeslocamentoOrdemServico.h"

#include <optional>

class TDateEdit;
class TEdit;
class TLabel;

// The distance driven between two odometer readings: return less departure when both are read,
// 0 with only a return reading or one below the departure, none (the distance stays as shown)
// with only a departure reading.
std::optional<double> QuilometragemRodada(double AVelocimetroSaida, double AVelocimetroRetorno);

// "Controle de Deslocamento": the trips of a service item inside the item window: driver,
// origin, destination, vehicle, companion, departure and return with their odometer readings;
// the distance driven follows from the readings.
class TFormSubCadastroDeslocamentoOrdemServico final
    : public TFormOf<TFormBaseSubCadastro,
                     TDeslocamentoOrdemServicoPresenter,
                     TDeslocamentoOrdemServicoFrameAdapter>
{
public:
    explicit TFormSubCadastroDeslocamentoOrdemServico(QWidget *AParent = nullptr);

    TLabel *LabelData;
    TDateEdit *DateEditData;
    TLabel *LabelColaborador;
    TEdit *EditColaborador;
    TLabel *LabelPessoaOrigem;
    TEdit *EditPessoaOrigem;
    TLabel *LabelPessoaDestino;
    TEdit *EditPessoaDestino;
    TLabel *LabelVeiculo;
    TEdit *EditVeiculo;
    TLabel *LabelPessoaAcompanhante;
    TEdit *EditPessoaAcompanhante;
    TLabel *LabelDataSaida;
    TDateEdit *DateEditDataSaida;
    TLabel *LabelHorarioSaida;
    TEdit *EditHorarioSaida;
    TLabel *LabelVelocimetroSaida;
    TEdit *EditVelocimetroSaida;
    TLabel *LabelQuilometragemRodada;
    TEdit *EditQuilometragemRodada;
    TLabel *LabelDataRetorno;
    TDateEdit *DateEditDataRetorno;
    TLabel *LabelHorarioRetorno;
    TEdit *EditHorarioRetorno;
    TLabel *LabelVelocimetroRetorno;
    TEdit *EditVelocimetroRetorno;

    void afterFillForm() override;
    void returnListSubForm() override;

protected:
    void fillListControl() override;

private:
    void calcularQuilometragem();
};
