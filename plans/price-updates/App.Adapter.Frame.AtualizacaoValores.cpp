/*
 * Builds the shared row of a bulk price update: label and control pairs on LayoutBackground, three
 * buttons, and a TManagerControl that keeps the bindings. fillListControl registers them, and
 * prepareControls must run once at the end of the leaf constructor. The percentage and new-value
 * edits call linkPercentual or linkNovoValor on change; these compute with
 * TAtualizacaoValoresNovoValor or TAtualizacaoValoresPercentual and write the other edit through a
 * guarded setter. The buttons hand the row to the window's procedures, flip EmEdicao and refresh
 * the enabling.
 */
#include "App.Adapter.Frame.AtualizacaoValores.h"

#include "App.Lib.AtualizacaoValores.Calculo.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "Common.Lib.Formatter.Edit.h"

#include "DateEdit.h"
#include "DateTime.h"
#include "FormatSettings.h"
#include "Edit.h"
#include "Label.h"
#include "SpeedButton.h"

namespace {

// The other edit of a linked pair takes the computed text, with AGuard up meanwhile so that the
// change starts no computation back; nothing while the guard is up or without a text.
void atualizacaoValoresLink(TEdit *AOther, const std::optional<QString> &AText, bool &AGuard)
{
    // The guard stops an echo: if typing a percentage writes the new value and that edit's
    // OnChange runs linkNovoValor, the call arrives here with the guard still up and returns, so
    // the typed percentage is not recomputed over. An empty result leaves AOther untouched.
    if (AGuard || !AText)
        return;
    AGuard = true;
    AOther->setText(*AText);
    AGuard = false;
}

// Places a label and, 20 px below it, the control, both parented to AParent; the label is named
// "Label" plus the whole control name, so "EditPercentual" gives "LabelEditPercentual".
template<class TControlType>
TControlType *atualizacaoValoresField(TFrameBaseAdapter *AFrame,
                                      QWidget *AParent,
                                      TLabel *&ALabel,
                                      const QString &AName,
                                      const QString &ATitle,
                                      int x,
                                      int y)
{
    (void)AFrame;
    ALabel = new TLabel(AParent, QStringLiteral("Label") + AName);
    ALabel->setText(ATitle);
    ALabel->setGeometry(x, y, 140, 18);
    auto *control = new TControlType(AParent, AName);
    control->setGeometry(x, y + 20, 130, 24);
    return control;
}

} // namespace

// m_managerControl exists before the body runs; the body only builds controls and buttons and
// leaves prepareControls to the leaf, since a virtual fillListControl called here would reach only
// this class's version.
TAtualizacaoValoresFrameAdapter::TAtualizacaoValoresFrameAdapter(QWidget *AOwner,
                                                                 const QString &name)
    : TFrameBaseAdapter(AOwner, name)
    , m_managerControl(std::make_unique<TManagerControl>())
{
    LabelDescricao = AddLabel(QStringLiteral("LabelDescricao"), {}, 184, 6);
    LabelDescricao->setFontSize(16);
    QWidget *area = LayoutBackground;
    // The first row sits at y 34 in columns 140 px apart, from 184 to 744; the plan row reuses
    // 184, 604 and 744.
    EditValorAtual = atualizacaoValoresField<TEdit>(this,
                                                    area,
                                                    LabelValorAtual,
                                                    QStringLiteral("EditValorAtual"),
                                                    QStringLiteral("Valor Atual:"),
                                                    184,
                                                    34);
    DateEditVigenciaAtual
        = atualizacaoValoresField<TDateEdit>(this,
                                             area,
                                             LabelVigenciaAtual,
                                             QStringLiteral("DateEditVigenciaAtual"),
                                             QStringLiteral("Vigência Atual:"),
                                             324,
                                             34);
    DateEditVigenciaNova
        = atualizacaoValoresField<TDateEdit>(this,
                                             area,
                                             LabelVigenciaNova,
                                             QStringLiteral("DateEditVigenciaNova"),
                                             QStringLiteral("Vigência Nova:"),
                                             464,
                                             34);
    EditPercentual = atualizacaoValoresField<TEdit>(this,
                                                    area,
                                                    LabelPercentual,
                                                    QStringLiteral("EditPercentual"),
                                                    QStringLiteral("Percentual (%):"),
                                                    604,
                                                    34);
    EditNovoValor = atualizacaoValoresField<TEdit>(this,
                                                   area,
                                                   LabelNovoValor,
                                                   QStringLiteral("EditNovoValor"),
                                                   QStringLiteral("Novo Valor:"),
                                                   744,
                                                   34);
    // 84 leaves 6 px below the edits, which end at 34 + 20 + 24 = 78.
    setSize(width(), 84);

    SpeedButtonRemover = AddButton(QStringLiteral("SpeedButtonRemover"),
                                   QStringLiteral("trashtoolbutton"),
                                   [this] { SpeedButtonRemoverClick(); });
    SpeedButtonGravar = AddButton(QStringLiteral("SpeedButtonGravar"),
                                  QStringLiteral("donetoolbutton"),
                                  [this] { SpeedButtonGravarClick(); });
    SpeedButtonEdit = AddButton(QStringLiteral("SpeedButtonEdit"),
                                QStringLiteral("composetoolbutton"),
                                [this] { SpeedButtonEditClick(); });
    SetupLabels();
}

