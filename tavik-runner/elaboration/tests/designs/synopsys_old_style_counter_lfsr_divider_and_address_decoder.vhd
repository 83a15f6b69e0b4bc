-- Old-style RTL: a clock divider, a loadable up/down counter, an LFSR, a shift register and a
-- memory-mapped decoder, with explicit sensitivity lists and clk'event; the bench uses numeric_std.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity oldrtl is
  port (
    clk, rst_n, load, up : in std_logic;
    din : in std_logic_vector(7 downto 0);
    addr : in std_logic_vector(15 downto 0);
    cnt : out std_logic_vector(7 downto 0);
    lfsr : out std_logic_vector(15 downto 0);
    sr : out std_logic_vector(7 downto 0);
    div : out std_logic;
    cs_rom, cs_ram, cs_io, cs_none : out std_logic
  );
end oldrtl;

architecture rtl of oldrtl is
  signal cnt_r : std_logic_vector(7 downto 0);
  signal lfsr_r : std_logic_vector(15 downto 0);
  signal sr_r : std_logic_vector(7 downto 0);
  signal divcnt : std_logic_vector(2 downto 0);
  signal div_r : std_logic;
begin
  counter : process (clk, rst_n)
  begin
    if rst_n = '0' then
      cnt_r <= (others => '0');
    elsif clk'event and clk = '1' then
      if load = '1' then
        cnt_r <= din;
      elsif up = '1' then
        cnt_r <= cnt_r + 1;
      else
        cnt_r <= cnt_r - "01";
      end if;
    end if;
  end process;

  lfsr_p : process (clk, rst_n)
  begin
    if rst_n = '0' then
      lfsr_r <= x"ACE1";
    elsif clk'event and clk = '1' then
      lfsr_r <= lfsr_r(14 downto 0) & (lfsr_r(15) xor lfsr_r(13) xor lfsr_r(12) xor lfsr_r(10));
    end if;
  end process;

  shift : process (clk)
  begin
    if (clk'event and clk = '1') then
      if rst_n = '0' then
        sr_r <= x"01";
      else
        sr_r <= shl(sr_r, "1") + sr_r(7);
      end if;
    end if;
  end process;

  divider : process (clk, rst_n)
  begin
    if rst_n = '0' then
      divcnt <= "000";
      div_r <= '0';
    elsif clk'event and clk = '1' then
      if divcnt = 4 then
        divcnt <= "000";
        div_r <= not div_r;
      else
        divcnt <= divcnt + '1';
      end if;
    end if;
  end process;

  decode : process (addr)
  begin
    cs_rom <= '0'; cs_ram <= '0'; cs_io <= '0'; cs_none <= '0';
    if addr < x"4000" then
      cs_rom <= '1';
    elsif addr >= 16#8000# and addr < 16#C000# then
      cs_ram <= '1';
    elsif addr(15 downto 8) = x"F0" or conv_integer(addr(15 downto 4)) = 16#F10# then
      cs_io <= '1';
    else
      cs_none <= '1';
    end if;
  end process;

  cnt <= cnt_r; lfsr <= lfsr_r; sr <= sr_r; div <= div_r;
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end tb;

architecture sim of tb is
  signal clk, rst_n, load, up : std_logic := '0';
  signal din : std_logic_vector(7 downto 0) := x"00";
  signal addr : std_logic_vector(15 downto 0) := x"0000";
  signal cnt, sr : std_logic_vector(7 downto 0);
  signal lfsr : std_logic_vector(15 downto 0);
  signal div, cs_rom, cs_ram, cs_io, cs_none : std_logic;
  signal stop : boolean := false;
  signal edges : natural := 0;
begin
  clk <= not clk after 5 ns when not stop;
  dut : entity work.oldrtl port map (clk, rst_n, load, up, din, addr, cnt, lfsr, sr, div,
                                     cs_rom, cs_ram, cs_io, cs_none);
  process (div)
  begin
    if div'event and div = '1' then
      edges <= edges + 1;
    end if;
  end process;

  process
    type addr_list is array (natural range <>) of natural;
    constant addrs : addr_list := (0, 16#3FFF#, 16#4000#, 16#8000#, 16#BFFF#, 16#C000#, 16#F0AA#, 16#F105#, 16#F110#, 16#FFFF#);
  begin
    wait for 12 ns;
    rst_n <= '1';
    up <= '1';
    for i in 1 to 20 loop
      wait until rising_edge(clk);
    end loop;
    wait for 1 ns;
    report "cnt " & to_hstring(cnt) & " lfsr " & to_hstring(lfsr) & " sr " & to_hstring(sr);
    din <= x"05"; load <= '1';
    wait until rising_edge(clk);
    wait for 1 ns;
    load <= '0'; up <= '0';
    for i in 1 to 8 loop
      wait until rising_edge(clk);
    end loop;
    wait for 1 ns;
    report "cnt down " & to_hstring(cnt) & " lfsr " & to_hstring(lfsr) & " sr " & to_hstring(sr) & " div edges " & integer'image(edges);
    for i in addrs'range loop
      addr <= std_logic_vector(to_unsigned(addrs(i), 16));
      wait for 1 ns;
      report "addr " & to_hstring(addr) & " rom " & std_logic'image(cs_rom) & " ram " & std_logic'image(cs_ram)
        & " io " & std_logic'image(cs_io) & " none " & std_logic'image(cs_none);
    end loop;
    stop <= true;
    wait;
  end process;
end sim;
