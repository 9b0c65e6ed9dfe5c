/*
 * Parses, prints, sorts, adds, multiplies and divides polynomials in the letters a to z whose
 * coefficients are fraction texts. The arithmetic copies the fixed-size, 1-based records into
 * Terms vectors, works there without a term limit, and goes back through recordOf, which gives the
 * out-of-range polynomial when the result has too many terms. A term holds its monomial twice: as
 * written-out letters, by which like terms are found, and as a row of exponents, by which terms
 * are ordered and divided. The two must agree, so code that moves or builds letters alone has to
 * refill the exponents before sorting. Division takes the first term as the leading one and
 * therefore needs canonical order.
 */
#include "arith/polynomial.h"

#include "arith/exact.h"
#include "arith/fraction.h"
#include "arith/numeric.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace arith {

using detail::Exact;

namespace {

// The largest exponent a text may write after "^"; a bigger one makes the text
// out of range rather than a monomial of unbounded length.
constexpr int MaxWrittenExponent = 999;

// Terms without the record's 30-term limit, so that the remainder of a division
// can grow while the quotient stays within bounds.
struct Term {
    // Fraction text, normally with its sign in front, such as "+3/4"; a plain zero is "0" without
    // a sign.
    std::string coef;
    // Letters written out in alphabetical order, "aab" for a^2 b; empty for a constant.
    std::string mono;
    // Exponents at index 1 for a to 26 for z; index 0 plays no part in ordering or printing.
    LetterExps exps{};
};
using Terms = std::vector<Term>;

// Clamped so that a record with a wrong TermCount cannot lead a loop outside the arrays.
int termCountOf(const Polynomial &p) { return std::clamp(p.TermCount, 0, Polynomial::MaxTerms); }

// Slot t of the record becomes element t - 1 of the vector.
Terms termsOf(const Polynomial &p)
{
    const int count = termCountOf(p);
    Terms terms(static_cast<std::size_t>(count));
    for (int t = 1; t <= count; ++t) {
        Term &term = terms[static_cast<std::size_t>(t - 1)];
        term.coef = p.Coef[static_cast<std::size_t>(t)];
        term.mono = p.Mono[static_cast<std::size_t>(t)];
        term.exps = p.Exps[static_cast<std::size_t>(t)];
    }
    return terms;
}

Polynomial recordOf(Terms &&terms)
{
    // Too many terms spoil the whole result; it is not cut down to the first 30, which would be a
    // different polynomial.
    if (terms.size() > static_cast<std::size_t>(Polynomial::MaxTerms))
        return OutOfRangePolynomial();
    Polynomial p;
    p.TermCount = static_cast<int>(terms.size());
    for (std::size_t t = 0; t < terms.size(); ++t) {
        p.Coef[t + 1] = std::move(terms[t].coef);
        p.Mono[t + 1] = std::move(terms[t].mono);
        p.Exps[t + 1] = terms[t].exps;
    }
    return p;
}

// Compares texts, so only the exact spelling made by zeroTerms() counts; "+0" or "0/5" goes
// through the ordinary path.
bool isZeroTerms(const Terms &terms) { return terms.size() == 1 && terms[0].coef == "0" && terms[0].mono.empty(); }

Terms zeroTerms()
{
    Terms terms(1);
    terms[0].coef.assign(1, '0');
    return terms;
}

bool startsWith(const std::string &text, char c) { return !text.empty() && text.front() == c; }

// Puts "+" in front of a coefficient that reads positive and has no "+" yet.
void signPositive(std::string &coef)
{
    // The numeric reading stops at the slash: "3/4" reads 3 and becomes "+3/4", while "0" and "-2"
    // stay as they are.
    if (!startsWith(coef, '+') && NumericValue(coef) > 0) {
        coef.insert(coef.begin(), '+');
    }
}

// A computed coefficient: normal form, "+" in front when it reads positive.
std::string signedCoef(const Exact &value)
{
    std::string text;
    // A value that is bad or does not fit 32 bits gets the "+" whatever the sign of its numerator,
    // unless it counts as zero.
    const bool positive = value.bad || !value.fits32() || value.num > 0;
    if (positive && !value.isZero())
        text.push_back('+');
    detail::appendFormat(text, value);
    return text;
}

// Term x comes before term y in canonical order: the larger exponent at the
// first letter where the rows differ.
bool comesBefore(const LetterExps &x, const LetterExps &y)
{
    // Total degree plays no part: a^2 comes before ab^5 because 2 > 1 at the letter a. Equal rows
    // give false, which keeps sortTerms from exchanging like terms.
    for (int k = 1; k <= 26; ++k) {
        if (x[static_cast<std::size_t>(k)] != y[static_cast<std::size_t>(k)])
            return x[static_cast<std::size_t>(k)] > y[static_cast<std::size_t>(k)];
    }
    return false;
}

// Exchange sort into canonical order. Its exact exchanges matter: like terms
// are never exchanged with each other, but one may pass the other through an
// exchange with a third term.
void sortTerms(Terms &terms)
{
    const std::size_t n = terms.size();
    // After pass i no later term comes before slot i, so terms[0] ends up as the leading term.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (comesBefore(terms[j].exps, terms[i].exps))
                std::swap(terms[i], terms[j]);
        }
    }
}

