#pragma once

#include "App.Base.Form.SubCadastro.ColaboradorPeriodo.h"

// "Colaborador": the collector history of the portfolio open in the portfolio window.
class TFormSubCadastroColaboradorCarteira final : public TFormBaseSubCadastroColaboradorPeriodo
{
public:
    explicit TFormSubCadastroColaboradorCarteira(QWidget *AParent = nullptr);

protected:
    void SetInfoPresenter() override;
    void fillFrameItem(TMemTable &ADataSet, TFrameBaseAdapter *&AFrame) override;
};
