library ieee;
use ieee.std_logic_1164.all;
package gp is
  function twice generic (type t; function op(x : t) return t) parameter (x : t) return t;
  function outer generic (type t; function f(x : t) return t; function s(x : t) return string) parameter (x : t) return string;
end package;
package body gp is
  function twice generic (type t; function op(x : t) return t) parameter (x : t) return t is
  begin
    return op(op(x));
  end function;
  function outer generic (type t; function f(x : t) return t; function s(x : t) return string) parameter (x : t) return string is
    function inner is new twice generic map (t => t, op => f);
  begin
    return s(inner(x)) & "/" & s(f(x));
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  function inc(x : integer) return integer is begin return x + 1; end function;
  function int_s(x : integer) return string is begin return integer'image(x); end function;
  function flip(x : std_logic_vector) return std_logic_vector is begin return not x; end function;
  function shl(x : unsigned) return unsigned is begin return x sll 1; end function;
  function u_s(x : unsigned) return string is begin return to_string(x); end function;
  function o_int is new work.gp.outer generic map (t => integer, f => inc, s => int_s);
  function o_slv is new work.gp.outer generic map (t => std_logic_vector, f => flip, s => to_hstring);
  function o_u is new work.gp.outer generic map (t => unsigned, f => shl, s => u_s);
begin
  process begin
    report o_int(5) & " " & o_slv(x"3C") & " " & o_u("0011");
    wait;
  end process;
end architecture;
