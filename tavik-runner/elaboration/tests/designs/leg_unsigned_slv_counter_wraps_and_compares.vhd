library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;

entity tb is
end entity;

architecture rtl of tb is
  signal clk : std_logic := '0';
  signal cnt : std_logic_vector(3 downto 0) := (others => '0');
  signal wraps : integer := 0;
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  process (clk)
  begin
    if clk'event and clk = '1' then
      cnt <= cnt + 1;
      if cnt = "1111" then
        wraps <= wraps + 1;
      end if;
    end if;
  end process;

  process
  begin
    for i in 1 to 20 loop
      wait until clk'event and clk = '1';
    end loop;
    wait for 1 ns;
    report "cnt=" & integer'image(conv_integer(cnt)) & " wraps=" & integer'image(wraps);
    assert cnt > 3 report "cnt > 3 with an integer" severity note;
    assert cnt < "0101" report "cnt < 5" severity note;
    assert cnt + "0001" = 5 report "cnt + 1 /= 5" severity error;
    assert cnt - 5 = "1111" report "cnt - 5 should wrap" severity error;
    assert (cnt and "0011") = 0 report "low bits not zero" severity note;
    done <= true;
    wait;
  end process;
end architecture;
