#include "App.Form.SubCadastro.ColaboradorEquipe.h"

#include "App.Adapter.Frame.ColaboradorEquipe.h"
#include "App.Presenter.ColaboradorEquipe.h"

#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormSubCadastroColaboradorEquipe)

TFormSubCadastroColaboradorEquipe::TFormSubCadastroColaboradorEquipe(QWidget *AParent)
    : TFormBaseSubCadastroColaboradorPeriodo(QStringLiteral("TFormSubCadastroColaboradorEquipe"),
                                             { QStringLiteral("Colaboradores"),
                                               QStringLiteral("Motivo da Finalização"),
                                               QStringLiteral("04") },
                                             AParent)
{ }

void TFormSubCadastroColaboradorEquipe::SetInfoPresenter()
{
    SetPresenter(TBasePresenter::Create<TColaboradorEquipePresenter>());
    TFormBaseSubCadastroColaboradorPeriodo::SetInfoPresenter();
}

void TFormSubCadastroColaboradorEquipe::fillFrameItem(TMemTable &ADataSet,
                                                      TFrameBaseAdapter *&AFrame)
{
    AFrame = TFrameBaseAdapter::New<TColaboradorEquipeFrameAdapter>(VertScrollBoxDados, ADataSet);
    TFormBaseSubCadastroColaboradorPeriodo::fillFrameItem(ADataSet, AFrame);
}
