#include "App.Lib.ManagerControls.h"

#include "App.Base.Form.h"
#include "App.Lib.Pesquisa.h"
#include "App.Lib.PropertyText.h"
#include "App.Lib.Theme.h"
#include "CheckBox.h"
#include "Common.Base.Serialize.h"
#include "Common.Lib.Utils.h"
#include "DateEdit.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "Memo.h"
#include "MemTable.h"
#include "SysUtils.h"

#include <QFontMetrics>

#include <algorithm>
#include <utility>

namespace {

bool managerControlsWithinReach(const TItemControl &AItem)
{
    return AItem.WithinReach();
}

[[noreturn]] void managerControlsRaise(const QStringList &AErrors)
{
    QString message;
    for (const QString &line : AErrors)
        message += line + QStringLiteral("\r\n");
    throw Exception(message);
}

const TMemberInfo &propertyOf(const TSerializeObject &AObject, const QString &AName)
{
    const TMemberInfo *property = AObject.ClassInfo().FindProperty(AName);
    if (!property || property->IsObject()) {
        throw Exception(Format(QStringLiteral("ERROR:Nenhuma propriedade do objeto %s\r\nfoi "
                                              "encontrado."),
                               { AObject.ClassInfo().Name() }));
    }
    return *property;
}

// Holds IsFillForm for the length of a copy, failures included.
class TFillingForm
{
public:
    explicit TFillingForm(TItemControl &AItem)
        : m_item(AItem)
    {
        m_item.IsFillForm = true;
    }
    ~TFillingForm() { m_item.IsFillForm = false; }
    TFillingForm(const TFillingForm &) = delete;
    TFillingForm &operator=(const TFillingForm &) = delete;

private:
    TItemControl &m_item;
};

// The reads of the records a copy's lookups name, sent at once before the copy, a record two
// lookups name read once for both (TPesquisaAhead::TStep); at the end of the copy, those no lookup
// took are let go.
class TPesquisasAhead
{
public:
    TPesquisasAhead(const std::vector<std::unique_ptr<TItemControl>> &AItems,
                    const TSerializeObject &AEntity,
                    bool AContainFilter)
        : m_items(AItems)
    {
        Send(m_items, AEntity, AContainFilter);
    }
    static void Send(const std::vector<std::unique_ptr<TItemControl>> &AItems,
                     const TSerializeObject &AEntity,
                     bool AContainFilter)
    {
        const TPesquisaAhead::TStep sent;
        for (const std::unique_ptr<TItemControl> &item : AItems) {
            if (item->IgnoreSave || !item->IsPesquisa())
                continue;
            const TMemberInfo *property
                = AEntity.ClassInfo().FindProperty(item->GetRttiPropName(AContainFilter));
            // The copy stops there: no later lookup's read is sent.
            if (!property || property->IsObject())
                return;
            std::int64_t id = 0;
            if (TryStrToInt64(TPropertyText::GetText(AEntity, *property).trimmed(), id) && id != 0)
                item->SendPesquisaAhead(id);
        }
    }
    ~TPesquisasAhead()
    {
        for (const std::unique_ptr<TItemControl> &item : m_items)
            item->TakePesquisaAhead();
    }
    TPesquisasAhead(const TPesquisasAhead &) = delete;
    TPesquisasAhead &operator=(const TPesquisasAhead &) = delete;

private:
    const std::vector<std::unique_ptr<TItemControl>> &m_items;
};

void prepareCaption(TLabel *ACaption, const QString &ATitle)
{
    const TThemeApp &theme = TThemeApp::Instance();
    ACaption->setText(ATitle);
    ACaption->setTextFont(theme.FontApp().PrimaryFont());
    ACaption->setFontColor(theme.ColorApp().TextPrimaryColor);
    const QFontMetrics metrics(ACaption->font());
    ACaption->setWidth(metrics.horizontalAdvance(ATitle) + 10);
}

} // namespace

