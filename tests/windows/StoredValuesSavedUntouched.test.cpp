#include "App.Base.Adapter.Cadastro.h"
#include "App.Base.Form.MetodoCadastro.h"
#include "App.Base.Form.View.h"
#include "App.Base.Presenter.h"
#include "App.Lib.Application.h"
#include "App.Lib.ForcaSenha.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Menu.Grupo.h"
#include "Common.Base.ClassInfo.h"
#include "Common.Base.Entity.h"
#include "Common.Lib.JSON.h"

#include "DateEdit.h"
#include "Edit.h"
#include "ScrollBox.h"
#include "SpeedButton.h"
#include "TabControl.h"

#include "DemoBackend.h"
#include "support/FakeConnection.h"
#include "support/JsonDifferences.h"
#include "support/MainWindowDrive.h"
#include "support/RegisteredWindows.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMainWindow.h"
#include "support/TestTexts.h"
#include "support/WaitIdle.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSet>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>

namespace {

// "2024-03-15T00:00:00.000Z" at another time of the same day.
QString untouchedAtTime(const QString &AStored, const char *ATime)
{
    return AStored.left(10) + QLatin1Char('T') + QLatin1String(ATime) + QStringLiteral(".000Z");
}

// "MARIA DA SILVA" as "Maria Da Silva": the same letters in another case.
QString untouchedMixedCase(const QString &AText)
{
    QString mixed = AText.toLower();
    bool wordStart = true;
    for (QChar &c : mixed) {
        if (wordStart && c.isLetter())
            c = c.toUpper();
        wordStart = !c.isLetterOrNumber();
    }
    return mixed;
}

// A value of the member, as the back end may hold it, that the bound control shows in another
// form: a number with more decimals than an amount edit shows, or with decimals in an edit that
// keeps digits only; a text in another letter case in an upper-case edit; a time with seconds in
// a time edit; a date at a time of day in a date edit. Undefined for a control that shows the
// member whole (a lookup, a check box, a memo, a plain edit).
QJsonValue
untouchedAwkward(const TItemControl &AItem, const TMemberInfo &AProperty, const QJsonValue &AStored)
{
    const QWidget *control = AItem.Control();
    if (!control || AItem.IsPesquisa())
        return QJsonValue(QJsonValue::Undefined);
    if (qobject_cast<const TDateEdit *>(control)) {
        const QString date = AStored.toString();
        if (AProperty.Kind() == TMemberKind::DateTime && date.size() >= 10
            && !date.startsWith(QStringLiteral("1899")))
            return untouchedAtTime(date, "10:30:00");
        return QJsonValue(QJsonValue::Undefined);
    }
    const auto *edit = qobject_cast<const TEdit *>(control);
    if (!edit)
        return QJsonValue(QJsonValue::Undefined);
    switch (AProperty.Kind()) {
    case TMemberKind::Double: {
        const double value = std::trunc(AStored.toDouble());
        const double sign = value < 0 ? -1 : 1;
        if (AItem.TypeFormat == TFormatterEdit::Valor || AItem.TypeFormat == TFormatterEdit::Peso)
            return AItem.DecimalsPlaces < 7 ? QJsonValue(value + sign * 0.1234567)
                                            : QJsonValue(QJsonValue::Undefined);
        if (AItem.TypeFormat != TFormatterEdit::Null)
            return value + sign * 0.5;
        return QJsonValue(QJsonValue::Undefined);
    }
    case TMemberKind::DateTime:
        if (AItem.TypeFormat == TFormatterEdit::Time)
            return untouchedAtTime(QStringLiteral("1899-12-30"), "14:30:45");
        return QJsonValue(QJsonValue::Undefined);
    case TMemberKind::String: {
        const QString text = AStored.toString();
        if (AItem.IsUpper && untouchedMixedCase(text) != text)
            return untouchedMixedCase(text);
        return QJsonValue(QJsonValue::Undefined);
    }
    default:
        return QJsonValue(QJsonValue::Undefined);
    }
}

// The objects of a body, the body itself included, whose "id" is the id.
void untouchedObjectsOfId(const QJsonValue &AValue, qint64 AId, QList<QJsonObject> &AFound)
{
    if (AValue.isArray()) {
        for (const QJsonValue &item : AValue.toArray())
            untouchedObjectsOfId(item, AId, AFound);
        return;
    }
    if (!AValue.isObject())
        return;
    const QJsonObject object = AValue.toObject();
    if (qint64(object.value(QStringLiteral("id")).toDouble()) == AId)
        AFound << object;
    for (auto it = object.begin(); it != object.end(); ++it)
        untouchedObjectsOfId(it.value(), AId, AFound);
}

bool untouchedSame(const QJsonValue &AOne, const QJsonValue &AOther)
{
    if (AOne.isDouble() && AOther.isDouble())
        return AOne.toDouble() == AOther.toDouble();
    return AOne == AOther;
}

QString untouchedText(const QJsonValue &AValue)
{
    if (AValue.isUndefined())
        return QStringLiteral("<missing>");
    if (AValue.isDouble())
        return QString::number(AValue.toDouble(), 'g', 17);
    return QString::fromUtf8(QJsonDocument(QJsonArray { AValue }).toJson(QJsonDocument::Compact));
}

// One record a window opened: where, the resource its presenter reads and saves, its id, and
// the members given values their controls show in another form.
struct UntouchedRecord
{
    QString Where;
    QString Resource;
    qint64 Id = 0;
    QJsonObject Awkward;
};

// Every registration window, and every child window its groups reach (their children too), given
// a stored record whose bound members hold values the controls show in another form; the record
// opened, each child row opened and saved, and the record saved, untouched: the body carries each
// such member exactly as the back end holds it.
class StoredValuesSavedUntouchedTest : public MainWindowDrive
{
protected:
    StoredValuesSavedUntouchedTest()
        : MainWindowDrive({ .Activate = true })
    { }

