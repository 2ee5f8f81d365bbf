// The console's commands, by the words of their names.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lk {

struct CommandAttribute {
    using Arguments = std::vector<std::string>;

    // Words with single spaces between them.
    std::string m_command;
    std::string m_help;
    bool m_runOnMainThread = true;
    std::function<void(const Arguments&)> m_callback;
};

class CommandTree {
public:
    struct Call {
        CommandAttribute command;
        CommandAttribute::Arguments arguments;
    };
    struct Completion {
        std::string line;
        // Where the line can go on in several ways: what they share, and each of them.
        std::string stem;
        std::vector<std::string> choices;
    };

    // Replaces a command of the same name.
    void Add(CommandAttribute command);
    // The command that the first tokens name, in any case, with the rest as its arguments.
    std::optional<Call> Find(std::span<const std::string> tokens) const;
    Completion Complete(std::string_view partial) const;
    // Sorted by name.
    std::vector<CommandAttribute> All() const;

private:
    const CommandTree* Child(const std::string& word) const;
    Completion CompleteWord(const std::string& before, const std::string& word) const;
    Completion CompleteAfter(const std::string& line) const;

    std::map<std::string, CommandTree> m_subcommands;
    std::optional<CommandAttribute> m_command;
};

}  // namespace lk