// Needed after steps that set or exchange only coef and mono, since the old rows then belong to
// other terms.
void fillExps(Terms &terms)
{
    for (Term &term : terms)
        term.exps = CountLetters(term.mono);
}

bool anyOutOfRange(const Terms &terms)
{
    for (const Term &term : terms) {
        if (FracOutOfRange(term.coef))
            return true;
    }
    return false;
}

// Goes through P in order, joins each term with the first free like term of Q, then appends what
// is left of Q. Like terms are found by equal letter texts, so the letters must already be sorted:
// "ab" and "ba" would not meet.
Terms addTerms(const Terms &P, const Terms &Q)
{
    // The other operand comes back untouched, neither sorted nor rewritten in normal form.
    if (isZeroTerms(P))
        return Q;
    if (isZeroTerms(Q))
        return P;
    // The sum text has no "+", so the code below adds it: "1/2" and "1/3" give "5/6", stored as
    // "+5/6". A sum of "0" means the terms cancelled.
    auto sumText = [](const std::string &a, const std::string &b) {
        return detail::format(detail::add(detail::parseFraction(a), detail::parseFraction(b)));
    };
    if (P.size() == 1 && Q.size() == 1 && P[0].mono == Q[0].mono) {
        const std::string s = sumText(P[0].coef, Q[0].coef);
        if (s == "0")
            return zeroTerms();
        Terms result(1);
        result[0].coef = startsWith(s, '-') ? s : "+" + s;
        result[0].mono = P[0].mono;
        result[0].exps = CountLetters(result[0].mono);
        return result;
    }
    Terms result;
    result.reserve(P.size() + Q.size());
    std::vector<bool> taken(Q.size(), false);
    for (const Term &p : P) {
        bool free = true;
        for (std::size_t j = 0; j < Q.size() && free; ++j) {
            if (taken[j] || Q[j].mono != p.mono)
                continue;
            // Marked even when the sum is 0, or the Q term would be appended again below. Clearing
            // free ends the search, so one P term uses up one Q term: a plus the unmerged a+a
            // gives the two terms 2a and a.
            taken[j] = true;
            free = false;
            const std::string s = sumText(p.coef, Q[j].coef);
            if (s != "0") {
                Term term;
                term.coef = startsWith(s, '-') ? s : "+" + s;
                term.mono = p.mono;
                result.push_back(std::move(term));
            }
        }
        if (free)
            result.push_back(Term{p.coef, p.mono, {}});
    }
    for (std::size_t j = 0; j < Q.size(); ++j) {
        if (!taken[j])
            result.push_back(Term{TrimSpaces(Q[j].coef), Q[j].mono, {}});
    }
    if (result.empty())
        return zeroTerms();
    // The constant term goes last, then the others are pre-sorted by their
    // monomial texts before the canonical sort.
    const std::size_t n = result.size();
    // Only coefficient and letters are exchanged here and in the pre-sort; the exponent rows are
    // still empty and are filled afterwards.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (result[i].mono.empty()) {
            std::swap(result[i].coef, result[n - 1].coef);
            std::swap(result[i].mono, result[n - 1].mono);
        }
    }
    // Leaves a constant in the last slot out of the pre-sort, because MonoBefore puts the empty
    // text ahead of every other and would pull it to the front.
    const std::size_t sorted = result[n - 1].mono.empty() ? n - 1 : n;
    for (std::size_t i = 0; i + 1 < sorted; ++i) {
        for (std::size_t j = i + 1; j < sorted; ++j) {
            if (!MonoBefore(result[i].mono, result[j].mono)) {
                std::swap(result[i].coef, result[j].coef);
                std::swap(result[i].mono, result[j].mono);
            }
        }
    }
    fillExps(result);
    // Must come before sortTerms, which may move this term out of the last slot.
    signPositive(result[n - 1].coef);
    sortTerms(result);
    return result;
}

