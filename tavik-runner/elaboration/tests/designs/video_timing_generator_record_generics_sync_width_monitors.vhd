library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package video_pkg is
  type timing_t is record
    active, front, sync, back : positive;
    sync_pol : std_logic;
  end record;
  function total(t : timing_t) return positive;
  constant TINY_H : timing_t := (active => 32, front => 4, sync => 6, back => 6, sync_pol => '0');
  constant TINY_V : timing_t := (active => 12, front => 2, sync => 2, back => 3, sync_pol => '1');
end package;
package body video_pkg is
  function total(t : timing_t) return positive is
  begin
    return t.active + t.front + t.sync + t.back;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.video_pkg.all;
entity video_gen is
  generic (H, V : timing_t);
  port (clk, rst : in std_logic; hsync, vsync, de : out std_logic; x : out natural range 0 to total(H) - 1; y : out natural range 0 to total(V) - 1;
        rgb : out std_logic_vector(11 downto 0));
end entity;
architecture rtl of video_gen is
  signal hc : natural range 0 to total(H) - 1 := 0;
  signal vc : natural range 0 to total(V) - 1 := 0;
  signal frame : unsigned(3 downto 0) := x"0";
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then hc <= 0; vc <= 0; frame <= x"0";
      elsif hc = total(H) - 1 then
        hc <= 0;
        if vc = total(V) - 1 then vc <= 0; frame <= frame + 1; else vc <= vc + 1; end if;
      else hc <= hc + 1; end if;
    end if;
  end process;
  x <= hc; y <= vc;
  hsync <= H.sync_pol when hc >= H.active + H.front and hc < H.active + H.front + H.sync else not H.sync_pol;
  vsync <= V.sync_pol when vc >= V.active + V.front and vc < V.active + V.front + V.sync else not V.sync_pol;
  de <= '1' when hc < H.active and vc < V.active else '0';
  rgb <= std_logic_vector(to_unsigned(hc mod 16, 4)) & std_logic_vector(to_unsigned(vc mod 16, 4)) & std_logic_vector(frame)
         when hc < H.active and vc < V.active else (others => '0');
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.video_pkg.all;
entity tb is end entity;
architecture sim of tb is
  constant PERIOD : time := 10 ns;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal hs, vs, de : std_logic;
  signal x : natural range 0 to total(TINY_H) - 1;
  signal y : natural range 0 to total(TINY_V) - 1;
  signal rgb : std_logic_vector(11 downto 0);
  signal stop : boolean := false;
begin
  clk <= not clk after PERIOD / 2 when not stop;
  rst <= '0' after 25 ns;
  u : entity work.video_gen generic map (H => TINY_H, V => TINY_V) port map (clk, rst, hs, vs, de, x, y, rgb);

  hmon : process
    variable t0 : time;
    variable widths, bad : natural := 0;
  begin
    wait until falling_edge(hs);
    t0 := now;
    wait until rising_edge(hs);
    widths := widths + 1;
    if now - t0 /= TINY_H.sync * PERIOD then bad := bad + 1; end if;
    if widths = 50 then report "hsync pulses " & integer'image(widths) & " bad " & integer'image(bad) & " width " & time'image(now - t0); end if;
  end process;

  vmon : process
    variable t0, period_v : time;
  begin
    wait until rising_edge(vs);
    t0 := now;
    wait until rising_edge(vs);
    period_v := now - t0;
    report "frame period " & time'image(period_v) & " = " & integer'image(period_v / PERIOD) & " clocks, expected "
      & integer'image(total(TINY_H) * total(TINY_V));
    wait;
  end process;

  process
    variable pixels : natural := 0;
    variable sum : unsigned(31 downto 0) := (others => '0');
  begin
    for i in 1 to 4 * total(TINY_H) * total(TINY_V) loop
      wait until rising_edge(clk);
      if de = '1' then
        pixels := pixels + 1;
        sum := sum + unsigned(rgb);
      end if;
    end loop;
    report "active pixels " & integer'image(pixels) & " (expected about " & integer'image(4 * TINY_H.active * TINY_V.active) & ") checksum " & to_hstring(sum);
    stop <= true;
    wait;
  end process;
end architecture;
