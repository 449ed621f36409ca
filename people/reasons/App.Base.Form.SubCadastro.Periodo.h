#pragma once

#include "App.Base.Form.SubCadastro.h"

class TDateEdit;
class TEdit;
class TLabel;
class TPlacement;
class TValueDefault;

// A child registration window whose rows are periods: the row's own fields, then from when,
// until when and why it ended, the reason looked up among the reasons of one type (a portfolio's
// neighbourhoods, a group's staff, an employee's teams, a person's payment-API links). A window
// places the period after its own fields in its constructor and binds it after them in
// fillListControl.
class TFormBaseSubCadastroPeriodo : public TFormBaseSubCadastro
{
public:
    TLabel *LabelDataInicial;
    TDateEdit *DateEditDataInicial;
    TLabel *LabelDataFinal;
    TDateEdit *DateEditDataFinal;
    TLabel *LabelMotivo;
    TEdit *EditMotivo;

protected:
    using TFormBaseSubCadastro::TFormBaseSubCadastro;

    // The dates side by side at AY, the reason under them AMotivoWidth wide.
    void placePeriodo(const TPlacement &APlace, int AY, int AMotivoWidth);
    // A required start date (ADataInicialDefault for a new row, when given), an end date and the
    // reason, captioned ATituloMotivo, looked up among the reasons of type ATipoMotivo.
    void bindPeriodo(const QString &ATituloMotivo,
                     const QString &ATipoMotivo,
                     const TValueDefault &ADataInicialDefault = {});
};