// Defaulted here rather than in the header because unique_ptr needs TManagerControl complete to
// delete it, and the header only forward-declares it.
TAtualizacaoValoresFrameAdapter::~TAtualizacaoValoresFrameAdapter() = default;

void TAtualizacaoValoresFrameAdapter::prepareControls()
{
    // The fill procedure is handed over before Clear, and enabledControls runs last; a new row
    // opens in edit because EmEdicao starts true.
    m_managerControl->SetProcFillListControl([this] { fillListControl(); });
    m_managerControl->Clear();
    enabledControls();
}

void TAtualizacaoValoresFrameAdapter::fillListControl()
{
    TManagerControl &manager = *m_managerControl;
    manager.Bind(DateEditVigenciaAtual, LabelVigenciaAtual->text()).MaxLength(10).Disabled();
    manager.Bind(EditValorAtual, LabelValorAtual->text())
        .Format(TFormatterEdit::Valor)
        .Decimals(2)
        .Default(QStringLiteral("0"))
        .Disabled();
    manager.Bind(DateEditVigenciaNova, LabelVigenciaNova->text())
        .MaxLength(10)
        .Default(TValueDefault::Today());
    // The percentage keeps four decimals and the values two; each edit's OnChange recomputes its
    // counterpart, both sharing the m_calculando guard.
    manager.Bind(EditPercentual, LabelPercentual->text())
        .Format(TFormatterEdit::Valor)
        .Decimals(4)
        .Default(QStringLiteral("0"))
        .OnChange([this](QObject *) {
            linkPercentual(EditValorAtual, EditPercentual, EditNovoValor, m_calculando);
        });
    manager.Bind(EditNovoValor, LabelNovoValor->text())
        .Format(TFormatterEdit::Valor)
        .Decimals(2)
        .Default(QStringLiteral("0"))
        .OnChange([this](QObject *) {
            linkNovoValor(EditValorAtual, EditPercentual, EditNovoValor, m_calculando);
        });
}

// A typed new value recomputes the percentage from the current value and itself; the result goes
// through atualizacaoValoresLink, so an empty result or a raised guard leaves the percentage
// alone.
void TAtualizacaoValoresFrameAdapter::linkNovoValor(TEdit *AAtual,
                                                    TEdit *APercentual,
                                                    TEdit *ANovo,
                                                    bool &AGuard)
{
    // A value typed so far that makes no number leaves the other as it was.
    if (HoldsInvalidValue(AAtual) || HoldsInvalidValue(ANovo))
        return;
    atualizacaoValoresLink(
        APercentual, TAtualizacaoValoresPercentual(ValueFloat(AAtual), ValueFloat(ANovo)), AGuard);
}

// The reverse direction: a typed percentage recomputes the new value from the current value and
// that percentage.
void TAtualizacaoValoresFrameAdapter::linkPercentual(TEdit *AAtual,
                                                     TEdit *APercentual,
                                                     TEdit *ANovo,
                                                     bool &AGuard)
{
    if (HoldsInvalidValue(AAtual) || HoldsInvalidValue(APercentual))
        return;
    atualizacaoValoresLink(
        ANovo, TAtualizacaoValoresNovoValor(ValueFloat(AAtual), ValueFloat(APercentual)), AGuard);
}

TItemControl *TAtualizacaoValoresFrameAdapter::FindItemControl(const QString &AComponentName) const
{
    return m_managerControl->FindItemControl(AComponentName);
}

TItemControl *TAtualizacaoValoresFrameAdapter::ItemControl(const QString &AComponentName) const
{
    return m_managerControl->ItemControl(AComponentName);
}

// Current value and validity never open; the rest follow EmEdicao, and the plan row calls this
// after setting its own controls.
void TAtualizacaoValoresFrameAdapter::enabledControls()
{
    EditValorAtual->setEnabled(false);
    DateEditVigenciaAtual->setEnabled(false);
    EditNovoValor->setEnabled(EmEdicao);
    EditPercentual->setEnabled(EmEdicao);
    DateEditVigenciaNova->setEnabled(EmEdicao);
}

// Without ProcEditar the click does nothing; the procedure runs while EmEdicao still holds its old
// value, and the controls open only after it returns.
void TAtualizacaoValoresFrameAdapter::SpeedButtonEditClick()
{
    if (!ProcEditar)
        return;
    ProcEditar(this);
    EmEdicao = true;
    enabledControls();
}

// ProcSalvar runs while EmEdicao is still true, so HoldsRowState still reports the typed values
// during saving; the row closes only afterwards. With no procedure set, the row stays in edit.
void TAtualizacaoValoresFrameAdapter::SpeedButtonGravarClick()
{
    if (!ProcSalvar)
        return;
    ProcSalvar(this);
    EmEdicao = false;
    enabledControls();
}

// Removal leaves EmEdicao and the enabling as they are; what happens to the row is up to
// ProcRemover.
void TAtualizacaoValoresFrameAdapter::SpeedButtonRemoverClick()
{
    if (ProcRemover)
        ProcRemover(this);
}
