-- A video timing generator configured by a record generic, an I2C bit engine on an
-- open-drain inout line, and generics of composite predefined types.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package video_pkg is
  type timing_t is record
    active, front, sync, back : positive;
    sync_active_low : boolean;
  end record;
  type mode_t is record
    h, v : timing_t;
    pixel_clock_hz : positive;
  end record;
  constant MODE_640X480 : mode_t := (
    h => (active => 640, front => 16, sync => 96, back => 48, sync_active_low => true),
    v => (480, 10, 2, 33, true),
    pixel_clock_hz => 25_175_000);
  function total (t : timing_t) return positive;
end package;

package body video_pkg is
  function total (t : timing_t) return positive is
  begin
    return t.active + t.front + t.sync + t.back;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.video_pkg.all;

entity video_timing is
  generic (MODE : mode_t := MODE_640X480);
  port (
    clk     : in  std_logic;
    rst     : in  std_logic;
    hsync   : out std_logic;
    vsync   : out std_logic;
    active  : out std_logic;
    x       : out natural range 0 to total(MODE.h) - 1;
    y       : out natural range 0 to total(MODE.v) - 1
  );
end entity;

architecture rtl of video_timing is
  constant H_TOTAL : positive := total(MODE.h);
  constant V_TOTAL : positive := total(MODE.v);
  signal hc : natural range 0 to H_TOTAL - 1 := 0;
  signal vc : natural range 0 to V_TOTAL - 1 := 0;

  function sync_level (t : timing_t; inside : boolean) return std_logic is
  begin
    if inside = t.sync_active_low then
      return '0';
    end if;
    return '1';
  end function;
begin
  process (clk)
  begin
    if rising_edge(clk) then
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

  hsync <= sync_level(MODE.h, hc >= MODE.h.active + MODE.h.front and hc < MODE.h.active + MODE.h.front + MODE.h.sync);
  vsync <= sync_level(MODE.v, vc >= MODE.v.active + MODE.v.front and vc < MODE.v.active + MODE.v.front + MODE.v.sync);
  active <= '1' when hc < MODE.h.active and vc < MODE.v.active else '0';
  x <= hc;
  y <= vc;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity i2c_bit_engine is
  generic (
    CLK_HZ   : positive := 50_000_000;
    BUS_HZ   : positive := 400_000;
    T_HOLD   : time := 600 ns;
    FILTERS  : integer_vector := (2, 3);
    OPTIONS  : boolean_vector(0 to 1) := (true, false);
    RATIO    : real := 0.5
  );
  port (
    clk   : in    std_logic;
    start : in    std_logic;
    stop  : in    std_logic;
    wbit  : in    std_logic;
    rbit  : out   std_logic;
    busy  : out   std_logic;
    scl   : inout std_logic;
    sda   : inout std_logic
  );
end entity;

architecture rtl of i2c_bit_engine is
  constant QUARTER : positive := CLK_HZ / BUS_HZ / 4;
  constant HIGH_PART : natural := integer(real(QUARTER) * RATIO);
  signal phase : natural range 0 to 3 := 0;
  signal div : natural range 0 to QUARTER - 1 := 0;
  signal scl_drive_low, sda_drive_low : boolean := false;
  signal active : boolean := false;
begin
  assert FILTERS'length >= 1 and OPTIONS(0) report "bad I2C filter settings" severity failure;
  assert T_HOLD < 1 us;

  scl <= '0' when scl_drive_low else 'Z';
  sda <= '0' when sda_drive_low else 'Z';
  busy <= '1' when active else '0';

  process (clk)
  begin
    if rising_edge(clk) then
      if not active then
        if start = '1' or stop = '1' then
          active <= true;
          phase <= 0;
          div <= 0;
        end if;
      elsif div = QUARTER - 1 then
        div <= 0;
        case phase is
          when 0 =>
            sda_drive_low <= wbit = '0';
            phase <= 1;
          when 1 =>
            scl_drive_low <= false;
            phase <= 2;
          when 2 =>
            if to_x01(scl) = '1' then
              rbit <= '1' when sda = '1' or sda = 'H' else '0';
              phase <= 3;
            end if;
          when 3 =>
            scl_drive_low <= true;
            active <= false;
        end case;
      else
        div <= div + 1;
      end if;
    end if;
  end process;
end architecture;
