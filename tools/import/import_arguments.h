#ifndef VORBIX_TOOLS_IMPORT_IMPORT_ARGUMENTS_H_
#define VORBIX_TOOLS_IMPORT_IMPORT_ARGUMENTS_H_

#include <string>
#include <string_view>

#include "tools/command_line/command_line.h"
#include "tools/import/dictd_import.h"

namespace vorbix {

// The usage text that --help prints and that follows every usage error.
extern const std::string_view kImportUsage;

// vorbix-import's own options, besides those every program here shares.
inline constexpr std::string_view kForceFlag = "--force";
inline constexpr std::string_view kNoFormsFlag = "--no-forms";
inline constexpr std::string_view kNoRelatedFlag = "--no-related";
inline constexpr std::string_view kNoContractionsFlag = "--no-contractions";
inline constexpr std::string_view kNoApostrophesFlag = "--no-apostrophes";
inline constexpr std::string_view kNoCapitalsFlag = "--no-capitals";
inline constexpr std::string_view kNoPronunciationsFlag = "--no-pronunciations";
inline constexpr std::string_view kImportFlags[] = {
    kForceFlag,         kNoFormsFlag,    kNoRelatedFlag,       kNoContractionsFlag,
    kNoApostrophesFlag, kNoCapitalsFlag, kNoPronunciationsFlag};
inline constexpr std::string_view kFormsDataOption = "--forms-data";
inline constexpr std::string_view kImportOptions[] = {kFormsDataOption};

// What is wrong with the operands, INDEX [DICT], or with the options that
// choose the forms, or "" when nothing is.
std::string ImportOperandsError(const CommandLine& command_line);

// The request that a valid command line (parsed with kImportFlags and
// kImportOptions) stands for: the folders of -C joined, relative INDEX, DICT
// and --forms-data taken from them; forms from the usual data
// (DefaultMorphologySources()) unless --no-forms or --forms-data says
// otherwise.
ImportRequest MakeImportRequest(const CommandLine& command_line);

}  // namespace vorbix

#endif  // VORBIX_TOOLS_IMPORT_IMPORT_ARGUMENTS_H_
