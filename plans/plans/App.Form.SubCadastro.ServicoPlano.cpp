#include "App.Form.SubCadastro.ServicoPlano.h"

#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"

#include "Edit.h"
#include "Label.h"
#include "ScrollBox.h"

TFormSubCadastroServicoPlano::TFormSubCadastroServicoPlano(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroServicoPlano"), AParent)
{
    setWindowTitle(QStringLiteral("Serviços Ofertados pelo Plano"));
    const TPlacement place(VertScrollBoxControls->content(), 18, 30);
    place.Field(LabelServico, EditServico, u"Servico", 8, 8, 569);
    place.Field(LabelValor, EditValor, u"Valor", 8, 66, 180);
    place.Field(LabelIndice, EditIndice, u"Indice", 200, 66, 150);
    place.Field(LabelUtilizacao, EditUtilizacao, u"Utilizacao", 362, 66, 100);
    place.Field(
        LabelListaTipoUtilizacao, EditListaTipoUtilizacao, u"ListaTipoUtilizacao", 8, 124, 569);
    trackValorIndice();
    SetControlFocus(EditServico);
}

void TFormSubCadastroServicoPlano::fillListControl()
{
    TFormBaseSubCadastroServicoPlano::fillListControl();
    TManagerControl &manager = FPresenter->ManagerControls();
    bindServicoValor(manager, QStringLiteral("03"));
    bindIndice(manager, QStringLiteral("Índice pra cálculo"));
    bindUtilizacao(manager, QStringLiteral("####"));
}
