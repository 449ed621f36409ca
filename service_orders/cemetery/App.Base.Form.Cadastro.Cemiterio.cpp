/*
 * Shared base of the short cemetery registers: the constructor places the description,
 * fillListControl binds it, and each subclass calls placeCampo and bindCampo for its one extra
 * field, chaining more rules on the returned builder.
 */
#include "App.Base.Form.Cadastro.Cemiterio.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "ScrollBox.h"

TFormBaseCadastroCemiterio::TFormBaseCadastroCemiterio(const QString &AClassName, QWidget *AParent)
    : TFormBaseCadastro(AClassName, AParent)
{
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelDescricao, EditDescricao, u"Descricao", 8, 8, 569);
}

void TFormBaseCadastroCemiterio::fillListControl()
{
    TFormBaseCadastro::fillListControl();
    FPresenter->ManagerControls()
        .Bind(EditDescricao, QStringLiteral("Descrição"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelDescricao);
}

void TFormBaseCadastroCemiterio::placeCampo(TLabel *&ALabel,
                                            TEdit *&AEdit,
                                            QStringView AName,
                                            int AWidth) const
{
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    // The position is fixed, so a subclass has room for one extra field; a second call would place
    // its field over the first.
    place.Field(ALabel, AEdit, AName, 8, 66, AWidth);
}

TItemControlBuilder TFormBaseCadastroCemiterio::bindCampo(TEdit *AEdit,
                                                          const QString &ATitle,
                                                          TLabel *ACaption,
                                                          int AMaxLength) const
{
    // Returns the builder so the caller can chain more rules, as the block window chains a lookup
    // and the street window adds Disabled and a lookup.
    return FPresenter->ManagerControls()
        .Bind(AEdit, ATitle)
        .Required()
        .Upper()
        .MaxLength(AMaxLength)
        .Caption(ACaption);
}