// Multiplies every pair of terms and adds up like products. For (a+b)(a-b) the groups are aa, ab
// and bb; ab has the two members -1 and +1, sums to 0 and is dropped, which leaves a^2-b^2.
Terms mulTerms(const Terms &P, const Terms &Q)
{
    if (isZeroTerms(P) || isZeroTerms(Q))
        return zeroTerms();
    // Q is parsed and trimmed once, as its values are used again for every term of P.
    std::vector<Exact> qValues;
    qValues.reserve(Q.size());
    for (const Term &q : Q)
        qValues.push_back(detail::parseFraction(q.coef));
    std::vector<std::string> qMonos;
    qMonos.reserve(Q.size());
    for (const Term &q : Q)
        qMonos.push_back(TrimSpaces(q.mono));

    // Products in order, gathered into groups of like products; a group is
    // placed where its first product stands.
    struct Group {
        std::string mono;
        Exact sum;
        // Number of products added in; it tells a lone zero product, which is kept, from a sum
        // that cancelled.
        int members = 0;
    };
    std::vector<Group> groups;
    groups.reserve(P.size() * Q.size());
    std::unordered_map<std::string, std::size_t> groupOf;
    // Up to 64 products, such as 8 by 8 terms, the groups are searched one by one; above that a
    // map finds them. Both ways give the same index, so the choice does not affect the result.
    const bool useMap = P.size() * Q.size() > 64;
    std::string mono;
    for (const Term &p : P) {
        const Exact pValue = detail::parseFraction(p.coef);
        const std::string pMono = TrimSpaces(p.mono);
        for (std::size_t j = 0; j < Q.size(); ++j) {
            const Exact product = detail::mul(pValue, qValues[j]);
            mono.assign(pMono);
            mono += qMonos[j];
            // Joining "ab" and "a" gives "aba"; sorted to "aab" it matches every other product
            // with the same letters.
            mono = SortLetters(mono);
            // This value means that no group exists yet. It is also the position push_back will
            // give the new group, so the map can store it beforehand.
            std::size_t index = groups.size();
            if (useMap) {
                const auto found = groupOf.find(mono);
                if (found != groupOf.end())
                    index = found->second;
                else
                    groupOf.emplace(mono, index);
            } else {
                for (std::size_t g = 0; g < groups.size(); ++g) {
                    if (groups[g].mono == mono) {
                        index = g;
                        break;
                    }
                }
            }
            if (index == groups.size()) {
                groups.push_back(Group{mono, product, 1});
            } else {
                // Summed exactly: partial sums may leave the 32-bit range
                // while the total does not.
                groups[index].sum = detail::add(groups[index].sum, product);
                ++groups[index].members;
            }
        }
    }
    Terms result;
    result.reserve(groups.size());
    for (Group &group : groups) {
        // A lone product stays even with coefficient 0; like products that
        // cancel leave no term.
        if (group.members > 1 && group.sum.isZero())
            continue;
        Term term;
        term.coef = signedCoef(group.sum);
        term.mono = std::move(group.mono);
        result.push_back(std::move(term));
    }
    if (result.empty())
        return zeroTerms();
    fillExps(result);
    sortTerms(result);
    return result;
}

// Compares the texts as written: "+1/2" and "+2/4" count as different, and PolyDiv then takes the
// long way. The exponent rows are not compared.
bool sameRecord(const Polynomial &P, const Polynomial &D)
{
    if (P.TermCount != D.TermCount)
        return false;
    const int count = termCountOf(P);
    for (int t = 1; t <= count; ++t) {
        if (P.Coef[static_cast<std::size_t>(t)] != D.Coef[static_cast<std::size_t>(t)]
            || P.Mono[static_cast<std::size_t>(t)] != D.Mono[static_cast<std::size_t>(t)])
            return false;
    }
    return true;
}

// A negative entry means that b holds the letter more often than a, so b's monomial does not
// divide a's.
LetterExps expsDifference(const LetterExps &a, const LetterExps &b)
{
    LetterExps e{};
    for (std::size_t k = 1; k <= 26; ++k)
        e[k] = a[k] - b[k];
    return e;
}

} // namespace

