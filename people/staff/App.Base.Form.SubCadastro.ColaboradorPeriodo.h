#pragma once

#include "App.Base.Form.SubCadastro.Periodo.h"

class TEdit;
class TLabel;

// The staff periods of a group (a portfolio's collectors, a team's members): who, from when, until
// when and why it ended. The kinds differ in their presenter and row, the window's title, the
// reason's caption and the reason type the reason lookup offers.
class TFormBaseSubCadastroColaboradorPeriodo : public TFormBaseSubCadastroPeriodo
{
public:
    struct TTextos
    {
        QString Titulo;
        QString TituloMotivo;
        QString TipoMotivo;
    };

    TLabel *LabelColaborador;
    TEdit *EditColaborador;

protected:
    TFormBaseSubCadastroColaboradorPeriodo(const QString &AClassName,
                                           TTextos ATextos,
                                           QWidget *AParent);

    void fillListControl() override;
    void afterFormCreate() override;

private:
    TTextos FTextos;
};
