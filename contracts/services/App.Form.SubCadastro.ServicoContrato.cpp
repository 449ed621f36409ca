/*
 * Lays out and binds the contract's additional-service window and passes plan add-on requests to
 * its presenter. The constructor places the bonus checkbox and the charging-type lookup beside the
 * inherited controls. fillListControl binds them between the shared groups, in the order the base
 * helpers set. Adding a plan's add-ons refills the list afterwards; removing them does not.
 */
#include "App.Form.SubCadastro.ServicoContrato.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "CheckBox.h"
#include "Edit.h"
#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormSubCadastroServicoContrato)

TFormSubCadastroServicoContrato::TFormSubCadastroServicoContrato(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroServicoContrato"), AParent)
{
    setWindowTitle(QStringLiteral("Serviços Adicionais ao Contrato"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Control(CheckBoxIsServicoBonificado, u"IsServicoBonificado", 440, 34, 160, 19);
    CheckBoxIsServicoBonificado->setText(QStringLiteral("Serviço Bonificado?"));
    place.Field(LabelListaTipoCobranca, EditListaTipoCobranca, u"ListaTipoCobranca", 297, 240, 280);
    SetControlFocus(EditServico);
}

void TFormSubCadastroServicoContrato::fillListControl()
{
    TFormBaseSubCadastroServicoAdicional::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    // The service lookup gets the fixed filter "01". The charging method is bound with no default
    // code, and the charging type comes after it.
    bindServico(manager, QStringLiteral("01"));
    manager.Bind(CheckBoxIsServicoBonificado, QStringLiteral("Serviço Bonificado?"))
        .Default(QStringLiteral("False"));
    bindCobrancaServico(manager, {});
    manager.Bind(EditListaTipoCobranca, QStringLiteral("Tipo da Cobrança"))
        .Required()
        .Upper()
        .MaxLength(100)
        .Lookup(QStringLiteral("TPesquisaLista"), QStringLiteral("TIPO_COBRANCA"))
        .Caption(LabelListaTipoCobranca);
    bindFinalizacao(manager);
}

void TFormSubCadastroServicoContrato::connectRow(TServicoContratoFrameAdapter &ARow, TMemTable &)
{
    wireRow(&ARow);
}

void TFormSubCadastroServicoContrato::executeRemover(QObject *Sender)
{
    ProcTotalizadorContrato();
    TFormBaseSubCadastroServicoAdicional::executeRemover(Sender);
}

void TFormSubCadastroServicoContrato::adicionarServicosContrato(std::int64_t AIdPlano)
{
    {
        // The plan's add-ons are read under the busy sign of the window the clerk acts in: a
        // close taken meanwhile closes it, and nothing is added.
        const TBusySign busy(topWindow());
        static_cast<TServicoContratoPresenter *>(PresenterSubCadastro())
            ->adicionarServicosContrato(AIdPlano);
    }
    // The inner block ends the busy sign before the list is shown again, so the refill does not
    // happen under it.
    executeFillDadosSubCadastro(false);
}

void TFormSubCadastroServicoContrato::excluirServicosComPlanoVinculado(std::int64_t AIdPlano)
{
    // Unlike adicionarServicosContrato, this takes no busy sign and does not refill the shown
    // list.
    static_cast<TServicoContratoPresenter *>(PresenterSubCadastro())
        ->excluirServicosComPlanoVinculado(AIdPlano);
}
