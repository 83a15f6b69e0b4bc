library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.numeric_bit;

entity tb is
end entity;

architecture sim of tb is
begin
  process
    variable v : std_ulogic_vector(5 to 11) := "1X0HL-1";
    variable w : std_ulogic_vector(64 downto 0) := (0 => '1', 64 => '1', 33 => 'Z', others => '0');
    variable u : unsigned(6 downto 0) := "1001101";
    variable s : signed(1 to 7) := "1001101";
    variable b : bit_vector(6 downto 0) := "1001101";
  begin
    report "1164 huge " & to_string(v sll (integer'high - 1)) & " " & to_string(v srl (integer'high - 1)) & " "
      & to_string(v rol integer'high) & " " & to_string(v ror integer'high) & " "
      & to_string(v sll (integer'low + 2)) & " " & to_string(v rol (integer'low + 1)) & " "
      & to_string(v ror (integer'low + 1)) & " " & to_string(v srl -7) & " " & to_string(v rol -700);
    report "1164 65 " & to_hstring(w rol 64) & " " & to_hstring(w ror 65) & " " & to_hstring(w rol 66) & " "
      & to_hstring(w sll 64) & " " & to_hstring(w srl (integer'high - 1)) & " " & to_hstring(w sll (integer'low + 2)) & " " & to_hstring(w srl -64) & " " & to_hstring(w ror integer'high);
    report "numeric_std huge " & to_string(u sll integer'high) & " " & to_string(u rol integer'high) & " "
      & to_string(s sra integer'high) & " " & to_string(s sla integer'high) & " "
      & to_string(s ror (integer'low + 1)) & " " & to_string(u srl (integer'low + 1)) & " " & to_string(u sll (integer'low + 1)) & " "
      & to_string(s sra (integer'low + 1)) & " " & to_string(shift_right(s, natural'high)) & " "
      & to_string(shift_left(u, natural'high)) & " " & to_string(rotate_left(s, natural'high));
    report "numeric_bit huge " & to_string(b sll integer'high) & " " & to_string(b rol integer'high) & " "
      & to_string(bit_vector(numeric_bit."sra"(numeric_bit.signed(b), integer'high))) & " " & to_string(b ror (integer'low + 1));
    wait;
  end process;
end architecture;
