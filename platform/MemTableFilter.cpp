/*
 * Compiles a filter text such as "Price > 10 AND Name LIKE 'a%'" against a TMemTable's fields into
 * a tree of TNode objects, then evaluates that tree on one record's array of field values. TParser
 * tokenizes the whole text up front, then descends through OR, AND, NOT, parentheses and
 * predicates. While parsing it resolves column names to indexes and converts constants to the
 * column's kind once. Evaluation uses three-valued logic: a null or an incomparable pair gives
 * Unknown, which AND, OR and NOT carry upward, and Matches accepts a record only when the root
 * gives True. Syntax and conversion errors throw EDatabaseError while the expression is being
 * constructed.
 */
#include "MemTableFilter.h"

#include "FormatSettings.h"

#include <QRegularExpression>

#include <optional>

// Base of the evaluation tree; every node reads the record through a pointer to its field values,
// indexed by column.
struct TFilterExpression::TNode
{
    // Unknown comes from nulls or from values that cannot be compared; Matches treats it the same
    // as False.
    enum Truth { False, True, Unknown };

    virtual ~TNode() = default;
    virtual Truth Evaluate(const TFieldValue *values) const = 0;
};

namespace {

using TNode = TFilterExpression::TNode;
using TNodePtr = std::unique_ptr<TNode>;

enum class CompareOp { Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual };

TNode::Truth truth(bool value)
{
    return value ? TNode::True : TNode::False;
}

// A column of the record, or a constant.
struct TOperand
{
    // -1 means the operand is the Constant; otherwise it is an index into the values array passed
    // to Evaluate.
    int Column = -1;
    TFieldValue Constant;

    const TFieldValue &value(const TFieldValue *values) const
    {
        // The parser sets Column from the field's Index, so the caller's array must be laid out in
        // that order.
        return Column >= 0 ? values[Column] : Constant;
    }
};

// "yyyy-mm-dd" or the pt-BR "dd/mm/yyyy", each with an optional time.
std::optional<TDateTime> readDate(const QString &text)
{
    // One per thread: lists are filtered on worker threads too.
    thread_local const QRegularExpression iso(QStringLiteral(
        R"(^\s*(\d{4})-(\d{1,2})-(\d{1,2})(?:[ T](\d{1,2}):(\d{2})(?::(\d{2}))?)?\s*$)"));
    // An ISO match that names an impossible date or time gives no value; it does not fall back to
    // TryStrToDateTime.
    const QRegularExpressionMatch match = iso.match(text);
    if (match.hasMatch()) {
        TDateTime date;
        TDateTime time;
        // Time groups that did not match capture an empty string, which toInt reads as 0, so a
        // date alone encodes as midnight.
        if (!TryEncodeDate(match.captured(1).toInt(),
                           match.captured(2).toInt(),
                           match.captured(3).toInt(),
                           date)
            || !TryEncodeTime(match.captured(4).toInt(),
                              match.captured(5).toInt(),
                              match.captured(6).toInt(),
                              0,
                              time))
            return std::nullopt;
        // The date and time parts combine by adding their values.
        return TDateTime(date.Value() + time.Value());
    }
    TDateTime value;
    // Any text that is not in the ISO form is left to TryStrToDateTime on the trimmed text.
    if (TryStrToDateTime(text.trimmed(), value))
        return value;
    return std::nullopt;
}

std::optional<double> readNumber(const QString &text)
{
    double value = 0;
    // The text is read with the default settings first and, failing that, with the invariant ones,
    // so either way of writing a number is accepted.
    if (TryStrToFloat(text.trimmed(), value)
        || TryStrToFloat(text.trimmed(), value, TFormatSettings::Invariant()))
        return value;
    return std::nullopt;
}

template<typename T>
int threeWay(T left, T right)
{
    // Only operator< is used, so any type ordered that way works; threeWay(3, 5) is -1.
    return left < right ? -1 : (right < left ? 1 : 0);
}

// The order of two non-null values; none when they cannot be compared.
std::optional<int> compareValues(const TFieldValue &left, const TFieldValue &right)
{
    // A null on either side is never ordered, which makes every comparison with a null Unknown.
    if (left.index() == NullKind || right.index() == NullKind)
        return std::nullopt;
    // Texts of the same kind order by QString::compare, whose result threeWay folds to -1, 0 or 1.
    if (left.index() == right.index())
        return CompareValuesOfKind(left, right, [](const QString &a, const QString &b) {
            return threeWay(a.compare(b), 0);
        });
    // Text against another kind is read as a date when the other side is a date, otherwise as a
    // number: '12' against the integer 5 reads as 12.0, falls to the numeric case and gives 1.
    if (left.index() == TextKind || right.index() == TextKind) {
        const bool textLeft = left.index() == TextKind;
        const QString &text = std::get<QString>(textLeft ? left : right);
        const TFieldValue &other = textLeft ? right : left;
        std::optional<TFieldValue> read;
        if (other.index() == DateKind) {
            if (const auto date = readDate(text))
                read = TFieldValue(*date);
        } else if (const auto number = readNumber(text)) {
            read = TFieldValue(*number);
        }
        // A text that cannot be read this way is not an error: the pair is simply not comparable.
        if (!read)
            return std::nullopt;
        // The sides keep their order so the sign stays right; the recursion ends because the value
        // read is never text.
        return textLeft ? compareValues(*read, other) : compareValues(other, *read);
    }
    // Any remaining pair with a date on one side is ordered by both values' FieldDateMilliseconds.
    if (left.index() == DateKind || right.index() == DateKind)
        return threeWay(FieldDateMilliseconds(FieldValueNumber(left)),
                        FieldDateMilliseconds(FieldValueNumber(right)));
    // All other mixed pairs are ordered as numbers through FieldValueNumber.
    return threeWay(FieldValueNumber(left), FieldValueNumber(right));
}

// AND over three values: False on either side wins over Unknown, both True gives True, and any
// other pair gives Unknown.
class TAndNode final : public TNode
{
public:
    TAndNode(TNodePtr left, TNodePtr right)
        : m_left(std::move(left))
        , m_right(std::move(right))
    { }

