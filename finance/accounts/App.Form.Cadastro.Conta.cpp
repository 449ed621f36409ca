/*
 * Registers and lays out the account window and carries its account-type rule. The constructor
 * places eight fields in two columns. fillListControl binds them, and the type goes through the
 * system list "TIPO_CONTA", whose search callback feeds ApplyTipoConta. ApplyTipoConta stores
 * whether the type is cash in m_caixa, adjusts the required marks and contents of the bank fields,
 * and then calls afterEnabledControls, which enables or disables those fields from m_caixa.
 * afterFillForm runs the rule again from the stored type once a record is loaded.
 */
#include "App.Form.Cadastro.Conta.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"
#include "App.Lib.ItemControl.h"
#include "Common.Dto.ListaSistema.h"

#include "Edit.h"
#include "ScrollBox.h"

#include <algorithm>

ZUNTA_REGISTER_FORM(TFormCadastroConta)

TFormCadastroConta::TFormCadastroConta(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroConta"), AParent)
{
    setWindowTitle(QStringLiteral("Cadastro de Contas"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelListaTipoConta, EditListaTipoConta, u"ListaTipoConta", 8, 8, 279);
    place.Field(LabelDescricao, EditDescricao, u"Descricao", 298, 8, 279);
    // The branch and the company keep room for their registration buttons beside them.
    place.Field(LabelAgencia, EditAgencia, u"Agencia", 8, 66, 241);
    place.Field(LabelNumero, EditNumero, u"Numero", 298, 66, 279);
    place.Field(LabelDigito, EditDigito, u"Digito", 8, 124, 279);
    place.Field(LabelOperacao, EditOperacao, u"Operacao", 298, 124, 279);
    place.Field(LabelPessoa, EditPessoa, u"Pessoa", 8, 182, 241);
    place.Field(LabelIntegracaoApiFinanceira,
                EditIntegracaoApiFinanceira,
                u"IntegracaoApiFinanceira",
                298,
                182,
                279);
    SetControlFocus(EditListaTipoConta);
}

void TFormCadastroConta::afterFillForm()
{
    TFormBaseCadastro::afterFillForm();
    // The type's rule once the whole account is in the window: what the account holds beside
    // its type is read by then.
    const TItemControl *tipo = FPresenter->FindItemControl(EditListaTipoConta->objectName());
    // Skipped when the type control is missing or its Id is 0, so a record without a type runs no
    // rule. Otherwise OtherInfo is passed as the code, so a stored "X" disables the bank fields on
    // load.
    if (tipo && tipo->Id != 0)
        ApplyTipoConta(tipo->OtherInfo);
}

void TFormCadastroConta::fillListControl()
{
    TFormBaseCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    manager.Bind(EditListaTipoConta, QStringLiteral("Tipo de Conta"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelListaTipoConta)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("TIPO_CONTA"))
        .OnPesquisa([this](TBaseDto *ARecord, TTypeEventProc AEvent) {
            // Only an epSearch event with a TListaSistemaDto row yields a code. Any other event or
            // record type is handled as a cleared lookup (nullopt).
            const auto *tipo = AEvent == TTypeEventProc::epSearch
                ? dynamic_cast<const TListaSistemaDto *>(ARecord)
                : nullptr;
            ApplyTipoConta(tipo ? std::optional<QString>(tipo->Codigo) : std::nullopt);
        });
    manager.Bind(EditDescricao, QStringLiteral("Descrição"))
        .Required()
        .Upper()
        .Caption(LabelDescricao);
    manager.Bind(EditAgencia, QStringLiteral("Agência"))
        .Upper()
        .MaxLength(100)
        .Caption(LabelAgencia)
        .Lookup(QStringLiteral("TPesquisaAgencia"))
        .Cadastro(QStringLiteral("TFormCadastroAgencia"));
    manager.Bind(EditNumero, QStringLiteral("Número")).Upper().Caption(LabelNumero);
    manager.Bind(EditDigito, QStringLiteral("Dígito")).Upper().Caption(LabelDigito);
    manager.Bind(EditOperacao, QStringLiteral("Operação")).Upper().Caption(LabelOperacao);
    manager.Bind(EditPessoa, QStringLiteral("Empresa"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Caption(LabelPessoa)
        .Lookup(QStringLiteral("TPesquisaPessoa"), QStringLiteral("EMP"))
        .Cadastro(QStringLiteral("TFormCadastroPessoa"));
    manager.Bind(EditIntegracaoApiFinanceira, QStringLiteral("Integração API Financeira"))
        .Upper()
        .MaxLength(100)
        .Caption(LabelIntegracaoApiFinanceira)
        .Lookup(QStringLiteral("TPesquisaIntegracaoApiFinanceira"));
}

void TFormCadastroConta::ApplyTipoConta(const std::optional<QString> &ACodigo)
{
    // Only the exact code "X" counts as cash; any other code, and nullopt, give false.
    const bool caixa = ACodigo && *ACodigo == u"X";
    m_caixa = caixa;
    // A type being typed over keeps the bank data typed for the type chosen next; the cash type,
    // or the type emptied, takes it away.
    const TItemControl *tipo = FPresenter->FindItemControl(EditListaTipoConta->objectName());
    // Can be true only with no code: a cleared lookup whose text is being typed over keeps what
    // the bank fields hold.
    const bool digitado = !ACodigo && tipo && tipo->IsTypedOver();
    // The four bank fields. The integration field is looped over below but is not in this list, so
    // its required mark is never changed.
    const std::initializer_list<TEdit *> bancarios {
        EditAgencia, EditNumero, EditDigito, EditOperacao
    };
    for (TEdit *edit :
         { EditAgencia, EditNumero, EditDigito, EditOperacao, EditIntegracaoApiFinanceira }) {
        TItemControl *item = FPresenter->FindItemControl(edit->objectName());
        if (!item)
            continue;
        const bool bancario
            = std::find(bancarios.begin(), bancarios.end(), edit) != bancarios.end();
        // Required marks change only when a code is given: "X" makes the four optional and any
        // other code makes them required, while nullopt leaves them as they were.
        if (ACodigo && bancario)
            item->IsRequired = !caixa;
        // Trace: "X" empties all five; any other code empties none; nullopt empties all five
        // unless the type is being typed over.
        if (caixa || (!ACodigo && !digitado))
            item->Clear();
    }
    // Runs the enable rule again so that the five fields follow the new m_caixa at once.
    afterEnabledControls();
}

void TFormCadastroConta::afterEnabledControls()
{
    // The base rules run first. Then each of the five fields gets !m_caixa, so a cash account
    // disables them.
    TFormBaseCadastro::afterEnabledControls();
    for (TEdit *edit :
         { EditAgencia, EditNumero, EditDigito, EditOperacao, EditIntegracaoApiFinanceira })
        enableByRule(edit, !m_caixa);
}
