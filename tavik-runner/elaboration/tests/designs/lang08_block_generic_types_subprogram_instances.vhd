library ieee;
use ieee.std_logic_1164.all;
package gp is
  function twice generic (type t; function op(x : t) return t) parameter (x : t) return t;
end package;
package body gp is
  function twice generic (type t; function op(x : t) return t) parameter (x : t) return t is
  begin
    return op(op(x));
  end function;
end package body;
library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  function inc(x : integer) return integer is begin return x + 1; end function;
  function flip(x : std_logic_vector) return std_logic_vector is begin return x rol 1; end function;
  function int_s(x : integer) return string is begin return integer'image(x); end function;
begin
  g: for k in 0 to 1 generate
    b1: block
      generic (type t; V : t; function f(x : t) return t; function s(x : t) return string);
      generic map (t => integer, V => k * 10, f => inc, s => int_s);
      function tw is new work.gp.twice generic map (t => t, op => f);
    begin
      process begin report "b1 " & s(tw(V)); wait; end process;
    end block;
    b2: block
      generic (type t; V : t; function f(x : t) return t; function s(x : t) return string);
      generic map (t => std_logic_vector(3 downto 0), V => "0001", f => flip, s => to_string);
      function tw is new work.gp.twice generic map (t => t, op => f);
    begin
      process begin report "b2 " & s(tw(V)); wait; end process;
    end block;
  end generate;
end architecture;
