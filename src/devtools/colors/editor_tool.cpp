/*
 * Builds one comma-separated line for a tuned item and adds it to a file that grows with each
 * save.
 */
#include "devtools/colors/editor_tool.h"

#include "engine/core/log.h"
#include "foundation/files/file_helper.h"
#include "foundation/files/platform.h"

namespace lk {

std::string ColorShader::EditorTool::BuildCSVData(std::string_view itemKey, ColorShaderType shaderType,
                                                  std::string_view property) {
    return fmt::format("{},{},{},", itemKey, EnumName(shaderType), property);
}

void ColorShader::EditorTool::SaveCSV(const std::string& line) {
    const std::string file = Platform::PERSISTENT_DATA_PATH() + "/color.csv";
    // The whole file is read and written back with the new line at its end; a file that cannot be
    // read counts as empty.
    FileHelper::WriteTextToFile(file, FileHelper::ReadBytes(file).value_or("") + line + "\n");
    Log::Info("{}", line);
}

}  // namespace lk
