library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity gray_counter is
  port (clk, rst : in std_logic; gray : out std_logic_vector(3 downto 0); bin : out std_logic_vector(3 downto 0));
end entity;

architecture rtl of gray_counter is
  signal cnt : std_logic_vector(3 downto 0) := (others => '0');
begin
  process (clk, rst)
  begin
    if rst = '1' then
      cnt <= (others => '0');
    elsif clk'event and clk = '1' then
      cnt <= cnt + 1;
    end if;
  end process;
  gray <= cnt xor ('0' & cnt(3 downto 1));
  bin <= cnt;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk, rst : std_logic := '0';
  signal gray, bin : std_logic_vector(3 downto 0);
begin
  dut : entity work.gray_counter port map (clk, rst, gray, bin);
  process
    variable v : std_logic_vector(7 downto 0);
    variable s : signed(7 downto 0);
    variable u : unsigned(7 downto 0);
  begin
    rst <= '1'; wait for 1 ns; rst <= '0';
    for i in 0 to 17 loop
      clk <= '1'; wait for 1 ns; clk <= '0'; wait for 1 ns;
      report "bin " & integer'image(conv_integer(bin)) & " gray " & to_string(gray);
    end loop;
    v := conv_std_logic_vector(200, 8);
    u := conv_unsigned(77, 8);
    s := conv_signed(-5, 8);
    report "v " & to_string(v) & " v+v " & to_string(v + v)
      & " s " & integer'image(conv_integer(s)) & " ext " & to_string(sxt(std_logic_vector(s), 12))
      & " " & to_string(ext(v, 10)) & " cmp " & boolean'image(v > 100) & " " & boolean'image(s < 0);
    report "shl " & integer'image(conv_integer(shl(u, conv_unsigned(2, 2)))) & " shr " & integer'image(conv_integer(shr(s, conv_unsigned(1, 2))));
    wait;
  end process;
end architecture;
