#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <functional>

// Where two JSON values differ, as "path: one | other" ("/contatos/listHelper/0/telefone"), at
// most AMax of them. Objects are walked by the members of either, arrays of one length by place;
// two leaves differ where ASame says so (equal JSON by default).
inline void JsonDifferences(const QString &APath,
                            const QJsonValue &AOne,
                            const QJsonValue &AOther,
                            QStringList &ADifferences,
                            int AMax = 6,
                            const std::function<bool(const QJsonValue &, const QJsonValue &)> &ASame
                            = {})
{
    if (ADifferences.size() >= AMax || AOne == AOther)
        return;
    if (AOne.isObject() && AOther.isObject()) {
        const QJsonObject one = AOne.toObject();
        const QJsonObject other = AOther.toObject();
        QStringList keys = one.keys() + other.keys();
        keys.removeDuplicates();
        for (const QString &key : keys)
            JsonDifferences(
                APath + u'/' + key, one.value(key), other.value(key), ADifferences, AMax, ASame);
        return;
    }
    if (AOne.isArray() && AOther.isArray() && AOne.toArray().size() == AOther.toArray().size()) {
        const QJsonArray one = AOne.toArray();
        const QJsonArray other = AOther.toArray();
        for (qsizetype i = 0; i < one.size(); ++i)
            JsonDifferences(APath + u'/' + QString::number(i),
                            one.at(i),
                            other.at(i),
                            ADifferences,
                            AMax,
                            ASame);
        return;
    }
    if (ASame && ASame(AOne, AOther))
        return;
    const auto text = [](const QJsonValue &AValue) {
        return QString::fromUtf8(
                   QJsonDocument(QJsonArray { AValue }).toJson(QJsonDocument::Compact))
            .left(300);
    };
    ADifferences << APath + QStringLiteral(": ") + text(AOne) + QStringLiteral(" | ")
            + text(AOther);
}
