-- Aggregate targets whose elements are rows of an array of vectors, fields of a record signal or variable,
-- and vector signal formals of a procedure.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  type rec is record
    x : std_logic_vector(3 downto 0);
    y : integer;
  end record;
  type mem_t is array (0 to 1) of std_logic_vector(3 downto 0);
  signal r : rec;
  signal m : mem_t;
  signal r0, r1 : std_logic_vector(3 downto 0);
  procedure put(signal a, b : out std_logic_vector(3 downto 0); v : mem_t) is
  begin
    (a, b) <= v;
  end procedure;
begin
  process
    variable vr : rec;
    variable row0, row1 : std_logic_vector(3 downto 0);
    variable vm : mem_t;
  begin
    (r.x, r.y) <= rec'("1010", 3);
    (m(1), m(0)) <= mem_t'("0001", "0010");
    put(r0, r1, ("1110", "0111"));
    (vr.x, vr.y) := rec'("0101", 9);
    (row0, row1) := mem_t'("0011", "1100");
    (vm(1), vm(0)) := mem_t'("0011", "1100");
    wait for 1 ns;
    report to_string(r.x) & integer'image(r.y) & " " & to_string(m(0)) & to_string(m(1)) & " " & to_string(r0) & to_string(r1);
    report to_string(vr.x) & integer'image(vr.y) & " " & to_string(row0) & to_string(row1) & " " & to_string(vm(0)) & to_string(vm(1));
    wait;
  end process;
end;
