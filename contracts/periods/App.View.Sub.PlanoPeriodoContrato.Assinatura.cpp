/*
 * Shows and edits the signature picture of one plan. The caller sets the presenter, the stored
 * Base64 text and the plan id through chained setters, then calls Execute to decode and show the
 * stored picture. A click on the picture only replaces the bitmap in the view. "Gravar" shrinks
 * the shown bitmap, encodes it as PNG and posts it; "Excluir" deletes the stored signature. Both
 * buttons run through enviar, which needs a TPlanoPeriodoContratoPresenter, tells the reply and
 * closes the view on acceptance.
 */
#include "App.View.Sub.PlanoPeriodoContrato.Assinatura.h"

#include "App.Lib.Utils.h"
#include "App.Base.Presenter.h"
#include "App.Presenter.PlanoPeriodoContrato.h"
#include "Common.Lib.Utils.h"

#include "Desktop.h"
#include "FormatSettings.h"
#include "Image.h"
#include "Label.h"
#include "Shapes.h"
#include "SpeedButton.h"
#include "SysUtils.h"
#include "Windows1252.h"

#include <QBuffer>
#include <QImage>

ZUNTA_REGISTER_FORM(TFormSubViewPlanoPeriodoContratoAssinatura)

TFormSubViewPlanoPeriodoContratoAssinatura::TFormSubViewPlanoPeriodoContratoAssinatura(
    QWidget *AParent)
    : TFormBaseView(QStringLiteral("TFormSubViewPlanoPeriodoContratoAssinatura"), AParent)
{
    setWindowTitle(QStringLiteral("ASSINATURA NO PLANO"));
    resize(640, 420);

    RectangleGravar = AddGravarButton(LabelGravar, [this] { RectangleGravarClick(); });
    // Excluir is created in the Gravar button's own parent, so both buttons share that bar.
    RectangleExcluir
        = new TRectangle(RectangleGravar->parentWidget(), QStringLiteral("RectangleExcluir"));
    RectangleExcluir->setAlign(TAlignLayout::Left);
    RectangleExcluir->setSize(149, 51);
    RectangleExcluir->setMargins(16, 8, 0, 8);
    RectangleExcluir->setFillColor(0xFFC0392B);
    RectangleExcluir->setStrokeColor(TAlphaColors::Null);
    RectangleExcluir->setCursor(Qt::PointingHandCursor);
    RectangleExcluir->OnClick = [this](QObject *) { RectangleExcluirClick(); };
    LabelExcluir = new TLabel(RectangleExcluir, QStringLiteral("LabelExcluir"));
    LabelExcluir->setAlign(TAlignLayout::Client);
    LabelExcluir->setHorzAlign(TTextAlign::Center);
    LabelExcluir->setFontColor(TAlphaColors::White);
    LabelExcluir->setFontSize(18);
    LabelExcluir->setText(QStringLiteral("Excluir"));
    // Hit test off, so a click on the text reaches RectangleExcluir's OnClick.
    LabelExcluir->setHitTest(false);

    RectangleAssinatura = new TRectangle(LayoutControlsForm, QStringLiteral("RectangleAssinatura"));
    RectangleAssinatura->setAlign(TAlignLayout::Client);
    RectangleAssinatura->setMargins(16, 16, 16, 0);
    RectangleAssinatura->setFillColor(TAlphaColors::White);
    ImageAssinatura = new TImage(RectangleAssinatura, QStringLiteral("ImageAssinatura"));
    ImageAssinatura->setAlign(TAlignLayout::Client);
    ImageAssinatura->setToolTip(QStringLiteral("Clique para alterar a imagem..."));
    ImageAssinatura->setCursor(Qt::PointingHandCursor);
    ImageAssinatura->OnClick = [this](QObject *) { ImageAssinaturaClick(); };
}

TFormSubViewPlanoPeriodoContratoAssinatura &
TFormSubViewPlanoPeriodoContratoAssinatura::SetPresenter(TBasePresenter *AValue)
{
    m_presenter = AValue;
    return *this;
}

TFormSubViewPlanoPeriodoContratoAssinatura &
TFormSubViewPlanoPeriodoContratoAssinatura::SetAssinatura(const QString &AValue)
{
    m_assinatura = AValue;
    return *this;
}

TFormSubViewPlanoPeriodoContratoAssinatura &
TFormSubViewPlanoPeriodoContratoAssinatura::SetIdPlanoPeriodoContrato(std::int64_t AValue)
{
    m_idPlanoPeriodoContrato = AValue;
    return *this;
}

