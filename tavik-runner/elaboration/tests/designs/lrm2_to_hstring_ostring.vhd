library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable b : bit_vector(9 downto 0) := "1011111010";
    variable s : std_ulogic_vector(7 downto 0) := "1X0Z01HL";
    variable u : bit_vector(0 to 4) := "10011";
  begin
    assert to_hstring(b) = "2FA" and to_ostring(b) = "1372";
    assert to_hstring(u) = "13" and to_ostring(u) = "23";
    assert to_hstring(bit_vector'(x"00")) = "00";
    report "hex " & to_hstring(b) & " oct " & to_ostring(b) & " " & to_hstring(s) & " " & to_ostring(s)
      & " " & to_string(s) & " " & to_hstring(std_ulogic_vector'("0110"));
    wait;
  end process;
end architecture sim;
