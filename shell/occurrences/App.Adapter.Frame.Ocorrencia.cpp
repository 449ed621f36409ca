/*
 * One row of the occurrence list. The constructor hides the base frame's edit, remove and view
 * buttons, then adds the headline, the four captioned fields and the button, and finally sets up
 * the labels. fillRow keeps the occurrence's text for Ocorrencia() and shows what happened, which
 * DescricaoOcorrencia picks from the row's flags. The button hands the row to whatever handler
 * SetProcVisualizarAlteracoes stored.
 */
#include "App.Adapter.Frame.Ocorrencia.h"

#include "Label.h"
#include "MemTable.h"
#include "SpeedButton.h"

TOcorrenciaFrameAdapter::TOcorrenciaFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapterCadastro(AOwner, name)
{
    SpeedButtonEdit->setVisible(false);
    SpeedButtonRemove->setVisible(false);
    SpeedButtonView->setVisible(false);

    LabelLocalAlteracao = AddHeadline(u"LabelLocalAlteracao", u"DESCRICAO_CLASSE");
    AddField(LabelTitleIDObjeto,
             LabelIDObjeto,
             { u"IDObjeto", u"ID do Registro:", 184, 269, 40, u"ID_OBJETO" });
    AddField(LabelTitleDataCadastro,
             LabelDataCadastro,
             { u"DataCadastro", u"Data:", 316, 353, 40, u"DATA_CADASTRO" });
    AddField(
        LabelTitleUsuario, LabelUsuario, { u"Usuario", u"Usuário:", 484, 528, 40, u"USUARIO" });
    // The only field without a column name: fillRow writes its text.
    AddField(
        LabelTitleOcorrencia, LabelOcorrencia, { u"Ocorrencia", u"Ocorrência:", 788, 865, 40 });

    SpeedButtonVisualizarAlteracoes = AddButton(QStringLiteral("SpeedButtonVisualizarAlteracoes"),
                                                QStringLiteral("passwordeditbutton"),
                                                [this] { SpeedButtonVisualizarAlteracoesClick(); });

    SetupLabels();
}

void TOcorrenciaFrameAdapter::fillRow(const TMemTable &ADataSet)
{
    auto flag = [&ADataSet](const char *AField) {
        return ADataSet.FieldByName(QLatin1String(AField))->AsBoolean();
    };
    // The text is kept whole, so the view opened by the row's button shows the full text even when
    // the label shows a fixed phrase.
    FOcorrencia = ADataSet.FieldByName(QStringLiteral("OCORRENCIA"))->AsString();
    LabelOcorrencia->setText(DescricaoOcorrencia(flag("IS_REGISTRO_ALTERADO"),
                                                 flag("IS_REGISTRO_REMOVIDO"),
                                                 flag("IS_OCORRENCIA_MANUAL"),
                                                 flag("IS_NOVO_REGISTRO"),
                                                 FOcorrencia));
}

void TOcorrenciaFrameAdapter::SpeedButtonVisualizarAlteracoesClick()
{
    // Until a handler is stored, the click does nothing.
    if (FProcVisualizarAlteracoes)
        FProcVisualizarAlteracoes(this);
}

QString TOcorrenciaFrameAdapter::DescricaoOcorrencia(bool AIsRegistroAlterado,
                                                     bool AIsRegistroRemovido,
                                                     bool AIsOcorrenciaManual,
                                                     bool AIsNovoRegistro,
                                                     const QString &AOcorrencia)
{
    // For example, with only IS_REGISTRO_REMOVIDO and IS_NOVO_REGISTRO set, "Registro removido" is
    // replaced by "Novo registro", the last check. With no flag set, the occurrence's text is
    // shown as it is.
    QString text = AIsRegistroAlterado ? QStringLiteral("Registro alterado") : AOcorrencia;
    if (AIsRegistroRemovido)
        text = QStringLiteral("Registro removido");
    if (AIsOcorrenciaManual)
        text = QStringLiteral("Ocorrência Manual");
    if (AIsNovoRegistro)
        text = QStringLiteral("Novo registro");
    return text;
}
