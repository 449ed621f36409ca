/*
 * The collector sub-form takes its whole layout from the collector-period base and passes only its
 * caption, the end-reason caption and the string "05".
 */
#include "App.Form.SubCadastro.ColaboradorCarteira.h"

#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormSubCadastroColaboradorCarteira)

TFormSubCadastroColaboradorCarteira::TFormSubCadastroColaboradorCarteira(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroColaboradorCarteira"),
              { QStringLiteral("Colaborador"),
                QStringLiteral("Motivo Finalização"),
                QStringLiteral("05") },
              AParent)
{ }