// The coefficient is "0" without a sign, the spelling PolyIsZero and isZeroTerms look for.
Polynomial ZeroPolynomial()
{
    Polynomial p;
    p.TermCount = 1;
    p.Coef[1].assign(1, '0');
    return p;
}

// The marker travels as the coefficient of a one-term constant, so callers still receive a
// well-formed record.
Polynomial OutOfRangePolynomial()
{
    Polynomial p;
    p.TermCount = 1;
    p.Coef[1].assign(1, '+');
    p.Coef[1].append(kOutOfRange);
    return p;
}

// Writes powers out, trims, cuts before signs, then splits each piece into coefficient and
// letters. "2a^2-b" becomes "2aa-b", then the pieces "2aa" and "-b", then +2 with aa and -1 with
// b. Like terms are sorted but not added together.
Polynomial PolyParse(std::string_view text)
{
    // A single character is judged before any trimming.
    if (text.size() == 1) {
        Polynomial p;
        p.TermCount = 1;
        // Unsigned, so that bytes above 127 do not turn negative and pass for coefficient
        // characters where char is signed. A lone digit keeps its text without "+", so "0" gives
        // the same record as ZeroPolynomial().
        const auto ch = static_cast<unsigned char>(text[0]);
        if (ch < 'a') {
            p.Coef[1].assign(1, text[0]);
        } else {
            p.Coef[1] = std::string("+1");
            p.Mono[1].assign(1, text[0]);
            p.Exps[1] = CountLetters(p.Mono[1]);
        }
        return p;
    }
    // Powers first: a^12 becomes twelve a's.
    std::string expanded;
    expanded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        const bool letter = ch >= 'a' && ch <= 'z';
        // Only a small letter, "^" and a digit make a power; "a^" and "a^b" stay as typed. An
        // exponent of 0 writes no letter, so "3a^0" becomes "3".
        if (letter && i + 2 < text.size() && text[i + 1] == '^' && text[i + 2] >= '0' && text[i + 2] <= '9') {
            std::size_t j = i + 2;
            long exponent = 0;
            while (j < text.size() && text[j] >= '0' && text[j] <= '9') {
                exponent = exponent * 10 + (text[j] - '0');
                // Tested after every digit, so the value never passes 9999 and a long run of
                // digits cannot overflow it.
                if (exponent > MaxWrittenExponent)
                    return OutOfRangePolynomial();
                ++j;
            }
            expanded.append(static_cast<std::size_t>(exponent), ch);
            // The loop's own increment then lands on j, the first character after the exponent.
            i = j - 1;
            continue;
        }
        expanded.push_back(ch);
    }
    const std::string trimmed = TrimSpaces(expanded);
    if (trimmed.empty())
        return ZeroPolynomial();
    // One term before every sign that is not the first character.
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 1; i < trimmed.size(); ++i) {
        if (trimmed[i] == '+' || trimmed[i] == '-')
            starts.push_back(i);
    }
    // Pieces are counted before anything is merged, so 31 like terms are out of range too.
    if (starts.size() > static_cast<std::size_t>(Polynomial::MaxTerms))
        return OutOfRangePolynomial();
    Terms terms;
    terms.reserve(starts.size());
    for (std::size_t piece = 0; piece < starts.size(); ++piece) {
        const std::size_t end = piece + 1 < starts.size() ? starts[piece + 1] : trimmed.size();
        const std::string_view part(trimmed.data() + starts[piece], end - starts[piece]);
        std::size_t pos = 0;
        char sign = 0;
        // A piece is never empty: the trimmed text is not, and the starts strictly increase, so
        // part[0] exists.
        if (part[0] == '+' || part[0] == '-') {
            sign = part[0];
            pos = 1;
        }
        const std::size_t coefStart = pos;
        // Everything up to the first code from 'a' on goes into the coefficient unchecked, blanks
        // and capitals included; it is read as a fraction only when arithmetic needs it.
        while (pos < part.size() && static_cast<unsigned char>(part[pos]) < 'a')
            ++pos;
        const std::string_view coefChars = part.substr(coefStart, pos - coefStart);
        // The monomial is made of the letters that follow; anything else after
        // the first letter is passed over.
        std::string letters;
        for (; pos < part.size(); ++pos) {
            if (part[pos] >= 'a' && part[pos] <= 'z')
                letters.push_back(part[pos]);
        }
        Term term;
        if (!coefChars.empty()) {
            if (sign)
                term.coef.push_back(sign);
            term.coef.append(coefChars);
        } else if (!letters.empty()) {
            term.coef = std::string(sign == '-' ? "-1" : "+1");
        } else {
            // A sign with nothing after it adds nothing.
            term.coef.assign(1, '0');
        }
        // Only the first piece can lack a sign, since every later one starts at its own.
        if (piece == 0)
            signPositive(term.coef);
        term.mono = SortLetters(letters);
        term.exps = CountLetters(term.mono);
        terms.push_back(std::move(term));
    }
    sortTerms(terms);
    return recordOf(std::move(terms));
}

