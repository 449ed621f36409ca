#pragma once

#include "App.Base.Presenter.SubCadastro.Grandchild.h"
#include "App.Service.FaixaHorarioComissao.h"
#include "Common.Dto.FaixaHorarioComissao.h"
#include "Common.Entity.FaixaHorarioComissao.h"

// The time bands of the commission table being edited, kept in the window until the table is
// saved. Removing a time band takes its bands with it (the grandchild table, set by the table
// presenter).
class TFaixaHorarioComissaoPresenter final
    : public TSubCadastroPresenterWithGrandchildOf<TFaixaHorarioComissaoEntity,
                                                   TFaixaHorarioComissaoDto,
                                                   TFaixaHorarioComissaoService>
{
public:
    TFaixaHorarioComissaoPresenter();

protected:
    QString GetFieldsSearch() override;
    void loadRows() override;
};