    Truth Evaluate(const TFieldValue *values) const override
    {
        const Truth left = m_left->Evaluate(values);
        // The right side is not evaluated once the left is False.
        if (left == False)
            return False;
        const Truth right = m_right->Evaluate(values);
        if (right == False)
            return False;
        return left == True && right == True ? True : Unknown;
    }

private:
    TNodePtr m_left;
    TNodePtr m_right;
};

// Mirrors AND: True on either side wins, both False gives False, and any other pair gives Unknown.
class TOrNode final : public TNode
{
public:
    TOrNode(TNodePtr left, TNodePtr right)
        : m_left(std::move(left))
        , m_right(std::move(right))
    { }

    Truth Evaluate(const TFieldValue *values) const override
    {
        const Truth left = m_left->Evaluate(values);
        // The right side is not evaluated once the left is True.
        if (left == True)
            return True;
        const Truth right = m_right->Evaluate(values);
        if (right == True)
            return True;
        return left == False && right == False ? False : Unknown;
    }

private:
    TNodePtr m_left;
    TNodePtr m_right;
};

class TNotNode final : public TNode
{
public:
    explicit TNotNode(TNodePtr operand)
        : m_operand(std::move(operand))
    { }

    Truth Evaluate(const TFieldValue *values) const override
    {
        const Truth value = m_operand->Evaluate(values);
        // Unknown stays Unknown, so negating a comparison with a null column still never matches.
        return value == Unknown ? Unknown : truth(value == False);
    }

private:
    TNodePtr m_operand;
};

// Stands for a predicate whose value is fixed at parse time, such as an ordering comparison with
// NULL.
class TConstantNode final : public TNode
{
public:
    explicit TConstantNode(Truth value)
        : m_value(value)
    { }

    Truth Evaluate(const TFieldValue *) const override { return m_value; }

private:
    Truth m_value;
};

class TCompareNode final : public TNode
{
public:
    TCompareNode(CompareOp op, TOperand left, TOperand right)
        : m_op(op)
        , m_left(std::move(left))
        , m_right(std::move(right))
    { }

    Truth Evaluate(const TFieldValue *values) const override
    {
        const std::optional<int> order = compareValues(m_left.value(values), m_right.value(values));
        // Nulls or unreadable text on either side leave the comparison Unknown, whatever the
        // operator.
        if (!order)
            return Unknown;
        switch (m_op) {
        case CompareOp::Equal:
            return truth(*order == 0);
        case CompareOp::NotEqual:
            return truth(*order != 0);
        case CompareOp::Less:
            return truth(*order < 0);
        case CompareOp::Greater:
            return truth(*order > 0);
        case CompareOp::LessEqual:
            return truth(*order <= 0);
        case CompareOp::GreaterEqual:
            return truth(*order >= 0);
        }
        return Unknown;
    }

private:
    CompareOp m_op;
    TOperand m_left;
    TOperand m_right;
};

// IS NULL or IS NOT NULL; unlike a comparison it never gives Unknown, since nullness is exactly
// what it asks about.
class TNullTestNode final : public TNode
{
public:
    TNullTestNode(TOperand operand, bool isNull)
        : m_operand(std::move(operand))
        , m_isNull(isNull)
    { }

