#pragma once

#include "App.Base.Form.SubCadastro.h"

class TEdit;
class TLabel;

// A child registration window whose rows are kept per kinship (a plan's dependents and age
// bands, a waiting period's items): the kinship, chosen among the system list's kinships, stands
// first, takes the focus and is bound before the window's own fields.
class TFormBaseSubCadastroParentesco : public TFormBaseSubCadastro
{
public:
    TLabel *LabelListaParentesco;
    TEdit *EditListaParentesco;

protected:
    TFormBaseSubCadastroParentesco(const QString &AClassName, QWidget *AParent);

    void fillListControl() override;
};
