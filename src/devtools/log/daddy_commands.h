// The commands of the hidden menu. Those that take a text and answer a report have no button.
#pragma once

#include <string>

namespace lk::DaddyCommands {

void ShowLogWindow();
void HideMainWindow();

std::string LoadScene(const std::string& name);
std::string ShowPlayingSound(const std::string& ignored);
std::string CheckSceneNodeExist(const std::string& ignored);
// These take "key,value", and save.
std::string WriteKeyStringValue(const std::string& argument);
std::string WriteKeyIntValue(const std::string& argument);
std::string WriteKeyFloatValue(const std::string& argument);

}  // namespace lk::DaddyCommands