    void close(TFormBaseMetodoCadastro *AForm)
    {
        closeRegistration(AForm);
        dialogs.clearMessages();
    }
    // The window's stored record listed at that place opened for editing; false when it lists
    // none there.
    bool openRecord(TFormBaseMetodoCadastro *AForm, int AListed)
    {
        if (!AForm->IsListTabActive()) {
            AForm->SpeedButtonRetornar->click();
            waitIdle();
            dialogs.clearMessages();
        }
        SearchUntilEditableRow(AForm);
        const QList<TFrameBaseAdapterCadastro *> rows = RowsWith(AForm->VertScrollBoxDados);
        if (AListed >= rows.size())
            return false;
        rows[AListed]->SpeedButtonEdit->click();
        waitIdle();
        dialogs.clearMessages();
        return !AForm->IsListTabActive() && AForm->SpeedButtonSalvar->isVisible()
            && AForm->SpeedButtonSalvar->isEnabled();
    }
    // The first of the window's stored records whose save, as read, is taken (a record of the
    // seed lacking a required field is passed for the next one listed), open again; its place in
    // the list, or -1.
    int openRecordTaken(TFormBaseMetodoCadastro *AForm)
    {
        for (int listed = 0; listed < 3; ++listed) {
            if (!openRecord(AForm, listed))
                return -1;
            AForm->SpeedButtonSalvar->click();
            waitIdle();
            const bool taken = dialogs.messageTexts().contains(kSuccess);
            dialogs.clearMessages();
            if (taken)
                return openRecord(AForm, listed) ? listed : -1;
        }
        return -1;
    }

