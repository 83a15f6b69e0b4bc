-- A dual-clock FIFO with gray-coded pointers in the style of many open
-- cores: numeric_std mixed with std_logic_unsigned, widths from math_real,
-- two-flop synchronizers, aliases of slices, clocks of unrelated periods,
-- metavalue warnings before reset and std.env.finish at the end.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.std_logic_unsigned.all;
use ieee.math_real.all;

entity gray_fifo is
  generic (DATA_W : positive := 8; DEPTH : positive := 8);
  port (wclk, wrst : in std_logic;
        wen : in std_logic;
        wdata : in std_logic_vector(DATA_W - 1 downto 0);
        full : out std_logic;
        rclk, rrst : in std_logic;
        ren : in std_logic;
        rdata : out std_logic_vector(DATA_W - 1 downto 0);
        empty : out std_logic);
end entity;

architecture rtl of gray_fifo is
  constant AW : natural := natural(ceil(log2(real(DEPTH))));
  type mem_t is array (0 to DEPTH - 1) of std_logic_vector(DATA_W - 1 downto 0);
  signal mem : mem_t;
  signal wbin, rbin : std_logic_vector(AW downto 0);
  signal wgray, rgray : std_logic_vector(AW downto 0);
  signal wgray_r1, wgray_r2 : std_logic_vector(AW downto 0);
  signal rgray_w1, rgray_w2 : std_logic_vector(AW downto 0);
  signal full_i, empty_i : std_logic;
  alias waddr : std_logic_vector(AW - 1 downto 0) is wbin(AW - 1 downto 0);
  alias raddr : std_logic_vector(AW - 1 downto 0) is rbin(AW - 1 downto 0);

  function bin2gray(b : std_logic_vector) return std_logic_vector is
  begin
    return b xor ('0' & b(b'high downto b'low + 1));
  end function;
begin
  write_side : process (wclk, wrst)
    variable next_bin : std_logic_vector(AW downto 0);
  begin
    if wrst = '1' then
      wbin <= (others => '0');
      wgray <= (others => '0');
      rgray_w1 <= (others => '0');
      rgray_w2 <= (others => '0');
    elsif rising_edge(wclk) then
      rgray_w1 <= rgray;
      rgray_w2 <= rgray_w1;
      if wen = '1' and full_i = '0' then
        mem(to_integer(unsigned(waddr))) <= wdata;
        next_bin := wbin + 1;
        wbin <= next_bin;
        wgray <= bin2gray(next_bin);
      end if;
    end if;
  end process;

  read_side : process (rclk, rrst)
    variable next_bin : std_logic_vector(AW downto 0);
  begin
    if rrst = '1' then
      rbin <= (others => '0');
      rgray <= (others => '0');
      wgray_r1 <= (others => '0');
      wgray_r2 <= (others => '0');
    elsif rising_edge(rclk) then
      wgray_r1 <= wgray;
      wgray_r2 <= wgray_r1;
      if ren = '1' and empty_i = '0' then
        next_bin := rbin + 1;
        rbin <= next_bin;
        rgray <= bin2gray(next_bin);
      end if;
    end if;
  end process;

  rdata <= mem(conv_integer(raddr));
  full_i <= '1' when wgray = (not rgray_w2(AW downto AW - 1)) & rgray_w2(AW - 2 downto 0) else '0';
  empty_i <= '1' when rgray = wgray_r2 else '0';
  full <= full_i;
  empty <= empty_i;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal wclk, rclk : std_logic := '0';
  signal wrst, rrst : std_logic := '1';
  signal wen, ren : std_logic := '0';
  signal wdata, rdata : std_logic_vector(7 downto 0);
  signal full, empty : std_logic;
  signal written, readback : natural := 0;
  signal errors : natural := 0;
  signal probe : std_logic_vector(3 downto 0);
begin
  wclk <= not wclk after 5 ns;
  rclk <= not rclk after 13 ns;
  wrst <= '0' after 22 ns;
  rrst <= '0' after 40 ns;

  dut : entity work.gray_fifo
    generic map (DATA_W => 8, DEPTH => 8)
    port map (wclk, wrst, wen, wdata, full, rclk, rrst, ren, rdata, empty);

  -- metavalues before anything drives the probe
  meta : process
  begin
    report "probe before: " & to_string(probe);
    probe <= "0101";
    wait for 1 ns;
    report "probe as integer: " & integer'image(to_integer(unsigned(probe)));
    assert probe'last_value = "UUUU" report "last value " & to_string(probe'last_value) severity error;
    wait;
  end process;

  producer : process
  begin
    wait until wrst = '0' and rrst = '0';
    while written < 40 loop
      wait until rising_edge(wclk);
      if full = '0' and wen = '1' then
        written <= written + 1;
      end if;
      if written < 39 or (full = '1' or wen = '0') then
        wen <= '1';
        wdata <= std_logic_vector(to_unsigned((written + 1) mod 256, 8)) when full = '0' and wen = '1'
                 else std_logic_vector(to_unsigned(written mod 256, 8));
      else
        wen <= '0';
      end if;
    end loop;
    wen <= '0';
    wait;
  end process;

  consumer : process
    variable seen_full : boolean := false;
  begin
    wait until rrst = '0';
    loop
      wait until rising_edge(rclk);
      if full = '1' then seen_full := true; end if;
      if ren = '1' and empty = '0' then
        if to_integer(unsigned(rdata)) /= readback then
          report "expected " & integer'image(readback) & " got " & integer'image(to_integer(unsigned(rdata)))
            severity error;
          errors <= errors + 1;
        end if;
        readback <= readback + 1;
        exit when readback = 39;
      end if;
      ren <= not empty;
    end loop;
    report "read " & integer'image(readback + 1) & " words, full seen: " & boolean'image(seen_full)
      & ", errors: " & integer'image(errors);
    std.env.finish;
  end process;
end architecture;