TFormSubViewPlanoPeriodoContratoAssinatura &TFormSubViewPlanoPeriodoContratoAssinatura::Execute()
{
    // An empty text leaves the image without a bitmap, which RectangleGravarClick then refuses.
    if (!m_assinatura.isEmpty()) {
        QImage picture;
        // toLatin1 fits Base64's ASCII alphabet; bytes that do not decode as a picture leave
        // picture null.
        picture.loadFromData(QByteArray::fromBase64(m_assinatura.toLatin1()));
        ImageAssinatura->setBitmap(picture);
    }
    return *this;
}

void TFormSubViewPlanoPeriodoContratoAssinatura::ApplyThemeApp()
{
    TFormBaseView::ApplyThemeApp();
    // Excluir follows the remove permission and Gravar the insert permission, added after the base
    // theme is applied.
    AddPermissionRemover(RectangleExcluir);
    AddPermissionInserir(RectangleGravar);
}

void TFormSubViewPlanoPeriodoContratoAssinatura::ImageAssinaturaClick()
{
    const QString arquivo = TFileDialogs::Current().OpenFileName(
        this, QString(), QString(), QStringLiteral("Imagens (*.jpg *.jpeg *.png)"));
    // A cancelled dialog gives an empty name and keeps the current picture.
    if (arquivo.isEmpty())
        return;
    QImage picture;
    // A name alone does not make a picture: the file must also decode as one.
    if (!TAppUtils::IsPictureFileName(arquivo) || !picture.load(arquivo)) {
        TAppUtils::MessageSystem(QStringLiteral(
            "WARNING:Extensão de arquivo inválido.\r\nFormatos aceitos: .jpg, .jpeg e .png"));
        return;
    }
    // Only the view changes here; nothing is sent until Gravar.
    ImageAssinatura->setBitmap(picture);
}

void TFormSubViewPlanoPeriodoContratoAssinatura::RectangleGravarClick()
{
    // No picture shown (none stored, or one that could not be read) is nothing to send: an empty
    // text would wipe the stored signature.
    if (ImageAssinatura->bitmap().isNull())
        throw Exception(Format(QStringLiteral("WARNING:O campo %s não possui um valor válido."),
                               { QStringLiteral("Assinatura") }));
    // Any answer but mrYes sends nothing.
    if (TAppUtils::MessageSystem(Format(QStringLiteral("QUESTION:Deseja realizar a %s?"),
                                        { QStringLiteral("alteração da assinatura") }))
        != mrYes)
        return;
    // The id and the bitmap are copied into the lambda, so the worker reads no member of the view
    // while the screen keeps painting.
    const std::int64_t id = m_idPlanoPeriodoContrato;
    enviar([id, picture = ImageAssinatura->bitmap()](TPlanoPeriodoContratoPresenter &APlanos) {
        QImage reduzida = picture;
        // Only the copy is passed through GetImageResizeAndCompress with 500, so the shown bitmap
        // is left untouched.
        TUtils::GetImageResizeAndCompress(reduzida, 500);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        reduzida.save(&buffer, "PNG");
        // The PNG bytes are read as Windows-1252 text, which the service then encodes with
        // TPictureText::Encode.
        return APlanos.PostAssinatura(id, FromWindows1252(bytes));
    });
}

void TFormSubViewPlanoPeriodoContratoAssinatura::RectangleExcluirClick()
{
    if (TAppUtils::MessageSystem(Format(QStringLiteral("QUESTION:Deseja realizar a %s?"),
                                        { QStringLiteral("exclusão da assinatura") }))
        != mrYes)
        return;
    const std::int64_t id = m_idPlanoPeriodoContrato;
    // Only the id is captured: the removal needs no picture, so it works even when none is shown.
    enviar([id](TPlanoPeriodoContratoPresenter &APlanos) { return APlanos.DeleteAssinatura(id); });
}

void TFormSubViewPlanoPeriodoContratoAssinatura::enviar(
    const std::function<bool(TPlanoPeriodoContratoPresenter &)> &AEnvio)
{
    // Without a presenter of this type, both buttons end silently after the question.
    auto *planos = dynamic_cast<TPlanoPeriodoContratoPresenter *>(m_presenter);
    if (!planos)
        return;
    bool aceito = false;
    {
        // On a worker under the view's busy sign, "Gravar" and "Excluir" held: the screen paints
        // meanwhile. A close pressed meanwhile ends the step as the reply comes: what was sent is
        // not sent again, and its reply reaches nothing.
        const TBusySign busy(*this, { RectangleGravar, RectangleExcluir, RectangleAssinatura });
        // aceito is captured by reference and read only after this block, once runOffMainThread
        // has returned.
        TBasePresenter::runOffMainThread([planos, &AEnvio, &aceito] { aceito = AEnvio(*planos); });
    }
    // The reply is told on refusal as well; the view closes only when the send returned true.
    planos->ShowReplyAssinatura();
    if (aceito)
        SpeedButtonClose->OnClick(SpeedButtonClose);
}
