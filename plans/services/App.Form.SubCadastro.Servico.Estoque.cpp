/*
 * Stock sub-form that only shows data: FormCreate hides and disables the new, edit and save
 * buttons, and the new and edit actions do nothing.
 */
#include "App.Form.SubCadastro.Servico.Estoque.h"

#include "ScrollBox.h"
#include "SpeedButton.h"

TFormSubCadastroServicoEstoque::TFormSubCadastroServicoEstoque(QWidget *AParent)
    : TFormOf(QStringLiteral("TFormSubCadastroServicoEstoque"), AParent)
{
    setWindowTitle(QStringLiteral("Estoque"));
}

void TFormSubCadastroServicoEstoque::FormCreate()
{
    // The base is created first, and only then are the three buttons hidden and disabled.
    TFormBaseSubCadastro::FormCreate();
    for (TSpeedButton *button : { SpeedButtonNovo, SpeedButtonEditar, SpeedButtonSalvar }) {
        button->setEnabled(false);
        button->setVisible(false);
    }
}

// Empty on purpose, so new and edit actions leave the list unchanged.
void TFormSubCadastroServicoEstoque::executeNovo(QObject *Sender)
{
    (void)Sender;
}

void TFormSubCadastroServicoEstoque::executeEditar(QObject *Sender)
{
    (void)Sender;
}
