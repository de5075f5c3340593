#pragma once
#include <string>
#include <vector>

struct CompileSession;
struct LetTarget;

// The pieces the string assignment works with: parts joined by "&", literals among them.

bool IsStringLiteral(const std::string& part);
// The text between a literal's quotes (a missing closing quote is tolerated).
std::string StringLiteralText(const std::string& part);
std::string MakeStringLiteral(const std::string& text);
// The characters of a text that the printer has.
std::string PrintableText(const std::string& text);
// The text cut or padded with blanks to that length.
std::string PadWithBlanks(const std::string& text, std::size_t length);

// The value cut at every "&", each part trimmed, CHR$(n) with a numeric n made the literal of
// character n.
std::vector<std::string> SplitJoinedParts(const std::string& value);
// Adjacent literals made one, from the last part towards the first.
void JoinAdjacentLiterals(std::vector<std::string>& parts);

// Keys of the empty string and of one literal part for the target.
std::string StoreEmptyString(CompileSession& session, const LetTarget& target);
std::string StoreStringLiteral(CompileSession& session, const LetTarget& target, const std::string& part);

// What a value of two parts gives: keys, a new value to start again with, or a rejection
// (its message already left).
struct JoinStep {
    enum class Outcome { Keys, Again, Rejected };
    Outcome outcome = Outcome::Keys;
    std::string text;
};
JoinStep JoinTwoParts(CompileSession& session, const LetTarget& target, const std::string& first,
                      const std::string& second);