    Truth Evaluate(const TFieldValue *values) const override
    {
        return truth(VarIsNull(m_operand.value(values)) == m_isNull);
    }

private:
    TOperand m_operand;
    bool m_isNull;
};

// LIKE with "%" only, without regard to letter case.
class TLikeNode final : public TNode
{
public:
    // The pattern is split on '%' once: 'ab%cd%ef' gives ab, cd and ef, and a pattern without '%'
    // is a single part.
    TLikeNode(TOperand operand, const QString &pattern)
        : m_operand(std::move(operand))
        , m_parts(pattern.split(u'%'))
    { }

    Truth Evaluate(const TFieldValue *values) const override
    {
        const TFieldValue &value = m_operand.value(values);
        if (VarIsNull(value))
            return Unknown;
        // Values of other kinds are matched through their VarToStr text, so a number column can be
        // matched with LIKE '12%'.
        if (value.index() == TextKind)
            return truth(matches(std::get<QString>(value)));
        return truth(matches(VarToStr(value)));
    }

private:
    bool matches(const QString &text) const
    {
        // Without '%' the whole text must equal the pattern, apart from letter case.
        if (m_parts.size() == 1)
            return text.compare(m_parts.front(), Qt::CaseInsensitive) == 0;
        const QString &first = m_parts.front();
        const QString &last = m_parts.back();
        if (!text.startsWith(first, Qt::CaseInsensitive)
            || !text.endsWith(last, Qt::CaseInsensitive))
            return false;
        // position is where the prefix ends and end is where the suffix starts; for 'ab%ba'
        // against 'aba', position is 2 and end is 1, so the prefix and suffix overlap and the text
        // does not match.
        qsizetype position = first.size();
        const qsizetype end = text.size() - last.size();
        if (end < position)
            return false;
        // Middle parts are searched left to right, each after the one before, and must end before
        // the suffix; the empty parts that '%%' leaves are skipped.
        for (qsizetype i = 1; i + 1 < m_parts.size(); ++i) {
            const QString &part = m_parts.at(i);
            if (part.isEmpty())
                continue;
            const qsizetype found = text.indexOf(part, position, Qt::CaseInsensitive);
            if (found < 0 || found + part.size() > end)
                return false;
            position = found + part.size();
        }
        return true;
    }

    TOperand m_operand;
    QStringList m_parts;
};

// A Boolean column, or TRUE or FALSE, used as a predicate by itself.
class TBooleanNode final : public TNode
{
public:
    explicit TBooleanNode(TOperand operand)
        : m_operand(std::move(operand))
    { }

    Truth Evaluate(const TFieldValue *values) const override
    {
        const TFieldValue &value = m_operand.value(values);
        if (VarIsNull(value))
            return Unknown;
        // A non-null value here is taken to hold a bool: the parser builds this node only for a
        // Boolean column or a bool constant.
        return truth(std::get<bool>(value));
    }

private:
    TOperand m_operand;
};

// position is the token's index in the text; an End token always closes the list, with text that
// error messages can show.
struct TToken
{
    // A minus is kept apart from Operator because it only ever serves as the sign of a number.
    enum Kind { End, Word, Number, Text, Open, Close, Operator, Minus };

    Kind kind = End;
    QString text;
    qsizetype position = 0;
};

// An operand as the parser sees it: what it is besides its value.
struct TParsedOperand
{
    TOperand operand;
    // Set when the operand names a column; its type decides how a constant on the other side is
    // converted.
    const TField *field = nullptr;
    // Marks the NULL keyword; the operand then stays a null constant with Column -1.
    bool nullLiteral = false;
};

// Recursive descent over a token list built in the constructor; m_position never moves past the
// End token, so current() always has a token to return.
class TParser
{
public:
    TParser(const QString &text, const TMemTable &table)
        : m_text(text)
        , m_table(table)
    {
        // Tokenizing in the constructor makes any lexical error throw before parsing begins.
        tokenize();
    }

