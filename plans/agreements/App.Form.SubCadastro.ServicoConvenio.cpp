/*
 * Sets up the sub-form of an agreement's services: a required service lookup and a disabled value
 * edit. Choosing a service through the lookup calls ProcPesquisaServico, which shows that
 * service's Valor in the value edit. Clearing the lookup, or saving, resets the value edit to a
 * formatted zero through showValorServico.
 */
#include "App.Form.SubCadastro.ServicoConvenio.h"

#include "App.Lib.Exception.h"
#include "App.Lib.LookupBinding.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"
#include "Common.Dto.Servico.h"

#include "Edit.h"
#include "FormatSettings.h"
#include "ScrollBox.h"

TFormSubCadastroServicoConvenio::TFormSubCadastroServicoConvenio(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroServicoConvenio"), AParent)
{
    setWindowTitle(QStringLiteral("Serviços"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelServico, EditServico, u"Servico", 8, 8, 569);
    place.Field(LabelValorServico, EditValorServico, u"ValorServico", 8, 66, 180);
    SetControlFocus(EditServico);
}

void TFormSubCadastroServicoConvenio::fillListControl()
{
    TFormBaseSubCadastro::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    BindLookup(manager,
               EditServico,
               QStringLiteral("Serviço"),
               LabelServico,
               QStringLiteral("TPesquisaServico"))
        .Required()
        .OnPesquisa([this](TBaseDto *ARecord, TTypeEventProc AEvent) {
            ProcPesquisaServico(ARecord, AEvent);
        });
    // Display only: it is disabled and ignored on save, and is filled only by showValorServico.
    manager.Bind(EditValorServico, QStringLiteral("Valor"))
        .IgnoreSave()
        .Format(TFormatterEdit::Valor)
        .Decimals(2)
        .MaxLength(15)
        .Disabled()
        .Caption(LabelValorServico);
}

void TFormSubCadastroServicoConvenio::afterSave()
{
    TFormBaseSubCadastro::afterSave();
    // Resets the value edit after a save; otherwise the last service's value would stay over the
    // next record.
    showValorServico(0);
}

void TFormSubCadastroServicoConvenio::ProcPesquisaServico(TBaseDto *ARecord, TTypeEventProc AEvent)
{
    // Called from inside the lookup: a failure is shown here and goes no further.
    TDravikHandleException::Guard([this, ARecord, AEvent] {
        const auto *servico = dynamic_cast<const TServicoDto *>(ARecord);
        // A search whose record is not a TServicoDto makes dynamic_cast give null, and any other
        // event leaves the value as it is.
        if (AEvent == TTypeEventProc::epSearch && servico)
            showValorServico(servico->Valor);
        else if (AEvent == TTypeEventProc::epClear)
            showValorServico(0);
    });
}

void TFormSubCadastroServicoConvenio::showValorServico(double AValue)
{
    // Looks the value edit up by name, and nothing happens if the presenter has no such item. The
    // pattern gives two decimals, matching Decimals(2) on the edit.
    if (TItemControl *valor = FPresenter->FindItemControl(QStringLiteral("EditValorServico")))
        valor->SetValueControl(FormatFloat(QStringLiteral(",0.00"), AValue));
}
