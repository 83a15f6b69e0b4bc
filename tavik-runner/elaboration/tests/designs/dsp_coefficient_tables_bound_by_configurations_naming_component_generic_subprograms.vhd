-- Components over a generic package of coefficients bound through configuration specifications whose
-- generic maps name the component's own interface package and generic subprogram.
library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
package coefs is
  generic (type t; constant n : positive; function from_real(r : real) return t);
  type vec is array (0 to n - 1) of t;
  function make(base : real) return vec;
end package;
package body coefs is
  function make(base : real) return vec is
    variable v : vec;
  begin
    for i in v'range loop
      v(i) := from_real(base * real(i + 1));
    end loop;
    return v;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
entity table_reader is
  generic (package c is new work.coefs generic map (<>);
           function show(x : c.t) return string);
  port (idx : in natural);
end entity;
architecture a of table_reader is
  constant table : c.vec := c.make(0.375);
begin
  process (idx)
  begin
    report "entry " & integer'image(idx) & " = " & show(table(idx mod c.n));
  end process;
end architecture;
architecture b of table_reader is
  constant table : c.vec := c.make(-1.0);
begin
  process (idx)
  begin
    report "other " & integer'image(idx) & " = " & show(table(idx mod c.n));
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
entity tb is end entity;
architecture sim of tb is
  subtype q8 is sfixed(3 downto -4);
  function fx(r : real) return q8 is begin return to_sfixed(r, 3, -4); end function;
  function img(x : sfixed) return string is begin return to_string(x); end function;
  function rl(r : real) return real is begin return r; end function;
  function img(x : real) return string is begin return real'image(x); end function;
  package cq is new work.coefs generic map (t => q8, n => 3, from_real => fx);
  package cr is new work.coefs generic map (t => real, n => 4, from_real => rl);
  component reader is
    generic (package c is new work.coefs generic map (<>); function show(x : c.t) return string);
    port (idx : in natural);
  end component;
  signal i : natural := 0;
  for r1 : reader use entity work.table_reader(a) generic map (c => c, show => show);
  for r2 : reader use entity work.table_reader(b) generic map (c, show);
  for r3 : reader use entity work.table_reader(a);
begin
  r1 : reader generic map (c => cq, show => img) port map (i);
  r2 : reader generic map (c => cr, show => img) port map (i);
  r3 : reader generic map (c => cr, show => img) port map (i);
  process
  begin
    for k in 1 to 3 loop
      wait for 1 ns;
      i <= k;
    end loop;
    wait;
  end process;
end architecture;
