-- OSVVM-style coverage bins built by GenBin overloads and concatenated into one constant, and VUnit-style
-- check_equal overloads over unsigned, natural, std_logic_vector and std_logic that literals pick between.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package cov_pkg is
  type RangeType is record
    min, max : integer;
  end record;
  type RangeArrayType is array (integer range <>) of RangeType;
  type CovBinBaseType is record
    BinVal : RangeArrayType(1 to 1);
    Action : integer;
    Count : integer;
    AtLeast : integer;
  end record;
  type CovBinType is array (natural range <>) of CovBinBaseType;
  constant ALL_BIN : CovBinType := (0 => (BinVal => (1 => (integer'left, integer'right)), Action => 1, Count => 0, AtLeast => 1));
  function GenBin (Min, Max, NumBin : integer) return CovBinType;
  function GenBin (Min, Max : integer) return CovBinType;
  function GenBin (A : integer) return CovBinType;
  function IllegalBin (Min, Max : integer) return CovBinType;
  function to_string (B : CovBinType) return string;
  procedure check_equal (got : unsigned; expected : natural; msg : string := "");
  procedure check_equal (got : natural; expected : unsigned; msg : string := "");
  procedure check_equal (got, expected : unsigned; msg : string := "");
  procedure check_equal (got, expected : std_logic_vector; msg : string := "");
  procedure check_equal (got, expected : integer; msg : string := "");
  procedure check_equal (got : std_logic; expected : boolean; msg : string := "");
end package;

package body cov_pkg is
  function GenBin (Min, Max, NumBin : integer) return CovBinType is
    variable Result : CovBinType(1 to NumBin);
    variable Size : integer := (Max - Min + 1) / NumBin;
  begin
    for i in Result'range loop
      Result(i) := (BinVal => (1 => (Min + (i - 1) * Size, Min + i * Size - 1)), Action => 1, Count => 0, AtLeast => 1);
    end loop;
    Result(NumBin).BinVal(1).max := Max;
    return Result;
  end function;

  function GenBin (Min, Max : integer) return CovBinType is
  begin
    return GenBin(Min, Max, Max - Min + 1);
  end function;

  function GenBin (A : integer) return CovBinType is
  begin
    return GenBin(A, A, 1);
  end function;

  function IllegalBin (Min, Max : integer) return CovBinType is
    variable Result : CovBinType(1 to 1) := GenBin(Min, Max, 1);
  begin
    Result(1).Action := -1;
    return Result;
  end function;

  function to_string (B : CovBinType) return string is
  begin
    if B'length = 0 then
      return "";
    end if;
    return "(" & integer'image(B(B'left).BinVal(1).min) & " to " & integer'image(B(B'left).BinVal(1).max) &
           " a" & integer'image(B(B'left).Action) & ")" & to_string(B(B'left + 1 to B'right));
  end function;

  procedure check_equal (got : unsigned; expected : natural; msg : string := "") is
  begin
    report "u/n " & msg & " " & boolean'image(got = expected);
  end procedure;
  procedure check_equal (got : natural; expected : unsigned; msg : string := "") is
  begin
    report "n/u " & msg & " " & boolean'image(got = expected);
  end procedure;
  procedure check_equal (got, expected : unsigned; msg : string := "") is
  begin
    report "u/u " & msg & " " & boolean'image(got = expected);
  end procedure;
  procedure check_equal (got, expected : std_logic_vector; msg : string := "") is
  begin
    report "v/v " & msg & " " & boolean'image(got = expected);
  end procedure;
  procedure check_equal (got, expected : integer; msg : string := "") is
  begin
    report "i/i " & msg & " " & boolean'image(got = expected);
  end procedure;
  procedure check_equal (got : std_logic; expected : boolean; msg : string := "") is
  begin
    report "l/b " & msg & " " & boolean'image((got = '1') = expected);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cov_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal count : unsigned(7 downto 0) := to_unsigned(12, 8);
  signal bus_v : std_logic_vector(7 downto 0) := x"5A";
  signal flag : std_logic := '1';
begin
  process
    constant bins : CovBinType := GenBin(0, 7, 2) & GenBin(10) & IllegalBin(20, 29) & GenBin(30, 31);
  begin
    report to_string(bins);
    report integer'image(bins'length) & " bins, first " & integer'image(bins(bins'left).BinVal(1).max);
    check_equal(count, 12, "count");
    check_equal(12, count, "count swapped");
    check_equal(count, to_unsigned(12, 8));
    check_equal(bus_v, x"5A", "bus");
    check_equal(bus_v, std_logic_vector(count), "bus vs count");
    check_equal(to_integer(count) + 1, 13);
    check_equal(flag, true, "flag");
    check_equal(got => count, expected => 13, msg => "named");
    wait;
  end process;
end architecture;
