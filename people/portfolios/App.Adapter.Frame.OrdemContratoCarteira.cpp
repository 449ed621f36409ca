/*
 * Builds a contract row of the order view: the holder in a larger font, an order edit, the
 * contract number and the address, with up and down arrow buttons. The order edit is bound as a
 * whole number in a control manager the row owns. Enter in the edit calls the alter-order
 * procedure, leaving the edit calls the reset procedure, and the arrows call the move procedures.
 * Each procedure is optional, and an unset one does nothing.
 */
#include "App.Adapter.Frame.OrdemContratoCarteira.h"

#include "App.Lib.ImageList.h"
#include "App.Lib.ManagerControls.h"
#include "Common.Lib.Formatter.Edit.h"

#include "Edit.h"
#include "Events.h"
#include "Label.h"
#include "SpeedButton.h"

TOrdemContratoCarteiraFrameAdapter::TOrdemContratoCarteiraFrameAdapter(QWidget *AOwner,
                                                                       const QString &name)
    : TFrameBaseAdapter(AOwner, name)
    , m_managerControl(std::make_unique<TManagerControl>())
{
    LabelTitular = AddLabel(QStringLiteral("LabelTitular"), {}, 184, 8);
    LabelTitular->setFontSize(16);
    LabelTitleOrdem
        = AddLabel(QStringLiteral("LabelTitleOrdem"), QStringLiteral("Ordem:"), 184, 42);
    EditOrdem = new TEdit(LayoutBackground, QStringLiteral("EditOrdem"));
    EditOrdem->setGeometry(240, 38, 80, 24);
    LabelTitleNumeroContrato = AddLabel(
        QStringLiteral("LabelTitleNumeroContrato"), QStringLiteral("Contrato:"), 340, 42);
    LabelNumeroContrato = AddLabel(QStringLiteral("LabelNumeroContrato"), {}, 410, 42);
    LabelTitleEndereco
        = AddLabel(QStringLiteral("LabelTitleEndereco"), QStringLiteral("Endereço:"), 184, 68);
    LabelEndereco = AddLabel(QStringLiteral("LabelEndereco"), {}, 260, 68);
    // A height of 96 fits the three lines of labels placed at y 8, 42 and 68.
    setSize(width(), 96);

    // Each button calls its procedure only when one is set, so a row with no procedures ignores
    // clicks.
    SpeedButtonMoveDown = AddButton(
        QStringLiteral("SpeedButtonMoveDown"), QStringLiteral("arrowdowntoolbutton"), [this] {
            if (FProcMoveDown)
                FProcMoveDown(this);
        });
    SpeedButtonMoveUp = AddButton(
        QStringLiteral("SpeedButtonMoveUp"), QStringLiteral("arrowuptoolbutton"), [this] {
            if (FProcMoveUp)
                FProcMoveUp(this);
        });
    SpeedButtonMoveUp->setImages(&TDataModuleImageList::Instance().ImageListPrincipal);
    SpeedButtonMoveUp->setImageIndex(16);
    SpeedButtonMoveDown->setImages(&TDataModuleImageList::Instance().ImageListPrincipal);
    SpeedButtonMoveDown->setImageIndex(17);

    // The edit is bound before OnKeyDown is wrapped, so the wrapper captures whatever key handler
    // the edit has at that point and runs it first.
    m_managerControl->Bind(EditOrdem, QStringLiteral("Ordem"))
        .Format(TFormatterEdit::Valor)
        .Decimals(0);
    EditOrdem->OnKeyDown
        = [this, bound = EditOrdem->OnKeyDown](
              QObject *ASender, int &AKey, QChar &AKeyChar, Qt::KeyboardModifiers AShift) {
              if (bound)
                  bound(ASender, AKey, AKeyChar, AShift);
              // AKey is read only after the earlier handler, which takes it by reference and may
              // change it.
              if (AKey == vkReturn && FProcAlterarOrdem)
                  FProcAlterarOrdem(this);
          };
    EditOrdem->OnExit = [this](QObject *) {
        if (FProcResetOrdem)
            FProcResetOrdem(this);
    };
    SetupLabels();
}

// Defaulted here, where TManagerControl is a complete type. The header only declares it ahead, and
// unique_ptr needs the full type to delete it.
TOrdemContratoCarteiraFrameAdapter::~TOrdemContratoCarteiraFrameAdapter() = default;

TItemControl *
TOrdemContratoCarteiraFrameAdapter::FindItemControl(const QString &AComponentName) const
{
    return m_managerControl->FindItemControl(AComponentName);
}

// An empty value cannot clear a procedure set earlier. The old one stays in place.
void TOrdemContratoCarteiraFrameAdapter::SetProcAlterarOrdem(TProcFrame AValue)
{
    if (AValue)
        FProcAlterarOrdem = std::move(AValue);
}

void TOrdemContratoCarteiraFrameAdapter::SetProcMoveUp(TProcFrame AValue)
{
    if (AValue)
        FProcMoveUp = std::move(AValue);
}

void TOrdemContratoCarteiraFrameAdapter::SetProcMoveDown(TProcFrame AValue)
{
    if (AValue)
        FProcMoveDown = std::move(AValue);
}

void TOrdemContratoCarteiraFrameAdapter::SetProcResetOrdem(TProcFrame AValue)
{
    if (AValue)
        FProcResetOrdem = std::move(AValue);
}
