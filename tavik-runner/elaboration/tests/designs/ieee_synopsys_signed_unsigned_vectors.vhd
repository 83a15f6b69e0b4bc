-- The Synopsys std_logic_unsigned and std_logic_signed packages, each used in its own process as old
-- designs do: std_logic_vector arithmetic with vectors, integers and single bits, relations of mixed
-- lengths, conv_integer, shl and shr through std_logic_arith, and the same bits read both ways.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
entity tb is
end entity;
architecture a of tb is
  signal clk : std_logic := '0';
  signal count : std_logic_vector(3 downto 0) := "1101";
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  -- an unsigned counter with a terminal count
  counter : process (clk)
    use ieee.std_logic_unsigned.all;
  begin
    if rising_edge(clk) then
      if count = 15 then
        count <= (others => '0');
      else
        count <= count + '1';
      end if;
    end if;
  end process;

  as_unsigned : process
    use ieee.std_logic_unsigned.all;
    variable v : std_logic_vector(7 downto 0) := x"F0";
    variable w : std_logic_vector(3 downto 0) := x"9";
  begin
    report "u " & integer'image(conv_integer(v)) & " " & to_string(v + w) & " " & to_string(w + v)
      & " " & to_string(v + 20) & " " & to_string(v - w) & " " & to_string(w - 10) & " "
      & to_string(v * w) & " " & to_string(+w) & " " & to_string(v + '1');
    report "ur " & boolean'image(v > w) & boolean'image(w < 10) & boolean'image(v = 240)
      & boolean'image(x"09" = w) & boolean'image(v >= x"0F0") & boolean'image(200 <= v)
      & boolean'image(w /= "1001");
    report "us " & to_string(shl(v, "10")) & " " & to_string(shr(v, "11"));
    wait for 100 ns;
    report "count " & to_string(count) & " " & integer'image(conv_integer(count));
    done <= true;
    wait;
  end process;

  as_signed : process
    use ieee.std_logic_signed.all;
    variable v : std_logic_vector(7 downto 0) := x"F0";
    variable w : std_logic_vector(3 downto 0) := x"9";
  begin
    report "s " & integer'image(conv_integer(v)) & " " & to_string(v + w) & " " & to_string(w + v)
      & " " & to_string(v + 20) & " " & to_string(v - w) & " " & to_string(w - 10) & " "
      & to_string(v * w) & " " & to_string(-w) & " " & to_string(abs v) & " " & to_string(v - '1');
    report "sr " & boolean'image(v > w) & boolean'image(w < -6) & boolean'image(v = -16)
      & boolean'image(x"F9" = w) & boolean'image(v >= x"0F0") & boolean'image(-20 <= v)
      & boolean'image(w /= "1001");
    report "ss " & to_string(shl(v, "10")) & " " & to_string(shr(v, "11"));
    wait;
  end process;
end architecture;
