#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The one gate for texts that players type and others will see (chat lines, nicknames, nickname searches): a
// text holding any word of the bad-word sheet anywhere is refused, never masked. The sheet is compiled once into
// an Aho-Corasick automaton, so a check is one pass over the text. Matching is exact on the text's bytes: case,
// spaces and punctuation count as written, and a UTF-8 word matches only whole characters of a UTF-8 text.
class BadWord {
public:
    static constexpr const char* SheetName = "XL1_048.BadWord";
    static constexpr const char* RefusedTitle = "Notice";
    static constexpr const char* RefusedMessage = "Don't use bad words.";

    class AhoCorasickTreeNode {
    public:
        // The character on the edge from the parent; the root's space is never matched.
        char Value = ' ';
        AhoCorasickTreeNode* parent = nullptr;
        AhoCorasickTreeNode* Failure = nullptr;
        // The words ending here, with those inherited along the failure link; each at most once.
        std::vector<std::string> results;
        std::map<char, std::unique_ptr<AhoCorasickTreeNode>> transitionsDictionary;

        AhoCorasickTreeNode* GetTransition(char c) const;
        AhoCorasickTreeNode* AddTransition(char c);
        bool ContainsTransition(char c) const { return transitionsDictionary.contains(c); }
        void AddResult(const std::string& result);
        void AddResults(const std::vector<std::string>& list);
        const std::vector<std::string>& Results() const { return results; }
        // The parent's failure link; nullptr for the root.
        AhoCorasickTreeNode* ParentFailure() const { return parent ? parent->Failure : nullptr; }
    };

    class AhoCorasickTree {
    public:
        explicit AhoCorasickTree(const std::vector<std::string>& keywords);
        AhoCorasickTreeNode& Root() { return root; }

        // The words of the first match, or nullptr when none occurs.
        const std::vector<std::string>* Contains(std::string_view text) const;
        // As Contains, giving up at the first character that has no transition even from the root.
        const std::vector<std::string>* ContainsThatStart(std::string_view text) const;
        // Every word found, position by position.
        std::vector<std::string> FindAll(std::string_view text) const;

    private:
        AhoCorasickTreeNode root;
        void AddPatternToTree(const std::string& pattern);
        void SetFailureNodes();
        const std::vector<std::string>* Scan(std::string_view text, bool onlyStarts) const;
        // The child on c of current or of the first node along its failure links that has one; current moves.
        const AhoCorasickTreeNode* Step(char c, const AhoCorasickTreeNode*& current) const;
    };

    // The automaton; nullptr until Parse has run.
    static inline std::unique_ptr<AhoCorasickTree> tree;

    // Start step: builds the automaton from the sheet (tabs removed, one word a row, the first row a word too,
    // empty rows dropped), then runs success. A missing sheet fails the step (TableStep).
    static void Parse(const std::function<void()>& success);
    // The words of a sheet text.
    static std::vector<std::string> ReadWords(std::string_view sheetText);
    // True when the text may be used; false after showing the refusal in the game's message box. Before Parse
    // nothing is known to be bad, so everything passes.
    static bool Check(const std::string& text);
    static bool Contains(const std::string& text);

    static void ResetForTests() { tree.reset(); }
};
