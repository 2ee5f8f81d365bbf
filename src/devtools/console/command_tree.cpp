/*
 * Keeps commands in a tree with one level for each word of a name, so that lookup and completion
 * walk down word by word. A node may hold a command, further words or both. Add stores the words
 * in lower case, and Find lowers what was typed to match them.
 */
#include "devtools/console/command_tree.h"

#include "engine/core/strings.h"

namespace lk {

void CommandTree::Add(CommandAttribute command) {
    CommandTree* tree = this;
    for (const std::string& word : Strings::Split(Strings::ToLower(command.m_command), " "))
        tree = &tree->m_subcommands[word];
    // Only the command is replaced; longer names below this node stay.
    tree->m_command = std::move(command);
}

const CommandTree* CommandTree::Child(const std::string& word) const {
    const auto child = m_subcommands.find(word);
    return child == m_subcommands.end() ? nullptr : &child->second;
}

std::optional<CommandTree::Call> CommandTree::Find(std::span<const std::string> tokens) const {
    // A token that names a child is always followed, and the first that does not starts the
    // arguments: "log 5" calls "log" with "5".
    if (const CommandTree* child = tokens.empty() ? nullptr : Child(Strings::ToLower(tokens.front())))
        return child->Find(tokens.subspan(1));
    if (!m_command) return std::nullopt;
    return Call{*m_command, {tokens.begin(), tokens.end()}};
}

CommandTree::Completion CommandTree::Complete(std::string_view partial) const {
    const std::vector<std::string> words = Strings::Split(partial, " ");
    const CommandTree* tree = this;
    std::string line;
    for (const std::string& word : std::span(words).first(words.size() - 1)) {
        tree = tree->Child(word);
        // An unknown word before the last ends completion, and only the words recognised so far
        // come back.
        if (!tree) return {line};
        line += word + " ";
    }
    const CommandTree* last = tree->Child(words.back());
    return last ? last->CompleteAfter(line + words.back()) : tree->CompleteWord(line, words.back());
}

CommandTree::Completion CommandTree::CompleteWord(const std::string& before, const std::string& word) const {
    std::vector<std::string> choices;
    for (const auto& [name, child] : m_subcommands) {
        if (name.starts_with(word)) choices.push_back(before + name);
    }
    // A single match is completed with a space, ready for the next word. With several, or none,
    // the line stays as typed.
    if (choices.size() == 1) return {choices.front() + " "};
    return {before + word, before + word, choices};
}

CommandTree::Completion CommandTree::CompleteAfter(const std::string& line) const {
    // A complete command is left as it is, even if longer names go on from it.
    if (m_command) return {line};
    Completion completion{line + " ", line};
    for (const auto& [name, child] : m_subcommands) completion.choices.push_back(line + " " + name);
    return completion;
}

std::vector<CommandAttribute> CommandTree::All() const {
    std::vector<CommandAttribute> all;
    if (m_command) all.push_back(*m_command);
    for (const auto& [name, child] : m_subcommands) {
        for (CommandAttribute& command : child.All()) all.push_back(std::move(command));
    }
    return all;
}

}  // namespace lk
