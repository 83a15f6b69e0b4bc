library ieee;
use ieee.std_logic_1164.all;
package purity is
  constant K : integer := 3;
  function crunch(v : std_logic_vector) return natural;
end package;
package body purity is
  function crunch(v : std_logic_vector) return natural is
    variable acc : natural := 0;
    variable seen : natural := 0;
    procedure add(x : natural) is
    begin
      acc := acc + x * K;
      seen := seen + 1;
    end procedure;
    function weight(i : natural) return natural is
    begin
      return i + v'length;
    end function;
  begin
    for i in v'range loop
      if v(i) = '1' then add(weight(i)); end if;
    end loop;
    return acc + seen;
  end function;
end package body;
library ieee;
use ieee.std_logic_1164.all;
use work.purity.all;
entity tb is end entity;
architecture sim of tb is
  signal s : std_logic_vector(3 downto 0) := "1010";
  function f(x : natural) return natural is
    variable t : natural := x;
    procedure twice is begin t := t * 2; end procedure;
  begin
    twice; twice;
    return t;
  end function;
  constant C : natural := f(3) + crunch("11");
begin
  process
    variable n : natural;
    pure function g(a : natural) return natural is begin return a + 1; end function;
  begin
    n := crunch(s);
    report integer'image(n) & " " & integer'image(C) & " " & integer'image(g(4));
    wait;
  end process;
end architecture;
