-- Records with unconstrained fields (a string and a vector) as generics, built by a function or an
-- aggregate; an array of unconstrained vectors as a generic whose 'element'range sizes a port; index
-- ranges of function results (ascending or descending) kept by unconstrained constants.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package cfg2 is
  type slv_array is array (natural range <>) of std_logic_vector;
  type chan_cfg_t is record
    name : string;
    width : natural;
    init : std_logic_vector;
  end record;
  function mk_cfg(name : string; w : natural) return chan_cfg_t;
  function pattern(n : natural; rev : boolean) return std_logic_vector;
  function table(n, w : natural) return slv_array;
end package;

package body cfg2 is
  function mk_cfg(name : string; w : natural) return chan_cfg_t is
    variable v : std_logic_vector(w - 1 downto 0);
  begin
    for i in v'range loop
      if i mod 3 = 0 then v(i) := '1'; else v(i) := '0'; end if;
    end loop;
    return (name => name, width => w, init => v);
  end function;
  function pattern(n : natural; rev : boolean) return std_logic_vector is
    variable a : std_logic_vector(1 to n);
    variable d : std_logic_vector(n - 1 downto 0);
  begin
    for i in 1 to n loop
      a(i) := '1' when i <= 2 else '0';
    end loop;
    if rev then
      d := a;
      return d;
    end if;
    return a;
  end function;
  function table(n, w : natural) return slv_array is
    variable t : slv_array(0 to n - 1)(w - 1 downto 0);
  begin
    for i in t'range loop
      t(i) := std_logic_vector(to_unsigned(i * 5 + 1, w));
    end loop;
    return t;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cfg2.all;

entity chan is
  generic (CFG : chan_cfg_t; LUT : slv_array);
  port (q : out std_logic_vector(CFG.width - 1 downto 0);
        lut_out : out std_logic_vector(LUT'element'range));
end entity;

architecture rtl of chan is
  signal r : std_logic_vector(CFG.width - 1 downto 0) := CFG.init;
begin
  q <= r;
  lut_out <= LUT(LUT'high);
  process
  begin
    report CFG.name & " width " & integer'image(CFG.width) & " init " & to_string(CFG.init)
      & " lut " & integer'image(LUT'length) & "x" & integer'image(LUT'element'length)
      & " init'left " & integer'image(CFG.init'left);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cfg2.all;

entity tb is end entity;

architecture sim of tb is
  constant C_A : chan_cfg_t := mk_cfg("alpha", 7);
  constant C_B : chan_cfg_t := (name => "b", width => 4, init => "1010");
  constant P1 : std_logic_vector := pattern(5, false);
  constant P2 : std_logic_vector := pattern(5, true);
  constant T1 : slv_array := table(3, 6);
  signal s1 : unsigned(0 to 4) := unsigned(pattern(5, true));
  signal qa : std_logic_vector(6 downto 0);
  signal la : std_logic_vector(5 downto 0);
  signal qb : std_logic_vector(3 downto 0);
  signal lb : std_logic_vector(2 downto 0);
begin
  ua : entity work.chan generic map (CFG => C_A, LUT => T1) port map (qa, la);
  ub : entity work.chan generic map (CFG => C_B, LUT => table(2, 3)) port map (qb, lb);
  process
  begin
    report "P1 " & to_string(P1) & " left " & integer'image(P1'left) & " asc " & boolean'image(P1'ascending);
    report "P2 " & to_string(P2) & " left " & integer'image(P2'left) & " asc " & boolean'image(P2'ascending);
    report "T1 " & integer'image(T1'length) & " elem range " & integer'image(T1'element'left) & " downto " & integer'image(T1'element'right);
    report "s1 " & to_string(s1) & " s1(0)=" & std_logic'image(s1(0));
    wait for 1 ns;
    report "qa " & to_string(qa) & " la " & to_string(la) & " qb " & to_string(qb) & " lb " & to_string(lb);
    wait;
  end process;
end architecture;
