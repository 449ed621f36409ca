/*
 * Builds a portfolio row: a headline label and a trash-style button that runs ProcExcluir with the
 * row when it is set.
 */
#include "App.Adapter.Frame.GeradorCobranca.h"

TGeradorCobrancaFrameAdapter::TGeradorCobrancaFrameAdapter(QWidget *AOwner, const QString &name)
    : TFrameBaseAdapter(AOwner, name)
{
    LabelDescricao = AddHeadline(u"LabelDescricao", u"DESCRICAO");
    SpeedButtonRemove
        = AddButton(QStringLiteral("SpeedButtonRemove"), QStringLiteral("trashtoolbutton"), [this] {
              if (ProcExcluir)
                  ProcExcluir(this);
          });
    SetupLabels();
}
