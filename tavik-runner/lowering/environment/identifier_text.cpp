// The text form of identifiers in the runner's messages and name comparisons.
#include "lowering/environment/identifier_text.h"

#include "ast-core/identifier_case.h"

namespace environment {

std::string identifier_text(names::Identifier identifier) {
  if (identifier.is_extended()) return identifier.display();
  return names::lower_case(identifier.text());
}

}  // namespace environment
