#include "App.Form.Cadastro.Logradouro.h"

#include "App.Form.Cadastro.Bairro.h"
#include "App.Lib.Exception.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Pesquisa.Catalogo.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "ScrollBox.h"

#include <QScopedValueRollback>

#include <memory>

ZUNTA_REGISTER_FORM(TFormCadastroLogradouro)

TFormCadastroLogradouro::TFormCadastroLogradouro(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroLogradouro"), AParent)
{
    setWindowTitle(QStringLiteral("Cadastro de Logradouros"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelCep, EditCep, u"Cep", 8, 8, 150);
    place.Field(LabelDescricao, EditDescricao, u"Descricao", 8, 66, 569);
    place.Field(LabelBairro, EditBairro, u"Bairro", 8, 124, 531);
    place.Field(LabelMunicipio, EditMunicipio, u"Municipio", 8, 182, 400);
    place.Field(LabelUf, EditUf, u"Uf", 420, 182, 60);
    EditCep->OnExit = [this](QObject *Sender) { EditCepExit(Sender); };
    SetControlFocus(EditCep);
}

TFormCadastroLogradouro::~TFormCadastroLogradouro()
{
    // The postal code loses the focus while the base window takes its controls down: by then no
    // handler may reach this part of the window, the binding's copy included.
    if (FPresenter)
        FPresenter->ClearListControls();
    EditCep->OnExit = {};
}

void TFormCadastroLogradouro::findCep(const QString &ACep)
{
    if (ACep.isEmpty())
        return;
    {
        const QScopedValueRollback<bool> setting(m_buscandoCep, true);
        FPresenter->ItemControl(EditCep->objectName())->SetValueControl(ACep);
    }
    buscarCep();
}

void TFormCadastroLogradouro::EditCepExit(QObject *Sender)
{
    (void)Sender;
    if (m_buscandoCep || EditCep->text().isEmpty())
        return;
    // The neighbourhood window this code's cascade opened still works on it: looking the code up
    // again would only reopen it and ask to drop what the cascade filled.
    if (EditCep->text() == m_cepCascata
        && IsCadastroAberto(*FPresenter->ManagerControls().ItemControl(EditBairro->objectName())))
        return;
    if (FIdRegistro == 0 || EditDescricao->text().isEmpty())
        buscarCep();
}

void TFormCadastroLogradouro::buscarCep()
{
    if (FIsFillForm || FIsClosingForm || m_buscandoCep)
        return;
    const QScopedValueRollback<bool> running(m_buscandoCep, true);
    TManagerControl &manager = FPresenter->ManagerControls();
    TItemControl &bairro = *manager.ItemControl(EditBairro->objectName());

    // A code the service does not know, or a service that does not answer, leaves the window as
    // it was.
    std::unique_ptr<TCEP> cep;
    try {
        // Read on a worker under the window's busy sign: a close taken meanwhile closes the
        // window, and nothing of the reply is proposed.
        const QString codigo = RemoveMaskByType(EditCep->text(), TFormatterEdit::CEP);
        const TBusySign busy(*this);
        TBasePresenter::runOffMainThread([&] { cep = TCEP::Search(codigo); });
    } catch (...) {
        TDravikHandleException::PassStepOfClosedWindow();
        TDravikHandleException::Handle(std::current_exception());
        return;
    }
    // The reply's street and neighbourhood are proposals: a name or a neighbourhood the clerk
    // set since stays his.
    TItemControl &descricao = *manager.ItemControl(EditDescricao->objectName());
    descricao.Propose([&] { descricao.SetValueControl(cep->Logradouro); });
    m_cepCascata = EditCep->text();
    bairro.Propose([&] {
        bairro.Clear();
        // The reply goes with this step: every window of the cascade keeps its own copy.
        cascataCEP(
            bairro,
            *cep,
            [](const TCEP &ACep) {
                return TPesquisa::Create<TPesquisaBairro>()->FindByBairroMunicipioUF(
                    ACep.Bairro, ACep.Localidade, ACep.Uf);
            },
            [](QWidget *AForm, const TCEP &ACep) {
                if (auto *form = dynamic_cast<TFormCadastroBairro *>(AForm))
                    form->findMunicipio(ACep);
            });
    });
}

void TFormCadastroLogradouro::fillListControl()
{
    TFormBaseCascataCEP::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    // The mask limits the length (10 with its dots and dash), not the column's 8 digits.
    manager.Bind(EditCep, QStringLiteral("CEP"))
        .Format(TFormatterEdit::CEP)
        .MaxLength(0)
        .Caption(LabelCep);
    manager.Bind(EditDescricao, QStringLiteral("Logradouro"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelDescricao);
    BindBairro(manager, QStringLiteral("TFormCadastroBairro"));
}
