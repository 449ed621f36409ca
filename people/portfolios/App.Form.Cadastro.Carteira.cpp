/*
 * Builds the portfolio window: the description form plus a forecast edit, then the collector and
 * neighbourhood sub-forms, which are added as children before the base creation runs. The forecast
 * edit is bound to the presenter's control manager after the inherited bindings, and the header
 * label mirrors the description.
 */
#include "App.Form.Cadastro.Carteira.h"

#include "App.Adapter.Frame.Carteira.h"
#include "App.Form.SubCadastro.BairroCarteira.h"
#include "App.Form.SubCadastro.ColaboradorCarteira.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"
#include "Common.Lib.Formatter.Edit.h"

#include "Edit.h"
#include "Label.h"
#include "ScrollBox.h"

// Registered by class name, the same string passed to the base constructor.
ZUNTA_REGISTER_FORM(TFormCadastroCarteira)

TFormCadastroCarteira::TFormCadastroCarteira(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroCarteira"), QStringLiteral("Descrição"), AParent)
{
    setWindowTitle(QStringLiteral("Cadastro de Carteiras"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelPrevisaoCalculoFinanceiro,
                EditPrevisaoCalculoFinanceiro,
                u"PrevisaoCalculoFinanceiro",
                8,
                66,
                200);
}

void TFormCadastroCarteira::FormCreate()
{
    FormColaboradorCarteira
        = AddChildForm<TFormSubCadastroColaboradorCarteira>(QStringLiteral("Colaborador"));
    FormBairroCarteira = AddChildForm<TFormSubCadastroBairroCarteira>(QStringLiteral("Bairros"));
    // Loading runs neighbourhoods before collectors, the reverse of the order in which the
    // sub-forms are added.
    SetChildFormsLoadOrder({ FormBairroCarteira, FormColaboradorCarteira });
    // Runs last, so the base creation finds both sub-forms and their load order already set.
    TFormBaseCadastro::FormCreate();
}

void TFormCadastroCarteira::fillListControl()
{
    TFormDescricaoOf::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    // At most two characters, upper-cased.
    manager.Bind(EditPrevisaoCalculoFinanceiro, QStringLiteral("Previsão de Cálculos Financeiros"))
        .Upper()
        .MaxLength(2)
        .Format(TFormatterEdit::Personalizado)
        .Caption(LabelPrevisaoCalculoFinanceiro);
}

void TFormCadastroCarteira::fillTopText()
{
    LabelTopText->setText(EditDescricao->text());
}

void TFormCadastroCarteira::changeListMenuGrupo()
{
    AddMenuGrupo(QStringLiteral("Informações Iniciais"), VertScrollBoxControls, EditDescricao);
}
