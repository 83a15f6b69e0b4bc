-- A VGA timing generator with generics for a small test mode and a monitor that measures the sync
-- pulses with 'last_event, now arithmetic and 'delayed, counting messages per severity in a protected
-- logger; the run ends with std.env.stop once two frames have been checked.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package vga_pkg is
  type timing_t is record
    visible, front, sync, back : positive;
    sync_active : std_logic;
  end record;
  type mode_t is record
    h, v : timing_t;
    name : string(1 to 8);
  end record;

  function total(t : timing_t) return positive;
  constant TINY_MODE : mode_t := (
    h => (visible => 16, front => 2, sync => 3, back => 3, sync_active => '0'),
    v => (visible => 6, front => 1, sync => 2, back => 1, sync_active => '1'),
    name => "tiny 16 ");

  type logger_t is protected
    procedure log(msg : string; level : severity_level := note);
    impure function count(level : severity_level) return natural;
    procedure summary;
  end protected;
end package;

package body vga_pkg is
  function total(t : timing_t) return positive is
  begin
    return t.visible + t.front + t.sync + t.back;
  end function;

  type logger_t is protected body
    type counts_t is array (severity_level) of natural;
    variable counts : counts_t := (others => 0);

    procedure log(msg : string; level : severity_level := note) is
    begin
      counts(level) := counts(level) + 1;
      report msg severity level;
    end procedure;

    impure function count(level : severity_level) return natural is
    begin
      return counts(level);
    end function;

    procedure summary is
    begin
      for s in severity_level loop
        report severity_level'image(s) & ": " & integer'image(counts(s));
      end loop;
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.vga_pkg.all;

entity vga_timing is
  generic (MODE : mode_t);
  port (
    pix_clk, rst : in std_logic;
    hsync, vsync, active : out std_logic;
    x : out unsigned(9 downto 0);
    y : out unsigned(9 downto 0);
    frame_start : out std_logic);
end entity;

architecture rtl of vga_timing is
  constant H_TOTAL : positive := total(MODE.h);
  constant V_TOTAL : positive := total(MODE.v);
  signal hc : natural range 0 to H_TOTAL - 1 := 0;
  signal vc : natural range 0 to V_TOTAL - 1 := 0;

  function in_sync(c : natural; t : timing_t) return std_logic is
  begin
    if c >= t.visible + t.front and c < t.visible + t.front + t.sync then
      return t.sync_active;
    end if;
    return not t.sync_active;
  end function;
begin
  counters : process (pix_clk)
  begin
    if rising_edge(pix_clk) then
      if rst = '1' then
        hc <= 0;
        vc <= 0;
      elsif hc = H_TOTAL - 1 then
        hc <= 0;
        vc <= 0 when vc = V_TOTAL - 1 else vc + 1;
      else
        hc <= hc + 1;
      end if;
    end if;
  end process;

  outputs : process (pix_clk)
  begin
    if rising_edge(pix_clk) then
      hsync <= in_sync(hc, MODE.h);
      vsync <= in_sync(vc, MODE.v);
      active <= '1' when hc < MODE.h.visible and vc < MODE.v.visible else '0';
      x <= to_unsigned(hc, x'length);
      y <= to_unsigned(vc, y'length);
      frame_start <= '1' when hc = 0 and vc = 0 and rst = '0' else '0';
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.env.all;
use work.vga_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant PIX_PERIOD : time := 40 ns;
  constant MODE : mode_t := TINY_MODE;

  signal pix_clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal hsync, vsync, active, frame_start : std_logic;
  signal x, y : unsigned(9 downto 0);

  shared variable logger : logger_t;

  procedure generate_clock(signal clk : out std_logic; period : time; duty : real := 0.5) is
    constant HIGH_TIME : time := period * duty;
  begin
    loop
      clk <= '1';
      wait for HIGH_TIME;
      clk <= '0';
      wait for period - HIGH_TIME;
    end loop;
  end procedure;
begin
  generate_clock(pix_clk, PIX_PERIOD, 0.4);

  dut : entity work.vga_timing
    generic map (MODE => MODE)
    port map (pix_clk, rst, hsync, vsync, active, x, y, frame_start);

  hsync_monitor : process (hsync)
    variable last_fall : time := 0 ns;
    variable width, period : time;
    variable pulses : natural := 0;
  begin
    if hsync = MODE.h.sync_active and hsync'last_value = not MODE.h.sync_active then
      period := now - last_fall;
      if pulses > 0 and period /= total(MODE.h) * PIX_PERIOD then
        logger.log("hsync period " & to_string(period, ns), error);
      end if;
      last_fall := now;
      pulses := pulses + 1;
    elsif hsync = not MODE.h.sync_active and hsync'last_value = MODE.h.sync_active then
      width := hsync'delayed'last_event;
      width := now - last_fall;
      if width /= MODE.h.sync * PIX_PERIOD then
        logger.log("hsync width " & time'image(width), error);
      elsif pulses = 1 then
        logger.log("hsync width " & integer'image(width / PIX_PERIOD) & " pixels, " & to_string(width));
      end if;
    end if;
  end process;

  frame_monitor : process
    variable frame_time, t0 : time;
    variable active_pixels : natural;
    variable frames : natural := 0;
  begin
    wait until rising_edge(frame_start);
    t0 := now;
    logger.log("first frame at " & to_string(now, ns) & " (" & integer'image(now / PIX_PERIOD) & " clocks)");
    wait until rising_edge(pix_clk);
    while frames < 2 loop
      active_pixels := 0;
      loop
        wait until rising_edge(pix_clk);
        if active = '1' then
          active_pixels := active_pixels + 1;
        end if;
        exit when frame_start = '1';
      end loop;
      frames := frames + 1;
      frame_time := now - t0;
      t0 := now;
      if active_pixels /= MODE.h.visible * MODE.v.visible then
        logger.log("frame " & integer'image(frames) & ": " & integer'image(active_pixels) & " active pixels", error);
      else
        logger.log("frame " & integer'image(frames) & " ok: " & integer'image(active_pixels) & " pixels in "
          & to_string(frame_time, us) & ", " & real'image(1.0e15 / real(frame_time / 1 fs)) & " Hz");
      end if;
      if frame_time mod PIX_PERIOD /= 0 ns then
        logger.log("frame time not a whole number of clocks", warning);
      end if;
    end loop;
    logger.log("vsync last changed " & time'image(vsync'last_event) & " ago, pix_clk active "
      & time'image(pix_clk'last_active) & " ago, mode " & MODE.name, warning);
    logger.summary;
    assert logger.count(error) = 0 report "timing errors found" severity error;
    report "stopping at " & to_string(now, ns) & " with " & integer'image(logger.count(note)) & " notes";
    stop;
    wait;
  end process;

  reset : process
  begin
    wait for 3 * PIX_PERIOD + PIX_PERIOD / 4;
    rst <= '0';
    wait;
  end process;
end architecture;
