#pragma once

#include "App.Base.Form.SubCadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.CemiterioLocalUso.h"
#include "App.Adapter.Frame.CemiterioLocalUso.h"

#include "DateTime.h"

class TEdit;
class TLabel;

// The release date a use starting on that day proposes: 36 months later, the month's last day
// when the day does not exist in it.
TDateTime DataLiberacaoCemiterioLocalUso(TDateTime AInicio);

// "Utilização do Local": the uses of a plot inside the plot window. A new use proposes the day
// the window was opened as its start and the same day 36 months later as its release.
class TFormSubCadastroCemiterioLocalUso final : public TFormOf<TFormBaseSubCadastro,
                                                               TCemiterioLocalUsoPresenter,
                                                               TCemiterioLocalUsoFrameAdapter>
{
public:
    explicit TFormSubCadastroCemiterioLocalUso(QWidget *AParent = nullptr);

    TLabel *LabelIdentificacao;
    TEdit *EditIdentificacao;
    TLabel *LabelPessoa;
    TEdit *EditPessoa;
    TLabel *LabelDataInicio;
    TEdit *EditDataInicio;
    TLabel *LabelDataLiberacao;
    TEdit *EditDataLiberacao;

protected:
    void fillListControl() override;
};
