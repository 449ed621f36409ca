#include "App.Form.SubCadastro.ColaboradorCarteira.h"

#include "App.Adapter.Frame.ColaboradorCarteira.h"
#include "App.Presenter.ColaboradorCarteira.h"

#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormSubCadastroColaboradorCarteira)

TFormSubCadastroColaboradorCarteira::TFormSubCadastroColaboradorCarteira(QWidget *AParent)
    : TFormBaseSubCadastroColaboradorPeriodo(QStringLiteral("TFormSubCadastroColaboradorCarteira"),
                                             { QStringLiteral("Colaborador"),
                                               QStringLiteral("Motivo Finalização"),
                                               QStringLiteral("05") },
                                             AParent)
{ }

void TFormSubCadastroColaboradorCarteira::SetInfoPresenter()
{
    SetPresenter(TBasePresenter::Create<TColaboradorCarteiraPresenter>());
    TFormBaseSubCadastroColaboradorPeriodo::SetInfoPresenter();
}

void TFormSubCadastroColaboradorCarteira::fillFrameItem(TMemTable &ADataSet,
                                                        TFrameBaseAdapter *&AFrame)
{
    AFrame = TFrameBaseAdapter::New<TColaboradorCarteiraFrameAdapter>(VertScrollBoxDados, ADataSet);
    TFormBaseSubCadastroColaboradorPeriodo::fillFrameItem(ADataSet, AFrame);
}
