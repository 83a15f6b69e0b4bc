-- A self-checking bench of the usual older shape: a BCD adder with a
-- deliberate fault for one input pair, error messages built from strings,
-- characters and images, an error counter, and a closing assertion of
-- severity failure that ends the run with a non-zero exit status.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity bcd_add is
  port (a, b : in std_logic_vector(3 downto 0);
        cin : in std_logic;
        s : out std_logic_vector(3 downto 0);
        cout : out std_logic);
end bcd_add;

architecture rtl of bcd_add is
begin
  process (a, b, cin)
    variable t : std_logic_vector(4 downto 0);
  begin
    t := ('0' & a) + b + cin;
    if t > 9 and not (a = "0111" and b = "0101") then
      t := t + 6;
    end if;
    s <= t(3 downto 0);
    cout <= t(4) or (t(3) and (t(2) or t(1)));
  end process;
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity tb is
end tb;

architecture test of tb is
  signal a, b, s : std_logic_vector(3 downto 0) := "0000";
  signal cin, cout : std_logic := '0';

  function digit (v : std_logic_vector) return character is
  begin
    return character'val(character'pos('0') + conv_integer(v));
  end function;
begin
  dut : entity work.bcd_add port map (a, b, cin, s, cout);

  process
    variable errors : natural := 0;
    variable expect : integer;
  begin
    for x in 0 to 9 loop
      for y in 0 to 9 loop
        a <= conv_std_logic_vector(x, 4);
        b <= conv_std_logic_vector(y, 4);
        cin <= conv_std_logic_vector((x + y) mod 2, 1)(0);
        wait for 10 ns;
        expect := x + y + (x + y) mod 2;
        if conv_integer(s) /= expect mod 10 or (cout = '1') /= (expect >= 10) then
          errors := errors + 1;
          report "BCD " & digit(a) & " + " & digit(b) & " + " & std_logic'image(cin)(2)
            & " gave " & std_logic'image(cout)(2) & "/" & integer'image(conv_integer(s))
            & ", expected " & integer'image(expect / 10) & "/" & integer'image(expect mod 10)
            & " (" & integer'image(conv_integer(s) - expect mod 10) & " off)"
            severity error;
        end if;
      end loop;
    end loop;
    report "tested 100 pairs, " & integer'image(errors) & " errors found";
    assert errors = 0 report "TEST FAILED with " & integer'image(errors) & " errors" severity failure;
    report "TEST PASSED";
    wait;
  end process;
end test;