TItemControlBuilder::TItemControlBuilder(TManagerControl &AManager, TItemControl &AItem)
    : m_manager(AManager)
    , m_item(AItem)
{ }

TItemControlBuilder &TItemControlBuilder::Required(bool AValue)
{
    m_item.IsRequired = AValue;
    return *this;
}

TItemControlBuilder &TItemControlBuilder::Upper(bool AValue)
{
    m_item.IsUpper = AValue;
    return *this;
}

TItemControlBuilder &TItemControlBuilder::Caption(TLabel *ACaption)
{
    m_item.CaptionControl = ACaption;
    return *this;
}

TItemControlBuilder &TItemControlBuilder::MaxLength(int AValue)
{
    m_item.MaxLength = AValue;
    m_manager.m_lengthOfColumn.erase(&m_item);
    return *this;
}

TItemControlBuilder &TItemControlBuilder::DigitsOnly()
{
    m_item.TypeFormat = TFormatterEdit::Personalizado;
    return *this;
}

TItemControlBuilder &TItemControlBuilder::Format(TFormatterEdit AFormat, const QString &AMaskCustom)
{
    m_item.TypeFormat = AFormat;
    m_item.MaskCustom = AMaskCustom;
    return *this;
}

TItemControlBuilder &TItemControlBuilder::Decimals(int AValue)
{
    m_item.DecimalsPlaces = AValue;
    return *this;
}

TItemControlBuilder &TItemControlBuilder::Money()
{
    return Format(TFormatterEdit::Valor).Decimals(2).MaxLength(15);
}

TItemControlBuilder &TItemControlBuilder::NotClear(bool AValue)
{
    m_item.NotClear = AValue;
    return *this;
}

TItemControlBuilder &TItemControlBuilder::IgnoreSave(bool AValue)
{
    m_item.IgnoreSave = AValue;
    return *this;
}

TItemControlBuilder &TItemControlBuilder::Default(const QString &AValue)
{
    m_item.ValueDefault = AValue;
    return *this;
}

TItemControlBuilder &TItemControlBuilder::Default(TValueDefault AValue)
{
    m_item.ValueDefault = std::move(AValue);
    return *this;
}

TItemControlBuilder &TItemControlBuilder::Default(TValueDefault::TText AText)
{
    m_item.ValueDefault = TValueDefault(std::move(AText));
    return *this;
}

TItemControlBuilder &TItemControlBuilder::DefaultId(const QString &AId)
{
    m_item.ValueDefault = AId;
    m_item.DefaultIsId = true;
    return *this;
}

TItemControlBuilder &TItemControlBuilder::Disabled(bool AValue)
{
    m_item.SetDesactiveEnabled(AValue);
    return *this;
}

TItemControlBuilder &TItemControlBuilder::Lookup(const QString &AClassPesquisa,
                                                 const QString &AValueFixFilter)
{
    m_item.ValueFixFilter = AValueFixFilter;
    m_item.SetClassPesquisa(AClassPesquisa);
    return *this;
}

TItemControlBuilder &TItemControlBuilder::CodigoPersonalizado(bool AValue)
{
    m_item.CodigoPersonalizado = AValue;
    return *this;
}

TItemControlBuilder &TItemControlBuilder::Cadastro(const QString &AFormClassName)
{
    m_item.SetFormClassCadastro(AFormClassName);
    return *this;
}

TItemControlBuilder &TItemControlBuilder::OnChange(TNotifyEvent AProc)
{
    m_item.ProcChange = std::move(AProc);
    return *this;
}

TItemControlBuilder &TItemControlBuilder::OnPesquisa(TProcPesquisa AProc)
{
    m_item.ProcPesquisa = std::move(AProc);
    return *this;
}

TItemControlBuilder &TItemControlBuilder::BeforeSearch(TProcSearch AProc)
{
    m_item.ProcBeforeSearch = std::move(AProc);
    return *this;
}

