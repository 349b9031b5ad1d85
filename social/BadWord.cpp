/*
 * Finds listed words in a text with a character tree whose failure links let the search go on
 * without rereading the text. Parse reads the sheet, splits it into words and builds the tree: all
 * patterns first, then the links. Check asks Contains, which scans byte by byte through Step and
 * stops at the first position where a word ends. FindAll walks the same way but collects the words
 * of the whole text.
 */
#include "social/BadWord.h"

#include <algorithm>

#include "backend/MessageBoxes.h"
#include "data/ExcelReader.h"
#include "data/tables/SheetTable.h"
#include "data/tables/TableStep.h"

using Node = BadWord::AhoCorasickTreeNode;

Node* Node::GetTransition(char c) const {
    const auto found = transitionsDictionary.find(c);
    return found == transitionsDictionary.end() ? nullptr : found->second.get();
}

// Call it only when there is no child on c: the assignment would replace that child and destroy
// everything below it.
Node* Node::AddTransition(char c) {
    auto child = std::make_unique<Node>();
    child->Value = c;
    child->parent = this;
    Node* added = child.get();
    transitionsDictionary[c] = std::move(child);
    return added;
}

void Node::AddResult(const std::string& result) {
    if (std::find(results.begin(), results.end(), result) == results.end()) results.push_back(result);
}

void Node::AddResults(const std::vector<std::string>& list) {
    for (const std::string& result : list) AddResult(result);
}

// Nodes hold raw pointers to the root member, so a built tree must stay at its address. The links
// come last because any later word may add the node an earlier one has to link to.
BadWord::AhoCorasickTree::AhoCorasickTree(const std::vector<std::string>& keywords) {
    for (const std::string& keyword : keywords) AddPatternToTree(keyword);
    SetFailureNodes();
}

// An empty pattern would put its result on the root and make every non-empty text match; ReadWords
// drops empty words.
void BadWord::AhoCorasickTree::AddPatternToTree(const std::string& pattern) {
    Node* node = &root;
    for (const char c : pattern) {
        Node* next = node->GetTransition(c);
        node = next ? next : node->AddTransition(c);
    }
    node->AddResult(pattern);
}

void BadWord::AhoCorasickTree::SetFailureNodes() {
    std::vector<Node*> level;
    for (auto& [c, child] : root.transitionsDictionary) {
        child->Failure = &root;
        for (auto& [_, grandchild] : child->transitionsDictionary) level.push_back(grandchild.get());
    }
    // Breadth first, so every failure link points to a shallower node that already has its own.
    while (!level.empty()) {
        std::vector<Node*> next;
        for (Node* node : level) {
            Node* failure = nullptr;
            // With the words "she" and "he", the node for "sh" links to "h". The node for "she"
            // then starts from that link, finds "e" below it, links to "he" and takes over its
            // result, so reaching "she" reports both words.
            for (Node* cur = node->ParentFailure(); cur; cur = cur == &root ? nullptr : cur->Failure) {
                if (Node* target = cur->GetTransition(node->Value)) {
                    failure = target;
                    break;
                }
            }
            node->Failure = failure ? failure : &root;
            if (failure) node->AddResults(failure->results);
            for (auto& [_, child] : node->transitionsDictionary) next.push_back(child.get());
        }
        level = std::move(next);
    }
    root.Failure = &root;
}

// Ends because every failure link leads to a shallower node. When even the root has no child on c,
// current is left at the root and the result is null.
const Node* BadWord::AhoCorasickTree::Step(char c, const Node*& current) const {
    while (true) {
        const Node* next = current->GetTransition(c);
        if (next || current == &root) return next;
        current = current->Failure;
    }
}

const std::vector<std::string>* BadWord::AhoCorasickTree::Scan(std::string_view text, bool onlyStarts) const {
    const Node* current = &root;
    for (const char c : text) {
        if (const Node* next = Step(c, current)) {
            current = next;
        } else if (onlyStarts) {
            return nullptr;
        }
        // The returned pointer refers to a list inside the tree and lasts only as long as the tree
        // does.
        if (!current->results.empty()) return &current->results;
    }
    return nullptr;
}

const std::vector<std::string>* BadWord::AhoCorasickTree::Contains(std::string_view text) const {
    return Scan(text, false);
}

const std::vector<std::string>* BadWord::AhoCorasickTree::ContainsThatStart(std::string_view text) const {
    return Scan(text, true);
}

std::vector<std::string> BadWord::AhoCorasickTree::FindAll(std::string_view text) const {
    std::vector<std::string> found;
    const Node* current = &root;
    for (const char c : text) {
        if (const Node* next = Step(c, current)) current = next;
        // After a failed step current is the root, which has no results, so nothing is added.
        found.insert(found.end(), current->results.begin(), current->results.end());
    }
    return found;
}

std::vector<std::string> BadWord::ReadWords(std::string_view sheetText) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : sheetText) {
        // Cells of one row run together into a single word, as the separator is simply skipped.
        if (c == ExcelReader::CellEnd) continue;
        if (c == ExcelReader::RowEnd) {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
        } else {
            word.push_back(c);
        }
    }
    // The last row may lack its end mark.
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

void BadWord::Parse(const std::function<void()>& success) {
    TableStep::Run(
        [] {
            const std::optional<std::string> text = ExcelReader::GetText(SheetName);
            // Thrown before tree is assigned, so an automaton built earlier stays in place.
            if (!text) throw SheetError(std::string("the table set has no sheet ") + SheetName);
            tree = std::make_unique<AhoCorasickTree>(ReadWords(*text));
        },
        success);
}

bool BadWord::Contains(const std::string& text) {
    return tree && tree->Contains(text);
}

bool BadWord::Check(const std::string& text) {
    if (!Contains(text)) return true;
    MessageBoxes::Show(MessageBoxes::Game(), RefusedMessage, RefusedTitle);
    return false;
}
