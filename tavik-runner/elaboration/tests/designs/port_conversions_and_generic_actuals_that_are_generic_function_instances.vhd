-- Instances of generic functions (with their generics' defaults or not), and an alias of one, used as
-- conversion functions on the formal and the actual side of port associations, as actuals of generic
-- functions of entities and in an actual expression.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity conv_sink is
  generic (function f (x : integer) return integer);
  port (d : in integer; q : out integer);
end entity;

architecture rtl of conv_sink is
begin
  q <= f(d);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity inverter is
  port (d : in std_logic_vector(7 downto 0); q : out std_logic_vector(7 downto 0) := x"00");
end entity;

architecture rtl of inverter is
begin
  q <= not d;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
end entity;

architecture sim of tb is
  function scale generic (constant K : integer := 3) parameter (x : integer) return integer is
  begin
    return x * K;
  end function;
  function triple is new scale;
  function times10 is new scale generic map (K => 10);
  function to_slv generic (constant W : positive := 8) parameter (x : integer) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned(x, W));
  end function;
  function to_int generic (constant SIGNED_V : boolean := false) parameter (v : std_logic_vector)
    return integer is
  begin
    if SIGNED_V then
      return to_integer(signed(v));
    end if;
    return to_integer(unsigned(v));
  end function;
  function slv8 is new to_slv;
  function uint is new to_int;
  function sint is new to_int generic map (SIGNED_V => true);
  alias as_unsigned is uint [std_logic_vector return integer];
  signal n : integer := 0;
  signal q1, q2, q3, q4, back, back_signed, back_alias : integer;
  signal sv : std_logic_vector(7 downto 0) := x"0C";
begin
  u1 : entity work.conv_sink generic map (f => triple) port map (n, q1);
  u2 : entity work.conv_sink generic map (f => times10) port map (d => n, q => q2);
  u3 : entity work.conv_sink generic map (f => triple) port map (d => times10(n), q => q3);
  u4 : entity work.conv_sink generic map (f => triple) port map (d => uint(sv), q => q4);
  u5 : entity work.inverter port map (d => slv8(n), uint(q) => back);
  u6 : entity work.inverter port map (d => sv, sint(q) => back_signed);
  u7 : entity work.inverter port map (d => sv, as_unsigned(q) => back_alias);
  process
  begin
    n <= 5;
    wait for 1 ns;
    report integer'image(q1) & " " & integer'image(q2) & " " & integer'image(q3) & " " & integer'image(q4) &
      " " & integer'image(back) & " " & integer'image(back_signed) & " " & integer'image(back_alias);
    wait;
  end process;
end architecture;
