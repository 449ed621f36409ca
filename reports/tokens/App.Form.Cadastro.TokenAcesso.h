#pragma once

#include "App.Adapter.Frame.TokenAcesso.h"
#include "App.Base.Form.Cadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.TokenAcesso.h"

#include "DateTime.h"

#include <QImage>
#include <QString>

class TCheckBox;
class TDateEdit;
class TEdit;
class TImage;
class TLabel;
class TMemo;
class TSpeedButton;

// "Cadastro de Tokens de Acesso Diretos": tokens that let a device reach the back end on behalf
// of a user until a limit date. The window asks the back end for a token and hands it to the
// device as the QR code of a device-release record, or through the clipboard. Opened from a
// menu by class name.
class TFormCadastroTokenAcesso final
    : public TFormOf<TFormBaseCadastro, TTokenAcessoPresenter, TTokenAcessoFrameAdapter>
{
public:
    explicit TFormCadastroTokenAcesso(QWidget *AParent = nullptr);

    TLabel *LabelUsuario;
    TEdit *EditUsuario;
    TCheckBox *CheckBoxDesabilitado;
    TLabel *LabelListaPrazoExpiracao;
    TEdit *EditListaPrazoExpiracao;
    TLabel *LabelDataLimite;
    TDateEdit *DateEditDataLimite;
    TLabel *LabelCodigoDispositivo;
    TEdit *EditCodigoDispositivo;
    TSpeedButton *SpeedButtonDesativar;
    TLabel *LabelEmpresa;
    TEdit *EditEmpresa;
    TCheckBox *CheckBoxIsAppAssociado;
    TCheckBox *CheckBoxIsCobradorUniversal;
    TLabel *LabelToken;
    TMemo *MemoToken;
    TSpeedButton *SpeedButtonGerarToken;
    TSpeedButton *SpeedButtonCopiar;
    TSpeedButton *SpeedButtonCopiarTokenCompress;
    TSpeedButton *SpeedButtonCopyTextMemoToken;
    TImage *ImageQRCode;

    // The QR code as built, one pixel a module (quiet zone included).
    const QImage &QRCodeBitmap() const { return FQRCodeBitmap; }
    // The device-release record of the controls as the QR code carries it.
    QString TextoLiberacaoDispositivo() const;

    // "Gerar Token": a new token for the controls, its QR code and, when it was issued, the
    // token on the clipboard.
    void SpeedButtonGerarTokenClick();
    void SpeedButtonDesativarClick();
    void SpeedButtonCopiarClick();
    void SpeedButtonCopiarTokenCompressClick();
    void SpeedButtonCopyTextMemoTokenClick();
    void ImageQRCodeClick();
    void CheckBoxDesabilitadoClick();

protected:
    void FormCreate() override;
    void fillListControl() override;
    void afterFillForm() override;
    void afterClearForm() override;

private:
    // Asks the back end for a token (on a worker) and puts it into the memo; a refusal or
    // failure is shown and the memo keeps what it had. True when a token came.
    bool gerarToken();
    // The QR code of the device-release record, drawn into the image.
    void construirQRCode();
    // The expiry period the clerk chooses proposes the limit date of a new record.
    void prazoExpiracaoEscolhido(const QString &ACodigo, bool AEncontrado);

    QImage FQRCodeBitmap;
    // The limit date of the record last loaded; 0 once the record tab was cleared.
    TDateTime FDataLimiteCarregada;
};
