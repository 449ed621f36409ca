#pragma once

#include "App.Lib.Message.Form.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// What window and presenter tests share: the success message, the questions before typed work is
// dropped, the answers to a question and the rows of a list member of a request body (every list
// travels as {"listHelper": [...]}).
inline const QString kSuccess = QStringLiteral("SUCCESSOperação realizada com sucesso.");
// Asked before "Novo" (or a lookup's registration) drops what was typed.
inline const QString kDiscardQuestion = QStringLiteral(
    "QUESTION:Após a confirmação, as informações preenchidas serão perdidas.\r\nDeseja continuar?");
// Asked before a window closes on what was changed since its save.
inline const QString kSaveQuestion
    = QStringLiteral("QUESTION:Você não salvou o cadastro. Confirma salvar?");
inline constexpr int kYes = mrYes;
inline constexpr int kNo = mrNo;

inline QJsonArray listOf(const QJsonObject &ABody, const char *AMember)
{
    return ABody.value(QLatin1String(AMember))
        .toObject()
        .value(QStringLiteral("listHelper"))
        .toArray();
}
