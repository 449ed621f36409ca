#pragma once

#include "App.Lib.ManagerControls.h"

#include <QString>

class TEdit;
class TLabel;

// An edit whose record is chosen by lookup: upper case, at most 100 characters, its caption
// giving its title; AValueFixFilter is the lookup's fixed filter. What else it needs (required,
// never saved, a registration window, a step on the record found) is added to the builder
// returned:
//
//     BindLookup(manager, EditBanco, QStringLiteral("Banco"), LabelBanco,
//                QStringLiteral("TPesquisaBanco"))
//         .Required();
TItemControlBuilder BindLookup(TManagerControl &AManager,
                               TEdit *AEdit,
                               const QString &ATitle,
                               TLabel *ACaption,
                               const QString &AClassPesquisa,
                               const QString &AValueFixFilter = {});
