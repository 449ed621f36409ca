#pragma once

#include "App.Base.Presenter.SubCadastro.Grandchild.h"
#include "App.Service.ComissaoFuncao.h"
#include "Common.ComplexPost.ComissaoFuncao.h"
#include "Common.Dto.ComissaoFuncao.h"

#include <QStringList>

class TMemTable;

// The functions of the commission model being edited, kept in the window until the model is
// saved. Removing a function takes its commission types with it (the grandchild table), and
// their instalment bands.
class TComissaoFuncaoPresenter final
    : public TSubCadastroPresenterWithGrandchildOf<TComissaoFuncaoComplexPost,
                                                   TComissaoFuncaoDto,
                                                   TComissaoFuncaoService>
{
public:
    TComissaoFuncaoPresenter();

    // The types' instalment-band table and the model presenter's remove list of it (neither
    // owned).
    void SetFaixaParcelaTable(TMemTable *ADataSet, QStringList *AListRemove)
    {
        m_dataSetFaixaParcelaTipoComissao = ADataSet;
        m_listRemoveFaixaParcelaTipoComissao = AListRemove;
    }

protected:
    QString GetFieldsSearch() override;
    void loadRows() override;
    // The function's types leave their table, and each type's instalment bands theirs; the ids
    // of stored rows go to the remove lists.
    void deleteChildRecords(std::int64_t AId) override;
    // FUNCAO: the chosen function's description.
    void afterUpdateInfoRegistroFK() override;

private:
    TMemTable *m_dataSetFaixaParcelaTipoComissao = nullptr;
    QStringList *m_listRemoveFaixaParcelaTipoComissao = nullptr;
};