TItemControlBuilder &TItemControlBuilder::WarnBeforeSearch(TProcSearch AProc)
{
    m_item.ProcBeforeSearch = std::move(AProc);
    m_item.BeforeSearchOnlyWarns = true;
    return *this;
}

TManagerControl::TManagerControl() = default;

TManagerControl::~TManagerControl() = default;

TItemControl &TManagerControl::AddItemControl()
{
    m_listControlsFill.push_back(std::make_unique<TItemControl>());
    return *m_listControlsFill.back();
}

TItemControlBuilder TManagerControl::Bind(QWidget *AControl, const QString &ATitle)
{
    TItemControl &item = AddItemControl();
    item.TitleControl = ATitle;
    item.SetControl(AControl);
    m_lengthOfColumn.insert(&item);
    return TItemControlBuilder(*this, item);
}

void TManagerControl::takeColumnLength(TItemControl &AItem) const
{
    // The property's name is final only now: a lookup edit binds "Id" and its name.
    const TField *column = m_columns
        ? m_columns->FindField(TUtils::convertClassPropToTableField(AItem.GetRttiPropName(false)))
        : nullptr;
    AItem.MaxLength = column ? column->Size() : 0;
}

void TManagerControl::SetProcFillListControl(TProc AProc)
{
    m_procFillListControl = std::move(AProc);
    if (m_procFillListControl)
        m_procFillListControl();
    setPropertiesControls();
    if (ProcAfterFillListControl)
        ProcAfterFillListControl();
}

void TManagerControl::ClearListControls()
{
    m_lengthOfColumn.clear();
    m_listControlsFill.clear();
}

void TManagerControl::raiseNoControls() const
{
    throw Exception(Format(QStringLiteral("ERROR:Nenhum controle foi vinculado ao presenter %s."),
                           { QStringLiteral("TManagerControl") }));
}

void TManagerControl::setPropertiesControls()
{
    const TThemeApp &theme = TThemeApp::Instance();
    const TAlphaColor textColor = theme.ColorApp().TextPrimaryColor;
    QWidget *previousTabStop = nullptr;
    for (const std::unique_ptr<TItemControl> &item : m_listControlsFill) {
        if (ProcChangeControlsFilter)
            item->ProcChange = ProcChangeControlsFilter;
        QWidget *control = item->Control();
        if (!control)
            continue;
        if (m_lengthOfColumn.contains(item.get()))
            takeColumnLength(*item);
        if (auto *edit = qobject_cast<TEdit *>(control)) {
            edit->setMaxLength(item->MaxLength);
            edit->setTextFont(theme.FontApp().SecondaryFont());
            edit->setFontColor(textColor);
            item->ApplyUpperCase();
            if (!item->DesactiveEnabled())
                item->AddClearButton();
        } else if (auto *checkBox = qobject_cast<TCheckBox *>(control)) {
            checkBox->setText(item->TitleControl);
            checkBox->setTextFont(theme.FontApp().SecondaryFont());
            checkBox->setFontColor(textColor);
        } else if (auto *radioButton = qobject_cast<TRadioButton *>(control)) {
            radioButton->setText(item->TitleControl);
            radioButton->setTextFont(theme.FontApp().SecondaryFont());
            radioButton->setFontColor(textColor);
        } else if (auto *dateEdit = qobject_cast<TDateEdit *>(control)) {
            if (!item->TitleControl.isEmpty())
                dateEdit->setCaption(item->TitleControl);
            dateEdit->setClearButtonVisible(true);
            dateEdit->setIsEmpty(true);
            dateEdit->setTextFont(theme.FontApp().PrimaryFont());
            dateEdit->setFontColor(textColor);
        } else if (auto *memo = qobject_cast<TMemo *>(control)) {
            memo->setMaxLength(item->MaxLength);
            if (item->IsUpper)
                memo->setUpperCase(true);
        }
        if (item->CaptionControl
            && (qobject_cast<TEdit *>(control) || qobject_cast<TMemo *>(control)
                || qobject_cast<TDateEdit *>(control))) {
            prepareCaption(item->CaptionControl, item->TitleControl);
        }
        item->ConnectHandlers();
        // The registration order is the order of the Tab key, whatever the order in the form.
        if (control->focusPolicy() & Qt::TabFocus) {
            if (previousTabStop && previousTabStop->window() == control->window())
                QWidget::setTabOrder(previousTabStop, control);
            previousTabStop = control;
        }
    }
}

