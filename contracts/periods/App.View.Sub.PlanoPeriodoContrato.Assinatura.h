#pragma once

#include "App.Base.Form.View.h"

#include <QString>

#include <cstdint>
#include <functional>

class TBasePresenter;
class TPlanoPeriodoContratoPresenter;
class TImage;
class TLabel;
class TRectangle;

// "ASSINATURA NO PLANO": the customer's signature on a plan of a period, shown from its Base64
// text, replaced by a JPEG or PNG file chosen with a click on the picture and sent only by
// "Gravar" (refused while no picture shows), or removed. Hosted by a TFormContainer; the caller
// frees container and view.
class TFormSubViewPlanoPeriodoContratoAssinatura final : public TFormBaseView
{
public:
    explicit TFormSubViewPlanoPeriodoContratoAssinatura(QWidget *AParent = nullptr);

    TRectangle *RectangleAssinatura;
    TImage *ImageAssinatura;
    TRectangle *RectangleExcluir;
    TLabel *LabelExcluir;
    TRectangle *RectangleGravar;
    TLabel *LabelGravar;

    // The plan-of-period presenter (not owned), which sends and removes the signature.
    TFormSubViewPlanoPeriodoContratoAssinatura &SetPresenter(TBasePresenter *AValue);
    TFormSubViewPlanoPeriodoContratoAssinatura &SetAssinatura(const QString &AValue);
    TFormSubViewPlanoPeriodoContratoAssinatura &SetIdPlanoPeriodoContrato(std::int64_t AValue);
    // Shows the stored signature, when there is one.
    TFormSubViewPlanoPeriodoContratoAssinatura &Execute();

    void ApplyThemeApp() override;

    void ImageAssinaturaClick();
    void RectangleGravarClick();
    void RectangleExcluirClick();

private:
    // AEnvio (the send or the removal) off the main thread under the view's busy sign, then its
    // reply told; the view closes once the back end accepts.
    void enviar(const std::function<bool(TPlanoPeriodoContratoPresenter &)> &AEnvio);

    TBasePresenter *m_presenter = nullptr;
    QString m_assinatura;
    std::int64_t m_idPlanoPeriodoContrato = 0;
};