// Writes the letters from Exps, not Mono, so the rows must be filled. The terms +1 with a^2, -3
// with b and +1 alone give "+a^2-3b+", then "+a^2-3b+1", then "a^2-3b+1".
std::string PolyToText(const Polynomial &p)
{
    std::string out;
    const int count = termCountOf(p);
    for (int t = 1; t <= count; ++t) {
        const std::string monomial = MonoFromExps(p.Exps[static_cast<std::size_t>(t)]);
        const std::string coef = TrimSpaces(p.Coef[static_cast<std::size_t>(t)]);
        if (coef == "-1")
            out.push_back('-');
        else if (coef == "1" || coef == "+1")
            out.push_back('+');
        else
            out += coef;
        out += monomial;
    }
    // A final constant of 1 or -1 was written as a bare sign.
    if (!out.empty() && (out.back() == '+' || out.back() == '-'))
        out.push_back('1');
    if (startsWith(out, '+'))
        out.erase(out.begin());
    if (out.empty())
        out.assign(1, '0');
    return out;
}

// Sorts the caller's record in place and also returns a copy. TermCount and the slots after the
// last term stay as they were.
Polynomial PolySortTerms(Polynomial &p)
{
    Terms terms = termsOf(p);
    sortTerms(terms);
    Polynomial sorted = p;
    for (std::size_t t = 0; t < terms.size(); ++t) {
        sorted.Coef[t + 1] = std::move(terms[t].coef);
        sorted.Mono[t + 1] = std::move(terms[t].mono);
        sorted.Exps[t + 1] = terms[t].exps;
    }
    p = sorted;
    return sorted;
}

bool PolyIsZero(const Polynomial &p) { return p.TermCount == 1 && p.Coef[1] == "0" && p.Mono[1].empty(); }

// Works on copies, so P and Q keep their contents.
Polynomial PolyAdd(const Polynomial &P, const Polynomial &Q) { return recordOf(addTerms(termsOf(P), termsOf(Q))); }

// Only the number of terms after like products are joined counts against the limit, not the up to
// 900 single products.
Polynomial PolyMul(const Polynomial &P, const Polynomial &Q) { return recordOf(mulTerms(termsOf(P), termsOf(Q))); }

