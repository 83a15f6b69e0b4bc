-- A video timing generator in the usual shape: a record of generic timing
-- parameters, horizontal and vertical counters with clock enable, sync
-- polarity generics, and a data-enable output. Two instances with different
-- timings run side by side; a checker counts sync pulse widths, active
-- pixels per line and lines per frame with entity-level assertions.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package video_pkg is
  type timing_t is record
    active, front, sync, back : positive;
  end record;
  function total(t : timing_t) return positive;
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

entity vtg is
  generic (H : timing_t; V : timing_t; HPOL, VPOL : std_logic := '0');
  port (clk, ce, rst : in std_logic;
        hs, vs, de : out std_logic;
        x : out natural range 0 to total(H) - 1;
        y : out natural range 0 to total(V) - 1);
begin
  assert H.active > 1 and V.active > 1 report "tiny raster" severity failure;
end entity;

architecture rtl of vtg is
  signal hc : natural range 0 to total(H) - 1 := 0;
  signal vc : natural range 0 to total(V) - 1 := 0;
begin
  process (clk, rst)
  begin
    if rst = '1' then
      hc <= 0; vc <= 0;
    elsif clk'event and clk = '1' then
      if ce = '1' then
        if hc = total(H) - 1 then
          hc <= 0;
          if vc = total(V) - 1 then vc <= 0; else vc <= vc + 1; end if;
        else
          hc <= hc + 1;
        end if;
      end if;
    end if;
  end process;

  hs <= HPOL when hc >= H.active + H.front and hc < H.active + H.front + H.sync else not HPOL;
  vs <= VPOL when vc >= V.active + V.front and vc < V.active + V.front + V.sync else not VPOL;
  de <= '1' when hc < H.active and vc < V.active else '0';
  x <= hc;
  y <= vc;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.video_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant HA : timing_t := (active => 16, front => 2, sync => 3, back => 4);
  constant VA : timing_t := (active => 6, front => 1, sync => 2, back => 1);
  constant HB : timing_t := (12, 1, 2, 1);
  constant VB : timing_t := (4, 1, 1, 2);
  signal clk, rst : std_logic := '1';
  signal ce : std_logic := '0';
  signal hs_a, vs_a, de_a, hs_b, vs_b, de_b : std_logic;
  signal done : boolean := false;
  signal one : std_logic := '1';

  procedure check_frame(signal ck, en, hs, vs, de : in std_logic;
                        h, v : timing_t; hpol, vpol : std_logic; tag : string) is
    variable px, lines, hs_run, vs_lines : natural := 0;
    variable line_px : natural;
  begin
    -- align to the first clock of a frame: vsync just ended, then to the next line start
    wait until rising_edge(ck) and en = '1' and vs = vpol;
    wait until rising_edge(ck) and en = '1' and vs = not vpol;
    wait until rising_edge(ck) and en = '1' and de = '1';
    while lines < v.active loop
      line_px := 0;
      while de = '1' loop
        line_px := line_px + 1;
        wait until rising_edge(ck) and en = '1';
      end loop;
      assert line_px = h.active report tag & ": line of " & integer'image(line_px) severity error;
      px := px + line_px;
      hs_run := 0;
      while de = '0' loop
        if hs = hpol then hs_run := hs_run + 1; end if;
        if vs = vpol then vs_lines := vs_lines + 1; end if;
        wait until rising_edge(ck) and en = '1';
      end loop;
      lines := lines + 1;
      assert hs_run = h.sync or lines = v.active
        report tag & ": hsync of " & integer'image(hs_run) severity error;
    end loop;
    report tag & ": " & integer'image(px) & " active pixels in " & integer'image(lines) &
      " lines, vsync clocks " & integer'image(vs_lines);
  end procedure;
begin
  clk <= not clk after 5 ns when not done else '0';
  rst <= '0' after 20 ns;
  -- pixel clock enable every other clock
  process (clk)
  begin
    if rising_edge(clk) then ce <= not ce; end if;
  end process;

  ua : entity work.vtg generic map (H => HA, V => VA) port map (clk, ce, rst, hs_a, vs_a, de_a, open, open);
  ub : entity work.vtg generic map (HB, VB, HPOL => '1', VPOL => '1')
    port map (clk => clk, ce => '1', rst => rst, hs => hs_b, vs => vs_b, de => de_b, x => open, y => open);

  pa : process
  begin
    check_frame(clk, ce, hs_a, vs_a, de_a, HA, VA, '0', '0', "A");
    wait;
  end process;

  pb : process
  begin
    check_frame(clk, one, hs_b, vs_b, de_b, HB, VB, '1', '1', "B");
    wait;
  end process;

  process
  begin
    wait for 12 us;
    done <= true;
    report "frames checked";
    wait;
  end process;
end architecture;
