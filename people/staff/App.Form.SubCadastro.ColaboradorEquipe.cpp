/*
 * Builds the team member sub-form on the period base, passing its window title and the caption and
 * code "04" that the base gets for the end-reason field.
 */
#include "App.Form.SubCadastro.ColaboradorEquipe.h"

#include "ScrollBox.h"

ZUNTA_REGISTER_FORM(TFormSubCadastroColaboradorEquipe)

TFormSubCadastroColaboradorEquipe::TFormSubCadastroColaboradorEquipe(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroColaboradorEquipe"),
              { QStringLiteral("Colaboradores"),
                QStringLiteral("Motivo da Finalização"),
                QStringLiteral("04") },
              AParent)
{ }
