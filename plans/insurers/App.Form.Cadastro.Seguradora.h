#pragma once

#include "App.Base.Form.Cadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.Seguradora.h"
#include "App.Adapter.Frame.Seguradora.h"
#include "App.Lib.StoredCredential.h"

class TDateEdit;
class TEdit;
class TEditButton;
class TFormSubCadastroPlanoSeguradora;
class TLabel;

// "Cadastro de Seguradoras": lists, creates, edits and removes the insurers. An insurer (a
// person of the registry with its contract data and SFTP access) is saved as one aggregate with
// its insurer plans, edited in the embedded insurer-plan window (group "Planos da
// Seguradora"). The SFTP password is shown plain and travels encoded.
class TFormCadastroSeguradora final
    : public TFormOf<TFormBaseCadastro, TSeguradoraPresenter, TSeguradoraFrameAdapter>
{
public:
    explicit TFormCadastroSeguradora(QWidget *AParent = nullptr);

    TLabel *LabelPessoa;
    TEdit *EditPessoa;
    TLabel *LabelCodigoContrato;
    TEdit *EditCodigoContrato;
    TLabel *LabelCodigoClienteCapitalizacao;
    TEdit *EditCodigoClienteCapitalizacao;
    TLabel *LabelDataContrato;
    TDateEdit *DateEditDataContrato;
    TLabel *LabelDiaBaseRepasse;
    TEdit *EditDiaBaseRepasse;
    TLabel *LabelHostFtp;
    TEdit *EditHostFtp;
    TLabel *LabelPortFtp;
    TEdit *EditPortFtp;
    TLabel *LabelLoginFtp;
    TEdit *EditLoginFtp;
    TLabel *LabelPasswordFtp;
    TEdit *EditPasswordFtp;
    TEditButton *PasswordEditButtonFtp;
    TLabel *LabelDataUltimaTroca;
    TDateEdit *DateEditDataUltimaTroca;

    // Whether EditPasswordFtp holds the encoded password (true) or the plain one.
    bool IsCryptPasswordFtp = false;

    TFormSubCadastroPlanoSeguradora *FormSubCadastroPlanoSeguradora() const
    {
        return m_planoSeguradora;
    }

protected:
    void FormCreate() override;
    void fillListControl() override;
    void fillTopText() override;
    void changeListMenuGrupo() override;
    void afterClearForm() override;
    void afterFillForm() override;
    void checkSave() override;
    void beforeSave() override;

private:
    void decodePasswordFtp();
    void encodePasswordFtp();
    void showPlainPasswordFtp(const QString &APlain);
    // What the save sends for the plain password the edit shows (raises for a character the
    // encoding cannot carry).
    QString passwordFtpToSend() const;

    // The password as the record holds it, beside the plain text shown.
    TStoredCredential m_passwordFtp;
    // The focus entered EditPasswordFtp and has not left it yet.
    bool m_isInPasswordFtp = false;
    // A child of this window, created in FormCreate.
    TFormSubCadastroPlanoSeguradora *m_planoSeguradora = nullptr;
};
