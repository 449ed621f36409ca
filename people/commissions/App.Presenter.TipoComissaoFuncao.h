#pragma once

#include "App.Base.Presenter.SubCadastro.Grandchild.h"
#include "App.Service.TipoComissaoFuncao.h"
#include "Common.ComplexPost.TipoComissaoFuncao.h"
#include "Common.Dto.TipoComissaoFuncao.h"

// The commission types of the function open in the commission-model window, kept in the window
// until the model is saved. Removing a type takes its instalment bands with it (the grandchild
// table, set by the model presenter).
class TTipoComissaoFuncaoPresenter final
    : public TSubCadastroPresenterWithGrandchildOf<TTipoComissaoFuncaoComplexPost,
                                                   TTipoComissaoFuncaoDto,
                                                   TTipoComissaoFuncaoService>
{
public:
    TTipoComissaoFuncaoPresenter();

protected:
    QString GetFieldsSearch() override;
    void loadRows() override;
    // Each classification's description and code, from its lookup.
    void afterUpdateInfoRegistroFK() override;
};
