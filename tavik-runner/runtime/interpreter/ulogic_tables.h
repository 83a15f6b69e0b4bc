// The STD_ULOGIC tables of IEEE 1164 and IEEE 1076-2008, indexed by positions 'U' 0 to '-' 8.
#pragma once

#include <cstdint>

namespace runtime::interpreter::ulogic {

enum : std::uint8_t { U, X, ZERO, ONE, Z, W, L, H, DC };

using Table1 = std::uint8_t[9];
using Table2 = std::uint8_t[9][9];

inline constexpr Table1 NOT_TABLE = {U, X, ONE, ZERO, X, X, ONE, ZERO, X};
inline constexpr Table1 TO_X01 = {X, X, ZERO, ONE, X, X, ZERO, ONE, X};
inline constexpr Table1 TO_X01Z = {X, X, ZERO, ONE, Z, X, ZERO, ONE, X};
inline constexpr Table1 TO_UX01 = {U, X, ZERO, ONE, X, X, ZERO, ONE, X};

inline constexpr Table2 AND_TABLE = {{U, U, ZERO, U, U, U, ZERO, U, U},
                                     {U, X, ZERO, X, X, X, ZERO, X, X},
                                     {ZERO, ZERO, ZERO, ZERO, ZERO, ZERO, ZERO, ZERO, ZERO},
                                     {U, X, ZERO, ONE, X, X, ZERO, ONE, X},
                                     {U, X, ZERO, X, X, X, ZERO, X, X},
                                     {U, X, ZERO, X, X, X, ZERO, X, X},
                                     {ZERO, ZERO, ZERO, ZERO, ZERO, ZERO, ZERO, ZERO, ZERO},
                                     {U, X, ZERO, ONE, X, X, ZERO, ONE, X},
                                     {U, X, ZERO, X, X, X, ZERO, X, X}};
inline constexpr Table2 OR_TABLE = {
    {U, U, U, ONE, U, U, U, ONE, U},       {U, X, X, ONE, X, X, X, ONE, X},
    {U, X, ZERO, ONE, X, X, ZERO, ONE, X}, {ONE, ONE, ONE, ONE, ONE, ONE, ONE, ONE, ONE},
    {U, X, X, ONE, X, X, X, ONE, X},       {U, X, X, ONE, X, X, X, ONE, X},
    {U, X, ZERO, ONE, X, X, ZERO, ONE, X}, {ONE, ONE, ONE, ONE, ONE, ONE, ONE, ONE, ONE},
    {U, X, X, ONE, X, X, X, ONE, X}};
inline constexpr Table2 XOR_TABLE = {{U, U, U, U, U, U, U, U, U},
                                     {U, X, X, X, X, X, X, X, X},
                                     {U, X, ZERO, ONE, X, X, ZERO, ONE, X},
                                     {U, X, ONE, ZERO, X, X, ONE, ZERO, X},
                                     {U, X, X, X, X, X, X, X, X},
                                     {U, X, X, X, X, X, X, X, X},
                                     {U, X, ZERO, ONE, X, X, ZERO, ONE, X},
                                     {U, X, ONE, ZERO, X, X, ONE, ZERO, X},
                                     {U, X, X, X, X, X, X, X, X}};
inline constexpr Table2 RESOLUTION_TABLE = {{U, U, U, U, U, U, U, U, U},
                                            {U, X, X, X, X, X, X, X, X},
                                            {U, X, ZERO, X, ZERO, ZERO, ZERO, ZERO, X},
                                            {U, X, X, ONE, ONE, ONE, ONE, ONE, X},
                                            {U, X, ZERO, ONE, Z, W, L, H, X},
                                            {U, X, ZERO, ONE, W, W, W, W, X},
                                            {U, X, ZERO, ONE, L, W, L, W, X},
                                            {U, X, ZERO, ONE, H, W, W, H, X},
                                            {U, X, X, X, X, X, X, X, X}};
// "?=": '-' matches everything.
inline constexpr Table2 MATCH_EQUAL_TABLE = {{U, U, U, U, U, U, U, U, ONE},
                                             {U, X, X, X, X, X, X, X, ONE},
                                             {U, X, ONE, ZERO, X, X, ONE, ZERO, ONE},
                                             {U, X, ZERO, ONE, X, X, ZERO, ONE, ONE},
                                             {U, X, X, X, X, X, X, X, ONE},
                                             {U, X, X, X, X, X, X, X, ONE},
                                             {U, X, ONE, ZERO, X, X, ONE, ZERO, ONE},
                                             {U, X, ZERO, ONE, X, X, ZERO, ONE, ONE},
                                             {ONE, ONE, ONE, ONE, ONE, ONE, ONE, ONE, ONE}};
// "?<": '-' on either side gives 'X'.
inline constexpr Table2 MATCH_LESS_TABLE = {{U, U, U, U, U, U, U, U, X},
                                            {U, X, X, X, X, X, X, X, X},
                                            {U, X, ZERO, ONE, X, X, ZERO, ONE, X},
                                            {U, X, ZERO, ZERO, X, X, ZERO, ZERO, X},
                                            {U, X, X, X, X, X, X, X, X},
                                            {U, X, X, X, X, X, X, X, X},
                                            {U, X, ZERO, ONE, X, X, ZERO, ONE, X},
                                            {U, X, ZERO, ZERO, X, X, ZERO, ZERO, X},
                                            {X, X, X, X, X, X, X, X, X}};
// STD_MATCH of numeric_std.
inline constexpr bool STD_MATCH_TABLE[9][9] = {{false, false, false, false, false, false, false, false, true},
                                               {false, false, false, false, false, false, false, false, true},
                                               {false, false, true, false, false, false, true, false, true},
                                               {false, false, false, true, false, false, false, true, true},
                                               {false, false, false, false, false, false, false, false, true},
                                               {false, false, false, false, false, false, false, false, true},
                                               {false, false, true, false, false, false, true, false, true},
                                               {false, false, false, true, false, false, false, true, true},
                                               {true, true, true, true, true, true, true, true, true}};

}  // namespace runtime::interpreter::ulogic
