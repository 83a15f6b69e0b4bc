library ieee;
use ieee.std_logic_1164.all;

entity tb is
  generic (
    N     : natural := 2;
    NAME  : string := "default";
    T     : time := 1 ns;
    R     : real := 0.5;
    B     : boolean := false;
    C     : character := 'a';
    V     : std_logic_vector := "01";
    BV    : bit_vector(3 downto 0) := "0000";
    L     : std_logic := '0';
    SEV   : severity_level := note;
    HI    : integer range -5 to 5 := 0
  );
end entity;

architecture sim of tb is
begin
  process begin
    report "N=" & integer'image(N) & " NAME=" & NAME & "(" & integer'image(NAME'length) & ")"
      & " T=" & time'image(T) & " R=" & real'image(R) & " B=" & boolean'image(B)
      & " C=" & C & " V=" & to_string(V) & " V'range=" & integer'image(V'left) & " to " & integer'image(V'right)
      & " BV=" & to_string(BV) & " L=" & std_logic'image(L) & " SEV=" & severity_level'image(SEV)
      & " HI=" & integer'image(HI);
    wait for T;
    report "after T" severity SEV;
    wait;
  end process;
end architecture;
