#include "App.Base.Adapter.Cadastro.h"
#include "App.Base.Form.MetodoCadastro.h"

#include "SpeedButton.h"

#include "DemoBackend.h"
#include "support/JsonDifferences.h"
#include "support/MainWindowDrive.h"
#include "support/RegisteredWindows.h"
#include "support/ScriptedDialogs.h"
#include "support/TestTexts.h"
#include "support/WaitIdle.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <atomic>
#include <optional>

namespace {

const char *const kRecusada = "WARNING:Gravação recusada pelo teste.";

// What a save sent and what the clerk was told.
struct TSalvamento
{
    std::optional<QJsonValue> Corpo;
    QStringList Avisos;
};

// A moment of the save itself ("now") differs from one save to the next.
QJsonValue semAgora(const QJsonValue &AValue)
{
    static const QRegularExpression instante(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT(?!00:00:00\\.000Z)"));
    if (AValue.isString() && instante.match(AValue.toString()).hasMatch())
        return QStringLiteral("agora");
    if (AValue.isObject()) {
        QJsonObject object = AValue.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = semAgora(it.value());
        return object;
    }
    if (AValue.isArray()) {
        QJsonArray array = AValue.toArray();
        for (QJsonValueRef item : array)
            item = semAgora(item);
        return array;
    }
    return AValue;
}

// The marks a window keeps for the record it shows (set by its save's steps, a pick or an action)
// end with that record. Every registered window: in a fresh window, a stored record opened and
// saved twice (the back end refusing both), then "Novo" and a save. In the same window after
// another stored record was saved there, the same steps: each save sends the same body and tells
// the clerk the same, as in the fresh window.
class MarksEndWithTheirRecordTest : public MainWindowDrive
{
protected:
    MarksEndWithTheirRecordTest()
        : MainWindowDrive({ .CloseModals = true })
    { }

    void SetUp() override
    {
        MainWindowDrive::SetUp();
        demo.backend().setFallback([this](const RecordedRequest &ARequest) {
            if (m_recusar && (ARequest.method == "POST" || ARequest.method == "PUT"))
                return std::optional<FakeReply>(FakeReply::text(kRecusada, 400));
            return demo.answer(ARequest);
        });
    }
    void TearDown() override
    {
        MainWindowDrive::TearDown();
        demo.backend().setFallback(
            [this](const RecordedRequest &ARequest) { return demo.answer(ARequest); });
    }

    // The ids of the rows listed that can be opened for editing, in their order. A list that
    // shows them already (the window's fresh steps read it, and saved nothing) is not read again.
    static QStringList editaveis(TFormBaseMetodoCadastro *AForm)
    {
        if (!FirstEditableRow(AForm->VertScrollBoxDados))
            SearchUntilEditableRow(AForm);
        QStringList ids;
        for (TFrameBaseAdapterCadastro *row : RowsWith(AForm->VertScrollBoxDados))
            if (row->SpeedButtonEdit->isVisible() && !ids.contains(row->TagString))
                ids << row->TagString;
        return ids;
    }
    void voltarALista(TFormBaseMetodoCadastro *AForm)
    {
        if (AForm->IsListTabActive())
            return;
        dialogs.answerAllQuestions(kNo);
        AForm->SpeedButtonRetornar->click();
        waitIdle();
        dialogs.clearMessages();
    }
    bool abrirRegistro(TFormBaseMetodoCadastro *AForm, const QString &AId)
    {
        voltarALista(AForm);
        for (TFrameBaseAdapterCadastro *row : RowsWith(AForm->VertScrollBoxDados))
            if (row->TagString == AId && row->SpeedButtonEdit->isVisible()) {
                row->SpeedButtonEdit->click();
                waitIdle();
                dialogs.clearMessages();
                return !AForm->IsListTabActive();
            }
        return false;
    }
    TSalvamento salvar(TFormBaseMetodoCadastro *AForm)
    {
        demo.backend().clearRequests();
        dialogs.clearMessages();
        dialogs.answerAllQuestions(kNo);
        AForm->SpeedButtonSalvar->click();
        waitIdle();
        TSalvamento salvamento;
        salvamento.Avisos = dialogs.messageTexts();
        for (const RecordedRequest &request : demo.backend().requests())
            if (request.method == "POST" || request.method == "PUT")
                salvamento.Corpo = semAgora(
                    QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object());
        dialogs.clearMessages();
        return salvamento;
    }
    // The stored record AId opened and saved twice, then "Novo" and a save: what each save did.
    // Empty when the record did not open.
    QList<TSalvamento> passos(TFormBaseMetodoCadastro *AForm, const QString &AId)
    {
        QList<TSalvamento> feitos;
        m_recusar = true;
        if (!abrirRegistro(AForm, AId))
            return feitos;
        feitos << salvar(AForm) << salvar(AForm);
        voltarALista(AForm);
        if (IsClickable(AForm->SpeedButtonNovo)) {
            AForm->SpeedButtonNovo->click();
            waitIdle();
            dialogs.clearMessages();
            if (!AForm->IsListTabActive())
                feitos << salvar(AForm);
        }
        voltarALista(AForm);
        return feitos;
    }

    std::atomic<bool> m_recusar = false;
};

TEST_F(MarksEndWithTheirRecordTest, AfterARecordSavedTheNextOnesAreTakenAsInAFreshWindow)
{
    const QStringList nomesPassos { QStringLiteral("the record's save"),
                                    QStringLiteral("its save again, untouched"),
                                    QStringLiteral("\"Novo\" and a save") };
    QStringList faltas;
    QStringList alcancados;
    for (const QString &nome : RegisteredWindowNames()) {
        TFormBaseMetodoCadastro *form = openRegistration(nome);
        if (!form || form->IsSubForm()) {
            if (form)
                closeRegistration(form);
            continue;
        }
        const QStringList ids = editaveis(form);
        if (ids.isEmpty()) {
            closeRegistration(form);
            continue;
        }
        const QString outro = ids.value(1, ids.first());
        const QList<TSalvamento> novos = passos(form, outro);
        if (novos.isEmpty()) {
            closeRegistration(form);
            continue;
        }

        // The same window after the first record listed was saved in it: the window the fresh
        // steps ran in, back on its list, serves (building it again is most of what a window
        // costs). Should the save not go through there, it is tried again in the window opened
        // afresh, as the drive always tried it: the shared window reaches no fewer windows.
        const auto salvarPrimeiro = [&] {
            editaveis(form);
            m_recusar = false;
            bool salvo = false;
            if (abrirRegistro(form, ids.first()))
                salvo = salvar(form).Avisos.contains(kSuccess);
            voltarALista(form);
            return salvo;
        };
        bool salvo = salvarPrimeiro();
        if (!salvo) {
            closeRegistration(form);
            form = openRegistration(nome);
            if (!form)
                continue;
            salvo = salvarPrimeiro();
        }
        const QList<TSalvamento> depois = salvo ? passos(form, outro) : QList<TSalvamento>();
        closeRegistration(form);
        if (!salvo)
            continue;
        alcancados << nome;
        for (qsizetype i = 0; i < novos.size(); ++i) {
            const QString onde = nome + QStringLiteral(": ") + nomesPassos.value(i);
            if (i >= depois.size()) {
                faltas << onde + QStringLiteral(" did not happen after a save");
                continue;
            }
            if (novos[i].Avisos != depois[i].Avisos)
                faltas << onde + QStringLiteral(" told \"") + depois[i].Avisos.join(u'|')
                        + QStringLiteral("\", in a fresh window \"") + novos[i].Avisos.join(u'|')
                        + u'"';
            if (novos[i].Corpo.has_value() != depois[i].Corpo.has_value()) {
                faltas << onde
                        + (depois[i].Corpo ? QStringLiteral(" sent a body")
                                           : QStringLiteral(" sent nothing"))
                        + QStringLiteral(" unlike in a fresh window");
            } else if (novos[i].Corpo && *novos[i].Corpo != *depois[i].Corpo) {
                QStringList caminhos;
                JsonDifferences(QString(), *depois[i].Corpo, *novos[i].Corpo, caminhos);
                faltas << onde + QStringLiteral(" (after a save / fresh):\n  ")
                        + caminhos.join(QStringLiteral("\n  "));
            }
        }
    }
    EXPECT_TRUE(alcancados.contains(QStringLiteral("TFormCadastroOrdemServico")))
        << alcancados.join(u'\n').toStdString();
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
    RecordProperty("windowsDriven", int(alcancados.size()));
}

} // namespace
