-- Matching equality on arrays of std_ulogic and bit: '-' matches anything, 'U' and 'X' make unknowns,
-- different lengths are an error for std_ulogic_vector.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
begin
  process
    variable a : std_ulogic_vector(3 downto 0) := "1010";
    variable b : std_ulogic_vector(0 to 3) := "1-1-";
    variable c : std_ulogic_vector(3 downto 0) := "10X0";
    variable h : std_ulogic_vector(3 downto 0) := "H0L0";
    variable n : std_ulogic_vector(1 to 0);
    variable bv : bit_vector(2 downto 0) := "101";
    variable short : std_ulogic_vector(1 downto 0) := "10";
  begin
    report "a?=b " & to_string(a ?= b) & " a?/=b " & to_string(a ?/= b);
    report "a?=c " & to_string(a ?= c) & " c?=c " & to_string(c ?= c) & " a?=h " & to_string(a ?= h);
    report "a?/=h " & to_string(a ?/= h) & " u " & to_string(std_ulogic_vector'("U010") ?= a);
    report "null " & to_string(n ?= n) & " " & to_string(n ?/= n);
    report "bits " & to_string(bv ?= "101") & " " & to_string(bv ?/= "100") & " " & to_string(bv ?= bv);
    if a ?= "1-10" then
      report "condition matches";
    end if;
    if ?? (b ?/= "0000") then
      report "condition differs";
    end if;
    report "dash " & to_string(std_ulogic_vector'("----") ?= c) & " " & to_string(std_ulogic_vector'("-") ?= "X");
    -- Operands of different lengths are an error (GHDL 2.0 reports it and goes on).
    report "short " & to_string(a ?= short);
    wait;
  end process;
end architecture;