namespace {

bool managerControlsDefaultLookupsLeftOut = false;

} // namespace

TManagerControl::TDefaultLookupsLeftOut::TDefaultLookupsLeftOut()
    : m_before(std::exchange(managerControlsDefaultLookupsLeftOut, true))
{ }

TManagerControl::TDefaultLookupsLeftOut::~TDefaultLookupsLeftOut()
{
    managerControlsDefaultLookupsLeftOut = m_before;
}

TManagerControl::TDefaultLookupsApplied::TDefaultLookupsApplied()
    : m_before(std::exchange(managerControlsDefaultLookupsLeftOut, false))
{ }

TManagerControl::TDefaultLookupsApplied::~TDefaultLookupsApplied()
{
    managerControlsDefaultLookupsLeftOut = m_before;
}

bool TManagerControl::DefaultLookupsLeftOut()
{
    return managerControlsDefaultLookupsLeftOut;
}

void TManagerControl::DropPesquisaAnswers()
{
    for (const std::unique_ptr<TItemControl> &item : m_listControlsFill)
        item->DropPesquisaAnswers();
}

void TManagerControl::SendPesquisasAhead(const TSerializeObject &AEntity)
{
    TPesquisasAhead::Send(m_listControlsFill, AEntity, false);
}

void TManagerControl::DropPesquisasAhead()
{
    for (const std::unique_ptr<TItemControl> &item : m_listControlsFill)
        item->TakePesquisaAhead();
}

namespace {

// A lookup Clear empties as a copy empties it, its default left out (TDefaultLookupsLeftOut).
bool managerControlsLeavesDefaultOut(const TItemControl &AItem)
{
    return managerControlsDefaultLookupsLeftOut && AItem.IsPesquisa() && !AItem.IgnoreSave
        && !AItem.ValueDefault.isEmpty();
}

// A lookup Clear looks up by its default.
bool managerControlsLooksUpDefault(const TItemControl &AItem)
{
    return !AItem.NotClear && AItem.IsPesquisa() && AItem.HasExitHandler()
        && !AItem.ValueDefault.isEmpty() && !managerControlsLeavesDefaultOut(AItem);
}

} // namespace

void TManagerControl::SendDefaultsAhead(TDefaultPesquisas &ADefaults) const
{
    for (const std::unique_ptr<TItemControl> &item : m_listControlsFill)
        if (managerControlsLooksUpDefault(*item))
            ADefaults.SendAhead(*item, item->ValueDefault.Value());
}

bool TManagerControl::LooksUpDefaults() const
{
    return std::any_of(m_listControlsFill.cbegin(),
                       m_listControlsFill.cend(),
                       [](const std::unique_ptr<TItemControl> &AItem) {
                           return managerControlsLooksUpDefault(*AItem);
                       });
}

void TManagerControl::Clear()
{
    DropPesquisaAnswers();
    // The defaults are looked up in the order of the controls, each read once for the window
    // when a window's scope lives (TDefaultPesquisas): a server that is down is told once.
    const TPesquisaBatch batch;
    for (const std::unique_ptr<TItemControl> &item : m_listControlsFill) {
        if (item->NotClear)
            continue;
        if (managerControlsLeavesDefaultOut(*item)) {
            const TFillingForm filling(*item);
            item->Clear(item->Control());
            continue;
        }
        item->Clear(item->Control());
        if (item->HasExitHandler() && !item->ValueDefault.isEmpty()) {
            if (item->IsPesquisa()) {
                item->KeepDefaultAhead(item->ValueDefault.Value());
                item->ClickSearch();
            }
            item->ProcExit(item->Control());
        }
    }
}

