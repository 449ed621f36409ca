/*
 * Runs the small window that moves chosen instalment titles to another portfolio. The caller adds
 * title ids to the body and sets the current portfolio, which is looked up into the single edit.
 * On saving, the chosen portfolio id goes into the body, and the body is sent through the
 * portfolio presenter on a worker. The body and the presenter are shared pointers so that a send
 * can outlive the window.
 */
#include "App.View.Sub.AlteracaoTituloCarteira.h"

#include "App.Lib.Exception.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Message.Form.h"
#include "App.Lib.Utils.h"
#include "App.Presenter.Carteira.h"
#include "Common.ComplexPost.AlteracaoTituloCarteira.h"

#include "Align.h"
#include "Edit.h"
#include "Label.h"
#include "Layouts.h"
#include "Shapes.h"
#include "SpeedButton.h"
#include "SysUtils.h"

#include <QPointer>

#include <algorithm>

ZUNTA_REGISTER_FORM(TFormSubViewAlteracaoTituloCarteira)

TFormSubViewAlteracaoTituloCarteira::TFormSubViewAlteracaoTituloCarteira(QWidget *AParent)
    : TFormBaseView(QStringLiteral("TFormSubViewAlteracaoTituloCarteira"), AParent)
{
    setWindowTitle(QStringLiteral("ALTERAÇÃO DE CARTEIRA"));
    resize(600, 220);

    // The label and then the edit are both aligned to the top, so they stack in that order under a
    // 16-unit margin.
    LabelCarteira = new TLabel(LayoutControlsForm, QStringLiteral("LabelCarteira"));
    LabelCarteira->setAlign(TAlignLayout::Top);
    LabelCarteira->setHeight(24);
    LabelCarteira->setMargins(16, 16, 16, 0);
    LabelCarteira->setText(QStringLiteral("Nova Carteira"));

    EditCarteira = new TEdit(LayoutControlsForm, QStringLiteral("EditCarteira"));
    EditCarteira->setAlign(TAlignLayout::Top);
    EditCarteira->setHeight(32);
    EditCarteira->setMargins(16, 4, 16, 0);

    RectangleGravar = AddGravarButton(LabelGravar, [this] { RectangleGravarClick(); });
}

TFormSubViewAlteracaoTituloCarteira::~TFormSubViewAlteracaoTituloCarteira() = default;

void TFormSubViewAlteracaoTituloCarteira::FormCreate()
{
    TFormBaseView::FormCreate();
    // The body and the presenter exist only after FormCreate. SetIdCarteira, addParcelaTitulo and
    // saving all depend on them.
    FComplexPost = std::make_shared<TAlteracaoTituloCarteiraComplexPost>();
    FPresenter = TBasePresenter::Create<TCarteiraPresenter>();
    TManagerControl &manager = FPresenter->ManagerControls();
    // The binding runs when the manager fills its controls. It keeps a reference to the manager
    // inside the presenter, which FPresenter keeps alive.
    manager.SetProcFillListControl([this, &manager] {
        manager.Bind(EditCarteira, QStringLiteral("Nova Carteira"))
            .Lookup(QStringLiteral("TPesquisaCarteira"))
            .MaxLength(100)
            .Upper()
            .Caption(LabelCarteira);
    });
}

void TFormSubViewAlteracaoTituloCarteira::ApplyThemeApp()
{
    TFormBaseView::ApplyThemeApp();
    AddPermissionMovimentar(RectangleGravar);
}

void TFormSubViewAlteracaoTituloCarteira::SetIdCarteira(std::int64_t AValue)
{
    FIdCarteira = AValue;
    // If the control is not bound, only the id is kept.
    TItemControl *item = FPresenter->FindItemControl(QStringLiteral("EditCarteira"));
    if (!item)
        return;
    // Looked up as the view opens, under its busy sign.
    LookUpOnOpening(
        *item, AValue, [item, AValue] { item->SetValueControl(QString::number(AValue)); });
}

void TFormSubViewAlteracaoTituloCarteira::addParcelaTitulo(std::int64_t AId)
{
    TListInt64 &titulos = *FComplexPost->ParcelaTitulos;
    // A linear search keeps each id once: adding 7, then 9, then 7 leaves [7, 9].
    if (std::find(titulos.begin(), titulos.end(), AId) == titulos.end())
        titulos.push_back(AId);
}

void TFormSubViewAlteracaoTituloCarteira::RectangleGravarClick()
{
    // A portfolio typed without Enter is looked up now, before it is checked.
    FPresenter->ManagerControls().ConfirmPesquisas();
    const TItemControl *carteira = FPresenter->FindItemControl(QStringLiteral("EditCarteira"));
    bool ok = false;
    // toLongLong sets ok only for a whole number, so an empty or non-numeric value is rejected as
    // well as 0.
    const std::int64_t idCarteira = carteira ? carteira->ValueControl().toLongLong(&ok) : 0;
    // Without a portfolio the titles would be moved to none.
    if (!ok || idCarteira == 0)
        throw Exception(carteira ? carteira->ErrorMessage()
                                 : QStringLiteral("WARNING:O campo Nova Carteira não possui um "
                                                  "valor válido."));
    if (TAppUtils::MessageSystem(Format(QStringLiteral("QUESTION:Confirma gerar %s?"),
                                        { QStringLiteral("a atualização da carteira") }))
        != mrYes)
        return;
    // The id is written only after the confirmation, so a declined save leaves the body unchanged.
    FComplexPost->IdCarteira = idCarteira;

    // The worker reads only the body and the presenter, never the view's controls, and holds
    // them until it ends: the view may close meanwhile.
    const std::shared_ptr<TCarteiraPresenter> presenter = FPresenter;
    const std::shared_ptr<const TAlteracaoTituloCarteiraComplexPost> body = FComplexPost;
    const QPointer<TFormSubViewAlteracaoTituloCarteira> self(this);
    // A refusal is shown by the long action, and the view stays open with its body.
    RunLongAction([presenter, body] { presenter->AlteracaoTitulo(*body); },
                  [self] {
                      if (!self)
                          return;
                      TAppUtils::MessageSystem(
                          QStringLiteral("SUCCESSOperação realizada com sucesso."));
                      // After the success message, the window closes the same way the close button
                      // does.
                      self->SpeedButtonClose->OnClick(self->SpeedButtonClose);
                  });
}
