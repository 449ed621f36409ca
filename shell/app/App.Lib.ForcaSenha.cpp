/*
 * Rates a new password, checks it, and sends its digest. CalcularForcaSenha scores the text,
 * NivelForcaSenha turns a score into a label and a colour, and ValidarTrocaSenha turns the score
 * and the confirmation into a refusal text. ModificarSenha hashes the text and hands it to the
 * procedure registered by name. TrimSenha is the trimming rule they all share, so the text that is
 * rated, compared and hashed is the same text.
 */
#include "App.Lib.ForcaSenha.h"

#include "Common.Base.Serialize.h"
#include "Common.Lib.Crypt.h"

#include "SysUtils.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// How many characters of the text the expression matches.
int countMatches(const QString &text, const QRegularExpression &expression)
{
    // Removing every match from a copy and taking the difference in length counts the matched
    // characters; each expression used here matches one character, so "aB1" with [a-z] gives 3 - 2
    // = 1.
    return int(text.length() - QString(text).remove(expression).length());
}

int classPoints(const QString &text, const QRegularExpression &expression)
{
    // The count is capped at 2 per class: "abc" gives min(3, 2) * 5 = 10, and an absent class
    // gives 0.
    return std::min(countMatches(text, expression), 2) * 5;
}

} // namespace

int CalcularForcaSenha(const QString &ATexto)
{
    // The password kept is the trimmed text, so that is the text rated: blanks around it are
    // never stored and earn nothing.
    const QString ASenha = TrimSenha(ATexto);
    if (ASenha.isEmpty())
        return 0;
    // These are function-local statics, so each expression is compiled once and shared by every
    // later call.
    static const QRegularExpression lower(QStringLiteral("[a-z]"));
    static const QRegularExpression upper(QStringLiteral("[A-Z]"));
    static const QRegularExpression digit(QStringLiteral("[0-9]"));
    static const QRegularExpression other(QStringLiteral("[^a-zA-Z0-9]"));
    // Matches a run of two or more word characters followed at once by the same run, such as
    // "abab" or "1212"; a password containing one loses the 30 points.
    static const QRegularExpression repeated(QStringLiteral("(\\w{2,})\\1"));

    // Worked example: "Abc12345!" has 9 characters, giving 54; lower-case b and c give 10,
    // upper-case A gives 5, digits give 10 and "!" gives 5; it has no repeated run, so 30 more,
    // for 114 in all.
    int points = int(std::min<qsizetype>(ASenha.length(), 10)) * 6;
    points += classPoints(ASenha, lower);
    points += classPoints(ASenha, upper);
    points += classPoints(ASenha, digit);
    points += classPoints(ASenha, other);
    if (!repeated.match(ASenha).hasMatch())
        points += 30;
    return points;
}

TNivelForcaSenha NivelForcaSenha(int APontos)
{
    // Any non-empty trimmed text scores at least 6, so 0 means an empty password, and its level
    // has empty text and no colour. Below that, the bands are 100 and up, 80 to 99, 60 to 79, 50
    // to 59, and under 50.
    if (APontos <= 0)
        return {};
    if (APontos >= 100)
        return { QStringLiteral("Segura"), TAlphaColors::Green };
    if (APontos >= 80)
        return { QStringLiteral("Forte"), TAlphaColors::Blue };
    if (APontos >= ForcaSenhaMinima)
        return { QStringLiteral("Aceitável"), TAlphaColors::Olive };
    if (APontos >= 50)
        return { QStringLiteral("Fraca"), TAlphaColors::Orange };
    return { QStringLiteral("Inaceitável"), TAlphaColors::Red };
}

QString ValidarTrocaSenha(const QString &ASenha, const QString &AConfirmacao)
{
    // Strength is checked first, so an empty password gets the strength refusal; the empty test
    // below is reached only with a non-empty password and so catches an empty confirmation.
    if (CalcularForcaSenha(ASenha) < ForcaSenhaMinima)
        return QStringLiteral("WARNING:A senha precisa estar num nível mínimo de aceitável.");
    if (TrimSenha(ASenha).isEmpty() || TrimSenha(AConfirmacao).isEmpty())
        return QStringLiteral("WARNING:Preencha a senha e a confirmação de senha.");
    if (TrimSenha(ASenha) != TrimSenha(AConfirmacao))
        return QStringLiteral("WARNING:A confirmação de senha está diferente da senha.");
    return {};
}

QString TrimSenha(const QString &ASenha)
{
    qsizetype first = 0;
    qsizetype last = ASenha.length();
    // A blank is any code unit at or below the space, which covers tabs, newlines and other
    // control characters: " \tab\n" becomes "ab".
    while (first < last && ASenha.at(first).unicode() <= u' ')
        ++first;
    while (last > first && ASenha.at(last - 1).unicode() <= u' ')
        --last;
    return ASenha.mid(first, last - first);
}

QString DigestSenha(const QString &ASenha)
{
    return HashPassword(TrimSenha(ASenha));
}

void ModificarSenha(std::int64_t AIdUsuario, const QString &ASenhaDigitada)
{
    const auto modifyPassword = TClassRegistry::FindFactory<TModifyPasswordProc>(
        QStringLiteral("TUsuarioPresenter.ModifyPassword"));
    // When no procedure is registered, the call raises an error rather than skipping the save
    // quietly.
    if (!modifyPassword)
        throw Exception(QStringLiteral("ERROR:Troca de senha indisponível."));
    modifyPassword(AIdUsuario, DigestSenha(ASenhaDigitada));
}
