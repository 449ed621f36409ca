#pragma once

#include "App.Base.Form.Cadastro.h"
#include "App.Base.Form.Of.h"
#include "App.Presenter.Usuario.h"
#include "App.Adapter.Frame.Usuario.h"

#include "Common.Base.Types.h"

#include <QStringList>

#include <memory>

class TCheckBox;
class TComboBox;
class TEdit;
class TEmpresaDto;
class TFormSubCadastroUsuarioFormaBaixaConta;
class TLabel;
class TTabControl;
class TTabItem;
class TUsuarioContaPresenter;
class TUsuarioEmpresaPerfilPermissaoPresenter;
class TUsuarioEmpresaPresenter;
class TUsuarioPresenter;

// "Cadastro de Usuários": lists users and edits one user with its person and login, the companies
// it may enter, the access profiles it holds per company, its accounts and its settlement
// methods, saved together as one aggregate. A user row resets that user's password; a new user is
// shown the default access password of "zunta_conf.ini".
class TFormCadastroUsuario final
    : public TFormOf<TFormBaseCadastro, TUsuarioPresenter, TUsuarioFrameAdapter>
{
public:
    explicit TFormCadastroUsuario(QWidget *AParent = nullptr);
    ~TFormCadastroUsuario() override;

    // "Informações Iniciais"
    TLabel *LabelPessoa;
    TEdit *EditPessoa;
    TLabel *LabelLogin;
    TEdit *EditLogin;
    TLabel *LabelSenhaDefault;
    TEdit *EditSenhaDefault;
    // Holder of the groups not shown.
    TTabControl *TabControlGrupos;
    // "Empresas"
    TTabItem *TabItemUsuarioEmpresa;
    TVertScrollBox *VertScrollBoxUsuarioEmpresa;
    // "Perfis de Acesso"
    TTabItem *TabItemUsuarioEmpresaPerfilPermissao;
    TVertScrollBox *VertScrollBoxUsuarioEmpresaPerfilPermissao;
    TLabel *Label4;
    TComboBox *ComboBoxEmpresa;
    TLabel *LabelPerfilPermissao;
    TEdit *EditPerfilPermissao;
    TSpeedButton *SpeedButtonAddPerfilPermissao;
    TVertScrollBox *VertScrollBoxDadosPerfilPermissao;
    // "Conta"
    TTabItem *TabItemUsuarioConta;
    TVertScrollBox *VertScrollBoxUsuarioConta;
    TLabel *LabelConta;
    TEdit *EditConta;
    TSpeedButton *SpeedButtonAddUsuarioConta;
    TVertScrollBox *VertScrollBoxDadosUsuarioConta;

    TFormSubCadastroUsuarioFormaBaixaConta *FormFormaBaixaConta() const { return m_formaBaixa; }
    TUsuarioEmpresaPresenter &EmpresaPresenter() const { return *FEmpresaPresenter; }
    TUsuarioEmpresaPerfilPermissaoPresenter &EmpresaPermissaoPresenter() const
    {
        return *FEmpresaPermissaoPresenter;
    }
    TUsuarioContaPresenter &UsuarioContaPresenter() const { return *FUsuarioContaPresenter; }
    const QStringList &ListEmpresaRemove() const { return FListEmpresaRemove; }
    const QStringList &ListEmpresaPermissaoRemove() const { return FListEmpresaPermissaoRemove; }
    const QStringList &ListUsuarioContaRemove() const { return FListUsuarioContaRemove; }

    void SpeedButtonAddPerfilPermissaoClick();
    void SpeedButtonAddUsuarioContaClick();

    void fillListControl() override;
    void connectRow(TUsuarioFrameAdapter &ARow, TMemTable &ADataSet) override;
    void fillTopText() override;
    void afterNovo() override;
    void afterFillForm() override;
    void afterChangeTab() override;
    void afterClearForm() override;
    void changeListMenuGrupo() override;
    void beforeSave() override;

protected:
    void FormCreate() override;
    // The user's lists still being read are waited for first: the save carries them.
    void saveRecord(QObject *Sender) override;

private:
    TUsuarioPresenter &presenterUsuario() const;
    // The default access password of a new user, decoded; empty without one in the file.
    void showSenhaDefault(bool AShow);
    void fillComboEmpresa();
    // The three child lists of the user in the edit tab, from the back end. A new user's companies
    // are all the back end's, none linked yet; it has no profiles or accounts to ask for.
    void loadChildLists();
    // Rebuilds a row list from its table without asking the back end.
    void rebuildRows(TFrameList &AList, bool AToTop);
    // The user's companies, read when the record tab opened: a profile or an account is added and
    // the user saved only with them. A read still running is waited for before this is asked.
    void requireEmpresasLidas() const;
    // Row actions: each needs the insert or the edit permission.
    void requireRowPermission() const;
    void empresaAtivoChanged(TFrameBaseAdapter *AFrame);
    void removeEmpresa(TFrameBaseAdapter *AFrame);
    void removePerfilPermissao(TFrameBaseAdapter *AFrame);
    void contaPadraoChanged(TFrameBaseAdapter *AFrame);
    void removeConta(TFrameBaseAdapter *AFrame);
    void resetSenha(TFrameBaseAdapter *AFrame);

    TFormSubCadastroUsuarioFormaBaixaConta *m_formaBaixa = nullptr;
    QStringList FListEmpresaRemove;
    QStringList FListEmpresaPermissaoRemove;
    QStringList FListUsuarioContaRemove;
    // The presenters before the row lists: a list reads through its presenter until it goes.
    // Each kept with its list too: a fill still running reads through it.
    std::shared_ptr<TUsuarioEmpresaPresenter> FEmpresaPresenter;
    std::shared_ptr<TUsuarioEmpresaPerfilPermissaoPresenter> FEmpresaPermissaoPresenter;
    std::shared_ptr<TUsuarioContaPresenter> FUsuarioContaPresenter;
    std::unique_ptr<TFrameList> FFrameListEmpresa;
    std::unique_ptr<TFrameList> FFrameListEmpresaPermissao;
    std::unique_ptr<TFrameList> FFrameListUsuarioConta;
    // The companies of the combo, in its order after "SELECIONE".
    TObjectList<TEmpresaDto> m_empresas;
};