void TManagerControl::EnabledControls(bool AIsViewForm)
{
    if (m_listControlsFill.empty())
        raiseNoControls();
    for (const std::unique_ptr<TItemControl> &item : m_listControlsFill) {
        if (QWidget *control = item->Control())
            control->setEnabled(!AIsViewForm && !item->DesactiveEnabled());
    }
}

TItemControl *TManagerControl::FindItemControl(const QString &AComponentName) const
{
    const QString name = AComponentName.toUpper();
    for (const std::unique_ptr<TItemControl> &item : m_listControlsFill) {
        if (item->Control() && item->Control()->objectName().toUpper() == name)
            return item.get();
    }
    return nullptr;
}

TItemControl *TManagerControl::ItemControl(const QString &AComponentName) const
{
    if (TItemControl *item = FindItemControl(AComponentName))
        return item;
    // The window is the one the manager's bound controls lie in.
    QString janela;
    for (const std::unique_ptr<TItemControl> &item : m_listControlsFill)
        if (const TFormBase *form
            = item->Control() ? TFormBase::OwnerOf(item->Control()) : nullptr) {
            janela = form->ClassName();
            break;
        }
    if (janela.isEmpty())
        throw Exception(
            Format(QStringLiteral("ERROR:O controle %s não está vinculado."), { AComponentName }));
    throw Exception(Format(QStringLiteral("ERROR:O controle %s não está vinculado na janela %s."),
                           { AComponentName, janela }));
}

namespace {

// One property of a stored record into its binding's control, as a record read puts it.
void putStoredProperty(TItemControl &AItem, const TSerializeObject &AEntity, bool AContainFilter)
{
    const TMemberInfo &property = propertyOf(AEntity, AItem.GetRttiPropName(AContainFilter));
    const TFillingForm filling(AItem);
    QString text = TPropertyText::GetText(AEntity, property);
    if (AItem.TypeFormat == TFormatterEdit::Time) {
        TDateTime time;
        text = TryStrToDateTime(text, time) ? FormatDateTime(QStringLiteral("hh:nn"), time)
                                            : QString();
    }
    AItem.SetValueStored(AEntity, property, text);
}

} // namespace

void TManagerControl::SetValueControlsFromObject(
    const TSerializeObject &AEntity, const std::function<bool(const TItemControl &)> &ATake)
{
    const TPesquisaBatch batch;
    for (const std::unique_ptr<TItemControl> &item : m_listControlsFill) {
        if (!item->IgnoreSave && ATake(*item))
            putStoredProperty(*item, AEntity, false);
    }
}

void TManagerControl::SetValueControlFromObject(const TSerializeObject &AEntity,
                                                bool AIsViewForm,
                                                const TProc &AProcAfterFillForm,
                                                bool AContainFilter)
{
    if (m_listControlsFill.empty())
        raiseNoControls();
    DropPesquisaAnswers();
    const TPesquisaBatch batch;
    // The records the lookups name are read side by side, each applied at its lookup's turn;
    // those not taken (a copy that failed first) are let go.
    const TPesquisasAhead ahead(m_listControlsFill, AEntity, AContainFilter);
    for (const std::unique_ptr<TItemControl> &item : m_listControlsFill) {
        if (item->IgnoreSave)
            continue;
        putStoredProperty(*item, AEntity, AContainFilter);
        // A control kept disabled by its binding stays so in edit mode too.
        if (QWidget *control = item->Control())
            control->setEnabled(!AIsViewForm && !item->DesactiveEnabled());
    }
    if (AProcAfterFillForm)
        AProcAfterFillForm();
}

