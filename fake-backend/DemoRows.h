/*
 * Shared helpers for the back end's units: compact JSON text of an object, a row's id or named
 * member read as a 64-bit integer, a text member, the 404 text reply, and the resource paths that
 * several subsystems' routes use.
 */
#pragma once

#include "FakeBackend.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

// The JSON helpers the stand-in back end's units share (its own units only).

inline std::string toJson(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

inline qint64 idOf(const QJsonObject &row)
{
    return qint64(row.value(QStringLiteral("id")).toDouble());
}

inline qint64 idOf(const QJsonValue &row)
{
    return idOf(row.toObject());
}

inline qint64 idMember(const QJsonObject &row, const char *name)
{
    return qint64(row.value(QLatin1String(name)).toDouble());
}

inline QString text(const QJsonObject &row, const char *name)
{
    return row.value(QLatin1String(name)).toString();
}

inline FakeReply naoLocalizado()
{
    return FakeReply::text("WARNING:Informações não localizadas.", 404);
}

// The resources whose names more than one subsystem's routes use.
inline const QString unidadeFederativa = QStringLiteral("/unidade-federativa");
inline const QString municipio = QStringLiteral("/municipio");
inline const QString bairro = QStringLiteral("/bairro");
inline const QString logradouro = QStringLiteral("/logradouro");
inline const QString servico = QStringLiteral("/servico");
inline const QString listaSistema = QStringLiteral("/lista-sistema");
inline const QString empresa = QStringLiteral("/empresa");