    // The record open in the window, then each child window its groups show, down to the
    // grandchildren: the first stored row of each opened, handed to AVisit, and saved back into
    // its list (ASave) or left.
    void eachRecord(TFormBaseMetodoCadastro *AForm,
                    const QString &AWhere,
                    int ALevel,
                    bool ASave,
                    const std::function<void(TFormBaseMetodoCadastro *, const QString &)> &AVisit,
                    QSet<const QWidget *> &AVisited)
    {
        AVisit(AForm, AWhere);
        AVisited.insert(AForm);
        if (ALevel > 2)
            return;
        std::vector<QPointer<QWidget>> forms;
        for (const auto &group : AForm->ListMenuGrupo())
            forms.push_back(group->FormSubCadastro);
        for (std::size_t i = 0; i < forms.size() && i < AForm->ListMenuGrupo().size(); ++i) {
            TButtonGrupoMenu *group = AForm->ListMenuGrupo()[i].get();
            auto *child = dynamic_cast<TFormBaseMetodoCadastro *>(forms[i].data());
            if (!child || AVisited.contains(child))
                continue;
            const QString where = AWhere + QStringLiteral(" / ") + group->Text();
            group->Click();
            waitIdle();
            dialogs.clearMessages();
            if (child->IsListTabActive()) {
                const QList<TFrameBaseAdapterCadastro *> rows = RowsWith(child->VertScrollBoxDados);
                if (rows.isEmpty())
                    continue;
                rows.first()->SpeedButtonEdit->click();
                waitIdle();
                dialogs.clearMessages();
            }
            if (child->IsListTabActive() || !child->Presenter() || !child->Presenter()->Entity()
                || child->Presenter()->Entity()->Id <= 0)
                continue;
            QPointer<TFormBaseMetodoCadastro> guard(child);
            eachRecord(child, where, ALevel + 1, ASave, AVisit, AVisited);
            if (!guard || child->IsListTabActive())
                continue;
            QAbstractButton *leave = ASave && child->SpeedButtonSalvar->isVisible()
                    && child->SpeedButtonSalvar->isEnabled()
                ? static_cast<QAbstractButton *>(child->SpeedButtonSalvar)
                : static_cast<QAbstractButton *>(child->SpeedButtonRetornar);
            if (leave->isVisible() && leave->isEnabled()) {
                leave->click();
                waitIdle();
            }
            if (ASave)
                m_childSaves << where + QStringLiteral(": ") + dialogs.messageTexts().join(u'|');
            dialogs.clearMessages();
        }
    }

    // The record open in the window: its resource, id and the awkward values of its members
    // whose controls would show them in another form, as the back end holds it.
    std::optional<UntouchedRecord> awkwardRecord(TFormBaseMetodoCadastro *AForm,
                                                 const QString &AWhere)
    {
        TBasePresenter *presenter = AForm->Presenter();
        if (!presenter || !presenter->Service() || !presenter->Entity())
            return std::nullopt;
        UntouchedRecord record {
            AWhere, presenter->Service()->ResourceName(), presenter->Entity()->Id, {}
        };
        const std::optional<QJsonObject> stored = demo.store().find(record.Resource, record.Id);
        if (!stored)
            return std::nullopt;
        const TClassInfo &entity = presenter->Entity()->ClassInfo();
        for (const std::unique_ptr<TItemControl> &item : presenter->ListControlsFill()) {
            if (item->IgnoreSave)
                continue;
            const TMemberInfo *property = entity.FindProperty(item->GetRttiPropName(false));
            if (!property || property->IsObject())
                continue;
            const QJsonValue awkward
                = untouchedAwkward(*item, *property, stored->value(property->JsonName()));
            if (!awkward.isUndefined())
                record.Awkward.insert(property->JsonName(), awkward);
        }
        if (record.Awkward.isEmpty())
            return std::nullopt;
        return record;
    }

    // The record open in the window saved; the body it posted, or none when it was not taken.
    std::optional<QJsonObject> saveRecord(TFormBaseMetodoCadastro *AForm)
    {
        const std::string resource = AForm->Presenter()->Service()->ResourceName().toStdString();
        demo.backend().clearRequests();
        dialogs.clearMessages();
        AForm->SpeedButtonSalvar->click();
        waitIdle();
        const bool taken = dialogs.messageTexts().contains(kSuccess);
        dialogs.clearMessages();
        std::optional<QJsonObject> body;
        for (const RecordedRequest &request : demo.backend().requests())
            if (request.method == "POST"
                && (request.path == resource || request.path == resource + "/complex"))
                body = QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object();
        return taken ? body : std::nullopt;
    }

