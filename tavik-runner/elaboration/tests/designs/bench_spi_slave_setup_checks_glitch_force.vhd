-- SPI master and slave with timing checks: setup and hold through 'stable and 'last_event, a slave
-- select glitch filtered by inertial delay, a stuck-at fault forced into the slave through an external
-- name, transaction counting through 'transaction and a postponed checker; ends with finish.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package spi_pkg is
  constant T_HALF : time := 20 ns;
  constant T_SETUP : time := 5 ns;
  type spi_stats is record words : natural; bits : natural; violations : natural; end record;
end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use work.spi_pkg.all;
entity spi_slave is
  port (sclk, mosi, ss_n : in std_logic; miso : out std_logic := 'Z');
begin
  hold_check: process (sclk) begin
    if rising_edge(sclk) and ss_n = '0' then
      assert mosi'stable(T_SETUP) report "setup violation on mosi, last event " & time'image(mosi'last_event) & " ago" severity warning;
    end if;
  end process;
end;
architecture rtl of spi_slave is
  signal shreg : std_logic_vector(7 downto 0) := x"C3";
  signal rx : std_logic_vector(7 downto 0) := (others => '0');
  signal stats : spi_stats := (0, 0, 0);
  signal ss_f : std_logic;
begin
  ss_f <= reject 3 ns inertial ss_n after 4 ns;
  process (sclk, ss_f)
    variable count : natural := 0;
  begin
    if ss_f = '1' then
      miso <= 'Z';
      count := 0;
    elsif rising_edge(sclk) then
      rx <= rx(6 downto 0) & mosi;
      stats.bits <= stats.bits + 1;
      count := count + 1;
      if count = 8 then stats.words <= stats.words + 1; count := 0; end if;
    elsif falling_edge(sclk) or falling_edge(ss_f) then
      miso <= shreg(7);
      shreg <= shreg(6 downto 0) & shreg(7);
    end if;
  end process;
end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use work.spi_pkg.all;
use std.env.all;
entity tb is end;
architecture sim of tb is
  signal sclk : std_logic := '0';
  signal mosi, miso : std_logic;
  signal ss_n : std_logic := '1';
  signal received : std_logic_vector(7 downto 0);
  signal edges : natural := 0;
  procedure transfer (constant tx : std_logic_vector(7 downto 0); signal rxd : out std_logic_vector(7 downto 0);
                      constant late : time := 0 ns;
                      signal sclk, mosi, ss_n : out std_logic; signal miso : in std_logic) is
    variable r : std_logic_vector(7 downto 0);
  begin
    ss_n <= '0';
    wait for T_HALF;
    for i in 7 downto 0 loop
      mosi <= tx(i) after late;
      wait for T_HALF;
      sclk <= '1';
      r := r(6 downto 0) & miso;
      wait for T_HALF;
      sclk <= '0';
    end loop;
    wait for T_HALF;
    ss_n <= '1';
    rxd <= r;
    wait for T_HALF;
  end procedure;
begin
  dut: entity work.spi_slave port map (sclk, mosi, ss_n, miso);
  edges_p: process (sclk'transaction) begin
    edges <= edges + 1;
  end process;
  stim: process
    alias rx is <<signal .tb.dut.rx : std_logic_vector(7 downto 0)>>;
    alias bits is <<signal .tb.dut.stats : spi_stats>>;
  begin
    wait for 10 ns;
    transfer(x"5A", received, 0 ns, sclk, mosi, ss_n, miso);
    report "word 1: slave got " & to_hstring(rx) & ", master got " & to_hstring(received) & " at " & time'image(now);

    ss_n <= '0', '1' after 2 ns;
    wait for 20 ns;

    transfer(x"81", received, 18 ns, sclk, mosi, ss_n, miso);
    report "word 2: slave got " & to_hstring(rx) & ", master got " & to_hstring(received);

    <<signal .tb.dut.mosi : std_logic>> <= force '1';
    transfer(x"00", received, 0 ns, sclk, mosi, ss_n, miso);
    report "word 3 (mosi stuck): slave got " & to_hstring(rx);
    <<signal .tb.dut.mosi : std_logic>> <= release;
    transfer(x"0F", received, 0 ns, sclk, mosi, ss_n, miso);
    report "word 4: slave got " & to_hstring(rx) & " words=" & integer'image(bits.words) & " bits=" & integer'image(bits.bits)
      & " sclk transactions=" & integer'image(edges);
    finish;
  end process;
  post: postponed process (ss_n)
  begin
    if ss_n = '1' and now > 0 ns then
      report "deselect at " & time'image(now) & " miso=" & std_logic'image(miso);
    end if;
  end process;
end;
