-- Asynchronous FIFO with gray-coded pointers crossing two clock domains.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity sync2 is
  generic (W : positive);
  port (clk : in std_logic; d : in std_logic_vector(W - 1 downto 0); q : out std_logic_vector(W - 1 downto 0));
end entity;

architecture rtl of sync2 is
  signal meta, stable : std_logic_vector(W - 1 downto 0) := (others => '0');
  attribute ASYNC_REG : string;
  attribute ASYNC_REG of meta, stable : signal is "TRUE";
begin
  process (clk) begin
    if rising_edge(clk) then
      meta <= d;
      stable <= meta;
    end if;
  end process;
  q <= stable;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity async_fifo is
  generic (DEPTH : positive := 8; WIDTH : positive := 8);
  port (
    wclk, wrst : in std_logic; wen : in std_logic; wdata : in std_logic_vector(WIDTH - 1 downto 0); full : out std_logic;
    rclk, rrst : in std_logic; ren : in std_logic; rdata : out std_logic_vector(WIDTH - 1 downto 0); empty : out std_logic);
end entity;

architecture rtl of async_fifo is
  constant AW : natural := integer(ceil(log2(real(DEPTH))));
  type ram_t is array (natural range <>) of std_logic_vector(WIDTH - 1 downto 0);
  signal ram : ram_t(0 to DEPTH - 1);
  signal wbin, rbin : unsigned(AW downto 0) := (others => '0');
  signal wgray, rgray : std_logic_vector(AW downto 0) := (others => '0');
  signal wgray_r, rgray_w : std_logic_vector(AW downto 0);
  signal full_i, empty_i : std_logic;

  function to_gray(b : unsigned) return std_logic_vector is
  begin
    return std_logic_vector(b xor shift_right(b, 1));
  end function;
begin
  sync_r2w : entity work.sync2 generic map (W => AW + 1) port map (clk => wclk, d => rgray, q => rgray_w);
  sync_w2r : entity work.sync2 generic map (W => AW + 1) port map (clk => rclk, d => wgray, q => wgray_r);

  full_i <= '1' when wgray = (not rgray_w(AW downto AW - 1)) & rgray_w(AW - 2 downto 0) else '0';
  empty_i <= '1' when rgray = wgray_r else '0';
  full <= full_i;
  empty <= empty_i;

  wr : process (wclk, wrst) begin
    if wrst = '1' then
      wbin <= (others => '0');
      wgray <= (others => '0');
    elsif rising_edge(wclk) then
      if wen = '1' and full_i = '0' then
        ram(to_integer(wbin(AW - 1 downto 0))) <= wdata;
        wbin <= wbin + 1;
        wgray <= to_gray(wbin + 1);
      end if;
    end if;
  end process;

  rd : process (rclk, rrst) begin
    if rrst = '1' then
      rbin <= (others => '0');
      rgray <= (others => '0');
    elsif rising_edge(rclk) then
      if ren = '1' and empty_i = '0' then
        rbin <= rbin + 1;
        rgray <= to_gray(rbin + 1);
      end if;
    end if;
  end process;
  rdata <= ram(to_integer(rbin(AW - 1 downto 0)));
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  constant N : positive := 20;
  signal wclk, rclk : std_logic := '0';
  signal wrst, rrst : std_logic := '1';
  signal wen, ren, full, empty : std_logic := '0';
  signal wdata, rdata : std_logic_vector(7 downto 0);
  signal done : boolean := false;
  signal max_full_seen : boolean := false;
begin
  wclk <= not wclk after 5 ns when not done;
  rclk <= not rclk after 17 ns when not done;

  dut : entity work.async_fifo generic map (DEPTH => 8, WIDTH => 8)
    port map (wclk, wrst, wen, wdata, full, rclk, rrst, ren, rdata, empty);

  writer : process
    variable i : natural := 0;
  begin
    wait for 40 ns;
    wrst <= '0';
    rrst <= '0';
    wen <= '1';
    wdata <= std_logic_vector(to_unsigned(3, 8));
    while i < N loop
      wait until rising_edge(wclk);
      if full = '0' then
        i := i + 1;
      else
        max_full_seen <= true;
      end if;
      wdata <= std_logic_vector(to_unsigned(i * 7 + 3, 8));
      if i = N then
        wen <= '0';
      end if;
    end loop;
    wait;
  end process;

  reader : process
    variable expected : natural := 0;
    variable errors : natural := 0;
  begin
    wait for 300 ns;
    ren <= '1';
    while expected < N loop
      wait until rising_edge(rclk);
      if empty = '0' then
        if to_integer(unsigned(rdata)) /= (expected * 7 + 3) mod 256 then
          report "mismatch at " & integer'image(expected) & ": " & to_hstring(rdata) severity error;
          errors := errors + 1;
        end if;
        expected := expected + 1;
      end if;
    end loop;
    report "read " & integer'image(expected) & " words, errors " & integer'image(errors)
      & ", full seen " & boolean'image(max_full_seen);
    done <= true;
    wait;
  end process;
end architecture;
