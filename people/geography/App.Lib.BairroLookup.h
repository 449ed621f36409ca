#pragma once

#include <QString>

class TEdit;
class TLabel;
class TManagerControl;

// A neighbourhood chosen by lookup, with its town and state shown beside it as the neighbourhood
// found gives them, neither of them saved nor typed.
struct TBairroLookup
{
    TEdit *EditBairro;
    TLabel *LabelBairro;
    TEdit *EditMunicipio;
    TLabel *LabelMunicipio;
    TEdit *EditUf;
    TLabel *LabelUf;

    // The neighbourhood required; AFormCadastro: the window that registers a neighbourhood from
    // the lookup (none: not offered).
    void Bind(TManagerControl &AManager, const QString &AFormCadastro = {}) const;
};