// Returns the quotient alone and drops any remainder. Both records must be in canonical order. For
// (a^2-b^2)/(a-b) the first round gives a and leaves ab-b^2, the second gives b and leaves 0, so
// the result is a+b.
Polynomial PolyDiv(const Polynomial &P, const Polynomial &D)
{
    // Decided before the divisor is examined, so any two equal records give 1.
    if (sameRecord(P, D)) {
        Polynomial one;
        one.TermCount = 1;
        one.Coef[1] = std::string("+1");
        return one;
    }
    if (termCountOf(D) == 0)
        return OutOfRangePolynomial();
    // A leading coefficient worth zero cannot cancel anything: dividing by it
    // has no quotient.
    const Exact leading = detail::parseFraction(D.Coef[1]);
    if (leading.isZero() || leading.bad)
        return OutOfRangePolynomial();
    const Exact inverse = detail::reciprocal(leading);

    // A constant divisor only scales the coefficients; monomials and order stay, so no sort is
    // needed. 4a+2 divided by 2 gives +2 and +1.
    if (D.TermCount == 1 && D.Mono[1].empty()) {
        Polynomial quotient = P;
        quotient.TermCount = termCountOf(P);
        for (int t = 1; t <= quotient.TermCount; ++t) {
            std::string &coef = quotient.Coef[static_cast<std::size_t>(t)];
            coef = detail::format(detail::mul(detail::parseFraction(coef), inverse));
            signPositive(coef);
        }
        return quotient;
    }

    // Long division by leading terms. Each round adds one quotient term, so
    // the 30-term limit of the quotient also bounds the rounds: a leading term
    // that never cancels ends in the out-of-range result instead of a loop.
    const Terms dividend = termsOf(P);
    const Terms divisor = termsOf(D);
    const Terms minusOne = termsOf(PolyParse("-1"));
    if (dividend.empty())
        return ZeroPolynomial();
    Terms quotient;
    Terms remainder = dividend;
    LetterExps e = expsDifference(remainder[0].exps, divisor[0].exps);
    while (ExpsNonNegative(e)) {
        if (quotient.size() == static_cast<std::size_t>(Polynomial::MaxTerms))
            return OutOfRangePolynomial();
        Term term;
        term.coef = detail::format(detail::mul(detail::parseFraction(remainder[0].coef), inverse));
        signPositive(term.coef);
        // The loop condition guarantees that e has no negative entry, which MonoExpand would
        // silently leave out.
        term.mono = MonoExpand(e);
        term.exps = e;
        quotient.push_back(std::move(term));
        // Worked out anew from the whole dividend and the whole quotient so far, not from the last
        // remainder. The sums come back sorted, so remainder[0] is the next leading term.
        remainder = addTerms(dividend, mulTerms(mulTerms(divisor, quotient), minusOne));
        // A remainder that left the range cannot tell how the division goes on.
        if (anyOutOfRange(remainder))
            return OutOfRangePolynomial();
        if (remainder.size() == 1 && remainder[0].coef == "0")
            break;
        e = expsDifference(remainder[0].exps, divisor[0].exps);
    }
    // The divisor's leading monomial did not divide the dividend's even once, as with a divided by
    // b.
    if (quotient.empty())
        return ZeroPolynomial();
    return recordOf(std::move(quotient));
}

// True for equal texts as well, so the pre-sort in addTerms does not exchange like terms.
bool MonoBefore(std::string_view a, std::string_view b)
{
    // string_view compares by unsigned character codes, and a prefix first.
    return a.compare(b) <= 0;
}

bool ExpsNonNegative(const LetterExps &exps)
{
    for (std::size_t k = 1; k <= 26; ++k) {
        if (exps[k] < 0)
            return false;
    }
    return true;
}

// Characters other than a to z are passed over. "aab" gives 2 at index 1 and 1 at index 2.
LetterExps CountLetters(std::string_view text)
{
    LetterExps counts{};
    for (const char ch : text) {
        if (ch >= 'a' && ch <= 'z')
            ++counts[static_cast<std::size_t>(ch - 'a' + 1)];
    }
    return counts;
}

// Keeps every character and changes only the order. Written-out powers make long texts, up to 999
// letters for one power, so from 32 characters on it counts the codes instead of comparing them.
std::string SortLetters(std::string_view text)
{
    if (text.size() <= 1)
        return std::string(text);
    if (text.size() < 32) {
        std::string sorted(text);
        // Compared as unsigned codes to give the same order as the counting below, also for bytes
        // above 127.
        std::sort(sorted.begin(), sorted.end(),
                  [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
        return sorted;
    }
    std::array<std::size_t, 256> counts{};
    for (const char ch : text)
        ++counts[static_cast<unsigned char>(ch)];
    std::string sorted;
    sorted.reserve(text.size());
    for (std::size_t c = 0; c < counts.size(); ++c)
        sorted.append(counts[c], static_cast<char>(c));
    return sorted;
}

// The reverse of CountLetters for rows without negative entries: 2 for a and 1 for b give "aab".
std::string MonoExpand(const LetterExps &exps)
{
    std::string mono;
    for (std::size_t k = 1; k <= 26; ++k) {
        if (exps[k] > 0)
            mono.append(static_cast<std::size_t>(exps[k]), static_cast<char>('a' + k - 1));
    }
    return mono;
}

// The short form for display: 2 for a and 1 for b give "a^2b". An all-zero row gives the empty
// text, so a constant prints as its coefficient alone.
std::string MonoFromExps(const LetterExps &exps)
{
    std::string mono;
    for (std::size_t k = 1; k <= 26; ++k) {
        if (exps[k] == 0)
            continue;
        mono.push_back(static_cast<char>('a' + k - 1));
        if (exps[k] >= 2) {
            mono.push_back('^');
            mono += std::to_string(exps[k]);
        }
    }
    return mono;
}

} // namespace arith
