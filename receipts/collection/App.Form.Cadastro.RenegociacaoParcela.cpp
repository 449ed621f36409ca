#include "App.Form.Cadastro.RenegociacaoParcela.h"

#include "App.Lib.Exception.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.Message.Form.h"
#include "App.Lib.Utils.h"
#include "App.View.Sub.OcorrenciaManual.h"

#include "Label.h"
#include "Memo.h"
#include "SysUtils.h"

#include <QPointer>

#include <memory>
#include <optional>

ZUNTA_REGISTER_FORM(TFormViewRenegociacaoParcela)

namespace {

const QString kRenegociacaoMotivoTitulo
    = QStringLiteral("PARA PROSSEGUIR É NECESSÁRIO INCLUIR A OCORRÊNCIA MANUAL DO MOTIVO DE "
                     "CANCELAMENTO DESSA RENEGOCIAÇÃO");

// Hosts the text view over the window until it is closed, leaving the side area where it is.
void hostRenegociacaoMotivo(TFormSubViewOcorrenciaManual &AView)
{
    auto container = TFormContainer::New();
    container->SetModifyBackgroundApoio(false);
    container->SetFormView(&AView, false);
    container->Execute();
}

} // namespace

TFormViewRenegociacaoParcela::TFormViewRenegociacaoParcela(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormViewRenegociacaoParcela"), AParent)
{
    setWindowTitle(QStringLiteral("LISTAGEM DE RENEGOCIAÇÕES"));
}

void TFormViewRenegociacaoParcela::FormCreate()
{
    TFormOf::FormCreate();
    HideEdicao();
}

void TFormViewRenegociacaoParcela::connectRow(TRenegociacaoParcelaFrameAdapter &ARow, TMemTable &)
{
    ARow.ProcCancelamento = [this](TFrameBaseAdapter *AFrame) { procCancelamentoFrame(AFrame); };
    ARow.ProcAbrirMotivo = [this](TFrameBaseAdapter *AFrame) { procAbrirMotivoFrame(AFrame); };
}

void TFormViewRenegociacaoParcela::procCancelamentoFrame(TFrameBaseAdapter *AFrame)
{
    auto *row = qobject_cast<TRenegociacaoParcelaFrameAdapter *>(AFrame);
    if (!row)
        return;
    const std::int64_t idTitulo = row->IdTitulo;
    if (TAppUtils::MessageSystem(
            Format(QStringLiteral("QUESTION:Confirma gerar %s?"),
                   { QStringLiteral("o cancelamento da renegociação selecionada") }))
        != mrYes)
        return;

    const std::optional<QString> motivo
        = TFormSubViewOcorrenciaManual::PedirMotivo(kRenegociacaoMotivoTitulo);
    // Closed without a saved reason: nothing is sent.
    if (!motivo)
        return;
    // The same cancellation whose reply never came is asked about before it goes again.
    if (!ListagemRenegociacao::TRenegociacaoParcelaPresenter::AcaoCancelamento(idTitulo).Liberar())
        return;

    // The worker holds the presenter, not the window, which may close meanwhile.
    const std::shared_ptr<TBasePresenter> keep = FPresenter;
    auto *renegociacoes = &presenter();
    const QString texto = *motivo;
    const QPointer<TFormViewRenegociacaoParcela> self(this);
    // A refusal is shown by the long action once the overlay has gone; the list stays.
    RunLongAction(
        [keep, renegociacoes, idTitulo, texto] { renegociacoes->Cancelamento(idTitulo, texto); },
        [self] {
            TAppUtils::MessageSystem(QStringLiteral("SUCCESSOperação realizada com sucesso."));
            if (self)
                self->SearchEditButtonPesquisarClick(nullptr);
        });
}

void TFormViewRenegociacaoParcela::procAbrirMotivoFrame(TFrameBaseAdapter *AFrame)
{
    auto *row = qobject_cast<TRenegociacaoParcelaFrameAdapter *>(AFrame);
    if (!row)
        return;
    const QString motivo = row->Motivo;
    TDravikHandleException::Guard([&motivo] {
        std::unique_ptr<TFormSubViewOcorrenciaManual> view(
            TFormBase::Create<TFormSubViewOcorrenciaManual>());
        view->SetSomenteLeitura(true);
        view->MemoOcorrencia->setText(motivo);
        hostRenegociacaoMotivo(*view);
    });
}
