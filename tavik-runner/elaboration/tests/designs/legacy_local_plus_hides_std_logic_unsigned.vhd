library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;
entity tb is end tb;
architecture beh of tb is
  -- saturating add that hides the wrapping one for this architecture
  function "+"(l : std_logic_vector; r : integer) return std_logic_vector is
    variable s : integer;
  begin
    s := conv_integer(l) + r;
    if s > 2 ** l'length - 1 then s := 2 ** l'length - 1; end if;
    return conv_std_logic_vector(s, l'length);
  end function;
  signal v : std_logic_vector(3 downto 0) := "1100";
begin
  process
    variable w : std_logic_vector(3 downto 0);
    variable b : std_logic := '1';
  begin
    w := v + 1;
    report "sat1 " & to_string(w);
    w := v + 7;
    report "sat7 " & to_string(w);
    w := v + "0111";
    report "wrap " & to_string(w);
    report "bit int " & integer'image(conv_integer(b)) & " " & integer'image(conv_integer(std_ulogic'('0')));
    wait;
  end process;
end beh;
