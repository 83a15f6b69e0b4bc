// Token sets of the declaration rules: follow sets of clauses and items, and recovery stops.
#pragma once

#include "vhdl/ast/construct.h"
#include "vhdl/parser/token_kind.h"

namespace vhdl_parser::declaration_sets {

using K = TokenKind;

// What may follow a declaration.
inline constexpr TokenSet DECLARATION_FOLLOW{
    K::Alias,   K::Architecture, K::Attribute, K::Begin,   K::Component, K::Configuration, K::Constant,
    K::Context, K::Disconnect,   K::End,       K::Entity,  K::File,      K::For,           K::Function,
    K::Group,   K::Impure,       K::Library,   K::Package, K::Procedure, K::Pure,          K::Signal,
    K::Shared,  K::Subtype,      K::Type,      K::Use,     K::Variable};

// What may follow a declaration or a statement.
inline constexpr TokenSet ITEM_FOLLOW =
    DECLARATION_FOLLOW | TokenSet{K::Assert, K::Block,  K::Case, K::Else, K::Elsif,     K::Exit,
                                  K::If,     K::Loop,   K::Next, K::Null, K::Postponed, K::Process,
                                  K::Report, K::Return, K::Wait, K::When, K::While,     K::With};

// Where a broken generic or port clause stops skipping.
inline constexpr TokenSet CLAUSE_RECOVERY{
    K::Alias,  K::Attribute, K::Begin,   K::Component, K::Constant, K::Disconnect, K::End,       K::File,
    K::For,    K::Function,  K::Group,   K::Impure,    K::Package,  K::Port,       K::Procedure, K::Pure,
    K::Signal, K::Shared,    K::Subtype, K::Type,      K::Use,      K::Variable};

// Words that start a declarative item, plus `begin`.
inline constexpr TokenSet BODY_DECLARATIONS_FOLLOW{
    K::Alias,  K::Attribute, K::Begin,   K::Component, K::Constant, K::Disconnect, K::File,
    K::For,    K::Function,  K::Group,   K::Impure,    K::Package,  K::Procedure,  K::Pure,
    K::Signal, K::Shared,    K::Subtype, K::Type,      K::Use,      K::Variable};

// The same with `end`: where a package body's missing `is` may be assumed.
inline constexpr TokenSet PACKAGE_BODY_FOLLOW = BODY_DECLARATIONS_FOLLOW | TokenSet{K::End};

// What may begin a sequential statement part.
inline constexpr TokenSet STATEMENTS_FOLLOW{K::StringLiteral,
                                            K::CharacterLiteral,
                                            K::LeftParenthesis,
                                            K::Identifier,
                                            K::DoubleLess,
                                            K::Assert,
                                            K::Case,
                                            K::Else,
                                            K::Elsif,
                                            K::End,
                                            K::Exit,
                                            K::For,
                                            K::If,
                                            K::Loop,
                                            K::Next,
                                            K::Null,
                                            K::Report,
                                            K::Return,
                                            K::Wait,
                                            K::When,
                                            K::While,
                                            K::With};

// What may begin a concurrent statement part.
inline constexpr TokenSet CONCURRENT_STATEMENTS_FOLLOW{K::StringLiteral,
                                                       K::CharacterLiteral,
                                                       K::LeftParenthesis,
                                                       K::Identifier,
                                                       K::DoubleLess,
                                                       K::Assert,
                                                       K::Block,
                                                       K::Case,
                                                       K::Component,
                                                       K::Configuration,
                                                       K::End,
                                                       K::Entity,
                                                       K::For,
                                                       K::If,
                                                       K::Postponed,
                                                       K::Process,
                                                       K::With};

inline constexpr TokenSet ENTITY_HEADER_FOLLOW =
    BODY_DECLARATIONS_FOLLOW | TokenSet{K::End, K::Generic, K::Port};
inline constexpr TokenSet CONFIGURATION_HEADER_FOLLOW{K::Attribute, K::For, K::Group, K::Use};
inline constexpr TokenSet LIBRARY_UNIT_START{K::Architecture, K::Configuration, K::Context, K::Entity,
                                             K::Package};
inline constexpr TokenSet CONTEXT_ITEMS_STOP = LIBRARY_UNIT_START | TokenSet{K::End};

// What may follow the subtype indication of an object declaration.
inline constexpr TokenSet OBJECT_SUBTYPE_FOLLOW{K::VariableAssign, K::Bus, K::Is, K::Open, K::Register};

inline constexpr TokenSet SEMICOLON{K::Semicolon};
inline constexpr TokenSet END{K::End};
inline constexpr TokenSet EMPTY{};

// Constructs opened by the declaration rules (codes of construct.h).
inline constexpr vhdl_ast::ConstructId PACKAGE_INSTANTIATION = 28;
inline constexpr vhdl_ast::ConstructId SUBPROGRAM_SPECIFICATION = 31;
inline constexpr vhdl_ast::ConstructId OBJECT_DECLARATION = 37;
inline constexpr vhdl_ast::ConstructId TYPE_DECLARATION = 38;
inline constexpr vhdl_ast::ConstructId SUBTYPE_DECLARATION = 39;
inline constexpr vhdl_ast::ConstructId ALIAS_DECLARATION = 40;
inline constexpr vhdl_ast::ConstructId ATTRIBUTE_SPECIFICATION = 41;
inline constexpr vhdl_ast::ConstructId GENERIC_CLAUSE = 42;
inline constexpr vhdl_ast::ConstructId PORT_CLAUSE = 43;
inline constexpr vhdl_ast::ConstructId GENERIC_MAP_ASPECT = 44;
inline constexpr vhdl_ast::ConstructId PARAMETER_LIST = 46;
inline constexpr vhdl_ast::ConstructId USE_CLAUSE = 69;
inline constexpr vhdl_ast::ConstructId BINDING_INDICATION = 70;

}  // namespace vhdl_parser::declaration_sets
