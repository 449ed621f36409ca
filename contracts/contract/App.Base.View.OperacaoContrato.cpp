/*
 * Supplies the shared frame of contract operation views. The constructor adds the "Gravar" strip,
 * whose click runs conferir and then the view's RectangleGravarClick, and the LayoutCampos area
 * that fills the remaining space. FormCreate creates the descendant's presenter, registers
 * fillListControl with it, and clears its bound controls on opening. The destructor drops the
 * presenter before the controls go. confirmar and addBanner are helpers for descendants.
 */
#include "App.Base.View.OperacaoContrato.h"

#include "App.Lib.Exception.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Message.Form.h"
#include "App.Lib.Utils.h"
#include "Common.Lib.Utils.h"

#include "Align.h"
#include "AniIndicator.h"
#include "Label.h"
#include "Layouts.h"
#include "Memo.h"
#include "Shapes.h"
#include "SysUtils.h"

#include <QFont>

TFormBaseViewOperacaoContrato::TFormBaseViewOperacaoContrato(const QString &AClassName,
                                                             QWidget *AParent)
    : TFormBaseView(AClassName, AParent)
{
    // The save button's strip at the bottom, the controls above it. Every check runs before the
    // view's own step: a refused "Gravar" asks nothing and sends nothing.
    RectangleGravar = AddGravarButton(LabelGravar, [this] {
        // conferir raises on a failed check, so RectangleGravarClick is never reached with bad
        // fields.
        conferir();
        RectangleGravarClick();
    });

    LayoutCampos = new TLayout(LayoutControlsForm, QStringLiteral("LayoutCampos"));
    // Client alignment lets it take whatever space the top-aligned banners leave.
    LayoutCampos->setAlign(TAlignLayout::Client);

    AniIndicatorLoading->raise();
    // Kept above the form's controls and hidden until a long action shows it.
    AniIndicatorLoading->setVisible(false);
}

TLabel *TFormBaseViewOperacaoContrato::addBanner(const QString &AName, const QString &AText)
{
    QString holderName = AName;
    // For example, "LabelAviso" gets a holder named "LayoutAviso".
    holderName.replace(QStringLiteral("Label"), QStringLiteral("Layout"));
    auto *holder = new TLayout(LayoutControlsForm, holderName);
    // Top-aligned holders stack in the order they are created, so each new banner sits below the
    // earlier ones.
    holder->setAlign(TAlignLayout::Top);
    holder->setMargins(16, 8, 16, 0);
    auto *banner = new TLabel(holder, AName);
    banner->setAlign(TAlignLayout::Client);
    QFont font = banner->font();
    font.setPixelSize(20);
    font.setBold(true);
    banner->setFont(font);
    banner->setText(AText);
    banner->setWrapHolder(holder, 0, 0);
    return banner;
}

TFormBaseViewOperacaoContrato::~TFormBaseViewOperacaoContrato()
{
    // The bindings give the controls their own handlers back while the controls still exist.
    FPresenter.reset();
}

void TFormBaseViewOperacaoContrato::FormCreate()
{
    TFormBaseView::FormCreate();
    // The presenter must exist before its fill procedure is registered and its ManagerControls is
    // used below.
    FPresenter = createPresenter();
    FPresenter->SetProcFillListControl([this] { fillListControl(); });
    TManagerControl &manager = FPresenter->ManagerControls();
    // Clearing on opening lets defaults such as today's date show each time the view opens.
    ClearOnOpening(manager, [&manager] { manager.Clear(); });
}

void TFormBaseViewOperacaoContrato::conferir()
{
    FPresenter->ManagerControls().ValidControls();
}

void TFormBaseViewOperacaoContrato::ApplyThemeApp()
{
    TFormBaseView::ApplyThemeApp();
    // Ties "Gravar" to the "Movimentar" permission.
    AddPermissionMovimentar(RectangleGravar);
}

bool TFormBaseViewOperacaoContrato::confirmar(const QString &AOperacao)
{
    // Only mrYes counts; every other answer is treated as no.
    return TAppUtils::MessageSystem(
               Format(QStringLiteral("QUESTION:Confirma gerar %s?"), { AOperacao }))
        == mrYes;
}