    QStringList m_childSaves;
};

TEST_F(StoredValuesSavedUntouchedTest, EveryBoundMemberGoesBackAsTheBackEndHoldsIt)
{
    QStringList faults;
    QStringList checked;
    for (const QString &name : RegisteredWindowNames()) {
        // First the records the window opens, and what of theirs its controls would change.
        TFormBaseMetodoCadastro *form = openRegistration(name);
        if (!form)
            continue;
        const int listed = openRecordTaken(form);
        if (listed < 0) {
            close(form);
            continue;
        }
        std::vector<UntouchedRecord> records;
        QSet<const QWidget *> visited;
        eachRecord(
            form,
            name,
            1,
            false,
            [&](TFormBaseMetodoCadastro *AForm, const QString &AWhere) {
                if (std::optional<UntouchedRecord> record = awkwardRecord(AForm, AWhere))
                    records.push_back(*record);
            },
            visited);
        if (records.empty()) {
            close(form);
            continue;
        }
        // The record opened afresh below is the one read here.
        const qint64 id = form->Presenter()->Entity()->Id;

        // The back end holds them so; what it held before comes back after the window.
        std::map<QString, QJsonArray> before;
        for (const UntouchedRecord &record : records) {
            if (!before.count(record.Resource))
                before[record.Resource] = demo.store().rows(record.Resource);
            QJsonArray rows = demo.store().rows(record.Resource);
            for (QJsonValueRef row : rows) {
                QJsonObject object = row.toObject();
                if (qint64(object.value(QStringLiteral("id")).toDouble()) != record.Id)
                    continue;
                for (auto it = record.Awkward.begin(); it != record.Awkward.end(); ++it)
                    object.insert(it.key(), it.value());
                row = object;
            }
            demo.store().replace(record.Resource, rows);
        }

        // Read again from its list, in the same window left by "Retornar" (the record opened
        // afresh reads the back end again, its child windows with it), each child row opened
        // and saved, the record saved: nothing typed.
        form->SpeedButtonRetornar->click();
        waitIdle();
        ASSERT_TRUE(form->IsListTabActive())
            << name.toStdString() << ": " << dialogs.messageTexts().join(u'|').toStdString();
        ASSERT_TRUE(openRecord(form, listed)) << name.toStdString();
        ASSERT_EQ(form->Presenter()->Entity()->Id, id) << name.toStdString();
        const std::string resource = form->Presenter()->Service()->ResourceName().toStdString();
        std::vector<UntouchedRecord> reached;
        visited.clear();
        m_childSaves.clear();
        eachRecord(
            form,
            name,
            1,
            true,
            [&](TFormBaseMetodoCadastro *AForm, const QString &AWhere) {
                TBasePresenter *presenter = AForm->Presenter();
                for (const UntouchedRecord &record : records)
                    if (record.Where == AWhere && presenter && presenter->Entity()
                        && presenter->Entity()->Id == record.Id) {
                        // Only what the window read as the back end holds it is to come back so.
                        const QJsonObject read
                            = QJsonDocument::fromJson(
                                  TDravikJson::ObjectToJson(presenter->Entity()).toUtf8())
                                  .object();
                        UntouchedRecord held = record;
                        for (auto it = record.Awkward.begin(); it != record.Awkward.end(); ++it)
                            if (!untouchedSame(read.value(it.key()), it.value()))
                                held.Awkward.remove(it.key());
                        if (!held.Awkward.isEmpty())
                            reached.push_back(held);
                    }
            },
            visited);
        for (const QString &save : m_childSaves)
            if (save.contains(QStringLiteral("não possui um valor válido")))
                faults << save;
        demo.backend().clearRequests();
        form->SpeedButtonSalvar->click();
        waitIdle();
        const QStringList said = dialogs.messageTexts();
        dialogs.clearMessages();
        // The record's own save (a window may post other requests after it).
        std::optional<RecordedRequest> post;
        QStringList posted;
        for (const RecordedRequest &request : demo.backend().requests())
            if (request.method == "POST") {
                posted << QString::fromStdString(request.path);
                if (request.path == resource || request.path == resource + "/complex")
                    post = request;
            }
        if (!said.contains(kSuccess) || !post) {
            faults << name + QStringLiteral(": not saved: ") + said.join(u'|')
                    + QStringLiteral(" (posted ") + posted.join(u',') + u')';
        } else {
            const QJsonValue body
                = QJsonDocument::fromJson(QByteArray::fromStdString(post->body)).object();
            for (const UntouchedRecord &record : reached) {
                QList<QJsonObject> found;
                untouchedObjectsOfId(body, record.Id, found);
                const auto sent = std::find_if(found.cbegin(), found.cend(), [&](const auto &o) {
                    for (auto it = record.Awkward.begin(); it != record.Awkward.end(); ++it)
                        if (!o.contains(it.key()))
                            return false;
                    return true;
                });
                if (sent == found.cend()) {
                    faults << record.Where + QStringLiteral(": record ")
                            + QString::number(record.Id) + QStringLiteral(" not in the body");
                    continue;
                }
                for (auto it = record.Awkward.begin(); it != record.Awkward.end(); ++it) {
                    checked << record.Where + QStringLiteral(".") + it.key();
                    if (!untouchedSame(sent->value(it.key()), it.value()))
                        faults << record.Where + QStringLiteral(".") + it.key()
                                + QStringLiteral(": held ") + untouchedText(it.value())
                                + QStringLiteral(", sent ") + untouchedText(sent->value(it.key()));
                }
            }
        }
        close(form);
        for (const auto &[resource, rows] : before)
            demo.store().replace(resource, rows);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    // The drive reached the fields named by the clerks, children and grandchildren among them.
    const QString reached = checked.join(u'\n');
    for (const char *member : { "TFormCadastroConvenio.desconto",
                                "TFormCadastroCarencia / Parentescos.faixaEtaria",
                                "TFormCadastroIntegracaoApiFinanceira.codigoIntegracaoFinanceira",
                                "TFormCadastroPessoa / Endereços.latitude",
                                "TFormCadastroPessoa / Integração API.codigoClienteIntegracaoApi" })
        EXPECT_TRUE(reached.contains(QString::fromUtf8(member))) << member << " not reached:\n"
                                                                 << reached.toStdString();
    RecordProperty("membersChecked", int(checked.size()));
}

// Every registration window's stored record, each child row its groups reach (and theirs) saved
// into it and then saved again, untouched: the record's save sends what it sends without them.
// A row saved again copies nothing of itself a second time into the record's other lists.
TEST_F(StoredValuesSavedUntouchedTest, ChildRowsSavedAgainLeaveTheRecordsBodyAsItWas)
{
    QStringList faults;
    QStringList reached;
    for (const QString &name : RegisteredWindowNames()) {
        TFormBaseMetodoCadastro *form = openRegistration(name);
        if (!form)
            continue;
        // Saved once as read, so the back end holds what the window sends of it.
        if (form->ListSubCadastros().empty() || openRecordTaken(form) < 0) {
            close(form);
            continue;
        }
        const std::optional<QJsonObject> untouched = saveRecord(form);
        if (!untouched || form->IsListTabActive()) {
            close(form);
            continue;
        }
        m_childSaves.clear();
        for (int pass = 0; pass < 2; ++pass) {
            QSet<const QWidget *> visited;
            eachRecord(
                form, name, 1, true, [](TFormBaseMetodoCadastro *, const QString &) {}, visited);
        }
        // A child save refused is told; one left by "Retornar" (a record's only row) says nothing.
        for (const QString &save : m_childSaves)
            if (!save.endsWith(QStringLiteral(": ")) && !save.contains(kSuccess))
                faults << save;
        const std::optional<QJsonObject> saved = saveRecord(form);
        if (!saved) {
            faults << name + QStringLiteral(": not saved after its child rows' saves");
        } else {
            // The moment of each save goes with it.
            QJsonObject before = *untouched;
            QJsonObject after = *saved;
            before.remove(QStringLiteral("dataFinalAtualizada"));
            after.remove(QStringLiteral("dataFinalAtualizada"));
            QStringList differences;
            JsonDifferences(name, before, after, differences, 5, untouchedSame);
            faults << differences;
            if (!m_childSaves.isEmpty())
                reached << name;
        }
        close(form);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    // The drive saved child rows in the windows whose rows copy into other lists.
    for (const char *window : { "TFormCadastroContrato", "TFormCadastroPessoa" })
        EXPECT_TRUE(reached.contains(QString::fromUtf8(window)))
            << window << " not reached:\n"
            << reached.join(u'\n').toStdString();
}

} // namespace
