library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;

entity masked_sum is
  port (
    data : in std_logic_vector;
    mask : in std_logic_vector(7 downto 0) := (others => '1');
    en   : in std_logic := '1';
    sum  : out integer;
    ones : out integer;
    width : out integer
  );
end entity;

architecture rtl of masked_sum is
begin
  process (data, mask, en)
    variable s, n : integer;
  begin
    s := 0;
    n := 0;
    for i in data'range loop
      if data(i) = '1' and mask(i mod 8) = '1' and en = '1' then
        s := s + 2 ** (i - data'low);
        n := n + 1;
      end if;
    end loop;
    sum <= s;
    ones <= n;
    width <= data'length;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal d12 : std_logic_vector(11 downto 0) := x"A5F";
  signal d4 : std_logic_vector(3 downto 0) := "1111";
  signal s1, n1, w1, s2, n2, s3, w3 : integer;
begin
  u1 : entity work.masked_sum port map (data => d12, sum => s1, ones => n1, width => w1);
  u2 : entity work.masked_sum port map (data => d12, mask => x"0F", en => open, sum => s2, ones => n2, width => open);
  u3 : entity work.masked_sum port map (data => d4, mask => (1 => '0', others => '1'), en => '1',
                                        sum => s3, ones => open, width => w3);

  process
  begin
    wait for 1 ns;
    report "u1 sum " & integer'image(s1) & " ones " & integer'image(n1) & " width " & integer'image(w1);
    report "u2 sum " & integer'image(s2) & " ones " & integer'image(n2);
    report "u3 sum " & integer'image(s3) & " width " & integer'image(w3);
    d12 <= (others => '0');
    d4 <= "0010";
    wait for 1 ns;
    report "after clear u1 sum " & integer'image(s1) & " u3 sum " & integer'image(s3);
    wait;
  end process;
end architecture;
