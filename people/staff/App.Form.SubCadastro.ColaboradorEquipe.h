#pragma once

#include "App.Base.Form.SubCadastro.ColaboradorPeriodo.h"

// "Colaboradores": the member history of the team open in the team window.
class TFormSubCadastroColaboradorEquipe final : public TFormBaseSubCadastroColaboradorPeriodo
{
public:
    explicit TFormSubCadastroColaboradorEquipe(QWidget *AParent = nullptr);

protected:
    void SetInfoPresenter() override;
    void fillFrameItem(TMemTable &ADataSet, TFrameBaseAdapter *&AFrame) override;
};
