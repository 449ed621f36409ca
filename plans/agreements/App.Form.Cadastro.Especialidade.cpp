/*
 * Registers the specialty window by class name and sets its title; the base also receives the text
 * "Descrição" besides the class name.
 */
#include "App.Form.Cadastro.Especialidade.h"

ZUNTA_REGISTER_FORM(TFormCadastroEspecialidade)

TFormCadastroEspecialidade::TFormCadastroEspecialidade(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroEspecialidade"), QStringLiteral("Descrição"), AParent)
{
    setWindowTitle(QStringLiteral("Cadastro de Especialidades"));
}
