library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture rtl of tb is
  signal clk, rst_n : std_logic := '0';
  signal sr : std_logic_vector(7 downto 0);
  signal lfsr : std_logic_vector(15 downto 0);
  signal din : std_logic := '1';
  signal n : integer := 0;
begin
  process (clk, rst_n)
  begin
    if rst_n = '0' then
      sr <= (others => '0');
      lfsr <= (0 => '1', others => '0');
    elsif clk'event and clk = '1' then
      sr <= sr(6 downto 0) & din;
      lfsr <= lfsr(14 downto 0) & (lfsr(15) xor lfsr(13) xor lfsr(12) xor lfsr(10));
    end if;
  end process;

  process
  begin
    wait for 5 ns;
    rst_n <= '1';
    for i in 1 to 20 loop
      din <= not din;
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      wait for 5 ns;
      if i mod 5 = 0 then
        report "cycle " & integer'image(i) & " sr " & to_string(sr) & " lfsr " & to_hstring(lfsr);
      end if;
    end loop;
    rst_n <= '0';
    wait for 1 ns;
    report "after reset sr " & to_string(sr) & " lfsr " & to_hstring(lfsr);
    wait;
  end process;
end architecture;
