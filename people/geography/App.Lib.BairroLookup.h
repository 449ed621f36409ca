#pragma once

#include <QString>

class TEdit;
class TLabel;
class TManagerControl;

// The controls of a window that holds a neighbourhood chosen by lookup, with its town and state
// shown beside it as the neighbourhood found gives them, neither of them saved nor typed. The
// window derives from it, places the controls and binds them with BindBairro.
struct TBairroLookup
{
    TLabel *LabelBairro = nullptr;
    TEdit *EditBairro = nullptr;
    TLabel *LabelMunicipio = nullptr;
    TEdit *EditMunicipio = nullptr;
    TLabel *LabelUf = nullptr;
    TEdit *EditUf = nullptr;

    // The neighbourhood required; AFormCadastro: the window that registers a neighbourhood from
    // the lookup (none: not offered).
    void BindBairro(TManagerControl &AManager, const QString &AFormCadastro = {}) const;
};
