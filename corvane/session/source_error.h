// The errors of adding or re-reading a source file, with their display texts.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <variant>

#include "session/unit_name.h"
#include "source/file.h"

namespace session {

struct SourceError {
  struct CannotRead {
    std::filesystem::path path;
    std::error_code error;
  };
  struct CannotLoad {
    std::string name;
    source::file::SourceError error;
  };
  struct InvalidLibraryConfiguration {
    std::string name;
    std::string error;
  };
  struct UnknownLibrary {
    std::string name;
    OwnedIdentifier library;
  };
  struct NotFromDisk {
    std::string file;
  };
  struct ReadOnlyLibrary {
    OwnedIdentifier library;
  };
  struct PredefinedFiles {
    OwnedIdentifier library;
  };
  std::variant<CannotRead, CannotLoad, InvalidLibraryConfiguration, UnknownLibrary, NotFromDisk,
               ReadOnlyLibrary, PredefinedFiles>
      value;

  // "cannot read <path>: <error>", "library <library> is read-only", ...
  std::string fmt() const;
};

}  // namespace session
