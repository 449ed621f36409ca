#pragma once

#include "App.Base.Form.CascataCEP.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.Municipio.h"
#include "App.Adapter.Frame.Municipio.h"

class TEdit;
class TLabel;

// "Cadastro de Municípios": lists, creates, edits and removes the cities (name, state, IBGE code
// and telephone area code). Opened from a menu, or from a neighbourhood window's city edit, which
// the postal-code cascade fills from the public reply (findUnidadeFederativa): a state the back
// end does not know opens the state window in turn.
class TFormCadastroMunicipio final
    : public TFormOf<TFormBaseCascataCEP, TMunicipioPresenter, TMunicipioFrameAdapter>
{
public:
    explicit TFormCadastroMunicipio(QWidget *AParent = nullptr);

    TLabel *LabelNome;
    TEdit *EditNome;
    TLabel *LabelUnidadeFederativa;
    TEdit *EditUnidadeFederativa;
    TLabel *LabelCodigoIbge;
    TEdit *EditCodigoIbge;
    TLabel *LabelDdd;
    TEdit *EditDdd;

    // Name, IBGE code and area code from the reply, then the state of its abbreviation: found,
    // or registered in the state window filled with the abbreviation. Nothing while a record is
    // being read in.
    void findUnidadeFederativa(const TCEP &ACep);

protected:
    void fillListControl() override;
};