void TManagerControl::SetObjectFromValueControl(TSerializeObject &AObject)
{
    if (m_listControlsFill.empty())
        raiseNoControls();
    for (const std::unique_ptr<TItemControl> &item : m_listControlsFill) {
        if (item->IgnoreSave)
            continue;
        const TMemberInfo &property = propertyOf(AObject, item->GetRttiPropName(false));
        // What the record gave the control and is still shown as it was goes back as it was
        // read, never as the control's form of it (cut to the decimals shown, upper-cased).
        if (item->PutStoredValue(AObject, property))
            continue;
        // A date typed in part would go as the empty date and erase the stored one; a number
        // that does not read, as 0. Out of the person's reach, where the checks pass, such a
        // value refuses nothing: the object keeps what it holds.
        const QString value = item->ValueControl();
        if (item->HoldsInvalidValue() || !TPropertyText::Takes(property, value)) {
            if (!item->WithinReach())
                continue;
            throw Exception(item->ErrorMessage());
        }
        // An amount takes the number its control reads, as shown, never its text re-read.
        if (property.Kind() == TMemberKind::Double)
            property.SetValue(AObject, item->ValueFloat());
        else
            TPropertyText::SetText(AObject, property, value);
    }
}

void TManagerControl::SetObjectFilterFromValueControl(TSerializeObject &AObject,
                                                      bool AContainFilter)
{
    if (m_listControlsFill.empty())
        raiseNoControls();
    for (const std::unique_ptr<TItemControl> &item : m_listControlsFill) {
        const TMemberInfo &property = propertyOf(AObject, item->GetRttiPropName(AContainFilter));
        // A filter out of the clerk's reach (its line hidden by the kind or by another filter)
        // whose text does not read, a date typed in part or a lookup left unconfirmed, is no
        // filter: it is not sent and refuses nothing, as the checks before skipped it. The control
        // keeps what it shows, for the kind that shows it again.
        if (item->HoldsInvalidValue() || item->IsPesquisaPending()) {
            if (!managerControlsWithinReach(*item)) {
                property.SetValue(AObject, QString());
                continue;
            }
            // A lookup whose text is not its record's would go as "0#" and the text: no choice,
            // read as no filter.
            item->RequireValidValue();
        }
        property.SetValue(AObject, item->ValueFilterReport());
    }
}

std::vector<const TItemControl *> TManagerControl::confirmPesquisas()
{
    std::vector<const TItemControl *> refused;
    const TPesquisaBatch batch;
    for (const std::unique_ptr<TItemControl> &item : m_listControlsFill) {
        if (item->IsPesquisaPending() && managerControlsWithinReach(*item)
            && !item->ConfirmPesquisa())
            refused.push_back(item.get());
    }
    return refused;
}

void TManagerControl::ConfirmPesquisas()
{
    QStringList errors;
    for (const TItemControl *item : confirmPesquisas())
        errors << item->ErrorMessage();
    if (!errors.isEmpty())
        managerControlsRaise(errors);
}

bool TManagerControl::ValidControls()
{
    // A lookup typed and not confirmed is looked up first: never taken as no choice.
    const std::vector<const TItemControl *> refused = confirmPesquisas();
    QStringList errors;
    for (const std::unique_ptr<TItemControl> &item : m_listControlsFill) {
        if (managerControlsWithinReach(*item)) {
            const bool failed
                = std::find(refused.cbegin(), refused.cend(), item.get()) != refused.cend()
                || item->HoldsInvalidValue()
                || (item->IsRequired
                    && (item->IsPesquisa() ? item->Id == 0 : item->IsEmpty() && !item->IgnoreSave));
            if (failed)
                errors << item->ErrorMessage();
        }
        if (ProcConsistItemControlSave)
            ProcConsistItemControlSave(item.get(), errors);
    }
    if (ProcConsistSave)
        ProcConsistSave(errors);
    if (errors.isEmpty())
        return true;
    managerControlsRaise(errors);
}
