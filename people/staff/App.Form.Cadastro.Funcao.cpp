/*
 * Builds the function window on the description base, passing only the class name, the description
 * caption and the title.
 */
#include "App.Form.Cadastro.Funcao.h"

ZUNTA_REGISTER_FORM(TFormCadastroFuncao)

TFormCadastroFuncao::TFormCadastroFuncao(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormCadastroFuncao"), QStringLiteral("Descrição"), AParent)
{
    setWindowTitle(QStringLiteral("Cadastro de Funções de Colaboradores"));
}
