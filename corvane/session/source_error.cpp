#include "session/source_error.h"

namespace session {
namespace {

struct Render {
  std::string operator()(const SourceError::CannotRead& e) const {
    return "cannot read " + e.path.string() + ": " + e.error.message();
  }
  std::string operator()(const SourceError::CannotLoad& e) const {
    return "cannot load " + e.name + ": " + std::string(source::file::render(e.error));
  }
  std::string operator()(const SourceError::InvalidLibraryConfiguration& e) const {
    return "invalid library configuration " + e.name + ": " + e.error;
  }
  std::string operator()(const SourceError::UnknownLibrary& e) const {
    return "library configuration " + e.name + " depends on the unknown library " + e.library.display();
  }
  std::string operator()(const SourceError::NotFromDisk& e) const {
    return "source file " + e.file + " does not come from disk";
  }
  std::string operator()(const SourceError::ReadOnlyLibrary& e) const {
    return "library " + e.library.display() + " is read-only";
  }
  std::string operator()(const SourceError::PredefinedFiles& e) const {
    return "the predefined files of library " + e.library.display() + " cannot be changed";
  }
};

}  // namespace

std::string SourceError::fmt() const { return std::visit(Render{}, value); }

}  // namespace session
