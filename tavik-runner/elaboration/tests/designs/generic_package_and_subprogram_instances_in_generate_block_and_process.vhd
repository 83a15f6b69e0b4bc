library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package stack_g is
  generic (type t; constant size : positive; constant empty : t);
  type arr_t is array (0 to size - 1) of t;
  type stack_t is protected
    procedure push(x : t);
    impure function pop return t;
    impure function depth return natural;
  end protected;
end package;
package body stack_g is
  type stack_t is protected body
    variable data : arr_t := (others => empty);
    variable top : natural := 0;
    procedure push(x : t) is begin data(top) := x; top := top + 1; end;
    impure function pop return t is begin
      if top = 0 then return empty; end if;
      top := top - 1; return data(top);
    end;
    impure function depth return natural is begin return top; end;
  end protected body;
end package body;

entity tb is end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
architecture a of tb is
  function twice generic (type t; function "+"(l, r : t) return t is <>) parameter (x : t) return t is
  begin return x + x; end;
begin
  g : for w in 2 to 3 generate
    package ws is new work.stack_g generic map (t => unsigned(w - 1 downto 0), size => 4, empty => (others => '0'));
    shared variable s : ws.stack_t;
  begin
    process
      function twice_u is new twice generic map (t => unsigned);
    begin
      s.push(to_unsigned(1, w)); s.push(to_unsigned(w, w));
      report "w=" & integer'image(w) & " depth=" & integer'image(s.depth) & " pop=" & to_string(s.pop) & " twice=" & to_string(twice_u(to_unsigned(w, w)));
      wait;
    end process;
  end generate;
  b : block
    package cs is new work.stack_g generic map (t => character, size => 3, empty => '_');
    shared variable s : cs.stack_t;
  begin
    process
      package istk is new work.stack_g generic map (t => integer, size => 2, empty => -1);
      variable si : istk.stack_t;
      function twice_i is new twice generic map (t => integer);
      function twice_r is new twice generic map (t => real);
    begin
      s.push('x'); s.push('y');
      si.push(7);
      report "pop " & s.pop & s.pop & s.pop & " si " & integer'image(si.pop) & integer'image(si.pop);
      report "twice " & integer'image(twice_i(21)) & " " & real'image(twice_r(1.25));
      wait;
    end process;
  end block;
end;
