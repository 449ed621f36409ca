#pragma once

#include "Edit.h"

#include <QString>

class TFormBaseMetodoCadastro;
class TLabel;

// What TFormDescricaoOf does, kept out of the template.
namespace FormDescricao {
// The description's caption and edit at the top of the record tab, the whole line wide.
void Place(TFormBaseMetodoCadastro &AForm, TLabel *&ALabel, TEdit *&AEdit);
// The description bound required and in upper case, titled ATitle.
void Bind(TFormBaseMetodoCadastro &AForm, TEdit *AEdit, TLabel *ALabel, const QString &ATitle);
} // namespace FormDescricao

// A registration window whose record is named by its description (TBase: TFormBaseCadastro,
// TFormBaseSubCadastro or a descendant): the description stands first on the record tab, takes
// the focus and is bound before the window's own fields, required and in upper case, under the
// title the window gives it. A window places and binds only what follows it:
//
//     class TFormCadastroFuncao final
//         : public TFormOf<TFormDescricaoOf<TFormBaseCadastro>, TFuncaoPresenter,
//         TFuncaoFrameAdapter>
//
//     TFormCadastroFuncao::TFormCadastroFuncao(QWidget *AParent)
//         : TFormOf(QStringLiteral("TFormCadastroFuncao"), QStringLiteral("Descrição"), AParent)
template<class TBase>
class TFormDescricaoOf : public TBase
{
public:
    TLabel *LabelDescricao;
    TEdit *EditDescricao;

protected:
    TFormDescricaoOf(const QString &AClassName, const QString &ATituloDescricao, QWidget *AParent)
        : TBase(AClassName, AParent)
        , m_tituloDescricao(ATituloDescricao)
    {
        FormDescricao::Place(*this, LabelDescricao, EditDescricao);
        this->SetControlFocus(EditDescricao);
    }

    void fillListControl() override
    {
        TBase::fillListControl();
        FormDescricao::Bind(*this, EditDescricao, LabelDescricao, m_tituloDescricao);
    }

private:
    QString m_tituloDescricao;
};
