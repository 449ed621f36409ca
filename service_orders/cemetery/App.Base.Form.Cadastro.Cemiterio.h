#pragma once

#include "App.Base.Form.Cadastro.h"

class TEdit;
class TItemControlBuilder;
class TLabel;

// The cemetery's short registers (streets, blocks, plot sizes): a required upper-case description
// of up to 100 characters on top and one field of the register's own beneath it. Each window adds
// its title, its field (placed with placeCampo, bound with bindCampo) and its first control.
class TFormBaseCadastroCemiterio : public TFormBaseCadastro
{
public:
    TLabel *LabelDescricao;
    TEdit *EditDescricao;

protected:
    TFormBaseCadastroCemiterio(const QString &AClassName, QWidget *AParent);

    // The description's binding; a window binds its own field after it.
    void fillListControl() override;

    // The register's own field under the description, AWidth wide.
    void placeCampo(TLabel *&ALabel, TEdit *&AEdit, QStringView AName, int AWidth) const;
    // The own field bound required, upper case, of up to AMaxLength characters, with its caption.
    TItemControlBuilder
    bindCampo(TEdit *AEdit, const QString &ATitle, TLabel *ACaption, int AMaxLength) const;
};
