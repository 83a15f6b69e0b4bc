-- Two CRC-32 engines over unsigned vectors (a function with a bit loop) and a running checksum, one byte a
-- clock.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity crc32 is
  port (clk, rst, en : in std_logic; data : in unsigned(7 downto 0); crc : out unsigned(31 downto 0));
end entity;
architecture rtl of crc32 is
  constant POLY : unsigned(31 downto 0) := x"04C11DB7";
  signal r : unsigned(31 downto 0) := (others => '1');
  function step(c : unsigned(31 downto 0); d : unsigned(7 downto 0)) return unsigned is
    variable x : unsigned(31 downto 0) := c;
  begin
    for i in 7 downto 0 loop
      if (x(31) xor d(i)) = '1' then x := (x(30 downto 0) & '0') xor POLY;
      else x := x(30 downto 0) & '0'; end if;
    end loop;
    return x;
  end function;
begin
  process (clk) begin
    if rising_edge(clk) then
      if rst = '1' then r <= (others => '1');
      elsif en = '1' then r <= step(r, data);
      end if;
    end if;
  end process;
  crc <= not r;
end architecture;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is generic (CYCLES : natural := 200000); end entity;
architecture sim of tb is
  signal clk, rst, en : std_logic := '0';
  signal data : unsigned(7 downto 0) := (others => '0');
  signal c0, c1 : unsigned(31 downto 0);
  signal chk : unsigned(15 downto 0) := (others => '0');
begin
  u0 : entity work.crc32 port map (clk, rst, en, data, c0);
  u1 : entity work.crc32 port map (clk, rst, en, not data, c1);
  -- a running ones'-complement style checksum
  process (clk) begin
    if rising_edge(clk) then
      chk <= chk + (x"00" & data) + c0(15 downto 0);
    end if;
  end process;
  clk <= not clk after 5 ns;
  process begin
    rst <= '1'; wait until rising_edge(clk); rst <= '0'; en <= '1';
    for i in 0 to CYCLES loop
      wait until rising_edge(clk);
      data <= data + 17;
    end loop;
    report "crc " & to_hstring(c0) & " " & to_hstring(c1) & " " & to_hstring(chk);
    std.env.finish;
  end process;
end architecture;