    TNodePtr parse()
    {
        TNodePtr root = expression();
        // The whole text must be used up: a leftover token such as a stray ')' fails here.
        if (current().kind != TToken::End)
            fail(QStringLiteral("unexpected '%1'").arg(current().text));
        return root;
    }

private:
    // Every error throws EDatabaseError quoting the full text and the reason, so no code after a
    // call to fail runs.
    [[noreturn]] void fail(const QString &reason) const
    {
        throw EDatabaseError(
            QStringLiteral("Invalid filter expression \"%1\": %2").arg(m_text, reason));
    }

    const TToken &current() const { return m_tokens[m_position]; }
    void advance()
    {
        // Stopping at End makes an extra advance at the end of the text harmless.
        if (m_position + 1 < m_tokens.size())
            ++m_position;
    }
    bool isKeyword(const char16_t *keyword) const
    {
        // Keywords are Word tokens compared without regard to letter case, so 'and', 'And' and
        // 'AND' all act as AND.
        return current().kind == TToken::Word
            && current().text.compare(QStringView(keyword), Qt::CaseInsensitive) == 0;
    }

    void tokenize()
    {
        const qsizetype n = m_text.size();
        qsizetype i = 0;
        while (i < n) {
            const QChar c = m_text.at(i);
            if (c.isSpace()) {
                ++i;
                continue;
            }
            TToken token;
            token.position = i;
            if (c == u'(' || c == u')') {
                token.kind = c == u'(' ? TToken::Open : TToken::Close;
                token.text = c;
                ++i;
            } else if (c == u'-') {
                token.kind = TToken::Minus;
                token.text = c;
                ++i;
            } else if (c == u'=' || c == u'<' || c == u'>') {
                token.kind = TToken::Operator;
                token.text = c;
                ++i;
                // '<' may take a following '=' or '>', and '>' a following '='; '=' always stands
                // alone, so '<=', '<>' and '>=' are single tokens while '=<' splits and then
                // fails.
                if (i < n && c != u'='
                    && (m_text.at(i) == u'=' || (c == u'<' && m_text.at(i) == u'>')))
                    token.text += m_text.at(i++);
            } else if (c == u'\'') {
                // Inside quotes, '' stands for one quote, so 'it''s' gives it's; a quote left open
                // fails.
                token.kind = TToken::Text;
                ++i;
                for (;;) {
                    if (i >= n)
                        fail(QStringLiteral("a text is not closed"));
                    if (m_text.at(i) == u'\'') {
                        if (i + 1 < n && m_text.at(i + 1) == u'\'') {
                            token.text += u'\'';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    token.text += m_text.at(i++);
                }
            } else if (c.isDigit()) {
                // Digits and dots are taken greedily, so '1.2.3' becomes one token that number
                // later rejects; a sign is never part of it.
                token.kind = TToken::Number;
                while (i < n && (m_text.at(i).isDigit() || m_text.at(i) == u'.'))
                    token.text += m_text.at(i++);
            } else if (c.isLetter() || c == u'_') {
                // A word starts with a letter or '_' and goes on with letters, digits or '_'.
                token.kind = TToken::Word;
                while (i < n && (m_text.at(i).isLetterOrNumber() || m_text.at(i) == u'_'))
                    token.text += m_text.at(i++);
            } else {
                // Any other character, such as '!' or a double quote, fails.
                fail(QStringLiteral("unexpected '%1'").arg(c));
            }
            m_tokens.push_back(token);
        }
        // The End token is the sentinel that current() rests on once every other token has been
        // read.
        TToken end;
        end.position = n;
        end.text = QStringLiteral("end of text");
        m_tokens.push_back(end);
    }

    // Precedence from loosest to tightest: OR here, AND in term, NOT and parentheses in factor,
    // then predicate; chains fold to the left, so a OR b OR c is (a OR b) OR c.
    TNodePtr expression()
    {
        TNodePtr left = term();
        while (isKeyword(u"OR")) {
            advance();
            left = std::make_unique<TOrNode>(std::move(left), term());
        }
        return left;
    }

    TNodePtr term()
    {
        TNodePtr left = factor();
        while (isKeyword(u"AND")) {
            advance();
            left = std::make_unique<TAndNode>(std::move(left), factor());
        }
        return left;
    }

    TNodePtr factor()
    {
        if (isKeyword(u"NOT")) {
            advance();
            // NOT applies to one factor, so it binds tighter than AND: NOT a AND b is (NOT a) AND
            // b.
            return std::make_unique<TNotNode>(factor());
        }
        if (current().kind == TToken::Open) {
            advance();
            TNodePtr inner = expression();
            // The closing parenthesis must follow the inner expression directly.
            if (current().kind != TToken::Close)
                fail(QStringLiteral("')' expected before '%1'").arg(current().text));
            advance();
            return inner;
        }
        return predicate();
    }

    // An operand followed by a comparison operator, by IS [NOT] NULL, by LIKE, or by nothing, in
    // which case it must be a Boolean column or TRUE or FALSE.
    TNodePtr predicate()
    {
        TParsedOperand left = operand();
        if (current().kind == TToken::Operator) {
            const QString op = current().text;
            advance();
            TParsedOperand right = operand();
            return comparison(op, std::move(left), std::move(right));
        }
        if (isKeyword(u"IS")) {
            advance();
            bool isNull = true;
            if (isKeyword(u"NOT")) {
                advance();
                isNull = false;
            }
            if (!isKeyword(u"NULL"))
                fail(QStringLiteral("NULL expected after IS"));
            advance();
            return std::make_unique<TNullTestNode>(std::move(left.operand), isNull);
        }
        if (isKeyword(u"LIKE")) {
            advance();
            TParsedOperand pattern = operand();
            // The pattern must be a quoted text constant, not a column or a number.
            if (pattern.field || pattern.operand.Constant.index() != TextKind)
                fail(QStringLiteral("LIKE needs a quoted text"));
            return std::make_unique<TLikeNode>(std::move(left.operand),
                                               std::get<QString>(pattern.operand.Constant));
        }
        const bool booleanColumn = left.field && left.field->DataType() == TFieldType::Boolean;
        // A bare NULL also fails here, since its constant holds no bool.
        if (!booleanColumn && left.operand.Constant.index() != BoolKind)
            fail(QStringLiteral("a comparison is expected before '%1'").arg(current().text));
        return std::make_unique<TBooleanNode>(std::move(left.operand));
    }

    TNodePtr comparison(const QString &op, TParsedOperand left, TParsedOperand right)
    {
        static const std::pair<const char16_t *, CompareOp> operators[] = {
            { u"=", CompareOp::Equal },      { u"<>", CompareOp::NotEqual },
            { u"<", CompareOp::Less },       { u">", CompareOp::Greater },
            { u"<=", CompareOp::LessEqual }, { u">=", CompareOp::GreaterEqual },
        };
        std::optional<CompareOp> compare;
        // The operator text is looked up among the six operators the tokenizer can produce.
        for (const auto &[text, value] : operators) {
            if (op == QStringView(text))
                compare = value;
        }
        if (!compare)
            fail(QStringLiteral("unknown operator '%1'").arg(op));
        if (left.nullLiteral || right.nullLiteral) {
            // "= null" is how the system asks for an empty column.
            TOperand &other = left.nullLiteral ? right.operand : left.operand;
            if (*compare == CompareOp::Equal)
                return std::make_unique<TNullTestNode>(std::move(other), true);
            if (*compare == CompareOp::NotEqual)
                return std::make_unique<TNullTestNode>(std::move(other), false);
            // Ordering against NULL is always Unknown, so such a predicate never makes a record
            // match.
            return std::make_unique<TConstantNode>(TNode::Unknown);
        }
        // Only a constant facing a column is converted; column against column, or constant against
        // constant, compares as it stands during evaluation.
        if (left.field && !right.field)
            right.operand.Constant = literalFor(right.operand.Constant, *left.field);
        else if (right.field && !left.field)
            left.operand.Constant = literalFor(left.operand.Constant, *right.field);
        return std::make_unique<TCompareNode>(
            *compare, std::move(left.operand), std::move(right.operand));
    }

    // A constant read once as the kind of the column it is compared with.
    TFieldValue literalFor(const TFieldValue &literal, const TField &field) const
    {
        const bool text = literal.index() == TextKind;
        const bool number = literal.index() == IntKind || literal.index() == FloatKind;
        switch (field.DataType()) {
        case TFieldType::DateTime:
            // Text for a date column goes through readDate, and a number is taken as the date's
            // numeric value.
            if (text) {
                if (const auto date = readDate(std::get<QString>(literal)))
                    return *date;
                break;
            }
            if (number)
                return TDateTime(FieldValueNumber(literal));
            break;
        case TFieldType::Integer:
        case TFieldType::LargeInt:
        case TFieldType::AutoInc:
        case TFieldType::Float:
            // Numeric columns keep non-text constants as they are and read text as a number, so
            // Qty = '3' compares with 3.0.
            if (!text)
                return literal;
            if (const auto value = readNumber(std::get<QString>(literal)))
                return *value;
            break;
        case TFieldType::Boolean:
            // A number against a Boolean column is true when non-zero, so Active = 0 becomes
            // false.
            if (number)
                return FieldValueNumber(literal) != 0.0;
            if (!text)
                return literal;
            // Text goes through VarAsType; an EConvertError leads to the failure below.
            try {
                return VarAsType(literal, TFieldType::Boolean);
            } catch (const EConvertError &) { }
            break;
        case TFieldType::String:
        case TFieldType::Memo:
            return literal;
        }
        // Reached by every conversion that fails, and by any column type the switch does not list.
        fail(QStringLiteral("'%1' is not a value for the column %2")
                 .arg(VarToStr(literal), field.FieldName()));
    }

    // Reads one operand and moves past it; for '-' it uses up both the sign and the number.
    TParsedOperand operand()
    {
        TParsedOperand parsed;
        const TToken token = current();
        switch (token.kind) {
        case TToken::Word:
            if (isKeyword(u"TRUE") || isKeyword(u"FALSE")) {
                // TRUE and FALSE become bool constants.
                parsed.operand.Constant = isKeyword(u"TRUE");
            } else if (isKeyword(u"NULL")) {
                parsed.nullLiteral = true;
            } else if (isKeyword(u"AND") || isKeyword(u"OR") || isKeyword(u"NOT")
                       || isKeyword(u"IS") || isKeyword(u"LIKE")) {
                fail(QStringLiteral("a value is expected before '%1'").arg(token.text));
            } else {
                // A name that is not a keyword must be a field of the table, or the text fails.
                parsed.field = m_table.FindField(token.text);
                if (!parsed.field)
                    fail(QStringLiteral("Field '%1' not found").arg(token.text));
                parsed.operand.Column = parsed.field->Index();
            }
            break;
        case TToken::Minus:
            advance();
            // The minus must be followed directly by a number, so '-Price' fails.
            if (current().kind != TToken::Number)
                fail(QStringLiteral("a number is expected after '-'"));
            parsed.operand.Constant = number(current().text, true);
            break;
        case TToken::Number:
            parsed.operand.Constant = number(token.text, false);
            break;
        case TToken::Text:
            parsed.operand.Constant = token.text;
            break;
        default:
            fail(QStringLiteral("a value is expected before '%1'").arg(token.text));
        }
        advance();
        return parsed;
    }

    // Integers without a dot become int64; a number with a dot, or one too large for qlonglong,
    // becomes a double: '12' gives 12, '12.5' gives 12.5, and a 20-digit number falls back to a
    // double.
    TFieldValue number(const QString &text, bool negative) const
    {
        // The sign goes on before conversion so that the most negative int64 still reads as an
        // integer.
        const QString signedText = negative ? u'-' + text : text;
        bool ok = false;
        if (!text.contains(u'.')) {
            const qlonglong whole = signedText.toLongLong(&ok);
            if (ok)
                return std::int64_t(whole);
        }
        const double value = signedText.toDouble(&ok);
        if (!ok)
            fail(QStringLiteral("'%1' is not a number").arg(text));
        return value;
    }

    // A reference: the parser must not outlive the text it was given, which holds because it only
    // lives within the TFilterExpression constructor.
    const QString &m_text;
    const TMemTable &m_table;
    std::vector<TToken> m_tokens;
    // Index into m_tokens of the token being looked at.
    std::size_t m_position = 0;
};

} // namespace

// All parsing happens here, so every TFilterExpression that exists holds a complete tree; a bad
// text throws EDatabaseError from this constructor.
TFilterExpression::TFilterExpression(const QString &text, const TMemTable &table)
    : m_root(TParser(text, table).parse())
{ }

TFilterExpression::~TFilterExpression() = default;

// values is indexed by each field's Index as recorded at parse time; Unknown counts as no match.
bool TFilterExpression::Matches(const TFieldValue *values) const
{
    return m_root->Evaluate(values) == TNode::True;
}
